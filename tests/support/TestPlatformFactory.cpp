/*
 * Stands in for the screen, printer, desktop and session of the platform, recording in memory what
 * the program asks for so that a test can read it back. Create calls that yield a control go
 * through Make, which registers it, notes its arguments and copies the pen's current position; the
 * control's destructor takes it off the register through Forget. Showing a message answers it at
 * once from scripted replies, so those must be queued before the box is shown. The print and
 * session parts reach the control factory by dynamic_cast, as sibling bases of one complete
 * object.
 */
#include "tests/support/TestPlatformFactory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/api/ControlListener.h"
#include "platform/api/PlatformHost.h"

// --- TestPlatformControl ---

TestPlatformControl::TestPlatformControl(TestControlFactory& factory, std::string kindName,
                                         ControlListener* v)
    : kind(std::move(kindName)), view(v), factory_(factory) {}

TestPlatformControl::~TestPlatformControl() {
    // Needed on each path of destruction: without it controls_, main_ or focused_ could keep a
    // pointer to a dead control.
    factory_.Forget(this);
}

// Goes through DeleteControl first, as that resets the status, then frees the object; the
// destructor does the unregistering. The caller's pointer is dead on return.
void TestPlatformControl::DestroyControl() {
    factory_.DeleteControl(this);
    delete this;
}

void TestPlatformControl::Show() {
    shown = true;
    // A message is answered inside this call, so when Show returns its reply is already recorded
    // and set as the status. Other kinds just note that they were shown.
    if (kind == "Message") factory_.Shown(*this);
}

bool TestPlatformControl::IsVisible() {
    // Asks the view and not the shown flag, so a control that was never shown can still report
    // visible; without a view the answer is false.
    return view ? view->Showing() : false;
}

// Returns the state before the change, which lets a caller set the flag for a while and put the
// old value back.
bool TestPlatformControl::SetDirty(bool dirty) {
    const bool previous = modified;
    modified = dirty;
    return previous;
}

bool TestPlatformControl::Focus() {
    factory_.focused_ = this;
    return true;
}

bool TestPlatformControl::Print() {
    ++prints;
    // Print file lines are collected with the text they hold at this moment, so one control
    // printed twice with different texts gives two entries. The cast crosses from the control
    // factory to the print device and gives null when the complete object has no such part; then
    // the print is just counted.
    if (kind == "PrintFileTextLine")
        if (auto* printer = dynamic_cast<TestPrintDevice*>(&factory_))
            printer->printedLines_.push_back(text);
    return true;
}

// --- TestPlatformFactory ---

TestPlatformFactory::TestPlatformFactory() {
    // The factory constructed last becomes the current one, replacing an earlier one without
    // destroying it.
    thePlatFact = this;
}

TestPlatformFactory::~TestPlatformFactory() {
    // Cleared only while it still points here, so that destroying an older factory does not
    // unregister a newer one.
    if (thePlatFact == this) thePlatFact = nullptr;
}

// --- TestControlFactory ---

TestControlFactory::TestControlFactory() : pen_(std::make_unique<TestPen>()) {}

// The loop walks a copy of the list, because each delete comes back through Forget and erases from
// controls_, which would invalidate the iterators of a loop over the list itself.
TestControlFactory::~TestControlFactory() {
    // Controls still held by views outlive the factory only in broken tests; detach them so
    // that their destructors do not reach back into a dead factory.
    for (TestPlatformControl* control : std::vector<TestPlatformControl*>(controls_))
        delete control;
}

void TestControlFactory::ScriptReplies(std::initializer_list<eMsgReply> replies) {
    // Appended behind replies not yet used: scripting Yes and later Ok answers the next two
    // messages in that order.
    replies_.insert(replies_.end(), replies.begin(), replies.end());
}

// Gives the living controls of exactly this kind, oldest first, since Make appends and Forget
// erases in place. The factory's side keeps ownership, and a pointer in the result dangles once
// its control is destroyed.
std::vector<TestPlatformControl*> TestControlFactory::controls(const std::string& kind) const {
    std::vector<TestPlatformControl*> out;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(out),
                 [&](const TestPlatformControl* c) { return c->kind == kind; });
    return out;
}

