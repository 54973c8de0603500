#include "platform/controls/WxControlMessage.h"

#include <algorithm>
#include <iostream>
#include <string>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "platform/TextConv.h"
#include "platform/WxBitmaps.h"
#include "platform/WxColors.h"
#include "platform/WxFonts.h"
#include "platform/WxMetrics.h"
#include "platform/api/AbstractPlatformFactory.h"
#include "platform/api/DesktopServices.h"
#include "platform/api/PlatformHost.h"
#include "platform/controls/WxControlScreen.h"
#include "platform/events/WxEventHandler.h"

namespace {

WxMessageDialog::ModalHook& modalHook() {
    static WxMessageDialog::ModalHook hook;
    return hook;
}

// Nesting depth of Show: a box is open further up the call chain when it is above 0.
int gShowDepth = 0;

// Boxes are answered without being shown (the end by the system).
bool gUnasked = false;

wxString buttonLabel(int id) {
    switch (id) {
        case wxID_OK:
            return "OK";
        case wxID_CANCEL:
            return "Annuleren";
        case wxID_YES:
            return "Ja";
        case wxID_NO:
            return "Nee";
    }
    return wxString();
}

int replyOf(int id, int previous) {
    switch (id) {
        case wxID_OK:
            return eMsgReplyOk;
        case wxID_CANCEL:
            return eMsgReplyCancel;
        case wxID_YES:
            return eMsgReplyYes;
        case wxID_NO:
            return eMsgReplyNo;
    }
    return previous;
}

}  // namespace

// The program's own pictures of the GUI archive, enlarged pixel for pixel to about the size of a
// message box icon of the desktop: the desktop's themed icons are drawings that load an image
// library of several megabytes for the first box.
wxBitmap WxMessageDialog::MessageIcon(eMsgSeverity severity) {
    const char* file = severity == eMsgInfo      ? "info_off.bmp"
                       : severity == eMsgWarning ? "info_on.bmp"
                       : severity == eMsgError   ? "info_x.bmp"
                                                 : nullptr;
    if (!file) return wxBitmap();
    const wxBitmap* picture = WxBitmaps::GetBitmap(file, wxColour(), wxColour(), wxColour(),
                                                   wxDefaultSize, wxBITMAP_TYPE_BMP);
    if (!picture || !picture->IsOk() || picture->GetHeight() <= 0) return wxBitmap();
    const int wanted = wxArtProvider::GetSizeHint(wxART_MESSAGE_BOX).GetHeight();
    const int factor = std::max(1, (wanted + picture->GetHeight() / 2) / picture->GetHeight());
    if (factor == 1) return *picture;
    const wxImage image = picture->ConvertToImage().Scale(
        picture->GetWidth() * factor, picture->GetHeight() * factor, wxIMAGE_QUALITY_NEAREST);
    return wxBitmap(image);
}

// --- The box ---

WxMessageDialog::WxMessageDialog(wxWindow* parent, const wxString& text, const wxString& title,
                                 eMsgSeverity severity, const std::vector<int>& buttons,
                                 int defaultId, std::function<void()> help)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      help_(std::move(help)),
      buttons_(buttons),
      defaultId_(defaultId),
      text_(text) {
    // Escape closes every box with the answer that changes nothing: Cancel where the box has a
    // Cancel button, else No (a question of Yes and No: nothing is deleted, replaced or taken
    // over), else the OK of a notice.
    SetEscapeId(buttons_.empty() ? wxID_NONE : AnswerChangingNothing());
    SetAffirmativeId(wxID_NONE);
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    const wxBitmap icon = MessageIcon(severity);
    if (icon.IsOk()) body->Add(new wxStaticBitmap(this, wxID_ANY, icon), 0, wxALL, 10);
    auto* label = new wxStaticText(this, wxID_ANY, text);
    if (WxFonts::TextFont().IsOk()) label->SetFont(WxFonts::TextFont());
    label->Wrap(WxMetrics::wxAPP_POPUP_X());
    body->Add(label, 1, wxALL | wxALIGN_CENTER_VERTICAL, 10);
    top->Add(body, 1, wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    const int focusId = FocusId();
    for (int id : buttons_) {
        auto* button = new wxButton(this, id, buttonLabel(id));
        row->Add(button, 0, wxALL, 5);
        if (id == defaultId_) button->SetDefault();
        if (id == focusId) button->SetFocus();
    }
    // The text says "Kies Help": the button that opens the help it names.
    if (help_) row->Add(new wxButton(this, kHelpId, "Help"), 0, wxALL, 5);
    top->Add(row, 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(top);
    WxControlScreen::CentreOnMainWindow(*this);
    Bind(wxEVT_BUTTON, &WxMessageDialog::OnButton, this);
    Bind(wxEVT_CLOSE_WINDOW, &WxMessageDialog::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &WxMessageDialog::OnCharHook, this);
}

int WxMessageDialog::FocusId() const {
    // A box without a default button (OK and Annuleren) asks whether to go on at a cost: leave a
    // screen and lose its changes, overwrite a file. The toolkit would focus its first button,
    // and Enter would then answer OK; "Annuleren" has the focus, so Enter loses nothing.
    const auto has = [this](int id) {
        return std::find(buttons_.begin(), buttons_.end(), id) != buttons_.end();
    };
    if (defaultId_ == wxID_NONE && has(wxID_CANCEL)) return wxID_CANCEL;
    return defaultId_;
}

int WxMessageDialog::AnswerChangingNothing() const {
    const auto has = [this](int id) {
        return std::find(buttons_.begin(), buttons_.end(), id) != buttons_.end();
    };
    return has(wxID_CANCEL) ? wxID_CANCEL : has(wxID_NO) ? wxID_NO : wxID_OK;
}

void WxMessageDialog::AnswerUnasked(bool on) {
    gUnasked = on;
}

bool WxMessageDialog::AnsweringUnasked() {
    return gUnasked;
}

void WxMessageDialog::SetModalHook(ModalHook hook) {
    modalHook() = std::move(hook);
}

wxButton* WxMessageDialog::ButtonById(int id) const {
    return dynamic_cast<wxButton*>(FindWindow(id));
}

int WxMessageDialog::Run() {
    if (gUnasked) {
        answer_ = AnswerChangingNothing();
        return answer_;
    }
    if (modalHook()) return modalHook()(*this);
    // Its final size and place from its first frame on.
    WxControlScreen::SizeAndPlaceBeforeShowing(*this);
    ShowModal();
    return answer_;
}

void WxMessageDialog::Press(int id) {
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(ButtonById(id));
    ProcessWindowEvent(event);
}

void WxMessageDialog::PressKey(int keyCode) {
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = keyCode;
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}

void WxMessageDialog::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_F1 && event.GetModifiers() == wxMOD_NONE && help_) {
        help_();
        return;
    }
    event.Skip();
}

