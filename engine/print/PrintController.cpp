/*
 * Turns a print script into elements on a page and outputs them on paper or into a print file.
 * Print makes the view and the page (Init), lets the script parser run the script against the
 * controller, and always closes with Finish. As a scope ends, the panel lets its child controllers
 * add elements at the cursor through the Print methods and then prints the page; the PrintPrinter
 * methods output single elements through short-lived views. The print device's last result is
 * shared state that decides success at several steps, which is why it is cleared before some of
 * them. Failures end as queued messages, and a cancel by the user counts as success.
 */
#include "engine/print/PrintController.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/appl/Appl.h"
#include "engine/appl/PrintService.h"
#include "engine/gomref/GomRef.h"
#include "engine/messages/MessageStack.h"
#include "engine/print/PrintPage.h"
#include "engine/print/PrintViews.h"
#include "engine/screens/ProgressDialog.h"
#include "engine/script/ScriptParser.h"
#include "platform/api/PrintDevice.h"

namespace {

// Messages of the messages archive.
constexpr int kMeldingPrintTitel = 16151;
// This number and the next are fallbacks, queued only when a failed parse or panel start left no
// message on the stack.
constexpr int kMeldingParseFout = 16119;
constexpr int kMeldingPanelFout = 16217;

// Size of a printed text with its references replaced.
constexpr int kTextBuffer = 1024;

// Without a device this is -1, so that the checks against 0 take a missing device as a failure.
int LastResult() {
    PrintDevice* factory = PrintDevice::Get();
    return factory ? factory->GetLastResult() : -1;
}

// Looks at the whole process-wide stack: a message queued before the print also keeps the fallback
// messages away.
bool NoMessageQueued() {
    return MessageStack::getMessageCount() == 0;
}

void QueueError(int number) {
    MessageStack::CreateMessage(eMsgError, eMsgStyleDefault, nullptr, number);
}

// A doubled "&" prints as one, a single one disappears (it marks a shortcut on screen).
std::string WithoutShortcutMarks(const char* text) {
    // "A && B &C" becomes "A & B C". At the last character p[1] is the terminator, so a single
    // mark at the end is dropped.
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (*p != '&') {
            out += *p;
        } else if (p[1] == '&') {
            out += '&';
            ++p;
        }
    }
    return out;
}

// Cuts one line of text into pieces of at most width characters: at the last space among the
// second to (width + 1)-th characters (the space is dropped), else after width characters.
void CutLine(const std::string& line, std::size_t width, std::vector<std::string>& pieces) {
    // The width must be at least 1, or the loop would never shorten the rest. With width 3 "aaaa
    // bbbb" gives "aaa", "a", "bbb" and "b"; with width 4 it gives "aaaa" and "bbbb", as the space
    // just past the width may be the cut. A space at index 0 is not looked at, so a piece is never
    // empty by cutting there.
    std::string rest = line;
    while (rest.size() > width) {
        std::size_t cut = std::string::npos;
        for (std::size_t i = std::min(width, rest.size() - 1); i >= 1; --i) {
            if (rest[i] == ' ') {
                cut = i;
                break;
            }
        }
        if (cut != std::string::npos) {
            pieces.push_back(rest.substr(0, cut));
            rest.erase(0, cut + 1);
        } else {
            pieces.push_back(rest.substr(0, width));
            rest.erase(0, width);
        }
    }
    // An empty line ends here too and gives one empty piece, which keeps its row in the print.
    pieces.push_back(rest);
}

// Outputs one element through a short-lived view with the panel as its controller.
template <typename View, typename Setup>
bool OutputElement(PrintPanelController* panel, Setup setup, bool* made) {
    // The view and its control last only for this call. The result alone cannot tell a control
    // that was not made from one that failed to print, so made reports the first case separately.
    View view(panel);
    setup(view);
    view.Create();
    *made = view.GetOwnControl() != nullptr;
    if (!*made) return false;
    return view.Print();
}

}  // namespace

// --- PrintPanelController ---

PrintPanelController::PrintPanelController() {
    // ExitProgressDialog in CancelProgress is the counterpart of this call; the dialog fetched
    // next is deleted there as well.
    CAppl::CreateProgressDialog();
    mProgress = ProgressDialog::getDialog(0, kMeldingPrintTitel, {100});
}

PrintPanelController::~PrintPanelController() {
    mPage.reset();
    CancelProgress();
}