TestPlatformControl* TestControlFactory::Make(const char* kind, ControlListener* view,
                                              std::vector<int> args, const char* title) {
    SetStatus(0);
    auto* control = new TestPlatformControl(*this, kind, view);
    control->args = std::move(args);
    if (title) control->title = title;
    // The constructor creates pen_ as a TestPen, which is what makes this static_cast valid. The
    // position is copied, so moving the pen afterwards affects later controls and not this one.
    auto& pen = static_cast<TestPen&>(*pen_);
    control->parent = pen.parent;
    control->row = pen.row;
    control->col = pen.col;
    control->penColour = pen.colour;
    controls_.push_back(control);
    // Forget leaves made_ alone, so it remains a history of the kinds created, while controls_
    // holds the ones still alive.
    made_.push_back(kind);
    return control;
}

void TestControlFactory::Forget(TestPlatformControl* control) {
    auto it = std::find(controls_.begin(), controls_.end(), control);
    // A control that is not registered changes nothing, so destroyed_ counts each registered
    // control once.
    if (it == controls_.end()) return;
    controls_.erase(it);
    ++destroyed_;
    if (main_ == control) main_ = nullptr;
    if (focused_ == control) focused_ = nullptr;
}

void TestControlFactory::Shown(TestPlatformControl& message) {
    // The hook is taken out before it runs, so a message that it opens itself does not start it
    // again. It runs before a reply is chosen: replies it queues can serve this box, and a nested
    // box takes its reply and is recorded first.
    if (whileOpen_) std::exchange(whileOpen_, nullptr)();
    eMsgReply reply;
    if (!replies_.empty()) {
        reply = replies_.front();
        replies_.pop_front();
    } else {
        // Applies when no reply is queued. A default-style box counts as a yes/no question when
        // its severity is eMsgWarning: that one gets Yes, whereas a default-style box of another
        // severity gets Ok. Both explicit yes/no styles get Yes whatever the severity.
        const bool hasYes = message.style == eMsgStyleYesNo ||
                            message.style == eMsgStyleYesNoCancel ||
                            (message.style == eMsgStyleDefault && message.severity == eMsgWarning);
        reply = hasYes ? eMsgReplyYes : eMsgReplyOk;
    }
    messages_.push_back(ShownMessage{message.text, message.title, message.severity, message.style,
                                     message.helpTopic, reply});
    // Show returns nothing, so the reply travels as the factory's status. A later factory call
    // that resets the status wipes it, so it has to be read before that.
    SetStatus(reply);
    // The box records the modifier keys held when it closes.
    if (auto* session = dynamic_cast<TestPlatformSession*>(this))
        session->SetKeyState(session->HeldKeys());
}

PlatformControl* TestControlFactory::CreateSplash() {
    // No splash is made and nothing is recorded; the status is still reset, as Make would do.
    SetStatus(0);
    return nullptr;
}

PlatformControl* TestControlFactory::CreateMain(ControlListener* view, const char* title) {
    // A second main screen takes the place of the first here, though the first stays registered
    // until it is destroyed.
    main_ = Make("Main", view, {}, title);
    return main_;
}

PlatformControl* TestControlFactory::CreatePopup(ControlListener* view, const char* title) {
    return Make("Popup", view, {}, title);
}

PlatformControl* TestControlFactory::CreateFileManager(ControlListener* view, const char* path) {
    // The path is kept as the control's title.
    return Make("FileManager", view, {}, path);
}

PlatformControl* TestControlFactory::CreateProgressDialog(ControlListener* view,
                                                          const char* title) {
    return Make("ProgressDialog", view, {}, title);
}

PlatformControl* TestControlFactory::CreateDirectoryDialog(ControlListener* view,
                                                           const char* title) {
    return Make("DirectoryDialog", view, {}, title);
}

PlatformControl* TestControlFactory::CreateMenu(ControlListener* view) {
    return Make("Menu", view);
}

PlatformControl* TestControlFactory::CreateContext(ControlListener* view) {
    return Make("Context", view);
}

PlatformControl* TestControlFactory::CreateContent(ControlListener* view) {
    return Make("Content", view);
}

PlatformControl* TestControlFactory::CreateCommit(ControlListener* view) {
    return Make("Commit", view);
}

PlatformControl* TestControlFactory::CreateToolbar(ControlListener* view) {
    return Make("Toolbar", view);
}

PlatformControl* TestControlFactory::CreatePanel(ControlListener* view) {
    return Make("Panel", view);
}

PlatformControl* TestControlFactory::CreateNote(ControlListener* view) {
    return Make("Note", view);
}

PlatformControl* TestControlFactory::CreateRow(ControlListener* view, int minimumHeight) {
    return Make("Row", view, {minimumHeight});
}

