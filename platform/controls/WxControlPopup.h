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
    // However the window is shown (by the screen, or as its content becomes visible), it is
    // centred on the main window before it appears.
    bool Show(bool show) override;
    wxSizer* InitializeSizer() override;
    // After each layout: the popup grows to hold what its screen shows now.
    void UpdateSizeHints() override;
    void Activate() override;
    void DeActivate() override;

    void WxOnActivate(wxActivateEvent& event);
    void WxOnClose(wxCloseEvent& event);

    // Sizes the popup, within the desktop's work area and not below the size it was made with,
    // so that its scroll area shows all it holds; called after each layout of the popup and of
    // its scroll area, it acts when what the area holds changed.
    void FitToContent();

private:
    void WxOnMove(wxMoveEvent& event);
    void FitNow();
    // Centres the popup on the main window and remembers where it put it.
    void PlaceCentred();

    wxSize minimum_;
    bool growing_ = false;
    bool fitPending_ = false;
    int held_ = -1;     // the scroll area's content height at the last fit
    wxPoint placedAt_;  // where the popup was last centred on the main window
};