void PrintPanelController::CancelProgress() {
    // A second call does nothing: Finish may already have closed the window for a preview when the
    // destructor comes here.
    if (!mProgress) return;
    if (mCancelled) mProgress->Cancel(true);
    mProgress->Hide();
    delete mProgress;
    mProgress = nullptr;
    CAppl::ExitProgressDialog();
}

bool PrintPanelController::Init() {
    Cursor* cursor = getCursor();
    cursor->SetBounds(kPrintColumns, -1);
    cursor->Reset();
    // Both flags are cleared on each start, so whoever wants the wait between pages has to set it
    // after this call.
    mPageWait = false;
    mCancelled = false;
    mPage = std::make_unique<CPrintPage>();
    bool ok = true;
    // Only paper needs the page's start; for a print file the panel counts as started once the
    // page object exists.
    if (!PrintingToFile()) ok = mPage->Start(this);
    if (mProgress) {
        mProgress->DrawPercentage(0);
        mProgress->Show();
    }
    return ok;
}

// The panel prints as a scope of its own and leaves the caller's counts untouched.
bool PrintPanelController::Print(PrintPanel*, int&, int&) {
    return PrintScope();
}

bool PrintPanelController::PrintScope() {
    if (!mPage) return false;
    int count = 0;
    int filled = 0;
    bool printed = false;
    if (BaseControllerList* children = GetSubControllers()) {
        for (BaseController* child : *children)
            if (child->Print(this, count, filled)) printed = true;
    }
    // A scope is empty when no child printed, or when children counted items but filled none:
    // count 3 with filled 0 ends it as empty, count 0 with a child that printed does not.
    if (!printed || (count > 0 && filled == 0)) mPage->EndScope(true);
    // The elements already carry their own rows and columns, so the cursor can go back to the
    // start for the next scope before the page is printed.
    getCursor()->SetPos(0, 0);
    const bool ok = mPage->Print(this);
    Flush();
    // The device's result is read last, so an error it still holds fails the scope even when the
    // page reports success.
    return ok && LastResult() == 0;
}

bool PrintPanelController::Finish() {
    bool ok = false;
    // Without a page, as when the view could not be made, the print counts as broken off. Once the
    // page is dropped here, the methods that add elements return false.
    if (mPage) {
        ok = PrintingToFile() ? true : mPage->Stop(this);
        mPage.reset();
    }
    if (mProgress) {
        mProgress->Msg(ok ? "Print is aangemaakt" : "Print is afgebroken");
        mProgress->DrawPercentage(100);
    }
    Flush();
    return ok;
}

bool PrintPanelController::AddElement(CPrintElem* element) {
    // Takes ownership before looking at the page, so the element is freed when there is no page to
    // add it to.
    std::unique_ptr<CPrintElem> owned(element);
    return mPage ? mPage->Add(std::move(owned)) : false;
}

bool PrintPanelController::PrintText(const char* text, int rowOffset, int columnOffset, int width,
                                     eTextAlign align, int wrapWidth, bool replaceReferences) {
    if (!text) return false;
    std::string printed;
    // An empty text still becomes an element below; only a null one is refused.
    if (*text || replaceReferences) {
        // The shortcut marks go before the references are replaced, so an "&" in a replaced value
        // is printed as it stands.
        std::string plain = WithoutShortcutMarks(text);
        // Leaves room for the terminator, as the replacement works in place on a C string in a
        // buffer of fixed size.
        if (plain.size() > kTextBuffer - 1) plain.resize(kTextBuffer - 1);
        if (replaceReferences) {
            std::vector<char> buffer(kTextBuffer, '\0');
            plain.copy(buffer.data(), kTextBuffer - 1);
            CAppl::ReplaceDynamicText(buffer.data(), kTextBuffer, false);
            plain = buffer.data();
        }
        printed = plain;
    }
    Cursor* cursor = getCursor();
    int row = cursor->getRow() + rowOffset;
    const int column = cursor->getColumn() + columnOffset;

    // Zero means one uncut element, which a right-aligned text always is. With 10 columns of room
    // and wrapWidth 0, a text of 25 characters wraps at 10 and one of 8 stays whole; a wrapWidth
    // of 40 is brought down to 10.
    int wrap = 0;
    if (align != eTextAlignRight) {
        const int room = kPrintColumns - column;
        if (wrapWidth == 0)
            wrap = static_cast<int>(printed.size()) > room ? room : 0;
        else
            wrap = std::min(wrapWidth, room);
        // A text at or past the last column is not cut into empty pieces.
        if (wrap < 1 && (wrapWidth != 0 || static_cast<int>(printed.size()) > room)) wrap = 1;
    }
    if (wrap == 0) {
        // For right alignment the column is the one just after the text: 5 characters at column 20
        // stand on columns 15 to 19.
        const int at =
            align == eTextAlignRight ? column - static_cast<int>(printed.size()) : column;
        return AddElement(new CPrintText(printed.c_str(), row, at, width));
    }

    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        // Each line between newlines is cut on its own. A newline at the end gives a last empty
        // piece, so "a" with a newline after it takes two rows.
        const std::size_t end = printed.find('\n', start);
        CutLine(printed.substr(start, end == std::string::npos ? std::string::npos : end - start),
                static_cast<std::size_t>(wrap), pieces);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    bool ok = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        ok = AddElement(new CPrintText(pieces[i].c_str(), row, column, width));
        // The cursor follows the row between pieces but not after the last: three pieces move it
        // down by two, leaving it on the last line, which PrintTitle relies on.
        if (i + 1 < pieces.size()) {
            ++row;
            cursor->inc(1);
        }
    }
    return ok;
}

