// Printing on the toolkit under a virtual X server: the grid of a page, a printout rendered to a
// memory device context, the preview window opening and closing, print files (names, contents,
// permissions) and the progress window.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include "platform/WxFonts.h"
#include "platform/api/PlatformHost.h"
#include "platform/controls/WxProgressDialog.h"
#include "platform/print/WxPreviewFrame.h"
#include "platform/print/WxPrint.h"
#include "tests/support/TestPlatformFactory.h"

namespace {

// A host with a data directory; message boxes answer with the reply set.
class PrintHost : public PlatformHost {
public:
    std::string DataDir() const override { return dataDir; }
    void QueueMessage(eMsgSeverity, const char* text, eMsgStyle, const char*, int) override {
        queued.push_back(text ? text : "");
    }
    int ShowMessage(eMsgSeverity, const char* text, eMsgStyle, const char*, int) override {
        shown.push_back(text ? text : "");
        return reply;
    }
    bool TestVersie() override { return test; }

    std::string dataDir;
    std::vector<std::string> queued;
    std::vector<std::string> shown;
    int reply = eMsgReplyOk;
    bool test = false;
};

class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/velmora-print-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        host.dataDir = pattern;
        PlatformHost::install(&host);
    }
    void TearDown() override {
        PlatformHost::install(nullptr);
        std::system(("rm -rf '" + host.dataDir + "'").c_str());
    }
    static void Pump() {
        for (int i = 0; i < 5; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
        }
    }

    TestPlatformFactory factory;
    PrintHost host;
};

TEST_F(PrintingTest, GridOfAPage) {
    struct Case {
        int width, height, resolution;
        PrintGrid grid;
    };
    const Case cases[] = {
        {2100, 2970, 254, {150, 22, 37}},
        {800, 1100, 96, {57, 8, 13}},
        {595, 842, 72, {43, 6, 10}},
    };
    for (const Case& c : cases) {
        const PrintGrid grid = ComputePrintGrid(c.width, c.height, c.resolution);
        EXPECT_EQ(grid.margin, c.grid.margin);
        EXPECT_EQ(grid.cellWidth, c.grid.cellWidth);
        EXPECT_EQ(grid.cellHeight, c.grid.cellHeight);
    }
}

// Whether any pixel of the rectangle is darker than light grey.
bool Inked(const wxImage& image, const wxRect& area) {
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (image.GetRed(x, y) < 128) return true;
    return false;
}

