// The printout of the pre-filled data (print option "B": "ovix.PRT" of the installed print
// archive) over the real return model: the data of both persons as an import leaves them, printed
// to a print file, and the names, rows and amounts found on their lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ModelPath.h"
#include "tests/support/PrintedSections.h"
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

// The line after the first line holding the text; empty when there is none.
std::string LineAfter(const std::vector<std::string>& lines, const std::string& text) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return lines[i + 1];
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

// An amount field without an amount prints neither the amount nor its currency sign: each euro
// sign of the printout stands before an amount.
TEST_F(OvixPrintout, NoCurrencySignWithoutAnAmount) {
    Raw("/aangever.ovix.bHasOVIX", EVariant(true));
    Raw("/aangever.ovix.sNaam", EVariant("Vries, J. de"));
    Raw("/aangever.ovix.sSoFiNummer", EVariant("111222333"));
    const std::string bank = "/aangever.ovix.bezittingen.bankRekening.regels(";
    for (const char* row : {"0).", "1)."}) {
        Raw(bank + row + "sBSN", EVariant("111222333"));
        Raw(bank + row + "sRecordType", EVariant("01"));
    }
    Raw(bank + "0).sNaamBank", EVariant("Hypotheekbank West"));
    Raw(bank + "0).sRekeningNummer", EVariant("555000222"));
    Raw(bank + "1).sNaamBank", EVariant("Spaarbank Noord"));
    Raw(bank + "1).sRekeningNummer", EVariant("123456789"));
    Raw(bank + "1).beginStand.wSaldo", EVariant(1200));
    const std::vector<std::string> lines = PrintOvix();
    const std::string empty = LineWith(lines, "Hypotheekbank West");
    EXPECT_NE(empty.find("555000222"), std::string::npos) << empty;
    EXPECT_EQ(empty.find('\x80'), std::string::npos) << empty;
    EXPECT_NE(LineWith(lines, "Spaarbank Noord").find("\x80"), std::string::npos);
    for (const std::string& line : lines)
        for (std::size_t at = line.find('\x80'); at != std::string::npos;
             at = line.find('\x80', at + 1)) {
            const std::size_t amount = line.find_first_not_of(' ', at + 1);
            ASSERT_NE(amount, std::string::npos) << line;
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(line[amount])) ||
                        line[amount] == '-')
                << line;
        }
}

// The couple's whole file imported as the program imports it: every kind of item that the
// take-over brings into the return is printed, under its own heading, in the order of the
// overview screen, and each table's amounts stand under their headings.
TEST_F(OvixPrintout, EveryItemTakenOverIsPrintedInTheOrderOfTheOverview) {
    ASSERT_NO_FATAL_FAILURE(ImportThroughAppl("echtpaar.ZQV2012"));
    const std::vector<std::string> lines = PrintOvix();
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    // A heading and a line of its section that shows the item, in the order printed.
    const std::pair<const char*, const char*> items[] = {
        {"Uw loon", "Bakkerij Zoet BV"},
        {"Uw uitkeringen en pensioen", "Pensioenfonds Bouw"},
        {"Loon van uw partner", "Zorggroep Midden"},
        {"Uw woningen en andere onroerende zaken", "Strandweg 8"},
        {"Uw bankrekeningen", "555000111"},
        {"Uw rekeningen in het buitenland", "BE001234"},
        {"Uw beleggingen", "777000111"},
        {"Uw ingehouden dividendbelasting", "Beleggingsbank Oost"},
        {"Uw schulden", "555000444"},
        {"Uw bouwdepots", "555000222"},
        {"Bankrekeningen van uw partner", "987654321"},
        {"Uw premies voor lijfrenten", "LV-1002"},
        {"Gegevens voor uw jaarruimte", "Loon uit vroegere arbeid"},
        {"Studiefinanciering van uw partner in 2012", "Hbo/wo"},
        {"Studiefinanciering van uw partner in eerdere jaren", "2011"},
        {"Uw voorlopige aanslagen", "1112.22.333.H.26"},
    };
    std::size_t from = 0;
    for (const auto& [heading, item] : items) {
        const std::size_t at = text.find("\n" + std::string(heading) + "\n", from);
        ASSERT_NE(at, std::string::npos) << heading << " after " << from << "\n" << text;
        const std::size_t end = text.find("\n\n", at + 1);
        EXPECT_NE(text.substr(at, end - at).find(item), std::string::npos) << heading << "\n"
                                                                           << text;
        from = at + 1;
    }
    // The amounts that a user checks on paper, on the row of their section: the debt's balances
    // at both ends of the year and its interest, the construction deposit's, the dividend tax,
    // the year room's wage.
    const struct {
        const char* heading;
        const char* row;
        std::vector<const char*> values;
    } amounts[] = {
        {"Uw loon", "Bakkerij Zoet BV", {"38.000", "2.750", "14.210", "1.611"}},
        {"Uw schulden", "555000444", {"240.000", "236.000", "9.800"}},
        {"Uw bouwdepots", "555000222", {"12.000", "3.000", "210"}},
        {"Uw ingehouden dividendbelasting", "777000111", {"96"}},
        {"Gegevens voor uw jaarruimte", "Loon uit vroegere arbeid", {"1.200"}},
        {"Uw rekeningen in het buitenland", "BE001234", {"45"}},
    };
    for (const auto& a : amounts) {
        const std::size_t at = text.find("\n" + std::string(a.heading) + "\n");
        ASSERT_NE(at, std::string::npos) << a.heading;
        const std::string section = text.substr(at, text.find("\n\n", at + 1) - at);
        const std::size_t row = section.find(a.row);
        ASSERT_NE(row, std::string::npos) << a.heading;
        const std::string line = section.substr(row, section.find('\n', row) - row);
        for (const char* value : a.values)
            EXPECT_NE(line.find(value), std::string::npos) << a.heading << ": " << line;
    }
    // The country of an account abroad in words, on the line under the account.
    const std::string land = LineAfter(lines, "BE001234");
    EXPECT_EQ(land.find("Land: Belgi"), 2u) << land;
    // A premium that the take-over leaves out (the partner's disability premium has no code) is
    // printed under its heading, named as left out, with no column heading over no row.
    const std::string kop = "\nPremies voor arbeidsongeschiktheidsverzekeringen van uw partner\n";
    const std::size_t aov = text.find(kop);
    ASSERT_NE(aov, std::string::npos) << text;
    std::string premies = text.substr(aov + kop.size(), text.find("\n\n", aov) - aov - kop.size());
    std::replace(premies.begin(), premies.end(), '\n', ' ');
    EXPECT_EQ(premies,
              "Niet in de aangifte overgenomen, omdat de gegevens niet volledig zijn: de premie "
              "bij Schadeverzekeraar Oost (polisnummer AOV-77, premie 640).");
    // The properties listed have their column heading.
    const std::size_t panden = text.find("\nUw woningen en andere onroerende zaken\n");
    EXPECT_NE(text.substr(panden, text.find("\n\n", panden + 1) - panden).find("WOZ-objectnummer"),
              std::string::npos)
        << text;
    // The kind of a provisional assessment in words.
    EXPECT_NE(LineWith(lines, "1112.22.333.H.26").find("Inkomstenbelasting"), std::string::npos);
    EXPECT_NE(LineWith(lines, "1112.22.333.Z.26").find("Bijdrage Zvw"), std::string::npos);
    EXPECT_EQ(LineWith(lines, "ZQPV"), "");
    EXPECT_EQ(MisplacedAmounts(text), std::vector<std::string>{});
    EXPECT_EQ(EmptySections(text), std::vector<std::string>{});
}

