#pragma once

#include <wx/dialog.h>

#include "platform/controls/WxControlScreen.h"

// A screen of its own shown as a dialog window over the screen that opened it (not modal: the
// screen engine decides what else stays usable).
class WxControlPopup : public wxDialog, public WxControlScreen {
public:
    explicit WxControlPopup(const char* title);
    ~WxControlPopup() override;

    using WxControlScreen::Create;
    void Create(ControlListener* view) override;
    void Show() override;
    wxSizer* InitializeSizer() override;
    void Activate() override;
    void DeActivate() override;

    void WxOnActivate(wxActivateEvent& event);
    void WxOnClose(wxCloseEvent& event);

private:
    void WxOnMove(wxMoveEvent& event);
};
