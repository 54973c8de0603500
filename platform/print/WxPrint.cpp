/*
 * Collects print elements into pages and plays those pages back onto a printer or preview, or
 * opens a text file for lines to be written to. The current job is reached through one global
 * pointer, so a job has to exist before elements are printed or printouts are made. An element's
 * Print() puts a copy on the job's last page; later the toolkit calls OnPrintPage, which sets up
 * the device context and lets the copies draw themselves on the character grid. The job counts its
 * printouts and drops the pages when the last one ends. Failures reach the caller as status 1 in
 * the factory.
 */
#include "platform/print/WxPrint.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <wx/dc.h>
#include <wx/fontdlg.h>
#include <wx/printdlg.h>

#include "platform/TextConv.h"
#include "platform/WxBitmaps.h"
#include "platform/WxColors.h"
#include "platform/WxFonts.h"
#include "platform/api/AbstractPlatformFactory.h"
#include "platform/api/PlatformHost.h"
#include "platform/print/WxPreviewFrame.h"

namespace {

// The current job, not owned here: the constructor sets it and the destructor clears it. Elements
// and printouts look it up at each use and accept null, as they may be used when no job exists.
WxControlPrint* gPrintControl = nullptr;

// Messages of the messages archive.
constexpr int kMeldingBestandBestaat = 2918;
constexpr int kMeldingBestandOpenen = 2006;
constexpr int kMeldingBestandSchrijven = 2002;

constexpr const char* kTitle = "Korvandel document";
constexpr const char* kPrintProblem = "Er is een probleem opgetreden bij het printen.";
constexpr const char* kPrintCancelled = "U hebt de print afgebroken.";

constexpr const char* kEuroCode = "EUR";
constexpr const wchar_t* kEuroSign = L"\u20ac";

constexpr int kColumns = 80;
constexpr int kLines = 72;

void SetStatus(int code) {
    if (AbstractPlatformFactory::thePlatFact) AbstractPlatformFactory::thePlatFact->SetStatus(code);
}

// The message text for the number; when it is not found the number itself is shown, as in "Melding
// 2006", so an error box is not left empty.
std::string Melding(int number) {
    bool found = false;
    const char* text = PlatformHost::get().GetMelding(number, &found);
    return text && found ? text : "Melding " + std::to_string(number);
}

// The first "%s" of text replaced by value (message texts are never used as formats).
std::string Substitute(std::string text, const std::string& value) {
    const std::size_t at = text.find("%s");
    // Without the check, replace would throw for a position past the end; a text without "%s"
    // comes back unchanged.
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

void QueueError(const std::string& text) {
    PlatformHost::get().QueueMessage(eMsgError, text.c_str(), eMsgStyleDefault, nullptr, 0);
}

// Null when there is no factory, no main screen, or the main screen is not a WxPlatformControl.
// Show() then falls back to a fixed window size and position.
wxWindow* MainWindow() {
    AbstractPlatformFactory* factory = AbstractPlatformFactory::thePlatFact;
    auto* main = factory ? dynamic_cast<WxPlatformControl*>(factory->GetMainScreen()) : nullptr;
    return main ? main->getWxHandle() : nullptr;
}

bool Usable(wxDC* dc) {
    return dc && dc->IsOk();
}

}  // namespace

// --- Elements ---

bool WxControlPrintBase::Print() {
    // With no job, or a job that writes a file, there is nothing to collect, and this counts as
    // success: the pages serve the printer and the preview, while file text goes through
    // WxControlPrintFileTextLine.
    WxControlPrint* job = WxControlPrint::GetPrintControl();
    if (!job || job->ToFile()) return true;
    // The copy fixes the element's values as they are now; a later change to the control does not
    // alter the collected page.
    job->getPrepPage().push_back(Clone());
    return true;
}

bool WxControlPrintString::Create(ControlListener* view, const char* text, int line, int column,
                                  int width) {
    // As every text the platform shows: the model's text converted whole (the euro sign and
    // accented letters as they are).
    text_ = getAdjustedText(text ? text : "");
    line_ = line;
    column_ = column;
    width_ = width;
    return SetView(view), true;
}

bool WxControlPrintString::Print(WxPrintout* printout) {
    wxDC* dc = printout->GetDC();
    // False makes OnPrintPage stop drawing the rest of the page; the other elements follow the
    // same rule.
    if (!Usable(dc)) return false;
    if (const wxFont* font = printout->PrinterFont()) dc->SetFont(*font);
    dc->DrawText(text_, printout->getPosition(line_, column_));
    return true;
}

bool WxControlPrintLine::Create(ControlListener* view, int line, int column, int width, eSigns sign,
                                int pointSize, int length, eLineStyles style, bool horizontal) {
    line_ = line;
    column_ = column;
    width_ = width;
    sign_ = sign;
    pointSize_ = pointSize;
    length_ = length;
    style_ = style;
    horizontal_ = horizontal;
    return SetView(view), true;
}

bool WxControlPrintLine::Print(WxPrintout* printout) {
    wxDC* dc = printout->GetDC();
    if (!Usable(dc)) return false;
    const double cw = printout->getCellWidth();
    const double ch = printout->getCellHeight();
    dc->SetPen(wxPen(*wxBLACK, printout->LineWidth()));
    const int x = static_cast<int>(cw * column_);
    const int y = static_cast<int>(ch * line_);
    const int len = static_cast<int>(cw * length_);
    if (horizontal_) {
        static constexpr const char* kSigns[] = {"", "-", "+", "/", "x"};
        if (sign_ >= 1 && sign_ <= 4)
            dc->DrawText(kSigns[sign_], static_cast<int>(x + len + 0.5 * cw),
                         static_cast<int>(y - 0.5 * ch));
        dc->DrawLine(x, y, x + len, y);
    } else {
        dc->DrawLine(x, y, x, y + len);
    }
    return true;
}

bool WxControlPrintArrow::Create(ControlListener* view, int line, int column, int width,
                                 int endLine, int endColumn, int endFlag) {
    line_ = line;
    column_ = column;
    width_ = width;
    endLine_ = endLine;
    endColumn_ = endColumn;
    endFlag_ = endFlag;
    return SetView(view), true;
}

bool WxControlPrintArrow::Print(WxPrintout* printout) {
    wxDC* dc = printout->GetDC();
    if (!Usable(dc)) return false;
    const int cw = static_cast<int>(printout->getCellWidth());
    const int ch = static_cast<int>(printout->getCellHeight());
    const int x1 = cw * column_;
    const int y1 = ch * line_ + cw;
    const int y2 = ch * endLine_ + ch / 2;
    const int xe = cw * endColumn_;
    const bool right = xe > x1;
    const int xh = right ? xe - cw : xe + cw;
    dc->DrawLine(x1, y1, x1, y2);
    dc->DrawLine(x1, y2, xh, y2);
    const wxPoint head[3] = {wxPoint(xh, y2 + ch / 2), wxPoint(right ? xh + cw : xh - cw, y2),
                             wxPoint(xh, y2 - ch / 2)};
    // The brush is put back so that shapes drawn later on the page are not filled black.
    const wxBrush previous = dc->GetBrush();
    dc->SetBrush(*wxBLACK_BRUSH);
    dc->DrawPolygon(3, head);
    dc->SetBrush(previous);
    return true;
}

bool WxControlPrintCurrencySymbol::Create(ControlListener* view, int line, int column,
                                          const char* symbol) {
    line_ = line;
    column_ = column;
    symbol_ = FromModelText(symbol ? symbol : "");
    return SetView(view), true;
}

bool WxControlPrintCurrencySymbol::Print(WxPrintout* printout) {
    wxDC* dc = printout->GetDC();
    if (!Usable(dc)) return false;
    const wxFont* font = printout->PrinterFont();
    // The euro is the font's euro sign, as large as the amount beside it: the currency picture
    // is made for the screen and shrinks on paper to a speck that reads "EU/R".
    if (symbol_ == kEuroCode) {
        if (font) dc->SetFont(*font);
        dc->DrawText(wxString(kEuroSign), printout->getPosition(line_, column_));
        return true;
    }
    // The font's point size is passed as the wanted height of the picture; -1 leaves the height
    // open when there is no font.
    const int size = font ? font->GetPointSize() : -1;
    // The bitmap belongs to the bitmap cache.
    const wxBitmap* bitmap = WxBitmaps::GetValutaBitmap(
        symbol_, WxColors::GetColor(static_cast<eColoredItems>(3)), dc->GetTextForeground(),
        dc->GetTextBackground(), wxSize(-1, size), wxBITMAP_TYPE_ANY);
    // A missing picture is skipped and still counts as success, so the rest of the page is drawn.
    if (bitmap && bitmap->IsOk()) {
        const double ch = printout->getCellHeight();
        const int x = static_cast<int>(printout->getCellWidth() * column_);
        const int y =
            static_cast<int>(0.5 * ch + static_cast<int>(ch * line_) - bitmap->GetHeight() / 2 - 1);
        dc->DrawBitmap(*bitmap, x, y, false);
    }
    return true;
}

bool WxControlPrintBitmap::Create(ControlListener* view, int line, int column, ePrintBitmap kind) {
    line_ = line;
    column_ = column;
    kind_ = kind;
    return SetView(view), true;
}

bool WxControlPrintBitmap::Print(WxPrintout* printout) {
    return Usable(printout->GetDC());
}

bool WxControlPrintFileTextLine::Create(ControlListener* view) {
    return SetView(view), true;
}

void WxControlPrintFileTextLine::SetText(const char* text) {
    // Cleared first, so that a call without a print file or without text leaves status 0.
    SetStatus(0);
    WxControlPrint* job = WxControlPrint::GetPrintControl();
    std::FILE* file = job ? job->getFile() : nullptr;
    if (!file || !text) return;
    // The line without a line end, in UTF-8, the text encoding of the desktop: the euro sign
    // and accented letters as they are shown.
    const std::string line = Cp1252ToUtf8(text);
    const std::size_t length = line.size();
    // The stream is buffered, so a full disk may show up here at a later line or not until the
    // destructor closes the file. The stream's error flag stays set, so after one failure the
    // following lines report status 1 as well.
    if (std::fwrite(line.data(), 1, length, file) != length || std::ferror(file)) SetStatus(1);
}

// --- Print job ---

WxControlPrint* WxControlPrint::GetPrintControl() {
    return gPrintControl;
}

WxControlPrint::WxControlPrint() : WxPlatformControl(nullptr, false) {
    // A newer job takes the place of an earlier one as the current job. The page range set below
    // is provisional, as no pages have been collected yet; GetPageInfo replaces it with the real
    // count.
    gPrintControl = this;
    dialogData_.SetFromPage(1);
    dialogData_.SetToPage(0);
    dialogData_.SetMinPage(1);
    dialogData_.SetMaxPage(9999);
    dialogData_.SetAllPages(true);
    dialogData_.SetSelection(false);
    dialogData_.EnableSelection(true);
    dialogData_.EnablePageNumbers(true);
    dialogData_.EnablePrintToFile(true);
}

WxControlPrint::~WxControlPrint() {
    if (file_) {
        // The error flag has to be read before fclose, after which the stream may not be touched.
        // The close itself can also fail, because it writes out what is still buffered.
        const bool failed = std::ferror(file_) != 0;
        const bool closeFailed = std::fclose(file_) != 0;
        file_ = nullptr;
        if (failed || closeFailed) {
            QueueError(Substitute(Melding(kMeldingBestandSchrijven), fileName_));
            SetStatus(1);
        }
    }
    pages_.clear();
    // An older job that ends later must not clear the pointer to the job that replaced it.
    if (gPrintControl == this) gPrintControl = nullptr;
}

// With the data directory "/data", "brief" becomes "/data/brief.txt", "sub/" becomes
// "/data/sub/aangifte.txt", and "/tmp/x.prn" stays as it is. An empty or null name leaves
// fileName_ empty, which is what makes ToFile() false.
void WxControlPrint::SetText(const char* fileName) {
    fileName_.clear();
    if (!fileName || !*fileName) return;
    std::string name = fileName;
    const std::size_t slash = name.rfind('/');
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    std::string dir = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    if (base.empty()) base = "aangifte";
    // A dot anywhere in the base name counts as an extension; dots in the directory part do not
    // matter.
    if (base.find('.') == std::string::npos) base += ".txt";
    if (dir.empty() || dir[0] != '/') {
        std::string data = PlatformHost::get().DataDir();
        if (!data.empty() && data.back() != '/') data += '/';
        dir = data + dir;
    }
    fileName_ = dir + base;
}

bool WxControlPrint::OpenFile() {
    struct stat info {};
    // An existing file is replaced only after the user agrees; a refusal returns false without a
    // further message.
    if (::stat(fileName_.c_str(), &info) == 0) {
        const int reply = PlatformHost::get().ShowMessage(
            eMsgWarning, Melding(kMeldingBestandBestaat).c_str(), eMsgStyleOkCancel, nullptr, 0);
        if (reply != eMsgReplyOk) return false;
    }
    // A print file holds tax data: only its owner may read it.
    const int fd = ::open(fileName_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The mode given to open applies only to a file it creates, so fchmod also narrows the rights
    // of a file that already existed. After a successful fdopen the stream owns the descriptor and
    // fclose closes it; until then the error path below has to close it.
    if (fd >= 0 && ::fchmod(fd, 0600) == 0) file_ = ::fdopen(fd, "wb");
    if (!file_) {
        if (fd >= 0) ::close(fd);
        QueueError(Substitute(Melding(kMeldingBestandOpenen), fileName_));
        return false;
    }
    return true;
}

bool WxControlPrint::Create(ControlListener* view, const char* fileName, bool preview) {
    SetView(view);
    SetText(fileName);
    preview_ = preview;
    // SetText must come first, since ToFile() looks at the file name. After a failed open the name
    // stays set: the job still counts as a file job, so elements are not collected and text lines
    // are not written.
    const bool ok = ToFile() ? OpenFile() : true;
    SetStatus(ok ? 0 : 1);
    return ok;
}

void WxControlPrint::DestroyControl() {
    // Cleared before the base class ends the control, so that this does not overwrite a status 1
    // set by the destructor when closing the file fails.
    SetStatus(0);
    WxPlatformControl::DestroyControl();
}

// The page being filled is the last one; the first is made on demand, so a job needs no
// nextPrepPage() before its first element.
WxPrintPage& WxControlPrint::getPrepPage() {
    if (pages_.empty()) pages_.push_back(std::make_unique<WxPrintPage>());
    return *pages_.back();
}

// Adds a page even when the last one is empty, so two calls in a row leave a blank page.
void WxControlPrint::nextPrepPage() {
    pages_.push_back(std::make_unique<WxPrintPage>());
}

// The index counts from 0 while the toolkit's page numbers count from 1; an index out of range
// gives null.
WxPrintPage* WxControlPrint::getPreppedPage(int index) {
    if (index < 0 || index >= PageCount()) return nullptr;
    return pages_[static_cast<std::size_t>(index)].get();
}

void WxControlPrint::GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) {
    *minPage = 1;
    *fromPage = 1;
    *maxPage = PageCount();
    *toPage = PageCount();
    dialogData_.SetMinPage(1);
    dialogData_.SetFromPage(1);
    dialogData_.SetMaxPage(PageCount());
    dialogData_.SetToPage(PageCount());
    dialogData_.SetSelection(false);
    dialogData_.EnableSelection(true);
    dialogData_.EnablePageNumbers(true);
    dialogData_.EnablePrintToFile(true);
}

void WxControlPrint::UnregisterPrintOut() {
    // A preview registers two printouts, so the pages survive until the second has ended. After
    // direct printing the single printout ends with Print(), and the pages go with it.
    if (--printouts_ < 1) Cleanup();
}

bool WxControlPrint::PrinterSelection() {
    // The first call gives true and later calls false, whatever comes of the printing.
    const bool pending = selectionPending_;
    selectionPending_ = false;
    return pending;
}

void WxControlPrint::Show() {
    if (!preview_) {
        Print();
        return;
    }
    SetStatus(0);
    wxWindow* parent = MainWindow();
    // The first printout draws the preview and the second is used for printing from the preview
    // window. The preview owns both, so deleting it on failure also unregisters them from the job.
    auto* preview =
        new wxPrintPreview(new WxPrintout(kTitle), new WxPrintout(kTitle), &dialogData_);
    if (!preview->IsOk()) {
        delete preview;
        QueueError(kPrintProblem);
        SetStatus(1);
        return;
    }
    wxPoint at(100, 100);
    wxSize size(600, 650);
    if (parent) {
        // Three quarters of the main window's width and its full height: 1200 by 800 gives 900 by
        // 800. Start() then centres the frame.
        size = wxSize(static_cast<int>(0.75 * parent->GetSize().x), parent->GetSize().y);
        at = wxDefaultPosition;
    }
    auto* frame = new WxPreviewFrame(preview, parent, kTitle, at, size);
    frame->Start();
    // The job lives on with the preview window, which ends it when it closes.
    if (ControlListener* view = GetView()) {
        view->OnControlReleased();
        ReleaseView();
    }
}

void WxControlPrint::PreviewClosed() {
    DestroyControl();
}

bool WxControlPrint::Print() {
    SetStatus(0);
    wxPrinter printer(&dialogData_);
    WxPrintout printout(kTitle);
    const bool ok = printer.Print(MainWindow(), &printout, PrinterSelection());
    if (ok) {
        // The printer works on its own copy of the settings; what the user chose in the dialog is
        // copied back so that a later print of this job starts from it.
        dialogData_ = printer.GetPrintDialogData();
        return true;
    }
    // Cancelling is told apart from a real failure in the message only; both give status 1 and
    // false.
    QueueError(wxPrinter::GetLastError() == wxPRINTER_CANCELLED ? kPrintCancelled : kPrintProblem);
    SetStatus(1);
    return false;
}

// --- Printout ---

PrintGrid ComputePrintGrid(int width, int height, int resolution) {
    // The factor 25.4 turns millimetres into inches, and the 0.5 rounds. A page of 2480 by 3508
    // pixels at 300 dots per inch gives a margin of 177 and cells of 26 by 43. The divisions round
    // down, so 80 columns and 72 lines fit within the margins.
    const int margin = static_cast<int>(resolution * 15 / 25.4 + 0.5);
    return {margin, (width - 2 * margin) / kColumns, (height - 2 * margin) / kLines};
}

WxPrintout::WxPrintout(const wxString& title) : wxPrintout(title) {
    if (WxControlPrint* job = WxControlPrint::GetPrintControl()) job->RegisterPrintOut();
}

WxPrintout::~WxPrintout() {
    if (WxControlPrint* job = WxControlPrint::GetPrintControl()) job->UnregisterPrintOut();
}

bool WxPrintout::OnBeginDocument(int startPage, int endPage) {
    return wxPrintout::OnBeginDocument(startPage, endPage);
}

void WxPrintout::OnEndPrinting() {
    wxPrintout::OnEndPrinting();
}

void WxPrintout::OnPreparePrinting() {
    // For printing, font and grid are settled here, before the first page. A preview leaves it to
    // InitDC, because its scale depends on the device context of the page being shown.
    if (!IsPreview()) SelectPrinterFont(GetDC());
}

bool WxPrintout::HasPage(int page) {
    WxControlPrint* job = WxControlPrint::GetPrintControl();
    return job && job->HasPage(page);
}

void WxPrintout::GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) {
    if (WxControlPrint* job = WxControlPrint::GetPrintControl()) {
        job->GetPageInfo(minPage, maxPage, fromPage, toPage);
    } else {
        *minPage = *maxPage = *fromPage = *toPage = 0;
    }
}