// Page 1 of the current print job as a printout renders it on a white page of width x height
// pixels at the resolution; then the extra drawing, on the page as the printout left it.
wxImage RenderFirstPage(int width, int height, int resolution,
                        const std::function<void(wxDC&, const WxPrintout&)>& extra = {}) {
    wxBitmap bitmap(width, height);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    {
        WxPrintout printout("Korvandel document");
        printout.SetDC(&dc);
        printout.SetPageSizePixels(width, height);
        printout.SetPPIPrinter(resolution, resolution);
        printout.OnPreparePrinting();
        EXPECT_TRUE(printout.OnPrintPage(1));
        if (extra) extra(dc, printout);
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

TEST_F(PrintingTest, PrintoutRendersPagesToAMemoryDC) {
    auto* job = new WxControlPrint;
    ASSERT_TRUE(job->Create(nullptr, nullptr, false));
    ASSERT_EQ(WxControlPrint::GetPrintControl(), job);
    {
        WxControlPrintString text;
        text.Create(nullptr, "Aangifte 2012", 2, 3, 0);
        EXPECT_TRUE(text.Print());
        WxControlPrintLine line;
        line.Create(nullptr, 10, 5, 0, eSignPlus, 1, 20, eLineStyleNone, true);
        EXPECT_TRUE(line.Print());
    }
    job->nextPrepPage();
    {
        WxControlPrintArrow arrow;
        arrow.Create(nullptr, 1, 10, 0, 5, 2, 0);
        EXPECT_TRUE(arrow.Print());
    }
    EXPECT_EQ(job->PageCount(), 2);

    wxBitmap bitmap(800, 1100);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    {
        WxPrintout printout("Korvandel document");
        printout.SetDC(&dc);
        printout.SetPageSizePixels(800, 1100);
        printout.SetPPIPrinter(96, 96);
        printout.OnPreparePrinting();
        EXPECT_EQ(printout.getMargin(), 57);
        EXPECT_EQ(printout.getCellWidth(), 8);
        EXPECT_EQ(printout.getCellHeight(), 13);
        EXPECT_EQ(printout.getPosition(2, 3), wxPoint(24, 26));
        EXPECT_TRUE(printout.HasPage(1));
        EXPECT_TRUE(printout.HasPage(2));
        EXPECT_FALSE(printout.HasPage(3));
        int minPage, maxPage, fromPage, toPage;
        printout.GetPageInfo(&minPage, &maxPage, &fromPage, &toPage);
        EXPECT_EQ(maxPage, 2);
        EXPECT_TRUE(printout.OnPrintPage(1));
        EXPECT_FALSE(printout.OnPrintPage(3));
    }
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    // The text in its cells (origin at the margin), the line on row 10 from column 5 on.
    EXPECT_TRUE(Inked(image, wxRect(57 + 24, 57 + 26, 13 * 8, 13)));
    EXPECT_TRUE(Inked(image, wxRect(57 + 40, 57 + 130, 160, 1)));
    EXPECT_FALSE(Inked(image, wxRect(57 + 400, 57 + 500, 200, 200)));
    job->DestroyControl();
    EXPECT_EQ(WxControlPrint::GetPrintControl(), nullptr);
}

// On paper the model's text is converted whole: the euro sign (0x80) prints as the font's own
// euro sign, accented letters as themselves. The euro's currency symbol is that same sign, as
// large as the text beside it.
TEST_F(PrintingTest, TextsAndTheEuroSymbolOnThePrinter) {
    WxFonts fonts;
    ASSERT_TRUE(fonts.Init());
    ASSERT_EQ(WxFonts::EuroPosition(), 128);  // a windows-1252 font
    WxControlPrintString text;
    text.Create(nullptr, "\x80 1.234 \xe9\xe9n", 0, 0, 0);
    EXPECT_EQ(text.Text(), wxString(L"\u20ac 1.234 \u00e9\u00e9n"));

    auto* job = new WxControlPrint;
    ASSERT_TRUE(job->Create(nullptr, nullptr, false));
    {
        WxControlPrintCurrencySymbol euro;
        euro.Create(nullptr, 1, 2, "EUR");
        EXPECT_TRUE(euro.Print());
        WxControlPrintString sign;
        sign.Create(nullptr, "\x80", 1, 22, 0);
        EXPECT_TRUE(sign.Print());
    }
    // The font's euro sign at column 12, for comparison.
    const wxImage image = RenderFirstPage(800, 1100, 96, [](wxDC& dc, const WxPrintout& printout) {
        if (const wxFont* font = printout.PrinterFont()) dc.SetFont(*font);
        dc.DrawText(wxString(L"\u20ac"), printout.getPosition(1, 12));
    });
    // The cells of row 1 at columns 2, 12 and 22 (8 by 13 pixels, origin at the margin of 57).
    auto cell = [&image](int column) {
        return image.GetSubImage(wxRect(57 + 8 * column, 57 + 13, 8, 13));
    };
    auto same = [](const wxImage& a, const wxImage& b) {
        return std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
    };
    EXPECT_TRUE(Inked(image, wxRect(57 + 16, 57 + 13, 8, 13)));
    EXPECT_TRUE(Inked(image, wxRect(57 + 96, 57 + 13, 8, 13)));
    EXPECT_TRUE(same(cell(2), cell(12)));
    // The model's euro byte is drawn as the font's euro sign (no "e", no missing-glyph box).
    EXPECT_TRUE(same(cell(12), cell(22)));
    job->DestroyControl();
}

TEST_F(PrintingTest, TestEditionPrintsAWatermark) {
    host.test = true;
    auto* job = new WxControlPrint;
    ASSERT_TRUE(job->Create(nullptr, nullptr, false));
    job->getPrepPage();
    const wxImage image = RenderFirstPage(400, 500, 72);
    bool grey = false;
    for (int y = 0; y < image.GetHeight() && !grey; ++y)
        for (int x = 0; x < image.GetWidth() && !grey; ++x)
            grey = image.GetRed(x, y) < 250;
    EXPECT_TRUE(grey);
    job->DestroyControl();
}

TEST_F(PrintingTest, PreviewOpensAndCloses) {
    auto* job = new WxControlPrint;
    ASSERT_TRUE(job->Create(nullptr, nullptr, true));
    {
        WxControlPrintString text;
        text.Create(nullptr, "Voorbeeld", 0, 0, 0);
        text.Print();
    }
    job->Show();
    EXPECT_EQ(factory.GetLastResult(), 0);
    WxPreviewFrame* frame = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* preview = dynamic_cast<WxPreviewFrame*>(window)) frame = preview;
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "Korvandel document");
    Pump();
    frame->Close(true);
    Pump();
    for (wxWindow* window : wxTopLevelWindows)
        EXPECT_EQ(dynamic_cast<WxPreviewFrame*>(window), nullptr);
    // The print job ended with the window.
    EXPECT_EQ(WxControlPrint::GetPrintControl(), nullptr);
}

