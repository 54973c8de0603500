#pragma once

#include <wx/dialog.h>

#include "platform/api/ProgressDialogImp.h"
#include "platform/controls/WxControlScreen.h"

class wxButton;
class wxGauge;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

// The progress window of long operations: a status text, a bar with its percentage and the
// buttons OK, Help and Cancel. Shown modal to the rest of the program without blocking; the
// operation lets it process events (Suspend) between its steps. Once OK or Cancel is pressed
// it no longer changes. It is the current progress window from construction to destruction.
class WxProgressDialog : public wxDialog, public WxControlScreen, public ProgressDialogImp {
public:
    explicit WxProgressDialog(const char* title);
    ~WxProgressDialog() override;

    using WxControlScreen::Create;
    void Create(ControlListener* view) override;
    void Activate() override;
    void DeActivate() override;

    // --- ProgressDialogImp ---
    void SetTitle(const char* text) override;
    void SetXProgItemText(const char* text) override;
    void DrawPercentage(long percent) override;
    bool Suspend() override;
    void AcceptYield(bool flag) override { acceptYield_ = flag; }
    void WachtOpOk() override;
    bool WachtOpCancelOk() override;
    void Cancel(bool flag) override { cancelPressed_ = flag; }
    bool CancelPressed() override { return cancelPressed_; }
    void Ok(bool flag) override { okPressed_ = flag; }
    bool OkPressed() override { return okPressed_; }
    void Help() override;
    void Clear() override {}
    void EnableHelp(int topic) override;
    void EnableOk() override;
    void Hide() override;
    void Show() override;
    void HideStatusWindow() override;
    void HideButtonbar() override;
    void SetHelpTopic(unsigned long topic) override { helpTopic_ = static_cast<int>(topic); }

    // What the window shows (for tests).
    wxString PercentageLabel() const;
    int GaugeValue() const;
    wxString StatusText() const;

    // The top-left corner for a parent at (x, y) of size (w, h).
    static wxPoint Placement(const wxRect& parent);

private:
    bool Frozen() const { return cancelPressed_ || okPressed_; }
    void Update();
    // Shows the dialog modally until a button ends it, with the busy state lifted meanwhile.
    void RunModal();
    void OnButton(wxCommandEvent& event);
    void OnActivate(wxActivateEvent& event);

    wxTextCtrl* status_ = nullptr;
    wxSizer* statusSizer_ = nullptr;
    wxGauge* gauge_ = nullptr;
    wxSizer* box_ = nullptr;
    wxStaticText* percentage_ = nullptr;
    wxButton* ok_ = nullptr;
    wxButton* cancel_ = nullptr;
    wxButton* help_ = nullptr;
    wxSizer* buttons_ = nullptr;
    bool statusHidden_ = false;
    bool cancelPressed_ = false;
    bool okPressed_ = false;
    bool acceptYield_ = true;
    int helpTopic_ = 0;
    bool modalShown_ = false;
    class wxWindowDisabler* disabler_ = nullptr;
};