PlatformControl* TestControlFactory::CreateGroup(ControlListener* view) {
    return Make("Group", view);
}

PlatformControl* TestControlFactory::CreatePeriodGroup(ControlListener* view) {
    return Make("PeriodGroup", view);
}

PlatformControl* TestControlFactory::CreateBalanceGroup(ControlListener* view) {
    return Make("BalanceGroup", view);
}

PlatformControl* TestControlFactory::CreateRadioGroup(ControlListener* view) {
    return Make("RadioGroup", view);
}

PlatformControl* TestControlFactory::CreateListbox(ControlListener* view, int columnBound,
                                                   int rowBound) {
    return Make("Listbox", view, {columnBound, rowBound});
}

PlatformControl* TestControlFactory::CreateLabel(ControlListener* view, int width, eTextAlign align,
                                                 eTextStyle style) {
    // Enumerations and booleans are stored in args as plain integers, in the order of the
    // parameters after the view, so a test that reads args depends on this order.
    return Make("Label", view, {width, align, style});
}

PlatformControl* TestControlFactory::CreateTask(ControlListener* view) {
    return Make("Task", view);
}

PlatformControl* TestControlFactory::CreateSeparator(ControlListener* view) {
    return Make("Separator", view);
}

PlatformControl* TestControlFactory::CreateButton(ControlListener* view, eButtons kind,
                                                  const char* label) {
    SetStatus(0);
    // These three kinds yield no control, so callers must cope with null. Make is not reached for
    // them, hence the separate reset of the status above.
    if (kind == 1 || kind == 256 || kind == 32773) return nullptr;
    return Make("Button", view, {kind}, label);
}

PlatformControl* TestControlFactory::CreateHotspot(ControlListener* view) {
    SetStatus(0);
    return nullptr;
}

PlatformControl* TestControlFactory::CreateCheckbox(ControlListener* view, int width,
                                                    eTextStyle style) {
    return Make("Checkbox", view, {width, style});
}

PlatformControl* TestControlFactory::CreateRadio(ControlListener* view, int width) {
    return Make("Radio", view, {width});
}

PlatformControl* TestControlFactory::CreateListboxItem(ControlListener* view, const char* text) {
    TestPlatformControl* control = Make("ListboxItem", view, {}, text);
    // The text is kept as the title by Make and also set as the control's text, so a test can find
    // it in either place.
    control->SetText(text);
    return control;
}

PlatformControl* TestControlFactory::CreateIText(ControlListener* view, int maxChars, int columns,
                                                 eInputFilter filter) {
    return Make("IText", view, {maxChars, columns, filter});
}

PlatformControl* TestControlFactory::CreateISoFi(ControlListener* view, int maxChars, int columns,
                                                 int extra) {
    return Make("ISoFi", view, {maxChars, columns, extra});
}

PlatformControl* TestControlFactory::CreateIValue(ControlListener* view, int maxChars, int columns,
                                                  bool negativeAllowed) {
    return Make("IValue", view, {maxChars, columns, negativeAllowed});
}

PlatformControl* TestControlFactory::CreateIFactor(ControlListener* view, int maxChars, int columns,
                                                   bool negativeAllowed) {
    return Make("IFactor", view, {maxChars, columns, negativeAllowed});
}

PlatformControl* TestControlFactory::CreateIMulti(ControlListener* view, int maxChars, int columns,
                                                  int lines) {
    return Make("IMulti", view, {maxChars, columns, lines});
}

PlatformControl* TestControlFactory::CreateIPasswd(ControlListener* view, int maxChars, int columns,
                                                   int extra) {
    return Make("IPasswd", view, {maxChars, columns, extra});
}

PlatformControl* TestControlFactory::CreateIPincode(ControlListener* view, int maxChars,
                                                    int columns, int extra) {
    return Make("IPincode", view, {maxChars, columns, extra});
}

PlatformControl* TestControlFactory::CreateINumber(ControlListener* view, int maxChars,
                                                   int columns) {
    return Make("INumber", view, {maxChars, columns});
}

PlatformControl* TestControlFactory::CreateIDate(ControlListener* view, int maxChars, int columns,
                                                 int extra) {
    return Make("IDate", view, {maxChars, columns, extra});
}

PlatformControl* TestControlFactory::CreateIDayMonth(ControlListener* view, int maxChars,
                                                     int columns, int extra) {
    return Make("IDayMonth", view, {maxChars, columns, extra});
}

