#pragma once

class WxPlatformControl;
class wxObject;

// Which control the program regards as focused. One instance, made by Create and ended by
// Delete; every operation is static and acts on that instance (without it, they answer false
// or null).
class FocusHandler {
public:
    static void Create();
    static void Delete();

    // Makes the control the focus control and moves the toolkit focus to its window (or, when
    // that window does not take the focus, to the nearest parent control that does). False when
    // the control has no window or its window is being deleted.
    static bool SetFocus(WxPlatformControl* control, bool force);
    // True when the handler exists and the control has a window that is not being deleted.
    static bool AcceptsFocus(WxPlatformControl* control);
    static WxPlatformControl* getFocusControl();
    // Stores a new focus control without moving the toolkit focus; the old one is told.
    static void setFocusControl(WxPlatformControl* control);
    static bool HasFocus();
    // A window gained or lost the toolkit focus.
    static void ReceivesFocus(WxPlatformControl* control, bool gained);
    // Forgets the control (it is being ended).
    static void NoFocus(WxPlatformControl* control);
    // Keeps (add) or drops a control from the 10 monitored slots; false when all are taken.
    static bool Monitor(WxPlatformControl* control, bool add);
    // Whether the control is monitored.
    static bool IsValid(WxPlatformControl* control);

private:
    WxPlatformControl* focus_ = nullptr;
    bool hasFocus_ = false;
    WxPlatformControl* monitored_[10] = {};

    static FocusHandler* instance_;
};

// Mouse presses on controls. One instance, made by Create and ended by Delete.
class MouseHandler {
public:
    static void Create();
    static void Delete();

    // A press on the event source: handled when it is a registered control.
    static bool MouseDown(wxObject* source);
    // Down: the control's HandleDown and, when that allows it, its HandleClick; when it does not,
    // the focus goes back to the focus control. Up only checks the control.
    static bool HandleMouse(WxPlatformControl* control, bool up);
    static bool DoDown(WxPlatformControl* control);
    static bool DoUp(WxPlatformControl* control);
    static void MouseClick(WxPlatformControl* control);
    // Forgets the control (it is being ended).
    static void NoMouse(WxPlatformControl* control);
    static void ResetMouse(WxPlatformControl* control);
    // The control the left button was last pressed on, until it is released; null when none.
    static WxPlatformControl* GetMouseControl();

private:
    WxPlatformControl* control_ = nullptr;

    static MouseHandler* instance_;
};
