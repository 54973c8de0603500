// The page header of the installed printouts on paper (the printer of the test factory): the
// printout's title and the name of whom it is, both readable whatever the length of the name.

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

// A long name (a couple's pre-filled data, a person's return or computation) stands beside or under
// the title, whole, and no text of the header runs into another.
TEST_F(PaperHeader, ALongNameLeavesTheTitleReadable) {
    struct Case {
        char option;
        std::string title;
        std::function<void()> fill;
        std::string name;
    };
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

}  // namespace
