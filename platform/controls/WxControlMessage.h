#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include "platform/WxPlatformControl.h"

class wxButton;

// The modal box of one message: an icon by severity, the wrapped text and the buttons of the
// style. The toolkit's own message box cannot leave an OK/Cancel box without a default button
// nor answer the close button with Cancel, so the box is our own: Escape answers Cancel where the
// box has it and OK in a box of OK alone, the close button answers Cancel; a box of exactly Yes
// and No ignores both.
class WxMessageDialog : public wxDialog {
public:
    // buttons: the toolkit ids of the buttons in their order; defaultId: the default button,
    // wxID_NONE for none. A box whose message has help gets a "Help" button after them, and F1
    // in it does the same: help opens while the box stays open for its answer.
    WxMessageDialog(wxWindow* parent, const wxString& text, const wxString& title,
                    eMsgSeverity severity, const std::vector<int>& buttons, int defaultId,
                    std::function<void()> help = {});

    // The id of the "Help" button: no stock id, whose label the toolkit would translate.
    static constexpr int kHelpId = wxID_HIGHEST + 1;

    // Shows the box modally; the id of the button that closed it (wxID_CANCEL for the close
    // button). Tests replace the modal loop with a hook that drives the open box.
    int Run();
    // Presses a button of the box (as the user does).
    void Press(int id);
    // A key pressed in the box (as the user does): F1 opens the box's help.
    void PressKey(int keyCode);
    // The answer so far (wxID_NONE while open).
    int Answer() const { return answer_; }
    const std::vector<int>& Buttons() const { return buttons_; }
    int DefaultId() const { return defaultId_; }
    // The button that has the keyboard focus as the box opens: the default button, or in a box
    // without one "Annuleren" when it has it; wxID_NONE leaves the choice to the toolkit.
    int FocusId() const;
    const wxString& Text() const { return text_; }
    wxButton* ButtonById(int id) const;

    // The answer that changes nothing: Cancel where the box has it, else No, else OK.
    int AnswerChangingNothing() const;
    // While set (the program is being ended by the system), no box is shown: each is answered
    // at once with the answer that changes nothing.
    static void AnswerUnasked(bool on);
    static bool AnsweringUnasked();

    using ModalHook = std::function<int(WxMessageDialog&)>;
    static void SetModalHook(ModalHook hook);
    // The picture of a severity: information, warning or error; none for another severity.
    static wxBitmap MessageIcon(eMsgSeverity severity);

private:
    void Finish(int id);
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);

    std::function<void()> help_;
    std::vector<int> buttons_;
    int defaultId_;
    wxString text_;
    int answer_ = wxID_NONE;
};

// The platform control of one message of the screen engine's message stack. It has no window:
// Show opens a modal box for the time it takes the user to answer and records the reply (also
// as the factory's last result) and the modifier keys held when the box closed. While messages
// are held (during a mouse press) a notice is held and answers OK; a question is never held.
class WxControlMessage : public WxPlatformControl {
public:
    WxControlMessage();

    using WxPlatformControl::Create;
    bool Create(ControlListener* view, const char* text, eMsgSeverity severity, eMsgStyle style,
                const char* title, int helpTopic);
    void Show() override;
    const char* GetText() const override { return text_.c_str(); }
    virtual int GetReply() const { return reply_; }
    virtual int GetKeyState() const { return keyState_; }
    virtual eMsgSeverity GetSeverity() const { return severity_; }
    // A copy that refers to no view; the caller owns it.
    std::unique_ptr<WxControlMessage> MyClone() const;

    // The box's parts for a severity and style: the buttons in their order and the default
    // (wxID_NONE for none), and the title.
    static std::vector<int> ButtonsFor(eMsgSeverity severity, eMsgStyle style, int* defaultId);
    std::string TitleFor() const;
    // The box offers a choice (more than one button): its caller acts on the answer, so it is
    // shown at once, also while messages are being held.
    bool IsQuestion() const;
    eMsgStyle GetStyle() const { return style_; }
    int GetHelpTopic() const { return helpTopic_; }

private:
    std::string text_;
    std::string title_;
    eMsgSeverity severity_ = eMsgInfo;
    eMsgStyle style_ = eMsgStyleOk;
    int reply_ = eMsgReplyNone;
    int keyState_ = 0;
    int helpTopic_ = 0;
};
