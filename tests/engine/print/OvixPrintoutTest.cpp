// The printout of the pre-filled data (print option "B": "ovix.PRT" of the installed print
// archive) over the real return model: the data of both persons as an import leaves them, printed
// to a print file, and the names, rows and amounts found on their lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ModelPath.h"
#include "tests/support/WalkFixture.h"

namespace {

using modelpath::Set;

class OvixPrintout : public WalkFixture {
protected:
    // The printout through the print options, to a print file; its lines.
    std::vector<std::string> PrintOvix() {
        const size_t before = factory.printedLines().size();
        EXPECT_TRUE(Set("/printerInst.aangifte", EVariant('B')));
        EXPECT_TRUE(Set("/printerInst.destination", EVariant('B')));
        EXPECT_TRUE(Set("/printerInst.filename", EVariant("gegevens")));
        EXPECT_TRUE(Bool(Value("/ACTDoAfdrukken()")));
        EXPECT_EQ(MessageStack::getMessageCount(), 0);
        std::vector<std::string> lines(1);
        const std::vector<std::string>& printed = factory.printedLines();
        for (size_t i = before; i < printed.size(); ++i) {
            if (printed[i] == "\n") {
                lines.emplace_back();
            } else {
                lines.back() += printed[i];
            }
        }
        return lines;
    }
    // Writes a value raw, as an import does.
    static void Raw(const std::string& path, const EVariant& value) {
        const modelpath::detail::Ids ids = modelpath::detail::Resolve(path);
        ASSERT_GE(ids.member, 0) << path;
        CGOM::Query(ids.object, ids.member, value, true, nullptr);
    }
};

// The first line holding the text; empty when none does.
std::string LineWith(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return line;
    return "";
}

TEST_F(OvixPrintout, BothPersonsRowsAndTheChildren) {
    Raw("/aangever.ovix.bHasOVIX", EVariant(true));
    Raw("/aangever.ovix.sNaam", EVariant("Vries, J. de"));
    Raw("/aangever.ovix.sSoFiNummer", EVariant("111222333"));
    Raw("/partner.ovix.sNaam", EVariant("Vries-Bakker, A. de"));
    Raw("/partner.ovix.sSoFiNummer", EVariant("123456782"));
    Raw("/aangever.ovix.loon.regels(0).sWerkgever", EVariant("Bakkerij Zoet BV"));
    Raw("/aangever.ovix.loon.regels(0).wLoon", EVariant(38000));
    Raw("/aangever.ovix.loon.regels(0).wLoonheffing", EVariant(14210));
    Raw("/partner.ovix.loon.regels(0).sWerkgever", EVariant("Zorggroep Midden"));
    Raw("/partner.ovix.loon.regels(0).wLoon", EVariant(21000));
    Raw("/aangever.ovix.schulden.regels(0).sNaamBank", EVariant("Hypotheekbank West"));
    Raw("/aangever.ovix.schulden.regels(0).sOmschrijving", EVariant("Hypotheek"));
    Raw("/aangever.ovix.schulden.regels(0).sBSN", EVariant("111222333"));
    Raw("/aangever.ovix.schulden.regels(0).sRecordType", EVariant("06"));
    Raw("/aangever.ovix.schulden.regels(0).beginStand.wSaldo", EVariant(240000));
    const std::vector<std::string> lines = PrintOvix();
    EXPECT_NE(LineWith(lines, "Vooraf ingevulde gegevens 2012"), "");
    EXPECT_NE(LineWith(lines, "Vries, J. de"), "");
    EXPECT_NE(LineWith(lines, "1112.22.333"), "");
    const std::string loon = LineWith(lines, "Bakkerij Zoet BV");
    EXPECT_NE(loon.find("38.000"), std::string::npos) << loon;
    EXPECT_NE(loon.find("14.210"), std::string::npos) << loon;
    EXPECT_NE(LineWith(lines, "Loon van uw partner"), "");
    EXPECT_NE(LineWith(lines, "Zorggroep Midden").find("21.000"), std::string::npos);
    EXPECT_NE(LineWith(lines, "Hypotheekbank West").find("240.000"), std::string::npos);
    // Lists without rows drop out.
    EXPECT_EQ(LineWith(lines, "Uw voorlopige aanslagen"), "");
}

}  // namespace