bool PrintPanelController::PrintTitle(const char* text, int rowOffset, int columnOffset, int width,
                                      eTextAlign align) {
    if (!text) return false;
    constexpr int kTitleRule = 78;
    Cursor* cursor = getCursor();
    // On paper the upper rule shares the title's first row; in a file it needs its own. With the
    // cursor on row 10, no row offset and a title of two lines, paper gets rules on rows 10 and 12
    // around a title on 10 and 11; a file gets rules on 10 and 13 around a title on 11 and 12.
    PrintLine(rowOffset, columnOffset, kTitleRule, eSignNone, 1, eLineStyleNone, kTitleRule, true);
    if (PrintingToFile()) cursor->inc(1);
    // The width also serves as the wrap width, so a title longer than its field continues on the
    // next row.
    const bool printed = PrintText(text, rowOffset, columnOffset, width, align, width, true);
    // The cursor stands on the title's last line (a wrapped title moved it down).
    PrintLine(rowOffset + 1, columnOffset, kTitleRule, eSignNone, 1, eLineStyleNone, kTitleRule,
              true);
    // In the file the rule below takes a line of its own: the cursor ends on it, so that what
    // follows the title starts below the rule.
    if (PrintingToFile()) cursor->inc(1);
    return printed;
}

bool PrintPanelController::PrintLine(int rowOffset, int columnOffset, int width, eSigns sign,
                                     int pointSize, eLineStyles style, int length,
                                     bool horizontal) {
    Cursor* cursor = getCursor();
    // The element takes the length before the style, the other way round from this method's
    // parameters.
    return AddElement(new CPrintLine(cursor->getRow() + rowOffset,
                                     cursor->getColumn() + columnOffset, width, sign, pointSize,
                                     length, style, horizontal));
}

bool PrintPanelController::PrintArrow(int rowOffset, int columnOffset, int width, int endRowOffset,
                                      int endColumn, int endFlag) {
    Cursor* cursor = getCursor();
    // The end row counts from the arrow's own start, not from the cursor, while the end column is
    // absolute: cursor row 5, offset 1 and end offset 3 give an arrow from row 6 to row 9.
    const int row = cursor->getRow() + rowOffset;
    return AddElement(new CPrintArrow(row, cursor->getColumn() + columnOffset, width,
                                      row + endRowOffset, endColumn, endFlag));
}

bool PrintPanelController::PrintCurrencySymbol(const char* symbol, char fallback, int rowOffset,
                                               int columnOffset, int width) {
    // The fallback is the currency's print character ("e" for the euro): it stands in the print
    // file, and on paper where the symbol's picture cannot be drawn.
    Cursor* cursor = getCursor();
    return AddElement(new CPrintCurrencySymbol(symbol, fallback, cursor->getRow() + rowOffset,
                                               cursor->getColumn() + columnOffset, width));
}

