/*
 * Keeps the user informed during a long operation and tells that operation which button was
 * pressed. After Create has built the controls, the operation writes texts and percentages; those
 * calls end in Update, which lets waiting events through, so that a click reaches OnButton in
 * between. OnButton records OK or Cancel in a flag, after which Frozen makes the writing and
 * waiting methods return early. Show keeps the other windows disabled through disabler_, while
 * RunModal gives that up and blocks in ShowModal instead.
 */
#include "platform/controls/WxProgressDialog.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "platform/TextConv.h"
#include "platform/WxBitmaps.h"
#include "platform/WxFonts.h"
#include "platform/api/AbstractPlatformFactory.h"

namespace {

constexpr int kIdOk = 2001;
constexpr int kIdHelp = 2002;
constexpr int kIdCancel = 2003;
// Shared by the five texts under the bar, so an id lookup cannot tell them apart; the changing one
// is kept in percentage_.
constexpr int kIdLabel = 5105;
constexpr int kWidth = 527;
constexpr int kHeight = 50;

// Lifts the busy state as often as it is on (at most 11 times) and restores it afterwards.
class BusyLifted {
public:
    BusyLifted() {
        AbstractPlatformFactory* factory = AbstractPlatformFactory::thePlatFact;
        while (factory && count_ < 11 && factory->IsBusy()) {
            factory->ShowBusy(nullptr, false);
            ++count_;
        }
    }
    ~BusyLifted() {
        AbstractPlatformFactory* factory = AbstractPlatformFactory::thePlatFact;
        for (int i = 0; factory && i < count_; ++i)
            factory->ShowBusy(nullptr, true);
    }

private:
    int count_ = 0;
};

}  // namespace

WxProgressDialog::WxProgressDialog(const char*) : WxControlScreen("", this, false) {
    SetEscapeId(wxID_NONE);
    Cancel(false);
    Ok(false);
    ProgressDialogImp::SetCurrent(this);
}

WxProgressDialog::~WxProgressDialog() {
    delete disabler_;
    disabler_ = nullptr;
    // A dialog made later may already have taken the place and must keep it.
    if (ProgressDialogImp::Current() == this) ProgressDialogImp::SetCurrent(nullptr);
}

// A parent smaller than 527 by 250 gets the corner at its own middle; a larger one gets the dialog
// centred by a nominal size of 528 by 251. A parent at (100, 100) of 1028 by 751 gives 100 + 500 /
// 2 = 350 both ways.
wxPoint WxProgressDialog::Placement(const wxRect& p) {
    if (p.width < 527 || p.height < 250)
        return wxPoint(p.x + (p.width - 1) / 2, p.y + (p.height - 1) / 2);
    return wxPoint(p.x + (p.width - 528) / 2, p.y + (p.height - 251) / 2);
}

