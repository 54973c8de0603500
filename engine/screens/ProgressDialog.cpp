/*
 * Shows the progress of a job made of several steps, and passes texts, button states and questions
 * on to a window object reached through Imp(). The marks give the overall percentage at which each
 * step ends; Percentage scales the progress within a step to that range, and NextProcess moves to
 * the following step. Calls made without a window object do nothing or return a fixed answer. Show
 * also installs the dialog as the current XmlProgress, and Hide or destruction takes it away
 * again. The controller at the end creates and shows the view, and reports its OK and Cancel to
 * ScreenController.
 */
#include "engine/screens/ProgressDialog.h"

#include <cstdio>
#include <string>

#include "engine/appl/Appl.h"
#include "engine/views/ElementViews.h"
#include "platform/api/ControlFactory.h"

ProgressDialog* ProgressDialog::gProgressDialog = nullptr;

namespace {

// Sizes of the texts, as the window shows them.
constexpr int kTitleSize = 136;
constexpr int kMessageSize = 404;

// Looks up the message and has its dynamic parts replaced in a buffer of the given size. An
// unknown message, or no application, gives an empty text.
std::string MessageText(int number, int size) {
    std::string text;
    if (CAppl* appl = CAppl::getAppl()) {
        bool found = false;
        const char* melding = appl->GetMelding(number, &found);
        if (melding) text = melding;
    }
    std::vector<char> buffer(static_cast<std::size_t>(size), '\0');
    // At most size - 3 characters are copied, 133 for a title of 136. string::copy writes no
    // terminator, so the zeros the buffer was filled with end the text.
    text.copy(buffer.data(), static_cast<std::size_t>(size - 3));
    if (CAppl::getAppl()) CAppl::ReplaceDynamicText(buffer.data(), size - 3, true);
    return buffer.data();
}

}  // namespace

// Makes a new dialog on each call, even if another one is still registered; the newest takes over
// gProgressDialog.
ProgressDialog* ProgressDialog::getDialog(int helpTopic, int title, int count, const int* marks) {
    return new ProgressDialog(helpTopic, title, count, marks);
}

ProgressDialog* ProgressDialog::getDialog(int helpTopic, int title,
                                          std::initializer_list<int> marks) {
    // The constructor copies the marks, so the list only has to live during this call.
    return new ProgressDialog(helpTopic, title, static_cast<int>(marks.size()), marks.begin());
}

// A negative count becomes 0. When marks is given it must hold at least count values.
ProgressDialog::ProgressDialog(int helpTopic, int title, int count, const int* marks)
    : mCount(count > 0 ? count : 0) {
    gProgressDialog = this;
    if (marks) mMarks.assign(marks, marks + mCount);
    // Without marks each step gets the end mark 100.
    mMarks.resize(static_cast<std::size_t>(mCount), 100);
    // The window object has to exist before SetTitle, which reaches it through Imp().
    mImp = NewProgressDialogImp(this, static_cast<unsigned long>(helpTopic));
    SetTitle(title);
}

ProgressDialog::~ProgressDialog() {
    // Both pointers are cleared only if they still refer to this dialog, so that a newer one keeps
    // its registration.
    if (XmlProgress::current() == this) XmlProgress::install(nullptr);
    mImp = nullptr;
    if (gProgressDialog == this) gProgressDialog = nullptr;
}

void ProgressDialog::SetTitle(int number) {
    const std::string title = MessageText(number, kTitleSize);
    if (ProgressDialogImp* imp = Imp()) imp->SetTitle(title.c_str());
}

void ProgressDialog::Msg(const char* text) {
    ProgressDialogImp* imp = Imp();
    if (text && imp) imp->SetXProgItemText(text);
}

void ProgressDialog::Message(int number) {
    Msg(MessageText(number, kMessageSize).c_str());
}

// Shows the message with "!" before it and the argument in place of "%s": "Fout in %s." with "A"
// becomes "!Fout in A.". A message without "%s" drops the argument.
void ProgressDialog::FoutMsg(int number, const char* argument) {
    std::string format = "!" + MessageText(number, kMessageSize);
    std::string text;
    if (argument) {
        // Only the first "%s" takes the argument: the message text is never used as a format.
        const std::size_t at = format.find("%s");
        text = at == std::string::npos ? format
                                       : format.substr(0, at) + argument + format.substr(at + 2);
    } else {
        text = format;
    }
    std::vector<char> buffer(kMessageSize, '\0');
    text.copy(buffer.data(), kMessageSize - 3);
    // MessageText already replaced the dynamic parts of the message; this second pass runs over
    // the combined text, the argument included.
    if (CAppl::getAppl()) CAppl::ReplaceDynamicText(buffer.data(), kMessageSize - 3, true);
    Msg(buffer.data());
}