bool PrintPanelController::PageNumber(int rowOffset, int columnOffset) {
    // Page numbers never reach the print file.
    if (PrintingToFile()) return true;
    Cursor* cursor = getCursor();
    // The element gets the addresses of the page's counters, not their values, so it can read the
    // numbers that hold when it is output.
    return AddElement(new CPrintPageNumber(&CPrintPage::m_curPage, &CPrintPage::m_pageCount,
                                           cursor->getRow() + rowOffset,
                                           cursor->getColumn() + columnOffset));
}

bool PrintPanelController::NewPage() {
    // A print file has no pages, so the break is left out and still counts as done.
    if (PrintingToFile()) return true;
    Cursor* cursor = getCursor();
    return AddElement(new CPrintPageBreak(cursor->getRow(), cursor->getColumn()));
}

bool PrintPanelController::SetPrintRow(int row) {
    if (PrintingToFile()) return false;
    // The row is absolute and the cursor stays where it is; an empty text at column 0 carries the
    // row to the page.
    return AddElement(new CPrintText("", row, 0, 0));
}

bool PrintPanelController::StartBlock() {
    return mPage ? mPage->StartBlock() : false;
}

bool PrintPanelController::EndBlock() {
    return mPage ? mPage->EndBlock() : false;
}

const CPrintElem* PrintPanelController::StartOptional() {
    return mPage ? mPage->StartOptional() : nullptr;
}

// The marker is the element StartOptional returned for the same optional part.
bool PrintPanelController::EndOptional(bool suppress, const CPrintElem* marker) {
    return mPage ? mPage->EndOptional(suppress, marker) : false;
}

const CPrintElem* PrintPanelController::LastPrinted() const {
    return mPage ? mPage->LastBody() : nullptr;
}

void PrintPanelController::SetRole(const CPrintElem* after, PrintRole role) {
    if (mPage) mPage->SetRole(after, role);
}

// True says only that there was a page to take the call. The same holds for EndHeader, StartFooter
// and EndFooter.
bool PrintPanelController::StartHeader() {
    if (!mPage) return false;
    mPage->StartHeader();
    return true;
}

bool PrintPanelController::EndHeader() {
    if (!mPage) return false;
    mPage->EndHeader();
    return true;
}

bool PrintPanelController::StartFooter() {
    if (!mPage) return false;
    mPage->StartFooter();
    return true;
}

bool PrintPanelController::EndFooter() {
    if (!mPage) return false;
    mPage->EndFooter();
    return true;
}

// The file name sits in the parent's view, so the answer is false until that view has been made
// and given its name. PrintController::Init therefore sets the view up before it starts the panel.
bool PrintPanelController::PrintingToFile() const {
    auto* root = dynamic_cast<PrintController*>(GetParent());
    PrintView* view = root ? root->GetPrintView() : nullptr;
    return view && !view->FileName().empty();
}

int PrintPanelController::PrinterPageLength() {
    PrintDevice* factory = PrintDevice::Get();
    if (!factory) return 0;
    // The device hands the length over in its result code. A length of 60 left there would look
    // like an error to the next check against 0.
    factory->PrinterPageLength();
    const int length = factory->GetLastResult();
    // The length came as the result code; the call itself succeeded.
    factory->SetStatus(0);
    return length;
}

bool PrintPanelController::PrinterStart() {
    PrintDevice* factory = PrintDevice::Get();
    if (!factory) return false;
    factory->PrinterStart();
    return factory->GetLastResult() == 0;
}

bool PrintPanelController::PrinterNewPage() {
    PrintDevice* factory = PrintDevice::Get();
    if (!factory) return false;
    factory->PrinterNewPage();
    return factory->GetLastResult() == 0;
}

bool PrintPanelController::PrinterEndPage() {
    PrintDevice* factory = PrintDevice::Get();
    if (!factory) return false;
    factory->PrinterEndPage();
    // The result is taken before the progress window gets its turn, where a wait for the user may
    // run, so nothing done there changes the outcome of the page.
    const bool ok = factory->GetLastResult() == 0;
    // The counter is one behind the number shown: at 2 the window reads "Pagina: 3".
    UpdateProgress(CPrintPage::m_curPage + 1, true);
    return ok;
}

bool PrintPanelController::PrinterStop() {
    PrintDevice* factory = PrintDevice::Get();
    if (!factory) return false;
    factory->PrinterStop();
    return factory->GetLastResult() == 0;
}