void WxProgressDialog::Create(ControlListener* view) {
    wxWindow* parent = previous_ ? previous_->getWxHandle() : nullptr;
    const wxPoint at = parent ? Placement(parent->GetRect()) : wxDefaultPosition;
    wxDialog::Create(parent, wxID_ANY, "hoi", at, wxSize(kWidth, kHeight),
                     wxCAPTION | wxCLIP_CHILDREN | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR);
    SetEscapeId(wxID_NONE);
    auto* top = new wxBoxSizer(wxVERTICAL);

    statusSizer_ = new wxBoxSizer(wxVERTICAL);
    statusSizer_->Add(10, 10);
    status_ = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(477, 100),
                             wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH);
    if (WxFonts::TextFont().IsOk()) status_->SetFont(WxFonts::TextFont());
    statusSizer_->Add(status_, 0, wxALIGN_CENTER_HORIZONTAL);
    statusSizer_->Add(10, 10);
    top->Add(statusSizer_, 0, wxALIGN_CENTER_HORIZONTAL);

    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Voortgang");
    box_ = box;
    gauge_ = new wxGauge(box->GetStaticBox(), wxID_ANY, 100, wxDefaultPosition, wxSize(477, 20),
                         static_cast<long>(wxGA_HORIZONTAL) | static_cast<long>(wxBORDER_NONE));
    box->Add(gauge_, 0, wxALIGN_CENTER_HORIZONTAL);
    auto* labels = new wxBoxSizer(wxHORIZONTAL);
    labels->Add(10, 10);
    wxWindow* boxWindow = box->GetStaticBox();
    labels->Add(new wxStaticText(boxWindow, kIdLabel, "0%"));
    labels->Add(new wxStaticText(boxWindow, kIdLabel, wxString(' ', 65)));
    percentage_ = new wxStaticText(boxWindow, kIdLabel, "   0%");
    labels->Add(percentage_);
    labels->Add(new wxStaticText(boxWindow, kIdLabel, wxString(' ', 65)));
    labels->Add(new wxStaticText(boxWindow, kIdLabel, "100%"));
    box->Add(labels);
    top->Add(box, 0, wxALIGN_CENTER);

    buttons_ = new wxBoxSizer(wxHORIZONTAL);
    ok_ = new wxButton(this, kIdOk, "&OK");
    help_ = new wxButton(this, kIdHelp, "&Help");
    cancel_ = new wxButton(this, kIdCancel, "&Annuleren");
    // OK waits for EnableOk or WachtOpOk and Help for EnableHelp; until then Cancel is the one
    // usable button.
    ok_->Disable();
    help_->Disable();
    buttons_->Add(ok_, 0, wxALL, 10);
    buttons_->Add(help_, 0, wxALL, 10);
    buttons_->Add(cancel_, 0, wxALL, 10);
    top->Add(buttons_, 1, wxALIGN_CENTER);
    cancel_->SetFocus();

    SetSizerAndFit(top);
    const wxIcon& icon = WxBitmaps::AppIcon();
    if (icon.IsOk()) SetIcon(icon);
    Bind(wxEVT_BUTTON, &WxProgressDialog::OnButton, this);
    Bind(wxEVT_ACTIVATE, &WxProgressDialog::OnActivate, this);
    SetView(view);
    Refresh();
}

// The flag is set before the modal loop ends, since WachtOpCancelOk reads the flag and not the
// return code. Without a loop the dialog stays open and the operation learns of the press from the
// flags.
void WxProgressDialog::OnButton(wxCommandEvent& event) {
    switch (event.GetId()) {
        case kIdOk:
            okPressed_ = true;
            if (IsModal()) EndModal(0);
            break;
        case kIdCancel:
            cancelPressed_ = true;
            if (IsModal()) EndModal(0);
            break;
        case kIdHelp:
            Help();
            break;
        default:
            event.Skip();
    }
}

void WxProgressDialog::OnActivate(wxActivateEvent& event) {
    active_ = event.GetActive();
    event.Skip();
}

// active_ changes at once while the event waits in the queue, so a second call before its handling
// queues nothing. The queue takes ownership of the event.
void WxProgressDialog::Activate() {
    if (active_) return;
    active_ = true;
    auto* event = new wxActivateEvent(wxEVT_ACTIVATE, true, GetId());
    event->SetEventObject(this);
    QueueEvent(event);
}

void WxProgressDialog::DeActivate() {
    if (!active_) return;
    active_ = false;
    auto* event = new wxActivateEvent(wxEVT_ACTIVATE, false, GetId());
    event->SetEventObject(this);
    QueueEvent(event);
}

// wxSafeYield handles pending events with the other windows disabled, and its second argument
// makes a nested call do nothing instead of raising an error. A button handler may run in here, so
// Frozen can differ afterwards.
void WxProgressDialog::Update() {
    if (acceptYield_ && wxTheApp) wxSafeYield(this, true);
    wxDialog::Refresh();
    wxDialog::Update();
}

void WxProgressDialog::SetTitle(const char* text) {
    if (Frozen()) return;
    wxDialog::SetTitle(text ? FromModelText(text) : wxString());
    Update();
}

