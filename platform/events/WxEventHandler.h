#pragma once

#include <memory>
#include <vector>

#include <wx/event.h>

class ControlListener;
class WxControlMessage;
class WxPlatformControl;
class wxWindow;
class wxRect;

// The one global handler through which the keyboard, mouse and focus input of every hooked
// control passes before the control and its view see it. It keeps input away while the program
// is busy, takes the program's own keys (Tab, Escape, F1 and the other function keys, Alt+Left
// and Alt+Right, the page keys) and wraps every call into a control or view in the factory's
// busy state.
class WxEventHandler : public wxEvtHandler {
public:
    // Makes the handler and its helpers (focus, mouse, messages) once and installs the hooks
    // through which controls register their windows; later calls do nothing.
    static void Create();
    // Ends them; the messages still held are shown first.
    static void Delete();
    static WxEventHandler* Get() { return instance_; }

    void RegisterEvents(wxWindow* window);
    void UnregisterEvents(wxWindow* window);

    static WxPlatformControl* GetPlatformControl(wxEvent& event);
    static WxPlatformControl* GetPlatformControl(wxObject* object);
    static ControlListener* GetView(wxEvent& event);
    static ControlListener* GetView(wxObject* object);

    void WxOnNavigationKey(wxNavigationKeyEvent& event);
    void WxOnFocus(wxFocusEvent& event);
    void WxOnKeyDown(wxKeyEvent& event);
    void WxOnKeyUp(wxKeyEvent& event);
    void WxOnChar(wxKeyEvent& event);
    void WxOnLeftDown(wxMouseEvent& event);
    void WxOnLeftUp(wxMouseEvent& event);
    void WxOnRightDown(wxMouseEvent& event);
    void WxOnHelp(wxHelpEvent& event);

private:
    static WxEventHandler* instance_;
};

// Message boxes raised while the left mouse button is down are held and shown, newest first,
// when the button (or a key) is released; the focus then returns to the control that had it
// when the last error was raised.
class MessageHandler {
public:
    static void Create();
    // Shows what is still held, then ends the handler.
    static void Delete();

    static void SetSaveMessages(bool save);
    static bool SaveMessages();
    // Takes ownership of a copy of a message to show later; only while saving.
    static void AddMessage(std::unique_ptr<WxControlMessage> message);
    static void ShowAll();
    // Forgets the control (it is being ended): the focus no longer returns to it.
    static void NoControl(WxPlatformControl* control);
    // The control the focus returns to after the held messages; null when none.
    static WxPlatformControl* FocusToRestore();
    // The number of messages held.
    static size_t HeldCount();

private:
    // Every message raised during one press is kept: none is dropped.
    std::vector<std::unique_ptr<WxControlMessage>> held_;
    WxPlatformControl* focusToRestore_ = nullptr;
    bool save_ = false;

    static MessageHandler* instance_;
};

// Repaint after a layout: after a layout pass the menu's panel is frozen, hidden, shown again and
// thawed, which repaints the menu panel in one go; otherwise only the tasks that look otherwise
// than at the last repaint are repainted.
class RefreshController {
public:
    // Accepts a repaint request and does nothing with it.
    static void SetRefresh(WxPlatformControl* control, const wxRect* rectangle);
    static void DoRefresh(WxPlatformControl* control);
};