// The preview opens with the focus in its page, where the page keys work at once: Control+
// PageDown to the next page, Control+End to the last, Control+Home back to the first, "+" larger
// (the toolkit had put the focus on the tool bar's print button, where they did nothing).
TEST_F(PrintingTest, PreviewTakesItsPageKeysAsItOpens) {
    auto* job = new WxControlPrint;
    ASSERT_TRUE(job->Create(nullptr, nullptr, true));
    for (int page = 0; page < 3; ++page) {
        if (page > 0) job->nextPrepPage();
        WxControlPrintString text;
        text.Create(nullptr, "Voorbeeld", 0, 0, 0);
        text.Print();
    }
    job->Show();
    WxPreviewFrame* frame = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* preview = dynamic_cast<WxPreviewFrame*>(window)) frame = preview;
    ASSERT_NE(frame, nullptr);
    Pump();
    ASSERT_NE(frame->GetControlBar(), nullptr);
    wxPrintPreviewBase* preview = frame->GetControlBar()->GetPrintPreview();
    ASSERT_NE(preview, nullptr);
    wxWindow* focus = wxWindow::FindFocus();
    EXPECT_EQ(focus, preview->GetCanvas());
    const auto press = [&](int key, bool control) {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = key;
        event.m_controlDown = control;
        wxWindow* target = wxWindow::FindFocus();
        ASSERT_NE(target, nullptr);
        event.SetEventObject(target);
        target->GetEventHandler()->ProcessEvent(event);
        Pump();
    };
    press(WXK_PAGEDOWN, true);
    EXPECT_EQ(preview->GetCurrentPage(), 2);
    press(WXK_END, true);
    EXPECT_EQ(preview->GetCurrentPage(), 3);
    press(WXK_HOME, true);
    EXPECT_EQ(preview->GetCurrentPage(), 1);
    const int zoom = preview->GetZoom();
    press('+', false);
    EXPECT_GT(preview->GetZoom(), zoom);
    frame->Close(true);
    Pump();
}

