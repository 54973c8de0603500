#pragma once

#include <wx/frame.h>

#include "platform/controls/WxControlScreen.h"

// The program's main window: the menu pane at the left (one third), the context band, the
// content pane and the toolbar stacked at the right.
class WxControlMain : public wxFrame, public WxControlScreen {
public:
    explicit WxControlMain(const char* title);
    ~WxControlMain() override;

    using WxControlScreen::Create;
    void Create(ControlListener* view) override;
    wxSizer* InitializeSizer() override;
    void Activate() override;
    void DeActivate() override;
    void UpdateContextHelp(WxPlatformControl* control) override {}

    // Sends the font-changed event to the window and all its descendants, depth first.
    static void SendFontChangeEvents(wxWindow* window, wxCommandEvent& event);
    bool IsClosing() const { return closing_; }

    void WxOnActivate(wxActivateEvent& event);
    void WxOnClose(wxCloseEvent& event);

private:
    void WxOnQuit(wxCommandEvent& event);
    void WxOnSysColourChanged(wxSysColourChangedEvent& event);
    void WxOnMove(wxMoveEvent& event);
    void WxOnSize(wxSizeEvent& event);

    bool closing_ = false;
};