void ProgressDialog::WachtOpOk(const char* text) {
    Msg(text);
    if (ProgressDialogImp* imp = Imp()) imp->WachtOpOk();
}

// Without a window the answer is true, so the caller goes on as after an OK.
bool ProgressDialog::WachtOpCancelOk(const char* text) {
    Msg(text);
    ProgressDialogImp* imp = Imp();
    return imp ? imp->WachtOpCancelOk() : true;
}

void ProgressDialog::Percentage(int percent) {
    // Within a step progress only moves forward: a value not above the last one is ignored, except
    // 0, which starts the step again.
    if (!(percent > mStepPercentage || (percent == 0 && mStepPercentage != 0))) return;
    mStepPercentage = percent;
    // Without steps there is no mark to read, so this has to come before mMarks is indexed.
    if (mCount < 1) return;
    const int base = mIndex == 0 ? 0 : mMarks[static_cast<std::size_t>(mIndex - 1)];
    const int span = mMarks[static_cast<std::size_t>(mIndex)] - base;
    // With marks 30 and 100, 50 percent of the second step gives 30 + 70 * 50 / 100 = 65.
    DrawPercentage(base + span * percent / 100);
}

void ProgressDialog::DrawPercentage(int percent) {
    if (ProgressDialogImp* imp = Imp()) imp->DrawPercentage(percent);
}

void ProgressDialog::NextProcess() {
    // The last step stays current when this is called too often, which keeps mIndex inside mMarks.
    if (mIndex < mCount - 1) {
        ++mIndex;
        // Without this reset the low percentages of the new step would be ignored as steps
        // backwards.
        mStepPercentage = 0;
    }
}

bool ProgressDialog::StatusCancel() {
    ProgressDialogImp* imp = Imp();
    return imp ? imp->CancelPressed() : false;
}

bool ProgressDialog::Suspend() {
    ProgressDialogImp* imp = Imp();
    return imp ? imp->Suspend() : false;
}

void ProgressDialog::Clear() {
    if (ProgressDialogImp* imp = Imp()) imp->Clear();
}
void ProgressDialog::AcceptYield(bool flag) {
    if (ProgressDialogImp* imp = Imp()) imp->AcceptYield(flag);
}
void ProgressDialog::Ok(bool flag) {
    if (ProgressDialogImp* imp = Imp()) imp->Ok(flag);
}
void ProgressDialog::Cancel(bool flag) {
    if (ProgressDialogImp* imp = Imp()) imp->Cancel(flag);
}
void ProgressDialog::EnableHelp(int topic) {
    if (ProgressDialogImp* imp = Imp()) imp->EnableHelp(topic);
}
void ProgressDialog::EnableOk() {
    if (ProgressDialogImp* imp = Imp()) imp->EnableOk();
}
void ProgressDialog::Show() {
    // From here XmlProgress::current() is this dialog, even if there is no window to show.
    XmlProgress::install(this);
    if (ProgressDialogImp* imp = Imp()) imp->Show();
}
void ProgressDialog::Hide() {
    // Another dialog that was installed in the meantime stays the current one.
    if (XmlProgress::current() == this) XmlProgress::install(nullptr);
    if (ProgressDialogImp* imp = Imp()) imp->Hide();
}
void ProgressDialog::HideStatusWindow() {
    if (ProgressDialogImp* imp = Imp()) imp->HideStatusWindow();
}
void ProgressDialog::HideButtonbar() {
    if (ProgressDialogImp* imp = Imp()) imp->HideButtonbar();
}

ProgressDialogController::ProgressDialogController() {
    SetView(std::make_unique<ProgressDialogView>(this));
}

ProgressDialogController::~ProgressDialogController() {
    Flush();
    if (View()) View()->Flush();
}

// The view must be created before its own control can become the parent window of the pen. A
// missing view, factory, pen or control is no failure: the result is true in all cases.
bool ProgressDialogController::StartMe(const char*, const char*) {
    if (!View()) return true;
    View()->Create();
    ControlFactory* factory = ControlFactory::Get();
    if (factory && factory->GetPen() && View()->GetOwnControl())
        factory->GetPen()->SetParentWindow(View()->GetOwnControl());
    return true;
}

bool ProgressDialogController::ShowMe(const char*, const char*) {
    if (View()) View()->Show();
    return true;
}

// OK and Cancel both end the dialog through ScreenController; only the flag tells them apart.
bool ProgressDialogController::doOk() {
    ScreenController::StopProgressDialog(true);
    return true;
}

bool ProgressDialogController::doCancel() {
    ScreenController::StopProgressDialog(false);
    return true;
}