// The preview draws the page as the printer prints it, scaled down: the margin of 15 mm, the
// 80 columns and the 72 lines (the footer on its line) take the same part of the page. A rule
// over the grid's full width on line 0 and on line 72, the footer's text on line 71.
TEST_F(PrintingTest, PreviewShowsThePageAsPrinted) {
    auto* job = new WxControlPrint;
    ASSERT_TRUE(job->Create(nullptr, nullptr, true));
    {
        WxControlPrintLine top;
        top.Create(nullptr, 0, 0, 0, eSignNone, 1, 80, eLineStyleNone, true);
        top.Print();
        WxControlPrintLine bottom;
        bottom.Create(nullptr, 72, 0, 0, eSignNone, 1, 80, eLineStyleNone, true);
        bottom.Print();
        WxControlPrintString footer;
        footer.Create(nullptr, "Velmora 2012", 71, 20, 0);
        footer.Print();
    }
    wxPrintDialogData data;
    wxPrintPreview preview(new WxPrintout("Korvandel document"), nullptr, &data);
    ASSERT_TRUE(preview.IsOk());
    wxPrintout& printout = *preview.GetPrintout();
    // The printer's page as the preview knows it, and what printing makes of it.
    int pageWidth = 0, pageHeight = 0, resolution = 0, unused = 0;
    printout.GetPageSizePixels(&pageWidth, &pageHeight);
    printout.GetPPIPrinter(&unused, &resolution);
    ASSERT_GT(pageWidth, 0);
    const PrintGrid grid = ComputePrintGrid(pageWidth, pageHeight, resolution);
    // The preview's picture of the page, 400 pixels wide, drawn as the preview draws it.
    const double scale = 400.0 / pageWidth;
    wxBitmap bitmap(400, static_cast<int>(pageHeight * scale));
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        printout.SetDC(&dc);
        printout.OnPreparePrinting();
        EXPECT_TRUE(printout.OnPrintPage(1));
        printout.SetDC(nullptr);
    }
    const wxImage image = bitmap.ConvertToImage();
    // The first and last row and column with ink.
    int top = image.GetHeight(), bottom = -1, left = image.GetWidth(), right = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 192) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    const auto at = [scale](double printerPixels) { return printerPixels * scale; };
    EXPECT_NEAR(left, at(grid.margin), 2);
    EXPECT_NEAR(top, at(grid.margin), 2);
    EXPECT_NEAR(right, at(grid.margin + 80 * grid.cellWidth), 2);
    EXPECT_NEAR(bottom, at(grid.margin + 72 * grid.cellHeight), 2);
    // The footer's text within its line.
    const wxRect footerLine(0, static_cast<int>(at(grid.margin + 71 * grid.cellHeight)) + 1,
                            image.GetWidth(), static_cast<int>(at(grid.cellHeight)) - 2);
    EXPECT_TRUE(Inked(image, footerLine));
    job->DestroyControl();
}