PlatformControl* TestControlFactory::CreateIPerc(ControlListener* view, int maxChars, int columns) {
    return Make("IPerc", view, {maxChars, columns});
}

PlatformControl* TestControlFactory::CreateIBalance(ControlListener* view, int maxChars,
                                                    int columns, bool negativeAllowed) {
    return Make("IBalance", view, {maxChars, columns, negativeAllowed});
}

PlatformControl* TestControlFactory::CreateLine(ControlListener* view, int length, bool horizontal,
                                                eSigns sign) {
    return Make("Line", view, {length, horizontal, sign});
}

PlatformControl* TestControlFactory::CreateArrow(ControlListener* view, int column, int row,
                                                 bool breaksOnX) {
    return Make("Arrow", view, {column, row, breaksOnX});
}

PlatformControl* TestControlFactory::CreateMessage(ControlListener* view, const char* text,
                                                   eMsgSeverity severity, eMsgStyle style,
                                                   const char* title, int helpTopic) {
    // Creating a message does not answer it; that waits for Show. Severity, style and help topic
    // are stored twice: args is the record of the call, while Shown reads the named fields.
    TestPlatformControl* control = Make("Message", view, {severity, style, helpTopic}, title);
    if (text) control->text = text;
    control->severity = severity;
    control->style = style;
    control->helpTopic = helpTopic;
    return control;
}

PlatformControl* TestControlFactory::CreateValue(ControlListener* view, int maxChars, int columns) {
    return Make("Value", view, {maxChars, columns});
}

PlatformControl* TestControlFactory::CreateInstruction(ControlListener* view) {
    return Make("Instruction", view);
}

PlatformControl* TestControlFactory::CreateBitmap(ControlListener* view) {
    return Make("Bitmap", view);
}

// Frees nothing: it resets the status and drops the main screen pointer. The control stays in
// controls_ until its destructor runs, so calling this without DestroyControl leaves it alive and
// listed.
void TestControlFactory::DeleteControl(PlatformControl* control) {
    SetStatus(0);
    if (control && control == main_) main_ = nullptr;
}

Pen* TestControlFactory::GetPen() {
    SetStatus(0);
    // This is the pen that Make reads, so a caller positions a control by moving it before the
    // create call. The factory keeps ownership.
    return pen_.get();
}

PlatformControl* TestControlFactory::GetMainScreen() {
    SetStatus(0);
    return main_;
}

PlatformControl* TestControlFactory::GetNote() {
    SetStatus(0);
    // Null even after CreateNote, whose control can be found through controls("Note").
    return nullptr;
}

// --- TestPrintDevice ---

TestControlFactory& TestPrintDevice::Controls() {
    // A cast to a reference throws std::bad_cast when the complete object is not also a
    // TestControlFactory, so a print device cannot create controls alone.
    return dynamic_cast<TestControlFactory&>(*this);
}

PlatformControl* TestPrintDevice::CreatePrint(ControlListener* view, const char* fileName,
                                              bool preview) {
    SetStatus(0);
    // A nonzero refusal becomes the status and no control is made, which lets a test play a
    // printer that cannot start.
    if (printRefusal_ != 0) {
        SetStatus(printRefusal_);
        return nullptr;
    }
    return Controls().Make("Print", view, {preview}, fileName);
}

PlatformControl* TestPrintDevice::CreatePrintLine(ControlListener* view, int row, int column,
                                                  int width, eSigns sign, int pointSize, int length,
                                                  eLineStyles style, bool horizontal) {
    // Horizontal lines also go into paperRules_, with the number of page breaks so far as their
    // page: 0 before the first PrinterNewPage, 2 after two calls. Vertical ones exist just as
    // controls.
    if (horizontal) paperRules_.push_back({newPages_, row, column, length});
    return Controls().Make("PrintLine", view,
                           {row, column, width, sign, pointSize, length, style, horizontal});
}

PlatformControl* TestPrintDevice::CreatePrintArrow(ControlListener* view, int row, int column,
                                                   int width, int endRow, int endColumn,
                                                   int endFlag) {
    return Controls().Make("PrintArrow", view, {row, column, width, endRow, endColumn, endFlag});
}

PlatformControl* TestPrintDevice::CreatePrintBitmap(ControlListener* view, int row, int column,
                                                    ePrintBitmap kind) {
    return Controls().Make("PrintBitmap", view, {row, column, kind});
}

