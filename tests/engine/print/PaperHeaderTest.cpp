// The page header and footer of the installed printouts on paper (the printer of the test
// factory): the printout's title and the name of whom it is, both readable whatever the length of
// the name; every page numbered in its footer.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/ModelPath.h"
#include "tests/support/WalkFixture.h"

namespace {

using modelpath::Set;
using PaperText = TestPrintDevice::PaperText;

class PaperHeader : public WalkFixture {
protected:
    // The texts of the first page's header (its first two rows) when the print option prints to
    // the printer.
    std::vector<PaperText> PrintHeader(char option) {
        const size_t before = factory.paperTexts().size();
        EXPECT_TRUE(Set("/printerInst.aangifte", EVariant(option)));
        EXPECT_TRUE(Set("/printerInst.destination", EVariant('P')));
        EXPECT_TRUE(Bool(Value("/ACTDoAfdrukken()")));
        EXPECT_EQ(MessageStack::getMessageCount(), 0);
        std::vector<PaperText> header;
        const int page =
            before < factory.paperTexts().size() ? factory.paperTexts()[before].page : 0;
        for (size_t i = before; i < factory.paperTexts().size(); ++i) {
            const PaperText& text = factory.paperTexts()[i];
            if (text.page == page && text.row < 2 && !text.text.empty()) header.push_back(text);
        }
        return header;
    }
    // Writes a value raw, as an import does.
    static void Raw(const std::string& path, const EVariant& value) {
        const modelpath::detail::Ids ids = modelpath::detail::Resolve(path);
        ASSERT_GE(ids.member, 0) << path;
        CGOM::Query(ids.object, ids.member, value, true, nullptr);
    }
};

// The printouts on paper: the print option, the title, what fills the return for it and the name
// in the header.
struct Printout {
    char option;
    std::string title;
    std::function<void()> fill;
    std::string name;
};

// A long name (a couple's pre-filled data, a person's return or computation) stands beside or under
// the title, whole, and no text of the header runs into another.
TEST_F(PaperHeader, ALongNameLeavesTheTitleReadable) {
    using Case = Printout;
    const Case cases[] = {
        {'Y', "Berekening inkomstenbelasting 2012",
         [this] {
             // The computation prints once the return has a figure: a fresh single employee.
             FillSingleEmployee();
             EXPECT_TRUE(Set("aangever.sNaam",
                             EVariant("Johanna Adriana Maria Theodora van den Heuvel-Vermeulen")));
         },
         "Johanna Adriana Maria Theodora van den Heuvel-Vermeulen"},
        {'B', "Vooraf ingevulde gegevens 2012",
         [] {
             Raw("/aangever.ovix.bHasOVIX", EVariant(true));
             Raw("/aangever.ovix.sNaam", EVariant("Vries, J. de"));
             Raw("/aangever.ovix.sSoFiNummer", EVariant("111222333"));
             Raw("/partner.ovix.sNaam", EVariant("Vries-Bakker, A. de"));
             Raw("/partner.ovix.sSoFiNummer", EVariant("123456782"));
         },
         "Vries, J. de en Vries-Bakker, A. de"},
        {'A', "Aangifte inkomstenbelasting 2012",
         [] { EXPECT_TRUE(Set("aangever.sNaam", EVariant("J.A.M. van den Heuvel-Vermeulen"))); },
         "J.A.M. van den Heuvel-Vermeulen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        c.fill();
        const std::vector<PaperText> header = PrintHeader(c.option);
        std::string title;
        std::string name;
        for (const PaperText& text : header) {
            if (text.text == c.title)
                title = text.text;
            else
                name += (name.empty() ? "" : " ") + text.text;
        }
        EXPECT_EQ(title, c.title);
        EXPECT_NE(name.find(c.name), std::string::npos) << name;
        for (const PaperText& a : header)
            for (const PaperText& b : header) {
                if (&a == &b || a.row != b.row || a.column > b.column) continue;
                EXPECT_LE(a.column + static_cast<int>(a.text.size()), b.column)
                    << "\"" << a.text << "\" runs into \"" << b.text << "\"";
            }
    }
}

// Every printout (the computation, the pre-filled data, the return) numbers its pages on the
// footer's line, the last of the page, under a rule that keeps it apart from the last row.
TEST_F(PaperHeader, EveryPrintoutNumbersItsPagesInTheFooter) {
    FillSingleEmployee();
    Raw("/aangever.ovix.bHasOVIX", EVariant(true));
    Raw("/aangever.ovix.sNaam", EVariant("Vries, J. de"));
    Raw("/aangever.ovix.sSoFiNummer", EVariant("111222333"));
    for (const char option : {'Y', 'B', 'A'}) {
        SCOPED_TRACE(option);
        const size_t texts = factory.paperTexts().size();
        const size_t rules = factory.paperRules().size();
        EXPECT_TRUE(Set("/printerInst.aangifte", EVariant(option)));
        EXPECT_TRUE(Set("/printerInst.destination", EVariant('P')));
        EXPECT_TRUE(Bool(Value("/ACTDoAfdrukken()")));
        ASSERT_LT(texts, factory.paperTexts().size());
        const int first = factory.paperTexts()[texts].page;
        const int pages = factory.paperTexts().back().page - first + 1;
        std::vector<std::string> footers(static_cast<size_t>(pages));
        for (size_t i = texts; i < factory.paperTexts().size(); ++i) {
            const PaperText& text = factory.paperTexts()[i];
            EXPECT_LE(text.row, 71) << text.text;
            // Nothing stands on the row above the footer, where its rule lies.
            EXPECT_NE(text.row, 70) << text.text;
            if (text.row == 71) footers[static_cast<size_t>(text.page - first)] += text.text + "|";
        }
        for (int page = 1; page <= pages; ++page)
            EXPECT_EQ(footers[static_cast<size_t>(page - 1)], "Velmora 2012|Pagina " +
                                                                  std::to_string(page) + " van " +
                                                                  std::to_string(pages) + "|");
        int ruled = 0;
        for (size_t i = rules; i < factory.paperRules().size(); ++i)
            if (factory.paperRules()[i].row == 70 && factory.paperRules()[i].length == 80) ++ruled;
        EXPECT_EQ(ruled, pages);
    }
}

}  // namespace
