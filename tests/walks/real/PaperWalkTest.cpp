// The return on paper from the installed program: a couple's return of three pages (forty
// accounts here, fourteen abroad, ten debts) through the print options (F7, "Naar de printer")
// and the desktop's print dialog to its printer "Afdrukken naar bestand", a PDF; read page by
// page. Each page is numbered of three; the section that goes on repeats its heading with
// "(vervolg)" and the table's column heading; every account abroad stands on the page of its
// country, on the line under it; the totals are those of the rows.

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/PrintedHouseholds.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class PaperWalk : public RealWalk {
protected:
    // The program writes a PDF into its working directory: the test's tree while it runs.
    class InTheTree {
    public:
        explicit InTheTree(const fs::path& tree) : before_(fs::current_path()) {
            fs::current_path(tree);
        }
        ~InTheTree() {
            std::error_code ignored;
            fs::current_path(before_, ignored);
        }

    private:
        fs::path before_;
    };

    // The text of one page of the PDF, as laid out on it (pdftotext); empty when it has none.
    std::string PageText(const fs::path& pdf, int page) {
        const fs::path out = Tree() / ("pagina" + std::to_string(page) + ".txt");
        const std::string number = std::to_string(page);
        const pid_t pid =
            Spawn("pdftotext", {"-layout", "-f", number, "-l", number, pdf.string(), out.string()},
                  {}, "", (Tree() / "pdftotext.err").string());
        if (pid <= 0) return "";
        int status = 0;
        ::waitpid(pid, &status, 0);
        return ReadText(out);
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    static bool StartsWith(const std::string& line, const std::string& text) {
        const std::size_t first = line.find_first_not_of(' ');
        return first != std::string::npos && line.compare(first, text.size(), text) == 0;
    }
};

TEST_F(PaperWalk, ACouplesReturnOfThreePagesPrintedToAPdfPageByPage) {
    ASSERT_NO_FATAL_FAILURE(JointReturn("12-03-1975", "20-05-1977"));
    ASSERT_NO_FATAL_FAILURE(TickAndFillJointWages());
    printedhouseholds::FillAccounts(40, 14, 10);
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    InTheTree inTheTree(Tree());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());

    // The print options open on the declarant's whole return; "Naar de printer", OK.
    Press(Key::kF7);
    const auto options = AwaitPopup();
    ASSERT_EQ(options.second, "Afdrukken");
    Tab();
    Press(Key::kSpace);  // "Naar de printer"
    Press(Key::kReturn);
    // The desktop's print dialog: its one printer, a file, chosen with Down; Enter prints.
    const auto dialog = AwaitFocused(program->AwaitWindow(x, 30s, {window, options.first}));
    ASSERT_EQ(dialog.second, "Afdrukken") << Picture("geen-afdrukvenster");
    Press(Key::kDown);
    Picture("afdrukvenster");
    Press(Key::kReturn);
    const fs::path pdf = Tree() / "afdruk.pdf";
    ASSERT_TRUE(AwaitFile(pdf, 60s)) << Picture("geen-pdf");
    EXPECT_TRUE(AwaitGone(dialog.first));
    EXPECT_TRUE(AwaitGone(options.first));

    std::vector<std::vector<std::string>> pages;
    for (int page = 1; page <= 4; ++page) {
        const std::string text = PageText(pdf, page);
        if (text.find_first_not_of(" \n\f") == std::string::npos) break;
        pages.push_back(Lines(text));
    }
    ASSERT_EQ(pages.size(), 3u) << ReadText(Tree() / "pdftotext.err");
    std::string all;
    for (const auto& page : pages)
        for (const std::string& line : page)
            all += line + "\n";
    int accounts = 0;
    int abroad = 0;
    int debts = 0;
    std::vector<std::size_t> abroadOnPages;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<std::string>& lines = pages[p];
        const std::string number = "Pagina " + std::to_string(p + 1) + " van 3";
        EXPECT_NE(all.find(number), std::string::npos) << number << "\n" << all;
        for (std::size_t r = 0; r < lines.size(); ++r) {
            if (StartsWith(lines[r], "Spaarrekening ")) ++accounts;
            if (StartsWith(lines[r], "Lening auto ")) ++debts;
            if (!StartsWith(lines[r], "Compte ")) continue;
            ++abroad;
            abroadOnPages.push_back(p);
            ASSERT_LT(r + 1, lines.size()) << lines[r] << " ends page " << p + 1 << "\n" << all;
            EXPECT_TRUE(StartsWith(lines[r + 1], "Land: Duitsland"))
                << lines[r] << " on page " << p + 1 << "\n"
                << all;
        }
    }
    EXPECT_EQ(accounts, 40) << all;
    EXPECT_EQ(abroad, 14) << all;
    EXPECT_EQ(debts, 10) << all;
    // The accounts abroad go on over a page: the page that continues them opens with the
    // section's heading, "(vervolg)", and the table's.
    ASSERT_FALSE(abroadOnPages.empty());
    const std::size_t next = abroadOnPages.back();
    ASSERT_NE(abroadOnPages.front(), next) << "no page break among the accounts abroad\n" << all;
    const std::vector<std::string>& continued = pages[next];
    const auto heading = std::find_if(continued.begin(), continued.end(), [](const auto& line) {
        return StartsWith(line, "Sparen en beleggen (box 3) (vervolg)");
    });
    ASSERT_NE(heading, continued.end()) << all;
    ASSERT_NE(heading + 1, continued.end());
    EXPECT_TRUE(StartsWith(*(heading + 1), "Buitenlandse rekening")) << all;
    // 40 accounts here of 20,000 + i and 14 abroad of 1,000 + i; 10 debts of 15,000 + i.
    ExpectFigures(all,
                  {{"Totaal bank- en spaarrekeningen", "814.871"}, {"Totaal schulden", "150.045"}});
}

}  // namespace
}  // namespace realwalk