void WxProgressDialog::SetXProgItemText(const char* text) {
    if (Frozen() || !text || !*text || !status_) return;
    const bool red = text[0] == '!';
    // Taken before the blank line is added, so the red range starts there: "!Fout" appends "Fout"
    // in red, without its mark.
    const long start = status_->GetLastPosition();
    if (!status_->IsEmpty()) status_->AppendText("\n\n");
    status_->AppendText(FromModelText(red ? text + 1 : text));
    if (red) status_->SetStyle(start, status_->GetLastPosition(), wxTextAttr(*wxRED));
    status_->ShowPosition(status_->GetLastPosition());
    Update();
}

// 42 shows as "42%" with the bar at 42. From 100 on the label goes blank and the bar stays at 100,
// so 150 looks like 100; -5 is written as it is while the bar stands at 0.
void WxProgressDialog::DrawPercentage(long percent) {
    if (Frozen() || !percentage_ || !gauge_) return;
    char label[32];
    if (percent <= 99)
        std::snprintf(label, sizeof label, "%ld%%    ", percent);
    else
        std::snprintf(label, sizeof label, "   ");
    percentage_->SetLabel(label);
    gauge_->SetValue(static_cast<int>(std::clamp(percent, 0L, 100L)));
    Update();
}

bool WxProgressDialog::Suspend() {
    Update();
    return cancelPressed_;
}

void WxProgressDialog::RunModal() {
    BusyLifted lifted;
    delete disabler_;
    disabler_ = nullptr;
    wxDialog::Show(false);
    ShowModal();
}

// Returns at once when a button was already pressed; otherwise OK is left as the button that ends
// the wait.
void WxProgressDialog::WachtOpOk() {
    if (Frozen()) return;
    if (cancel_) cancel_->Disable();
    if (ok_ && !ok_->IsEnabled()) ok_->Enable();
    RunModal();
}

bool WxProgressDialog::WachtOpCancelOk() {
    if (Frozen()) return cancelPressed_;
    RunModal();
    return cancelPressed_;
}

void WxProgressDialog::Help() {
    if (Frozen()) return;
    if (AbstractPlatformFactory* factory = AbstractPlatformFactory::thePlatFact)
        factory->StartProgram(ProgramHelp, std::to_string(helpTopic_).c_str());
}

void WxProgressDialog::EnableHelp(int topic) {
    if (Frozen()) return;
    if (topic >= 0) helpTopic_ = topic;
    if (help_) help_->Enable();
}

void WxProgressDialog::EnableOk() {
    if (Frozen()) return;
    // HideStatusWindow has hidden the OK button too, so nobody could press it: the dialog counts
    // as confirmed and a modal wait ends.
    if (statusHidden_) {
        okPressed_ = true;
        if (IsModal()) EndModal(0);
        return;
    }
    if (cancel_) cancel_->Disable();
    if (ok_) {
        ok_->Enable();
        ok_->SetFocus();
    }
}

void WxProgressDialog::Show() {
    BusyLifted lifted;
    WxControlScreen::CentreOnMainWindow(*this);
    wxDialog::Show(true);
    // One disabler is enough; a repeated Show must not overwrite the pointer to the first, or
    // those windows stay disabled.
    if (!disabler_) disabler_ = new wxWindowDisabler(this);
}

void WxProgressDialog::Hide() {
    // The other windows are enabled before this one disappears, so that one of them can take the
    // focus.
    delete disabler_;
    disabler_ = nullptr;
    wxDialog::Show(false);
}

void WxProgressDialog::HideStatusWindow() {
    statusHidden_ = true;
    if (GetSizer() && statusSizer_) GetSizer()->Hide(statusSizer_, true);
    if (ok_) ok_->Hide();
    if (help_) help_->Hide();
    Fit();
}

void WxProgressDialog::HideButtonbar() {
    if (GetSizer() && buttons_) GetSizer()->Hide(buttons_, true);
    Fit();
}

wxString WxProgressDialog::PercentageLabel() const {
    return percentage_ ? percentage_->GetLabel() : wxString();
}

int WxProgressDialog::GaugeValue() const {
    return gauge_ ? gauge_->GetValue() : 0;
}

wxString WxProgressDialog::StatusText() const {
    return status_ ? status_->GetValue() : wxString();
}