bool WxPrintout::SelectPrinterFont(wxDC* dc) {
    if (!dc) return true;
    const bool preview = IsPreview();
    // A print keeps its font and grid for the whole document; a preview goes on, as its scale may
    // have changed.
    if (!preview && font_) return true;
    const bool shift = AbstractPlatformFactory::getKeyState(eVirtualKeyShift);
    dc->SetMapMode(wxMM_TEXT);
    // The grid of the printer's page, also in a preview: there the page is drawn scaled down to
    // the preview's device context (InitDC), so that margins, columns and the footer stand where
    // they will stand on paper.
    int width = 0;
    int height = 0;
    int resolution = 0;
    GetPageSizePixels(&width, &height);
    int x = 0;
    GetPPIPrinter(&x, &resolution);
    previewScale_ = 1.0;
    if (preview && width > 0) {
        int dcWidth = 0;
        int dcHeight = 0;
        dc->GetSize(&dcWidth, &dcHeight);
        // A printer page 2480 pixels wide shown in a context 620 wide gives a scale of 0.25.
        previewScale_ = static_cast<double>(dcWidth) / width;
    }
    const PrintGrid grid = ComputePrintGrid(width, height, resolution);
    margin_ = grid.margin;
    const bool changed = grid.cellWidth != static_cast<int>(cellWidth_) ||
                         grid.cellHeight != static_cast<int>(cellHeight_);
    cellWidth_ = grid.cellWidth;
    cellHeight_ = grid.cellHeight;
    // Another preview size changes the scale but not the grid, so the font can stay, including one
    // the user picked.
    if (font_ && !changed) return true;
    const bool replaced = font_ != nullptr;
    // Characters get nine tenths of the cell, which leaves some space between columns and lines:
    // cells of 26 by 43 give a font of 23 by 39 pixels.
    const wxSize pixels(static_cast<int>(0.9 * cellWidth_ + 0.5),
                        static_cast<int>(0.9 * cellHeight_ + 0.5));
    font_ = std::make_unique<wxFont>(pixels, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL,
                                     wxFONTWEIGHT_NORMAL, false, wxString(),
                                     WxFonts::SelectedEncoding());
    // When no usable font exists for the selected encoding, one is made without asking for an
    // encoding.
    if (!font_->IsOk())
        font_ = std::make_unique<wxFont>(pixels, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL,
                                         wxFONTWEIGHT_NORMAL);
    // Holding Shift while the first font is made lets the user choose another; a font remade for a
    // changed grid does not ask again. On cancel font_ already holds the default, and the callers
    // here carry on with it. The chosen font does not change the grid, so text is still placed by
    // the cells.
    if (!replaced && shift) {
        wxFontData data;
        data.SetInitialFont(*font_);
        wxFontDialog dialog(MainWindow(), data);
        if (dialog.ShowModal() != wxID_OK) return false;
        font_ = std::make_unique<wxFont>(dialog.GetFontData().GetChosenFont());
    }
    return true;
}