void WxMessageDialog::Finish(int id) {
    answer_ = id;
    if (IsModal()) EndModal(id);
}

void WxMessageDialog::OnButton(wxCommandEvent& event) {
    if (event.GetId() == kHelpId && help_) {
        help_();
        return;
    }
    if (std::find(buttons_.begin(), buttons_.end(), event.GetId()) != buttons_.end())
        Finish(event.GetId());
}

void WxMessageDialog::OnClose(wxCloseEvent& event) {
    // A box of exactly Yes and No must be answered with one of them.
    const bool yesNo = buttons_ == std::vector<int>{wxID_YES, wxID_NO};
    if (yesNo) {
        if (event.CanVeto()) event.Veto();
        return;
    }
    Finish(wxID_CANCEL);
}

// --- The message control ---

WxControlMessage::WxControlMessage() : WxPlatformControl(nullptr, false) {}

bool WxControlMessage::Create(ControlListener* view, const char* text, eMsgSeverity severity,
                              eMsgStyle style, const char* title, int helpTopic) {
    if (text) text_ = text;
    helpTopic_ = helpTopic;
    severity_ = severity;
    style_ = style;
    if (title && *title) title_ = title;
    return SetView(view);
}

std::unique_ptr<WxControlMessage> WxControlMessage::MyClone() const {
    auto copy = std::make_unique<WxControlMessage>();
    copy->Create(view_, text_.c_str(), severity_, style_, title_.c_str(), helpTopic_);
    copy->view_ = nullptr;
    return copy;
}

std::vector<int> WxControlMessage::ButtonsFor(eMsgSeverity severity, eMsgStyle style,
                                              int* defaultId) {
    bool noDefault = severity == eMsgWarning;
    std::vector<int> buttons;
    switch (style) {
        case eMsgStyleDefault:
            if (severity == eMsgWarning)
                buttons = {wxID_YES, wxID_NO};
            else if (severity == eMsgInfo || severity == eMsgError)
                buttons = {wxID_OK};
            break;
        case eMsgStyleOk:
            buttons = {wxID_OK};
            break;
        case eMsgStyleYesNo:
            buttons = {wxID_YES, wxID_NO};
            break;
        case eMsgStyleOkCancel:
            buttons = {wxID_OK, wxID_CANCEL};
            noDefault = true;
            break;
        case eMsgStyleYesNoCancel:
            // The questions with these three answers ask whether to keep the changes (of the
            // screen, of the return): Ja keeps them, so Enter keeps the user's work whatever
            // the severity; Nee throws them away only when chosen.
            buttons = {wxID_YES, wxID_NO, wxID_CANCEL};
            noDefault = false;
            break;
    }
    auto has = [&buttons](int id) {
        return std::find(buttons.begin(), buttons.end(), id) != buttons.end();
    };
    int chosen = wxID_NONE;
    if (noDefault)
        chosen = has(wxID_NO) ? wxID_NO : wxID_NONE;
    else
        chosen = has(wxID_OK) ? wxID_OK : has(wxID_YES) ? wxID_YES : wxID_NONE;
    if (defaultId) *defaultId = chosen;
    return buttons;
}