PlatformControl* TestPrintDevice::CreatePrintCurrencySymbol(ControlListener* view, int row,
                                                            int column, const char* symbol) {
    return Controls().Make("PrintCurrencySymbol", view, {row, column}, symbol);
}

PlatformControl* TestPrintDevice::CreatePrintString(ControlListener* view, const char* text,
                                                    int row, int column, int width) {
    TestPlatformControl* control = Controls().Make("PrintString", view, {row, column, width}, text);
    // Kept apart from the control, so the text and its place on the page can be checked after the
    // control is destroyed. A null text is recorded as empty.
    paperTexts_.push_back({newPages_, row, column, text ? text : ""});
    control->SetText(text);
    return control;
}

PlatformControl* TestPrintDevice::CreatePrintFileTextLine(ControlListener* view) {
    return Controls().Make("PrintFileTextLine", view);
}

const char* TestPrintDevice::GetCurrencySymbolString() {
    SetStatus(0);
    // One single byte, which is not valid UTF-8 by itself.
    return "\x80";
}

int TestPrintDevice::PrinterPageLength() {
    SetStatus(0);
    // The page length is left as the status too, unlike in PrinterNewPage, which leaves 0.
    return SetStatus(72);
}

int TestPrintDevice::PrinterNewPage() {
    SetStatus(0);
    // Later texts and rules are filed under the new page number; those already recorded keep
    // theirs.
    ++newPages_;
    return 0;
}

// --- TestDesktopServices ---

bool TestDesktopServices::StartProgram(ProgramType type, const char* text, ...) {
    SetStatus(0);
    // Help is the one program type accepted. Its text is recorded as passed, without filling in
    // the variable arguments.
    if (type != ProgramHelp) return false;
    helpRequests_.push_back(text ? text : "");
    return true;
}

char* TestDesktopServices::PlatformVersionInfoString(char* buffer, int size) {
    // Cut off to fit and still terminated: a size of 5 gives "Test". A null buffer or a size of
    // zero or less writes nothing.
    if (buffer && size > 0) std::snprintf(buffer, static_cast<size_t>(size), "Test.\nNone.");
    return buffer;
}

bool TestDesktopServices::startBrowser(const char* url, bool newWindow) {
    // Recorded before the result is known, so a test that makes the browser fail can still see
    // which address was asked for.
    browserUrls_.push_back(url ? url : "");
    return browserStarts_;
}

bool TestDesktopServices::copyStringToClipboard(const char* text) {
    // Appended, not replaced, so the last entry is what a clipboard would hold now.
    clipboard_.push_back(text ? text : "");
    return true;
}

// --- TestPlatformSession ---

TestPlatformSession::TestPlatformSession() {
    // The probe reads heldKeys_ at each call, so a change of the held keys counts at once. It
    // captures this object, which is why the destructor has to remove it.
    SetToolkitProbes(
        [this](eVirtualKeyCode key) {
            switch (key) {
                case eVirtualKeyShift:
                    return (heldKeys_ & keyStateShift) != 0;
                case eVirtualKeyControl:
                    return (heldKeys_ & keyStateControl) != 0;
                case eVirtualKeyAlt:
                    return (heldKeys_ & keyStateAlt) != 0;
            }
            // Keys other than these three modifiers read as not held.
            return false;
        },
        nullptr);
}

TestPlatformSession::~TestPlatformSession() {
    SetToolkitProbes(nullptr, nullptr);
}

void TestPlatformSession::DeletePlatformFactory() {
    // The cast is needed because the session and the abstract factory are different bases of one
    // object and may have different addresses. The pointer is cleared before the object goes;
    // since it deletes itself, it must have been created with new.
    if (AbstractPlatformFactory::thePlatFact == dynamic_cast<AbstractPlatformFactory*>(this))
        AbstractPlatformFactory::thePlatFact = nullptr;
    delete this;
}

bool TestPlatformSession::Init() {
    // Code and result are set independently, so a test can pair a failure with a chosen status.
    SetStatus(initCode_);
    return initOk_;
}

void TestPlatformSession::ShowBusy(PlatformControl* control, bool on) {
    SetStatus(0);
    // Calls nest: on, on, off leaves 1. A surplus off stays at 0, so it cannot cancel a later on.
    if (on)
        ++busy_;
    else if (busy_ > 0)
        --busy_;
}

void TestPlatformSession::Terminate() {
    SetStatus(0);
    // Just noted; the process and the factory live on, so a test can check the request afterwards.
    terminated_ = true;
}
