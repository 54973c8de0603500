// The print flow headless: the fixture printout to a text file and to the printer (pages as
// text), the page model's page changes, text wrapping and the text forms of lines and arrows,
// the progress marks, cancelling and failures.

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/controllers/GroupControllers.h"
#include "engine/controllers/MessageController.h"
#include "engine/messages/MessageStack.h"
#include "engine/print/PrintViews.h"
#include "tests/engine/print/PrintFixtures.h"

namespace printtest {
namespace {

// Serves tests/engine/print/scripts/<NAME>.PRT as the print archive does.
class PrintAppl : public CAppl {
public:
    PrintAppl() {
        SetProgrammaCode("ZQ");
        SetJaar(2012);
    }
    bool CreateGOM() override { return true; }
    char* GetReposStream(const char* name, const char* type, long* size) override {
        mEntry.clear();
        if (std::strcmp(type, "PRT") != 0) return nullptr;
        std::ifstream in(std::string(PRINT_TEST_DIR) + "/scripts/" + name + ".PRT");
        if (!in) return nullptr;
        std::ostringstream text;
        text << in.rdbuf();
        mEntry = text.str();
        if (size) *size = static_cast<long>(mEntry.size() + 1);
        return mEntry.data();
    }
    void FreeReposBuffer(const char*) override { mEntry.clear(); }

private:
    std::string mEntry;
};

// Compares text with tests/engine/print/<path>; with VELMORA_UPDATE_EXPECTED set, rewrites the
// file.
void ExpectMatchesFile(const std::string& text, const std::string& path) {
    if (std::getenv("VELMORA_UPDATE_EXPECTED")) {
        std::ofstream(std::string(PRINT_TEST_DIR) + "/" + path, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(text, ReadTestFile(path));
}

class PrintTest : public ::testing::Test {
protected:
    void TearDown() override { MessageStack::Delete(); }

    // The printed text file: the lines the file-line controls were given, in order.
    std::string FileText() const {
        std::string text;
        for (const std::string& line : factory.printedLines())
            text += line;
        return text;
    }

    // A printed line expected at a row of a page (both counted from 0).
    struct Line {
        std::size_t page;
        int row;
        std::string text;
    };
    // The print job's page on paper of 20 lines, with the header "Kop" and the footer "Voet"
    // (body rows 1 to 18).
    CPrintPage* PageWithHeaderAndFooter(PrintController& printer) {
        factory.pageLength = 20;
        if (!printer.Init(false, nullptr, false)) return nullptr;
        CPrintPage* page = printer.Panel()->Page();
        page->StartHeader();
        page->Add(new CPrintText("Kop", 0, 0, 0));
        page->EndHeader();
        page->StartFooter();
        page->Add(new CPrintText("Voet", 0, 0, 0));
        page->EndFooter();
        return page;
    }
    // Each line stands on its page and row of the paper (a row not printed reads empty).
    void ExpectLines(const std::vector<Line>& lines) const {
        for (const Line& line : lines) {
            const std::string printed =
                line.page < factory.pages.size() &&
                        static_cast<std::size_t>(line.row) < factory.pages[line.page].size()
                    ? factory.pages[line.page][static_cast<std::size_t>(line.row)]
                    : std::string();
            EXPECT_EQ(printed, line.text) << "page " << line.page + 1 << " row " << line.row;
        }
    }

    RecordingPrintFactory factory;
};

TEST_F(PrintTest, FixtureToTextFileMatchesExpected) {
    PrintController printer;
    ASSERT_TRUE(printer.Init(false, "proef.txt", false));
    RunFixture(printer);
    EXPECT_TRUE(printer.Finish());
    // No header, footer, page number or page break reaches the file.
    ExpectMatchesFile(FileText(), "expected/fixture-file.txt");
    EXPECT_TRUE(factory.pages.empty());
}

TEST_F(PrintTest, FixtureToPrinterMatchesExpectedPages) {
    factory.pageLength = 20;
    PrintController printer;
    ASSERT_TRUE(printer.Init(false, nullptr, false));
    RunFixture(printer);
    EXPECT_TRUE(printer.Finish());
    ExpectMatchesFile(factory.Transcript(), "expected/fixture-printer.txt");
    EXPECT_EQ(CPrintPage::m_curPage, static_cast<int>(factory.pages.size()));
}

// Where an element of a scope lands on a fresh page for a page length and the header and
// footer sizes: the body is rows header lines to page length - footer lines - 1.
TEST_F(PrintTest, RowThatStartsANewPage) {
    struct Case {
        int length, header, footer, scopeRow;
        int page, row;
    };
    const Case cases[] = {
        {72, 3, 2, 66, 1, 69}, {72, 3, 2, 67, 2, 3},  {72, 0, 0, 71, 1, 71},
        {72, 0, 0, 72, 2, 0},  {20, 2, 1, 16, 1, 18}, {20, 2, 1, 17, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.length << "/" << c.header << "/" << c.footer << " row " << c.scopeRow);
        factory.pageLength = c.length;
        PrintController printer;
        ASSERT_TRUE(printer.Init(false, nullptr, false));
        CPrintPage* page = printer.Panel()->Page();
        page->StartHeader();
        for (int i = 0; i < c.header; ++i)
            page->Add(new CPrintText("K", i, 0, 0));
        page->EndHeader();
        page->StartFooter();
        for (int i = 0; i < c.footer; ++i)
            page->Add(new CPrintText("V", i, 0, 0));
        page->EndFooter();
        EXPECT_EQ(page->HeaderLines(), c.header);
        page->Add(new CPrintText("X", c.scopeRow, 5, 0));
        ASSERT_TRUE(page->Print(printer.Panel()));
        // The pages reach the printer when the printout ends.
        EXPECT_TRUE(printer.Finish());
        int foundPage = 0, foundRow = -1;
        for (std::size_t p = 0; p < factory.pages.size(); ++p)
            for (std::size_t r = 0; r < factory.pages[p].size(); ++r)
                if (factory.pages[p][r].size() > 5 && factory.pages[p][r][5] == 'X') {
                    foundPage = static_cast<int>(p) + 1;
                    foundRow = static_cast<int>(r);
                }
        EXPECT_EQ(foundPage, c.page);
        EXPECT_EQ(foundRow, c.row);
        // The page that was left got its footer on its last rows.
        if (c.page == 2 && c.footer > 0) {
            EXPECT_EQ(factory.pages[0][static_cast<std::size_t>(c.length - c.footer)], "V");
        }
    }
}

TEST_F(PrintTest, WrappingAlignmentAndAmpersands) {
    struct Piece {
        int row, column;
        std::string text;
    };
    struct Case {
        std::string text;
        int column;
        eTextAlign align;
        int wrap;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXY",
         70,
         eTextAlignLeft,
         0,
         {{0, 70, "ABCDEFGHIJ"}, {1, 70, "KLMNOPQRST"}, {2, 70, "UVWXY"}}},
        {"ABCDEFGHIJ KLMNOPQRSTUVWX",
         70,
         eTextAlignLeft,
         0,
         {{0, 70, "ABCDEFGHIJ"}, {1, 70, "KLMNOPQRST"}, {2, 70, "UVWX"}}},
        {"Rechts uitgelijnd", 60, eTextAlignRight, 0, {{0, 43, "Rechts uitgelijnd"}}},
        {"123456789012", 60, eTextAlignRight, 5, {{0, 48, "123456789012"}}},
        {"een twee drie vier", 0, eTextAlignLeft, 10, {{0, 0, "een twee"}, {1, 0, "drie vier"}}},
        {"regel een\nregel twee",
         10,
         eTextAlignLeft,
         30,
         {{0, 10, "regel een"}, {1, 10, "regel twee"}}},
        {"kort", 10, eTextAlignLeft, 0, {{0, 10, "kort"}}},
        {"A && B &C", 0, eTextAlignLeft, 0, {{0, 0, "A & B C"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PrintController printer;
        ASSERT_TRUE(printer.Init(false, "wrap.txt", false));
        ASSERT_TRUE(
            printer.Panel()->PrintText(c.text.c_str(), 0, c.column, 0, c.align, c.wrap, false));
        const CPrintElemList& body = printer.Panel()->Page()->Body();
        ASSERT_EQ(body.size(), c.pieces.size());
        for (std::size_t i = 0; i < body.size(); ++i) {
            const auto* text = dynamic_cast<const CPrintText*>(body[i].get());
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->Row(), c.pieces[i].row);
            EXPECT_EQ(text->Column(), c.pieces[i].column);
            EXPECT_EQ(text->Text(), c.pieces[i].text);
        }
        // Every wrapped line moved the panel cursor down one row.
        EXPECT_EQ(printer.Panel()->getCursor()->getRow(), static_cast<int>(c.pieces.size()) - 1);
        printer.Finish();
    }
}

TEST_F(PrintTest, TextIsCutAfterTheLastColumn) {
    std::string line = "begin";
    RenderText(line, 60, std::string(30, 'x'));
    EXPECT_EQ(line, "begin" + std::string(55, ' ') + std::string(20, 'x'));
    std::string over = std::string(20, 'a');
    RenderText(over, 5, "bc");
    EXPECT_EQ(over, "aaaaabc" + std::string(13, 'a'));
    std::string negative;
    RenderText(negative, -4, "neg");
    EXPECT_EQ(negative, "neg");
}

// A text that would run into the next element on its row stops a space before it, in the file
// and on paper; a text that ends before the next element, or has none after it, stays whole.
TEST_F(PrintTest, ColumnsOfARowStandApart) {
    struct Piece {
        int row, column;
        std::string text;
    };
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        std::string line;  // the first line of the file
    };
    const std::string description = "Hypotheek Kerkstraat 5 tweede deel";  // 34 characters
    const Case cases[] = {
        {"a description into the account number",
         {{0, 0, description}, {0, 32, "NL91ABNA0417164300"}},
         "Hypotheek Kerkstraat 5 tweede d NL91ABNA0417164300"},
        {"the account number into the amount",
         {{0, 32, "NL91ABNA0417164300XYZ"}, {0, 52, "e  1.000"}},
         std::string(32, ' ') + "NL91ABNA0417164300X e  1.000"},
        {"cut where a space falls",
         {{0, 0, "Hypotheek Kerkstraat   vijf"}, {0, 24, "NL91"}},
         "Hypotheek Kerkstraat    NL91"},
        {"ending right before the next", {{0, 0, "Schuld"}, {0, 6, "NL91"}}, "SchuldNL91"},
        {"nothing after it on the row",
         {{0, 0, description}, {1, 32, "NL91ABNA0417164300"}},
         description},
        {"an element before it",
         {{0, 40, "NL91"}, {0, 0, description}},
         description + "      NL91"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = factory.printedLines().size();
        PrintController printer;
        ASSERT_TRUE(printer.Init(false, "kolommen.txt", false));
        for (const Piece& piece : c.pieces)
            ASSERT_TRUE(printer.Panel()->PrintText(piece.text.c_str(), piece.row, piece.column, 0,
                                                   eTextAlignLeft, 0, false));
        ASSERT_TRUE(printer.Panel()->Page()->Print(printer.Panel()));
        EXPECT_TRUE(printer.Finish());
        ASSERT_GT(factory.printedLines().size(), before);
        EXPECT_EQ(factory.printedLines()[before], c.line);
    }
}

TEST_F(PrintTest, LinesInText) {
    struct Case {
        eSigns sign;
        int length;
        eLineStyles style;
        bool horizontal;
        std::string drawn;
    };
    const Case cases[] = {
        {eSignNone, 5, eLineStyleNone, true, "-----"},
        {eSignNone, 4, eLineStyleDotted, true, "...."},
        {eSignNone, 5, eLineStyleDashed, true, "-----"},
        {eSignNone, 5, eLineStyleDashDot, true, "-.-.-"},
        {eSignNone, 7, eLineStyleDashDotDot, true, "-..-..-"},
        {eSignNone, 3, eLineStyleNone, false, "|||"},
        {eSignPlus, 6, eLineStyleNone, true, "---- +"},
        {eSignMinus, 3, eLineStyleNone, true, "- -"},
        {eSignDivide, 3, eLineStyleNone, true, "- /"},
        {eSignMultiply, 2, eLineStyleNone, true, " x"},
        {eSignNone, 0, eLineStyleNone, true, std::string(13, '-')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        EXPECT_EQ(CPrintLine(0, 0, 0, c.sign, 1, c.length, c.style, c.horizontal).Drawn(), c.drawn);
    }
}

TEST_F(PrintTest, ArrowsInText) {
    struct Case {
        int row, column, endRow, endColumn;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, 2, 2, 8, {"  |", "  |", "  ----->"}},
        {0, 10, 1, 3, {"          |", "  <------"}},
        {1, 0, 1, 4, {"", "--->"}},
    };
    for (const Case& c : cases) {
        CPrintElemList list;
        list.push_back(std::make_unique<CPrintArrow>(c.row, c.column, 0, c.endRow, c.endColumn, 0));
        PrintTextLines lines;
        ASSERT_TRUE(CPrintPage::RenderLines(list, lines));
        lines.resize(c.lines.size());
        EXPECT_EQ(lines, c.lines);
    }
    // A head left of the first column cannot be placed.
    CPrintElemList list;
    list.push_back(std::make_unique<CPrintArrow>(0, 3, 0, 0, 0, 0));
    PrintTextLines lines;
    EXPECT_FALSE(CPrintPage::RenderLines(list, lines));
}

TEST_F(PrintTest, BlockMovesWholeAndPageNumbersCount) {
    factory.pageLength = 30;
    PrintController printer;
    ASSERT_TRUE(printer.Init(false, nullptr, false));
    CPrintPage* page = printer.Panel()->Page();
    page->StartFooter();
    page->Add(new CPrintPageNumber(&CPrintPage::m_curPage, &CPrintPage::m_pageCount, 0, 0));
    page->EndFooter();
    // 24 rows used, then a block of 10 rows that starts 5 rows above the footer.
    page->Add(new CPrintText("vul", 23, 0, 0));
    ASSERT_TRUE(page->Print(printer.Panel()));
    page->StartBlock();
    for (int r = 0; r < 10; ++r)
        page->Add(new CPrintText("blok", r, 0, 0));
    page->EndBlock();
    ASSERT_TRUE(page->Print(printer.Panel()));
    ASSERT_TRUE(printer.Finish());
    ASSERT_EQ(factory.pages.size(), 2u);
    EXPECT_EQ(factory.pages[0][23], "vul");
    EXPECT_EQ(factory.pages[0].size(), 30u);
    EXPECT_EQ(factory.pages[0][29], "Pagina 1 van 2");
    EXPECT_EQ(factory.pages[1][0], "blok");
    EXPECT_EQ(factory.pages[1][9], "blok");
    EXPECT_EQ(factory.pages[1][29], "Pagina 2 van 2");
}

// A section as a print script gives it: one block with its heading, rows of its own, a table (a
// block with a column heading and a block per row, then its total) and a row after the table. Each
// row of the table has its follow-up lines in its block ("Land: Duitsland").
void AddSection(CPrintPage& page, int ownRows, int tableRows, int linesPerRow = 1) {
    int row = 0;
    const auto add = [&page](const std::string& text, int at, int column, PrintRole role) {
        auto* element = new CPrintText(text.c_str(), at, column, 0);
        element->SetRole(role);
        page.Add(element);
    };
    page.StartBlock();
    add("Sparen en beleggen", row++, 0, PrintRole::SectionHeading);
    for (int i = 1; i <= ownRows; ++i)
        add("Vraag " + std::to_string(i), row++, 0, PrintRole::Label);
    page.StartBlock();
    add("Schuld", row, 0, PrintRole::Label);
    add("Bedrag", row++, 60, PrintRole::Label);
    for (int i = 1; i <= tableRows; ++i) {
        page.StartBlock();
        add("Lening " + std::to_string(i), row, 0, PrintRole::Content);
        add("1.000", row++, 60, PrintRole::Content);
        for (int line = 1; line < linesPerRow; ++line)
            add("  Land: Duitsland", row++, 0, PrintRole::Content);
        page.EndBlock();
    }
    add("Totaal schulden", row++, 0, PrintRole::Label);
    page.EndBlock();
    add("Grondslag", row++, 0, PrintRole::Label);
    page.EndBlock();
}

// On pages of 20 lines (a header and a footer line: body rows 1 to 18) a heading never stands
// alone at a page's foot: it goes to the next page with what follows it. A section or a table
// that goes on over a page repeats there the section's heading with "(vervolg)" and the table's
// column heading.
TEST_F(PrintTest, AHeadingGoesWithWhatFollowsItAndATableGoingOnRepeatsItsHeading) {
    struct Case {
        const char* name;
        int fillRows;  // rows of a section before, without a block (0: none)
        int ownRows, tableRows;
        std::vector<Line> lines;
    };
    const std::string columns = "Schuld" + std::string(54, ' ') + "Bedrag";
    const std::string loan7 = "Lening 7" + std::string(52, ' ') + "1.000";
    const Case cases[] = {
        {"a table going on",
         0,
         1,
         20,
         {{0, 1, "Sparen en beleggen"},
          {0, 3, columns},
          {0, 18, "Lening 15" + std::string(51, ' ') + "1.000"},
          {1, 1, "Sparen en beleggen (vervolg)"},
          {1, 2, columns},
          {1, 3, "Lening 16" + std::string(51, ' ') + "1.000"},
          {1, 8, "Totaal schulden"},
          {1, 9, "Grondslag"}}},
        {"the column heading on the last row",
         0,
         16,
         7,
         {{0, 17, "Vraag 16"},
          {0, 18, ""},
          {1, 1, "Sparen en beleggen (vervolg)"},
          {1, 2, columns},
          {1, 3, "Lening 1" + std::string(52, ' ') + "1.000"}}},
        {"the section heading on the last row",
         16,
         0,
         7,
         {{0, 16, "Vul 16"},
          {0, 18, ""},
          {1, 1, "Sparen en beleggen"},
          {1, 2, columns},
          {1, 9, loan7}}},
        {"a table after the rows of the section that fits",
         0,
         1,
         7,
         {{0, 3, columns}, {0, 10, loan7}, {0, 12, "Grondslag"}, {1, 0, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintController printer;
        CPrintPage* page = PageWithHeaderAndFooter(printer);
        ASSERT_NE(page, nullptr);
        if (c.fillRows > 0) {
            for (int r = 0; r < c.fillRows; ++r)
                page->Add(new CPrintText(("Vul " + std::to_string(r + 1)).c_str(), r, 0, 0));
            ASSERT_TRUE(page->Print(printer.Panel()));
        }
        AddSection(*page, c.ownRows, c.tableRows);
        ASSERT_TRUE(page->Print(printer.Panel()));
        ASSERT_TRUE(printer.Finish());
        ExpectLines(c.lines);
    }
}

// The rows of one entry (a table's row and its follow-up lines, one block) stay on one page: an
// entry that does not fit on the rest of the page goes whole to the next, under the headings
// repeated there; an entry longer than a page goes on row by row.
TEST_F(PrintTest, TheRowsOfAnEntryStayTogether) {
    struct Case {
        const char* name;
        int ownRows, tableRows, linesPerRow;
        std::vector<Line> lines;
    };
    const std::string columns = "Schuld" + std::string(54, ' ') + "Bedrag";
    const auto loan = [](int n) {
        const std::string name = "Lening " + std::to_string(n);
        return name + std::string(60 - name.size(), ' ') + "1.000";
    };
    const std::string land = "  Land: Duitsland";
    const Case cases[] = {
        {"an account and its country",
         1,
         10,
         2,
         {{0, 16, loan(7)},
          {0, 17, land},
          {0, 18, ""},
          {1, 1, "Sparen en beleggen (vervolg)"},
          {1, 2, columns},
          {1, 3, loan(8)},
          {1, 4, land},
          {1, 5, loan(9)}}},
        {"a debt of three lines",
         2,
         8,
         3,
         {{0, 14, loan(4)},
          {0, 16, land},
          {0, 17, ""},
          {0, 18, ""},
          {1, 1, "Sparen en beleggen (vervolg)"},
          {1, 2, columns},
          {1, 3, loan(5)},
          {1, 5, land},
          {1, 6, loan(6)}}},
        {"an entry longer than a page",
         1,
         1,
         25,
         {{0, 4, loan(1)}, {0, 18, land}, {1, 1, "Sparen en beleggen (vervolg)"}, {1, 3, land}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintController printer;
        CPrintPage* page = PageWithHeaderAndFooter(printer);
        ASSERT_NE(page, nullptr);
        AddSection(*page, c.ownRows, c.tableRows, c.linesPerRow);
        ASSERT_TRUE(page->Print(printer.Panel()));
        ASSERT_TRUE(printer.Finish());
        ExpectLines(c.lines);
    }
}

TEST_F(PrintTest, PageNumberFormat) {
    struct Case {
        int32_t before, total;
        const char* text;
    };
    const Case cases[] = {
        {0, 3, "Pagina 1 van 3"}, {11, 12, "Pagina 12 van 12"}, {0, 0, "Pagina 1"}};
    for (const Case& c : cases)
        EXPECT_EQ(CPrintPageNumber(&c.before, &c.total, 0, 0).Text(), c.text);
}

TEST_F(PrintTest, ProgressMarks) {
    struct Step {
        bool next;
        int percent;
    };
    struct Case {
        std::vector<int> marks;
        std::vector<Step> steps;
        std::vector<int> drawn;
    };
    const Case cases[] = {
        {{20, 60, 100}, {{false, 50}, {true, 50}, {true, 100}, {true, 100}}, {10, 40, 100}},
        {{20, 60, 100}, {{false, 50}, {false, 30}, {false, 0}, {false, 10}}, {10, 0, 2}},
        {{100}, {{false, 33}, {false, 66}, {true, 99}}, {33, 66, 99}},
        {{50, 100}, {{true, 1}, {false, 3}}, {50, 51}},
    };
    for (const Case& c : cases) {
        FakeProgressWindow window;
        std::unique_ptr<ProgressDialog> dialog(
            ProgressDialog::getDialog(0, 16151, static_cast<int>(c.marks.size()), c.marks.data()));
        EXPECT_EQ(ProgressDialog::getDialog(), dialog.get());
        for (const Step& step : c.steps) {
            if (step.next) dialog->NextProcess();
            dialog->Percentage(step.percent);
        }
        EXPECT_EQ(window.drawn, c.drawn);
        dialog.reset();
        EXPECT_EQ(ProgressDialog::getDialog(), nullptr);
    }
}

TEST_F(PrintTest, ProgressWithoutWindow) {
    std::unique_ptr<ProgressDialog> dialog(ProgressDialog::getDialog(0, 1, {100}));
    EXPECT_FALSE(dialog->HasWindow());
    EXPECT_FALSE(dialog->StatusCancel());
    EXPECT_FALSE(dialog->Suspend());
    EXPECT_TRUE(dialog->WachtOpCancelOk("vraag"));
    // Shown, it is the XML generation's progress sink.
    dialog->Show();
    EXPECT_EQ(XmlProgress::current(), dialog.get());
    dialog->Hide();
    EXPECT_EQ(XmlProgress::current(), nullptr);
}

TEST_F(PrintTest, CancelInTheProgressWindowStopsTheScriptAsSuccess) {
    PrintAppl appl;
    FakeProgressWindow window;
    window.cancelAfter = 2;
    PrintController printer;
    EXPECT_TRUE(printer.Print("PROEF", false, nullptr, false));
    EXPECT_TRUE(printer.CancelledByUser());
    EXPECT_EQ(MessageStack::getMessageCount(), 0);
    // The parser stopped: the later sections were never printed.
    EXPECT_LT(window.suspends, 8);
    EXPECT_TRUE(window.cancelled);
}

TEST_F(PrintTest, WithoutProgressWindowNothingIsCancelled) {
    PrintAppl appl;
    PrintController printer;
    EXPECT_TRUE(printer.Print("PROEF", false, nullptr, false));
    EXPECT_FALSE(printer.CancelledByUser());
    EXPECT_EQ(MessageStack::getMessageCount(), 0);
}

TEST_F(PrintTest, MissingScriptFails) {
    PrintAppl appl;
    PrintController printer;
    EXPECT_FALSE(printer.Print("ONTBREEKT", false, nullptr, false));
}

TEST_F(PrintTest, RefusedPrinterIsACancelWithoutMessage) {
    PrintAppl appl;
    factory.SetPrintRefusal(1);
    PrintController printer;
    EXPECT_TRUE(printer.Print("PROEF", false, nullptr, false));
    EXPECT_TRUE(printer.CancelledByUser());
    EXPECT_EQ(MessageStack::getMessageCount(), 0);
}

TEST_F(PrintTest, MissingElementControlIsAFailureWithAMessage) {
    factory.refuseStrings = true;
    PrintController printer;
    ASSERT_TRUE(printer.Init(false, nullptr, false));
    printer.GetPanel()->AddSubController(new FixtureLabel("tekst"), true);
    // The scope is laid out; the pages go to the printer at the end of the printout.
    EXPECT_TRUE(printer.Panel()->PrintScope());
    EXPECT_FALSE(printer.Finish());
    EXPECT_FALSE(printer.CancelledByUser());
    ASSERT_EQ(MessageStack::getMessageCount(), 1);
    EXPECT_EQ(MessageStack::getSeverity(), eMsgError);
}

}  // namespace
}  // namespace printtest

namespace printtest {
namespace {

// A screen title stands between two rules. On paper the rules lie on the title's row (its upper
// edge) and on the row below; in the print file each rule takes a text row of its own, so the
// title is not overwritten by its upper rule and the rows below keep clear of the lower one.
TEST_F(PrintTest, ScreenTitleBetweenTwoRules) {
    const std::string rule(78, '-');
    {
        PrintController printer;
        ASSERT_TRUE(printer.Init(false, "titel.txt", false));
        ASSERT_TRUE(printer.Panel()->PrintTitle("Berekening", 0, 0, 80, eTextAlignLeft));
        // The cursor ends on the rule below the title, the title's last line in the file.
        EXPECT_EQ(printer.Panel()->getCursor()->getRow(), 2);
        PrintTextLines lines;
        ASSERT_TRUE(CPrintPage::RenderLines(printer.Panel()->Page()->Body(), lines));
        lines.resize(3);
        EXPECT_EQ(lines, (PrintTextLines{rule, "Berekening", rule}));
        printer.Finish();
    }
    {
        PrintController printer;
        ASSERT_TRUE(printer.Init(false, nullptr, false));
        ASSERT_TRUE(printer.Panel()->PrintTitle("Berekening", 0, 0, 80, eTextAlignLeft));
        EXPECT_EQ(printer.Panel()->getCursor()->getRow(), 0);
        std::vector<std::pair<int, std::string>> placed;
        for (const auto& element : printer.Panel()->Page()->Body()) {
            const auto* text = dynamic_cast<const CPrintText*>(element.get());
            placed.emplace_back(element->Row(), text ? text->Text() : "rule");
        }
        EXPECT_EQ(placed, (std::vector<std::pair<int, std::string>>{
                              {0, "rule"}, {0, "Berekening"}, {1, "rule"}}));
        printer.Finish();
    }
}

// In the print file the euro is the euro sign of the model's code page (0x80, written as UTF-8
// at the toolkit edge), another currency its print character ("$" for the dollar); without a
// currency the print character stands.
TEST_F(PrintTest, CurrencySymbolInTheFileIsTheEuroSignOrItsPrintCharacter) {
    struct Case {
        const char* symbol;
        char fallback;
        char printed;
    };
    const Case cases[] = {{"EUR", 'e', '\x80'}, {"USD", '$', '$'}, {nullptr, 'e', 'e'}};
    for (const Case& c : cases) {
        PrintController printer;
        ASSERT_TRUE(printer.Init(false, "valuta.txt", false));
        ASSERT_TRUE(printer.Panel()->PrintCurrencySymbol(c.symbol, c.fallback, 0, 3, 1));
        PrintTextLines lines;
        ASSERT_TRUE(CPrintPage::RenderLines(printer.Panel()->Page()->Body(), lines));
        EXPECT_EQ(lines[0], std::string("   ") + c.printed) << (c.symbol ? c.symbol : "none");
        printer.Finish();
    }
}

// A parsed print script to a file: the screens' labels and titles, no header or footer.
// A group shown or hidden by the model, as a scope of a print script is.
class FixtureScope : public GroupController {
public:
    explicit FixtureScope(bool shown) : GroupController(80, 10), mShown(shown) {}
    bool GomVisible() override { return mShown; }

private:
    bool mShown;
};

// A heading over parts that each have a condition: the heading prints only when a value field
// of a part prints; a heading whose scope holds no value field at all stays.
TEST_F(PrintTest, ScopeWhoseValueFieldsAreAllHiddenDropsOut) {
    struct Part {
        bool shown;
        const char* value;
    };
    struct Case {
        const char* name;
        std::vector<Part> parts;
        bool headed;
    };
    const Case cases[] = {
        {"every part hidden", {{false, "826"}, {false, ""}}, false},
        {"one part shown", {{false, "826"}, {true, "600"}}, true},
        {"the shown part empty", {{false, "826"}, {true, ""}}, false},
        {"a heading alone", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = factory.printedLines().size();
        PrintController printer;
        ASSERT_TRUE(printer.Init(false, "scope.txt", false));
        BaseController* panel = printer.GetPanel();
        auto* scope = Place(panel, new FixtureScope(true), 0, 0);
        Place(scope, new FixtureLabel("Aftrekposten"), 0, 0);
        int row = 1;
        for (const Part& part : c.parts) {
            auto* group = Place(scope, new FixtureScope(part.shown), row++, 0);
            Place(group, new FixtureLabel("Onderdeel"), 0, 2);
            Place(group, new FixtureValue(part.value), 0, 79);
        }
        printer.EndScope();
        EXPECT_TRUE(printer.Finish());
        std::string printed;
        for (std::size_t i = before; i < factory.printedLines().size(); ++i)
            printed += factory.printedLines()[i];
        EXPECT_EQ(printed.find("Aftrekposten") != std::string::npos, c.headed) << printed;
    }
}

TEST_F(PrintTest, ParsedScriptToFile) {
    PrintAppl appl;
    PrintController printer;
    ASSERT_TRUE(printer.Print("LABELS", false, "labels.txt", false));
    EXPECT_FALSE(printer.CancelledByUser());
    EXPECT_EQ(MessageStack::getMessageCount(), 0);
    ExpectMatchesFile(FileText(), "expected/labels-file.txt");
}

}  // namespace
}  // namespace printtest
