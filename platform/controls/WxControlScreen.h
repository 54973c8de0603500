#pragma once

#include <string>

#include "platform/WxPlatformControl.h"

class WxControlContent;
class WxControlContext;
class WxControlMenu;
class WxControlToolbar;

// The common part of the program's top-level windows (main window, popups, file manager,
// progress dialog). The screens form a stack: the newest is the active screen, with which new
// panes register, which receives Escape and focus notices, and from which layout starts.
class wxTopLevelWindow;

class WxControlScreen : public WxPlatformControl {
public:
    // Pushes the screen on the stack; the title is stored when given.
    WxControlScreen(const char* title, wxWindow* window, bool useGlobalHandler);
    ~WxControlScreen() override;

    using WxPlatformControl::Create;
    virtual void Create(ControlListener* view) = 0;
    // Each returns the pane registered before and stores the argument when it is not null.
    virtual WxControlContent* Content(WxControlContent* pane);
    virtual WxControlContext* Context(WxControlContext* pane);
    virtual WxControlMenu* Menu(WxControlMenu* pane);
    virtual WxControlToolbar* Toolbar(WxControlToolbar* pane);
    // Escape: clicks the last cancel button of the content pane's commit bar; in a popup whose
    // commit bar holds one button, OK, that button.
    virtual void DoCancel();
    // Enter outside a button: the screen's default button, the main button of its commit bar
    // (confirm, continue, stop, send or sign), is clicked. False when the screen has none.
    virtual bool DoDefault();
    // The kinds of the main button of a commit bar, which Enter clicks (never the stop button).
    static bool IsDefaultKind(eButtons kind);
    virtual void Activate() = 0;
    virtual void DeActivate() = 0;
    virtual bool IsActive() { return active_; }
    // Called on every focus change; no visible effect (there is no screen-reader mode).
    virtual void UpdateContextHelp(WxPlatformControl* control) {}

    void DestroyControl() override;
    void SetText(const char* title) override;
    bool Select() override { return WxPlatformControl::Select(); }
    wxSizer* getContainingSizer() override { return nullptr; }
    bool IsPanelWindow() const { return true; }

    // The top of the stack; null when no screen exists. The flag is not used.
    static WxControlScreen* GetScreen(bool unused = false);
    WxControlScreen* PreviousScreen() const { return previous_; }
    // The main window: the window of the first screen made (the bottom of the stack); null
    // without screens.
    static wxWindow* MainWindow();
    // Places a popup, box or dialog whose size is final centred on the main window (centred on
    // the display before the main window is shown), whoever its parent is.
    static void CentreOnMainWindow(wxWindow& window);
    // Gives a window that has not shown yet its final size and place before it first shows, so
    // that its first frame is its last: its desktop window made, its parts measured as they will
    // be drawn (the toolkit applies their fonts only then), fitted to them and centred.
    static void SizeAndPlaceBeforeShowing(wxTopLevelWindow& window);
    const std::string& Title() const { return title_; }
    // A pane that ends forgets itself here (the screen's window ends its children first).
    void ForgetPane(WxPlatformControl* pane);

protected:
    // Takes the screen off the stack (once): its predecessor becomes the top.
    void Pop();
    // The control that gets the focus when this window is activated again after it remembered
    // one: the focus control when the program moved the focus to another control of this window
    // while it was inactive, else the remembered control while the focus handler still monitors
    // it; null when neither.
    WxPlatformControl* FocusOnActivation() const;

    WxControlScreen* previous_ = nullptr;
    WxControlContext* context_ = nullptr;
    WxControlContent* content_ = nullptr;
    WxControlMenu* menu_ = nullptr;
    WxPlatformControl* focusRemembered_ = nullptr;
    WxControlToolbar* toolbar_ = nullptr;
    std::string title_;
    bool active_ = false;

private:
    bool onStack_ = false;
    static WxControlScreen* _theCurrentScreen;
};