void WxPrintout::InitDC(wxDC* dc) {
    if (!dc) return;
    // Has to come first in a preview, since it computes the scale and margin used below.
    if (IsPreview()) SelectPrinterFont(dc);
    dc->SetMapMode(wxMM_TEXT);
    if (IsPreview()) dc->SetUserScale(previewScale_, previewScale_);
    // The device origin is in device pixels and is not affected by the user scale, so the margin
    // is scaled by hand: 177 at 0.25 gives 44.
    dc->SetDeviceOrigin(static_cast<int>(margin_ * previewScale_ + 0.5),
                        static_cast<int>(margin_ * previewScale_ + 0.5));
    if (font_) dc->SetFont(*font_);
    if (PlatformHost::get().TestVersie()) {
        // The page's size in the units drawn with (a preview's are the printer's).
        int width = 0;
        int height = 0;
        dc->GetSize(&width, &height);
        // The context reports its size in device pixels while drawing uses printer units: 877 at a
        // scale of 0.25 becomes 3508.
        height = static_cast<int>(height / previewScale_);
        const wxColour colour = dc->GetTextForeground();
        const wxFont font = dc->GetFont();
        dc->SetTextForeground(*wxLIGHT_GREY);
        dc->SetFont(wxFont(wxFontInfo(std::max(1, height / 5)).Family(wxFONTFAMILY_SWISS)));
        // Drawn before the elements, so that the page's text lies over it. The colour and font are
        // put back afterwards for those elements.
        dc->DrawRotatedText("TEST", 0, static_cast<int>(0.75 * height), 45);
        dc->SetTextForeground(colour);
        dc->SetFont(font);
    }
}

int WxPrintout::LineWidth() const {
    // At a preview scale of 0.25 a line is 4 units wide, which comes out as one screen pixel; a
    // thinner one could vanish. The lower limit of 1 covers scales above 1.
    return std::max(1, static_cast<int>(std::ceil(1 / previewScale_)));
}

wxPoint WxPrintout::getPosition(int line, int column) const {
    return wxPoint(static_cast<int>(cellWidth_ * column), static_cast<int>(cellHeight_ * line));
}

bool WxPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc) return false;
    InitDC(dc);
    WxControlPrint* job = WxControlPrint::GetPrintControl();
    WxPrintPage* elements = job ? job->getPreppedPage(page - 1) : nullptr;
    // False tells the toolkit to stop the whole print, whereas an element that fails below merely
    // ends its own page.
    if (!elements) return false;
    for (const auto& element : *elements)
        if (!element->Print(this)) break;
    return true;
}