bool PrintPanelController::ControlMissing() {
    // Queued only on an empty stack, so a print with many missing controls gives one message and
    // not one for each element.
    if (NoMessageQueued()) MessageStack::CreateMessage(eMsgError, kPrintProblem);
    return false;
}

bool PrintPanelController::PrintPrinterLine(int row, int column, int width, eSigns sign,
                                            int pointSize, int length, eLineStyles style,
                                            bool horizontal) {
    // Only a control that could not be made queues a message here; one that was made but failed to
    // print just gives false. The arrow and the string below follow the same rule.
    bool made = false;
    const bool ok = OutputElement<PrintLineView>(
        this,
        [&](PrintLineView& v) {
            v.SetProps(row, column, width, sign, pointSize, length, style, horizontal);
        },
        &made);
    return made ? ok : ControlMissing();
}

bool PrintPanelController::PrintPrinterArrow(int row, int column, int width, int endRow,
                                             int endColumn, int endFlag) {
    bool made = false;
    const bool ok = OutputElement<PrintArrowView>(
        this,
        [&](PrintArrowView& v) { v.SetProps(row, column, width, endRow, endColumn, endFlag); },
        &made);
    return made ? ok : ControlMissing();
}

bool PrintPanelController::PrintPrinterStringInGrid(const char* text, int row, int column,
                                                    int width) {
    // Nothing to print is a success, so empty elements do not fail the page.
    if (!text || !*text) return true;
    bool made = false;
    const bool ok = OutputElement<PrintStringView>(
        this, [&](PrintStringView& v) { v.SetProps(text, row, column, width); }, &made);
    return made ? ok : ControlMissing();
}

bool PrintPanelController::PrintPrinterCurrencySymbol(int row, int column, const char* symbol) {
    // A symbol that cannot be printed falls back to its character (no message).
    bool made = false;
    const bool ok = OutputElement<PrintCurrencySymbolView>(
        this, [&](PrintCurrencySymbolView& v) { v.SetProps(row, column, symbol); }, &made);
    return made && ok;
}

bool PrintPanelController::PrintFileTextLine(const char* text) {
    bool made = false;
    // Here the setup creates the view before it sets the text, whereas the other views get their
    // values first. OutputElement then calls Create once more, so this view's Create has to bear a
    // second call.
    const bool ok = OutputElement<PrintFileTextLineView>(
        this, [&](PrintFileTextLineView& v) { v.Create(), v.SetText(text); }, &made);
    if (!made) return ControlMissing();
    return ok && LastResult() == 0;
}

void PrintPanelController::UpdateProgress(int page, bool wait) {
    if (!mProgress) return;
    // Page 0 stands for progress within the script and moves the percentage; a higher number names
    // the page just ended and may wait for OK, if both the print and the caller ask for it.
    if (page > 0) {
        char text[64];
        std::snprintf(text, sizeof text, "Pagina: %d", page);
        mProgress->Msg(text);
        if (mPageWait && wait) mProgress->WachtOpOk("Druk op OK voor de volgende pagina");
    } else {
        mProgress->Percentage(ScriptParser::GetRawProgress());
    }
    // Only a Cancel the user pressed in the progress window cancels; without a window nothing
    // is ever cancelled.
    mProgress->Suspend();
    if (mProgress->StatusCancel()) {
        mCancelled = true;
        // Stops the parser early, so a cancel takes effect within the script. The flag set before
        // it makes CancelProgress cancel the dialog before hiding it.
        ScriptParser::Abort();
    }
}

// --- PrintController ---

PrintController::PrintController() : mPanel(new PrintPanelController) {
    // The panel has to hang under this controller, as PrintingToFile finds the print view through
    // its parent.
    AddSubController(mPanel, true);
}

PrintController::~PrintController() = default;

// Null until Init has made the view.
PrintView* PrintController::GetPrintView() const {
    return dynamic_cast<PrintView*>(View());
}

void PrintController::SetScope(const char* path) {
    // Works on the active reference tree, which Print has set to this controller's own for the
    // length of the print.
    GOMREF::SetScope(path);
}

bool PrintController::SkipScope() {
    return !GOMREF::IsScopeValid();
}

void PrintController::EndScope() {
    // A cancel noticed here aborts the parser, but the elements of the scope that is ending are
    // still printed.
    mPanel->UpdateProgress(0, false);
    mPanel->PrintScope();
}