TEST_F(PrintingTest, PrintFileNames) {
    struct Case {
        const char* given;
        std::string expected;
    };
    const Case cases[] = {
        {"uitvoer", host.dataDir + "/uitvoer.txt"},
        {"uitvoer.lst", host.dataDir + "/uitvoer.lst"},
        {"sub/", host.dataDir + "/sub/aangifte.txt"},
        {"/tmp/x/print", "/tmp/x/print.txt"},
        {"", ""},
    };
    for (const Case& c : cases) {
        WxControlPrint job;
        job.SetText(c.given);
        EXPECT_EQ(job.GetText(), c.expected) << c.given;
        EXPECT_EQ(job.ToFile(), !c.expected.empty());
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

mode_t Mode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

TEST_F(PrintingTest, PrintFileIsWrittenOwnerOnly) {
    const std::string path = host.dataDir + "/aangifte.txt";
    {
        std::ofstream old(path);
        old << "oud";
    }
    ::chmod(path.c_str(), 0644);
    WxFonts fonts;
    ASSERT_TRUE(fonts.Init());
    ASSERT_EQ(WxFonts::EuroPosition(), 128);
    auto* job = new WxControlPrint;
    ASSERT_TRUE(job->Create(nullptr, "aangifte", false));
    EXPECT_EQ(host.shown.size(), 1u);  // the file exists: confirmed with OK
    WxControlPrintFileTextLine line;
    line.Create(nullptr);
    line.SetText("Regel \xe9\xe9n");
    line.SetText("\n");
    line.SetText("\x80      12.000");
    line.SetText("\n");
    EXPECT_EQ(factory.GetLastResult(), 0);
    // Elements other than text lines are not collected for a file.
    WxControlPrintString text;
    text.Create(nullptr, "niet", 0, 0, 0);
    EXPECT_TRUE(text.Print());
    EXPECT_EQ(job->PageCount(), 0);
    job->DestroyControl();
    // Each line in UTF-8, accented letters and the euro sign as they are.
    EXPECT_EQ(ReadFile(path), "Regel \xc3\xa9\xc3\xa9n\n\xe2\x82\xac      12.000\n");
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_TRUE(host.queued.empty());
}

TEST_F(PrintingTest, ExistingFileNotConfirmedIsKept) {
    const std::string path = host.dataDir + "/aangifte.txt";
    {
        std::ofstream old(path);
        old << "oud";
    }
    host.reply = eMsgReplyCancel;
    auto* job = new WxControlPrint;
    EXPECT_FALSE(job->Create(nullptr, "aangifte.txt", false));
    EXPECT_EQ(factory.GetLastResult(), 1);
    delete job;
    EXPECT_EQ(ReadFile(path), "oud");
    EXPECT_TRUE(host.queued.empty());
}

TEST_F(PrintingTest, UnwritableFileIsAnError) {
    auto* job = new WxControlPrint;
    EXPECT_FALSE(job->Create(nullptr, "/nonexistent-dir/x.txt", false));
    EXPECT_EQ(host.queued.size(), 1u);
    delete job;
}

TEST_F(PrintingTest, ProgressDialogPlacement) {
    EXPECT_EQ(WxProgressDialog::Placement(wxRect(0, 0, 500, 400)), wxPoint(249, 199));
    EXPECT_EQ(WxProgressDialog::Placement(wxRect(10, 20, 800, 600)), wxPoint(146, 194));
}

TEST_F(PrintingTest, ProgressDialogShowsAndFreezesAfterCancel) {
    EXPECT_EQ(GetProgressDialogImp(), nullptr);
    auto* dialog = new WxProgressDialog("titel");
    dialog->Create(static_cast<ControlListener*>(nullptr));
    EXPECT_EQ(NewProgressDialogImp(nullptr, 12), dialog);
    dialog->AcceptYield(false);
    dialog->DrawPercentage(42);
    EXPECT_EQ(dialog->PercentageLabel(), "42%    ");
    EXPECT_EQ(dialog->GaugeValue(), 42);
    dialog->DrawPercentage(100);
    EXPECT_EQ(dialog->PercentageLabel(), "   ");
    EXPECT_EQ(dialog->GaugeValue(), 100);
    dialog->SetXProgItemText("Eerste");
    dialog->SetXProgItemText("!Fout");
    EXPECT_EQ(dialog->StatusText(), "Eerste\n\nFout");
    EXPECT_FALSE(dialog->Suspend());
    dialog->Cancel(true);
    dialog->DrawPercentage(10);
    dialog->SetXProgItemText("later");
    EXPECT_EQ(dialog->PercentageLabel(), "   ");
    EXPECT_EQ(dialog->StatusText(), "Eerste\n\nFout");
    EXPECT_TRUE(dialog->Suspend());
    dialog->Show();
    EXPECT_TRUE(dialog->IsShown());
    dialog->Hide();
    dialog->DestroyControl();
    Pump();
    EXPECT_EQ(GetProgressDialogImp(), nullptr);
}

}  // namespace