// A file that names the person only as its addressee (no name of its own): the title and each
// page's header (on paper) name the person by it, not by nothing.
TEST_F(OvixPrintout, TheTitleNamesThePersonOfAFileWithOnlyAnAddressee) {
    ASSERT_NO_FATAL_FAILURE(ImportThroughAppl("alleen-geadresseerde.ZQV2012"));
    const std::vector<std::string> lines = PrintOvix();
    EXPECT_NE(LineWith(lines, "Vooraf ingevulde gegevens 2012 van De heer P. Smit"), "");
    EXPECT_NE(LineWith(lines, "Drukkerij West"), "");
    // A name of its own goes before the addressee's.
    Raw("/aangever.ovix.sNaam", EVariant("Smit, P."));
    EXPECT_NE(LineWith(PrintOvix(), "Vooraf ingevulde gegevens 2012 van Smit, P."), "");
}

// A property whose use the file leaves out is placed nowhere; the printout names it under the
// properties, as the overview does.
TEST_F(OvixPrintout, APropertyNotPlacedIsNamedUnderTheProperties) {
    ASSERT_NO_FATAL_FAILURE(ImportThroughAppl("zonder-bewoning.ZQV2012"));
    const std::vector<std::string> lines = PrintOvix();
    std::size_t kop = 0;
    while (kop < lines.size() && lines[kop] != "Uw woningen en andere onroerende zaken")
        ++kop;
    ASSERT_LT(kop, lines.size());
    std::string sectie;
    for (std::size_t i = kop; i < lines.size() && !lines[i].empty(); ++i)
        sectie += lines[i] + " ";
    EXPECT_NE(sectie.find("Niet in de aangifte gezet"), std::string::npos) << sectie;
    EXPECT_NE(sectie.find("Vondelstraat 7 in Haarlem (WOZ-waarde 185.000)"), std::string::npos)
        << sectie;
    // No column heading stands over it: it is no row of the list.
    EXPECT_EQ(sectie.find("WOZ-objectnummer"), std::string::npos) << sectie;
}

// Each securities account with its description and its kind in words under its bank, number and
// value: the kinds that decide where box 3 takes it (a social investment, venture capital
// directly or through a fund, another investment).
TEST_F(OvixPrintout, ASecuritiesAccountPrintsItsDescriptionAndKind) {
    ASSERT_NO_FATAL_FAILURE(ImportThroughAppl("beleggers-paar.ZQV2012"));
    const std::vector<std::string> lines = PrintOvix();
    const std::pair<const char*, std::vector<const char*>> rekeningen[] = {
        {"777000111", {"Groenfonds", "Maatschappelijke belegging"}},
        {"777000222", {"Cultuurfonds", "Durfkapitaal of cultuur via een fonds"}},
        {"777000333", {"Effectendepot", "Andere belegging"}},
    };
    for (const auto& [nummer, teksten] : rekeningen) {
        const std::string regel = LineAfter(lines, nummer);
        for (const char* tekst : teksten)
            EXPECT_NE(regel.find(tekst), std::string::npos) << nummer << ": " << regel;
    }
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    EXPECT_NE(text.find("Startersfonds"), std::string::npos) << text;
    EXPECT_NE(LineWith(lines, "Startersfonds").find("  Durfkapitaal"), std::string::npos) << text;
    EXPECT_EQ(MisplacedAmounts(text), std::vector<std::string>{});
}

}  // namespace
