#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/event.h>
#include <wx/window.h>

#include "platform/api/ControlListener.h"
#include "platform/api/PlatformControl.h"

class WxControlLabelBase;
class wxDC;
class wxSizer;

// The program's own toolkit events, shared by the whole platform layer; allocated once at
// start-up in this order. Decorate: groups and rows ask the input fields inside them to paint
// their decoration. Command: a deferred edit command of a numeric field. Navigate: a keyboard
// shortcut for the content pane. Font changed: the fonts were reloaded. Make modal: the print
// preview becomes modal.
wxDECLARE_EVENT(wxEVT_MY_CUSTOM_DECORATE, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_MY_CUSTOM_COMMAND, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_MY_CUSTOM_NAVIGATE, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_MY_FONT_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_MY_MAKE_MODAL, wxCommandEvent);

class WxPlatformControl;

// Maps the ids of the controls' toolkit windows back to the controls.
using WxIdHash = std::unordered_map<int, WxPlatformControl*>;

// The toolkit implementation of PlatformControl and the common base of every control of the
// platform layer. A concrete control derives first from a toolkit window class and second from
// this class, which it constructs with its own window (or with none, for the few controls
// without a window: message boxes, list-box items, print elements, the directory dialog).
//
// The construction registers a fresh toolkit id for the window; the control's Create makes the
// toolkit window with that id under the pen's parent window, at the pen's position, applies its
// fonts and colours and ends with SetView(view).
class WxPlatformControl : public PlatformControl {
public:
    // window: the control's own toolkit window (not yet created), or null. useGlobalHandler: hook
    // the window's events to the global event handler.
    WxPlatformControl(wxWindow* window, bool useGlobalHandler);
    ~WxPlatformControl() override;
    WxPlatformControl(const WxPlatformControl&) = delete;
    WxPlatformControl& operator=(const WxPlatformControl&) = delete;

    // --- PlatformControl: defaults ---
    void Create() override {}
    void DestroyControl() override;
    void Show() override;
    void Hide() override;
    void Enable() override;
    void Disable() override;
    void SetText(const char* text) override;
    const char* GetText() const override;
    bool IsModified() const override { return modified_; }
    bool IsVisible() override;
    bool IsValid() override;
    bool SetDirty(bool dirty) override;
    bool Select() override { return Focus(); }
    bool Focus() override;
    bool AcceptFocus() override;
    void Deselect() override {}
    void SetColor(const colorRef& colour) override {}
    bool Print() override { return true; }
    void LayoutMe() override;
    PlatformControl* getHandle() override { return this; }
    bool ControlOverflow() override { return false; }
    // Moves the window before next's in its parent's children (the tab order follows them) and,
    // when the parent has filled its sizer already, puts it into that sizer at next's place.
    void PlaceBefore(PlatformControl* next) override;

    // --- Operations of the platform controls ---
    virtual bool SetView(ControlListener* view);
    virtual bool HandleClick() { return true; }
    // A mouse press: the view's LD_Clicked when the view is enabled and visible, else false.
    virtual bool HandleDown();
    virtual long GetAlignment() { return 0; }
    // Input fields that save on a timer answer true.
    virtual bool doCalcTimer() { return false; }
    // Key handlers: by default the event is passed on to the toolkit.
    virtual void WxOnKeyDown(wxKeyEvent& event);
    virtual void WxOnChar(wxKeyEvent& event);
    virtual void WxOnNavigationKey(wxNavigationKeyEvent& event);
    virtual void WxOnFocus(bool gained) {}
    // The window itself gained or lost the toolkit's keyboard focus; other: the window that lost
    // or gains it in its stead, null when none of the program's (the window was deactivated).
    virtual void WxOnWindowFocus(bool gained, wxWindow* other) {}
    virtual bool CanNavigate() { return false; }
    // Model text as the controls show it: its plain form, with the euro sign where the chosen
    // font holds it (ModelTextToPlain).
    virtual wxString getAdjustedText(const char* text) const;
    virtual void SetupFonts();
    virtual void SetupColors() {}
    // A container's sizer, made and filled on the first call; null for a control without one.
    virtual wxSizer* InitializeSizer() { return nullptr; }
    virtual void UpdateSizeHints() {}
    virtual void AddToSizer(WxPlatformControl* child) {}
    virtual wxSizer* getContainingSizer();
    virtual void DrawControl(wxDC& dc) {}
    // Makes the window follow the view's visibility.
    virtual void DoVisibility();
    // Layout hints for the containing sizer.
    virtual bool AdjustMinSize() { return false; }
    virtual int GetBorder() { return 0; }
    virtual bool Expand() { return false; }
    virtual bool Stretch() { return false; }
    virtual void Resize(WxPlatformControl* child) {}
    // The control's own tooltip text (model text); null when none.
    virtual const char* getToolTipText() { return nullptr; }
    // Context help: a name and an information text (model text).
    virtual std::string GetContextName() const;
    virtual std::string GetContextInfo();
    virtual bool HasHint() { return false; }
    // Keeps the first label given.
    virtual void SetExtraLabel(WxControlLabelBase* label);
    virtual WxControlLabelBase* GetExtraLabel() const { return extraLabel_; }