bool PrintController::Init(bool pageWait, const char* file, bool preview) {
    PrintDevice* factory = PrintDevice::Get();
    if (!View()) {
        auto view = std::make_unique<PrintView>(this);
        // The file name and the preview choice are set before Create, and the name must also stand
        // before the panel starts, which asks whether it prints to a file.
        view->SetFileName(file);
        view->SetPreview(preview);
        PrintView* made = view.get();
        SetView(std::move(view));
        // Clears an error left from earlier work, so that the check after Create judges the
        // creation alone.
        if (factory && factory->GetLastResult() != 0) factory->SetStatus(0);
        made->Create();
        if (!factory || factory->GetLastResult() != 0 || !made->GetOwnControl()) {
            mPanel->SetCancelled();
            return false;
        }
    }
    const bool panelOk = mPanel->Init();
    if (!panelOk && NoMessageQueued()) QueueError(kMeldingPanelFout);
    // Must follow the panel's Init, which clears this flag.
    mPanel->SetPageWait(pageWait);
    // The panel can report a good start while the device holds an error, so both have to agree.
    if (panelOk && LastResult() == 0) return true;
    mPanel->SetCancelled();
    return false;
}

bool PrintController::Finish() {
    PrintDevice* factory = PrintDevice::Get();
    // Makes the check at the end judge only the closing of the print.
    if (factory) factory->SetStatus(0);
    const bool panelOk = mPanel->Finish();
    if (panelOk && !mPanel->PrintingToFile()) {
        PrintView* view = GetPrintView();
        // The progress window is closed before the preview opens; without a preview it stays until
        // the panel is destroyed.
        if (view && view->GetPreview()) mPanel->CancelProgress();
        if (view) view->Show();
    }
    return panelOk && LastResult() == 0;
}

bool PrintController::Print(const char* name, bool pageWait, const char* file, bool preview) {
    // The previous tree is put back before every return, so that code outside the print keeps its
    // own references.
    GOMREFTree* previous = GOMREF::SetActiveTree(GetGomRefTree());
    CAppl* appl = CAppl::getAppl();
    long size = 0;
    char* text = appl && name ? appl->GetReposStream(name, "PRT", &size) : nullptr;
    // No application object, no name or no such script: ends before any view or page is made, and
    // queues no message.
    if (!text) {
        GOMREF::SetActiveTree(previous);
        return false;
    }
    bool result = Init(pageWait, file, preview);
    if (result) {
        if (!ScriptParser::Parse(text, this, true)) {
            // An aborted parse fails as well, so a cancel by the user is told apart here and does
            // not produce a parse error.
            if (!CancelledByUser() && NoMessageQueued()) QueueError(kMeldingParseFout);
            result = false;
        }
        mPanel->UpdateProgress(0, false);
    }
    // Runs after a failed start or parse too: it drops the page and gives the progress window its
    // closing text. Its failure also spoils a parse that went well.
    if (!Finish()) result = false;
    // The parser reads from this buffer, so it is given back only once parsing is over.
    appl->FreeReposBuffer("PRT");
    GOMREF::SetActiveTree(previous);
    // A cancel with an empty stack returns true; with messages queued the result stays false, so
    // that the caller can show them.
    if (!result && NoMessageQueued()) {
        if (CancelledByUser()) return true;
        // Not cancelled by the user: a failure is never reported as a successful cancel.
        MessageStack::CreateMessage(eMsgError, kPrintProblem);
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// The application object's printing

namespace {

class PrintAnswer : public PrintService {
public:
    // The print controller is gone before the caller shows any message.
    bool Print(const char* script, bool flag, const char* file, bool preview,
               bool* cancelled) override {
        PrintController printer;
        const bool result = printer.Print(script, flag, file, preview);
        // Print returns true for a cancel as well as for a finished print, so this is how the
        // caller tells them apart. It is read while the controller still exists, and null means
        // the caller does not ask.
        if (cancelled) *cancelled = printer.CancelledByUser();
        return result;
    }
};

PrintAnswer gPrintAnswer;

}  // namespace

// Every program that links the engine keeps this object (engine/CMakeLists.txt), so printing is
// in force before main.
extern "C" const bool velmora_print_service_installed = [] {
    // The answer object is defined above in the same source file, so it is ready before its
    // address is handed out during static initialisation.
    PrintService::install(&gPrintAnswer);
    return true;
}();