bool WxControlMessage::IsQuestion() const {
    return ButtonsFor(severity_, style_, nullptr).size() > 1;
}

std::string WxControlMessage::TitleFor() const {
    if (!title_.empty()) return title_;
    switch (severity_) {
        case eMsgInfo:
            return "Info";
        case eMsgWarning: {
            bool found = false;
            const char* text = PlatformHost::get().GetMelding(1810, &found);
            return found && text ? text : "Let op!";
        }
        case eMsgError:
            return "Fout!";
        default:
            return std::string();
    }
}

void WxControlMessage::Show() {
    AbstractPlatformFactory* factory = AbstractPlatformFactory::thePlatFact;
    if (gShowDepth > 0) {
        // A box is already open further up: this message gets no answer, and its caller must
        // not read the reply of another box as its own.
        reply_ = eMsgReplyNone;
        if (factory) {
            factory->SetStatus(eMsgReplyNone);
            factory->SetKeyState(0);
        }
        std::cerr << "Melding niet getoond (er staat al een melding open): " << text_ << "\n";
        return;
    }
    if (MessageHandler::SaveMessages()) {
        if (!IsQuestion()) {
            MessageHandler::AddMessage(MyClone());
            if (factory) {
                factory->SetStatus(eMsgReplyOk);
                factory->SetKeyState(0);
            }
            return;
        }
        // A question is never held: its caller acts on the answer now, and an OK given in the
        // user's place would be taken as consent (to leave a screen and lose its changes, for
        // one). Holding ends; what was held was raised before the question and is shown first.
        MessageHandler::SetSaveMessages(false);
        MessageHandler::ShowAll();
    }
    ++gShowDepth;
    struct Leave {
        ~Leave() { --gShowDepth; }
    } leave;
    const std::string title = TitleFor();
    WxControlScreen* screen = WxControlScreen::GetScreen(true);
    wxWindow* parent = screen ? screen->getWxHandle() : nullptr;
    const wxString text = getAdjustedText(text_.c_str());
    if (!parent) {
        // No screen yet (a start that ends before the main window, such as a second copy of
        // the program): the message also goes to standard error, and is shown in a box of its
        // own when the toolkit runs.
        std::cerr << title << ": " << ToModelText(text) << std::endl;
        if (!wxTheApp) {
            if (factory) {
                factory->SetStatus(eMsgReplyOk);
                factory->SetKeyState(0);
            }
            return;
        }
    }
    int defaultId = wxID_NONE;
    const std::vector<int> buttons = ButtonsFor(severity_, style_, &defaultId);
    int lifted = 0;
    while (factory && factory->IsBusy() && lifted < 11) {
        factory->ShowBusy(this, false);
        ++lifted;
    }
    int answer = wxID_NONE;
    {
        // Help on the message's topic, as F1 elsewhere: through the view, which prefers the
        // topic of the open box, else straight to the help book.
        std::function<void()> help;
        if (helpTopic_ > 0)
            help = [this] {
                if (view_) {
                    view_->OnHelp();
                } else if (DesktopServices* desktop = DesktopServices::Get()) {
                    desktop->StartProgram(ProgramHelp, std::to_string(helpTopic_).c_str());
                }
            };
        WxMessageDialog box(parent, text, FromModelText(title), severity_, buttons, defaultId,
                            std::move(help));
        const wxIcon& icon = WxBitmaps::AppIcon();
        if (icon.IsOk()) box.SetIcon(icon);
        box.SetBackgroundColour(WxColors::GetColor(static_cast<eColoredItems>(10)));
        box.SetForegroundColour(WxColors::GetColor(static_cast<eColoredItems>(19)));
        PlatformHost& host = PlatformHost::get();
        const int savedTopic = host.MessageHelpTopic();
        if (helpTopic_ != 0) host.SetMessageHelpTopic(helpTopic_);
        answer = box.Run();
        if (helpTopic_ != 0) host.SetMessageHelpTopic(savedTopic);
        for (int i = 0; i < lifted; ++i)
            factory->ShowBusy(this, true);
    }
    keyState_ = 0;
    if (AbstractPlatformFactory::getKeyState(eVirtualKeyControl)) keyState_ |= keyStateControl;
    if (AbstractPlatformFactory::getKeyState(eVirtualKeyAlt)) keyState_ |= keyStateAlt;
    if (AbstractPlatformFactory::getKeyState(eVirtualKeyShift)) keyState_ |= keyStateShift;
    reply_ = replyOf(answer, reply_);
    if (factory) {
        factory->SetStatus(reply_);
        factory->SetKeyState(keyState_);
    }
    // The box's closing is drawn and handled before the caller goes on. Keys and clicks wait
    // for the program's own loop: the windows are not disabled for the yield, since disabling
    // the window with the focused control makes the toolkit drop its focus while the program
    // still holds that control focused, and the next key (Enter on the send screen after the
    // box of the PIN signature) would then reach nothing.
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
        loop->YieldFor(wxEVT_CATEGORY_ALL & ~wxEVT_CATEGORY_USER_INPUT);
}