    // --- Id registry ---
    static int RegisterWxId(WxPlatformControl* control);
    void UnregisterWxId();
    static WxPlatformControl* getHandle(int id);
    // Null for a null window or a window being deleted.
    static WxPlatformControl* getHandle(wxWindow* window);
    static WxPlatformControl* getParent(wxWindow* window);
    WxPlatformControl* getParent();
    static WxPlatformControl* getPlatformControl(wxWindowList::compatibility_iterator node);
    wxWindow* getWxHandle(bool unused = false) const { return window_; }
    ControlListener* GetView() const { return view_; }

    // Applies a palette item as text colour (eColoredItemNone keeps the window's colour).
    void SetForegroundColour(eColoredItems item);
    eColoredItems GetForegroundColourItem() const { return foreground_; }
    // Paints the backgrounds of the parent controls and then this control's own drawing, so that
    // the menu's background shows behind panels, tasks and separators.
    void DrawBackground(wxDC& dc);
    // The top-left corner of the window's client area in its parent's client coordinates, from
    // the positions the toolkit keeps (no round trip to the display); (0, 0) without a window.
    wxPoint PositionInParent() const;
    // Moves point from window's client coordinates into those of ancestor, in the same way;
    // false (point changed) when ancestor does not hold window within its top-level window.
    static bool PointInAncestor(const wxWindow* window, const wxWindow* ancestor, wxPoint& point);

    // Context help text of a control: its name and, on a second line, its information.
    static std::string GetContextHelp(WxPlatformControl* control);
    // Replaces the dynamic references of a text and removes mnemonic markers and accelerators.
    static std::string GetLabelFromText(const std::string& text);

    // Layout of a control and its registered children (see LayoutMe).
    static void DoLayoutMe(WxPlatformControl* control);
    // What a layout of the control reads besides the windows' sizes and visibility (appended to
    // the fingerprint LayoutMe compares); nothing by default.
    virtual void AddLayoutInputs(std::vector<long long>& fingerprint) const {}
    // The number of layout passes LayoutMe has run (not the ones it found nothing for).
    static unsigned long LayoutPasses();
    // A number no other control of the run has: unlike its window's address or id, never given
    // again after the control ends.
    unsigned long Serial() const { return serial_; }
    static void LoopChildren(WxPlatformControl* control,
                             const std::function<void(WxPlatformControl*)>& action);
    void PopulateSizer();
    static void ShowInSizer(WxPlatformControl* parent, WxPlatformControl* child);

    void ReleaseView();
    void ReleaseWx();

    // Seams to the parts of the layer that build on the controls: the global event handler
    // hooks and unhooks a window's events; the screens give the active screen, whose layout
    // LayoutMe runs, and the repaint after it. Unset, windows stay unhooked and LayoutMe does
    // nothing.
    struct Hooks {
        std::function<void(wxWindow*)> registerEvents;
        std::function<void(wxWindow*)> unregisterEvents;
        std::function<WxPlatformControl*()> activeScreen;
        std::function<void(WxPlatformControl*)> refresh;
    };
    static void SetHooks(Hooks hooks);

    static WxIdHash _idMap;

protected:
    bool useGlobalHandler_ = false;
    ControlListener* view_ = nullptr;
    bool modified_ = false;
    wxWindow* window_ = nullptr;
    WxControlLabelBase* extraLabel_ = nullptr;
    eColoredItems foreground_ = eColoredItemNone;

private:
    static Hooks& hooks();
    // The base part of the extra label.
    WxPlatformControl* label() const;

    // For an extra label: the control it belongs to, which forgets it when the label ends
    // first (the toolkit may destroy a label before its owner when both share a parent).
    WxPlatformControl* labelOwner_ = nullptr;
    const unsigned long serial_;
};
