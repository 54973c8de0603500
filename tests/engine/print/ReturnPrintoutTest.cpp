// The return printout ("aangifte.PRT" of the installed print archive) over the real return model:
// a married couple filing jointly with a home that costs more than it yields and a loss from a
// substantial interest, both divided between them. Each person's part of the joint amounts
// carries the sign of the whole, and no section of either printout is a heading without a value;
// a single employee's box 3 with tables that have no row prints no column heading of theirs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/JointCouple.h"
#include "tests/support/ModelPath.h"
#include "tests/support/PrintedSections.h"
#include "tests/support/WalkFixture.h"

namespace {

using modelpath::Set;

class ReturnPrintout : public WalkFixture {
protected:
    // The couple: wages, the own home (WOZ 300,000, interest 12,000: -10,200) and a box-2 loss
    // (sold for 20,000, bought for 25,000: -5,000), divided 6,000 and 4,200, 2,000 and 3,000.
    void FillCouple() {
        Value("aangever.sNaam");
        for (const auto& [path, value] : JointCoupleAnswers(EVariant(12, 3, 1975)))
            EXPECT_TRUE(Set(path, value)) << path;
        for (const char* person : {"aangever", "partner"}) {
            const std::string p = person;
            EXPECT_TRUE(Set(p + ".box1.binnenlandVraag.bGeselecteerd", EVariant(true)));
            EXPECT_TRUE(Set(p + ".box1.loonCheck.bGeselecteerd", EVariant(true)));
            const std::string row = p + ".box1.loon.binnenland.loonTegenwoordig.regels(0).";
            EXPECT_TRUE(Set(row + "sWerkgever", EVariant("Bakkerij Jansen")));
            EXPECT_TRUE(Set(row + "wLoon", EVariant(30000)));
            EXPECT_TRUE(Set(row + "wLoonheffing", EVariant(7000)));
        }
        EXPECT_TRUE(Set("aangever.box1.eigenWoningVraag.bGeselecteerd", EVariant(true)));
        const std::string b = "aangever.box1.eigenwoningen.bijleen.";
        EXPECT_TRUE(Set(b + "cEigenWoningVerkocht", EVariant('N')));
        EXPECT_TRUE(Set(b + "eigenWoningGekochtVraag.cAntwoord", EVariant('N')));
        EXPECT_TRUE(Set(b + "eigenWoningSchuldVerhoogdVraag.cAntwoord", EVariant('N')));
        const std::string w = "aangever.box1.eigenwoningen.eigenwoning.";
        EXPECT_TRUE(Set(w + "cVolEigendom", EVariant('J')));
        EXPECT_TRUE(Set(w + "woningHoofd.regels(0).sAdres", EVariant("1234AB 1")));
        EXPECT_TRUE(Set(w + "woningHoofd.regels(0).dmVan", EVariant("0101", AD_DAGMND)));
        EXPECT_TRUE(Set(w + "woningHoofd.regels(0).dmTot", EVariant("3112", AD_DAGMND)));
        EXPECT_TRUE(Set(w + "woningHoofd.regels(0).wWoz", EVariant(300000)));
        const std::string debt = w + "renteEnFinanKstn.eigenWoningSchuld.regels(0).";
        EXPECT_TRUE(Set(debt + "sOmschrijving", EVariant("Hypotheek")));
        EXPECT_TRUE(Set(debt + "wBedrag", EVariant(250000)));
        EXPECT_TRUE(Set(debt + "wAftrekbareRente", EVariant(12000)));
        EXPECT_TRUE(Set("aangever.box2.cAanmBelang", EVariant('J')));
        EXPECT_TRUE(Set("aangever.box2.aanmBelang.aandeel.regels(0).aStuks", EVariant(100)));
        EXPECT_TRUE(Set("aangever.box2.aanmBelang.aandeel.regels(0).sOmschrijving",
                        EVariant("Aandelen De Vries Holding BV")));
        EXPECT_TRUE(Set("aangever.box2.aanmBelang.voordeelUitAB.wVerkoopPrijs", EVariant(20000)));
        EXPECT_TRUE(Set("aangever.box2.aanmBelang.voordeelUitAB.wAankoopPrijs", EVariant(25000)));
        // Dividend tax withheld, 1,500, divided 900 and 600.
        const std::string set = "aangever.teVerrekenenBedragen.";
        EXPECT_TRUE(Set(set + "dividendbelastingVraag.bGeselecteerd", EVariant(true)));
        const std::string row =
            set + "teVerrekenenDividendOfKansspelbelasting.dividendbelasting.regels(0).";
        EXPECT_TRUE(Set(row + "sOmschrijving", EVariant("Dividend De Vries Holding BV")));
        EXPECT_TRUE(Set(row + "rekening.sNr", EVariant("NL20INGB0001234567")));
        EXPECT_TRUE(Set(row + "wBedrag", EVariant(1500)));
        EXPECT_TRUE(Set("aangever.verdeling.dividendBelasting.wBedrag", EVariant(900)));
        EXPECT_TRUE(Set("partner.verdeling.dividendBelasting.wBedrag", EVariant(600)));
        ASSERT_EQ(Double(Value("aangever.box1.eigenwoningen.Totaal()")), -10200.0);
        ASSERT_EQ(Double(Value("aangever.box2.Totaal()")), -5000.0);
        for (const auto& [path, part] : {std::pair{"aangever.verdeling.eigenwoning.wBedrag", 6000},
                                         std::pair{"partner.verdeling.eigenwoning.wBedrag", 4200},
                                         std::pair{"aangever.verdeling.box2.wBedrag", 2000},
                                         std::pair{"partner.verdeling.box2.wBedrag", 3000}})
            EXPECT_TRUE(Set(path, EVariant(part))) << path;
    }
    // The lines of the whole return of the person ('A' the declarant's, 'P' the partner's) as
    // the print file receives them, each ended by the line end written after it.
    std::vector<std::string> Printed(char option) {
        const size_t before = factory.printedLines().size();
        EXPECT_TRUE(Set("/printerInst.aangifte", EVariant(option)));
        EXPECT_TRUE(Set("/printerInst.destination", EVariant('B')));
        EXPECT_TRUE(Set("/printerInst.filename", EVariant("aangifte")));
        EXPECT_TRUE(Bool(Value("/ACTDoAfdrukken()")));
        std::vector<std::string> lines;
        std::string line;
        const std::vector<std::string>& printed = factory.printedLines();
        for (size_t i = before; i < printed.size(); ++i) {
            if (printed[i] != "\n") {
                line += printed[i];
                continue;
            }
            line.erase(line.find_last_not_of(' ') + 1);
            lines.push_back(line);
            line.clear();
        }
        return lines;
    }
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The amount at the end of the first line that starts with the label, after the section heading.
std::string AmountUnder(const std::vector<std::string>& lines, const std::string& heading,
                        const std::string& label) {
    bool in = false;
    for (const std::string& line : lines) {
        if (line == heading) in = true;
        if (in && line.compare(0, label.size(), label) == 0)
            return line.substr(line.find_last_of(' ') + 1);
    }
    return "(no line)";
}

TEST_F(ReturnPrintout, EachPersonsPartOfTheJointAmountsCarriesTheSignOfTheWhole) {
    ASSERT_NO_FATAL_FAILURE(FillCouple());
    const struct {
        char option;
        const char* home;
        const char* box2;
        const char* withheld;  // wage tax 7,000 and the person's part of the dividend tax
    } people[] = {{'A', "-6.000", "-2.000", "7.900"}, {'P', "-4.200", "-3.000", "7.600"}};
    for (const auto& person : people) {
        const std::vector<std::string> lines = Printed(person.option);
        const std::string heading = "Uw deel van de gezamenlijke bedragen";
        EXPECT_EQ(AmountUnder(lines, heading, "Inkomsten uit eigen woning"), person.home)
            << person.option;
        EXPECT_EQ(AmountUnder(lines, heading, "Inkomen uit aanmerkelijk belang (box 2)"),
                  person.box2)
            << person.option;
        EXPECT_EQ(
            AmountUnder(lines, "Berekening", "Min: loonheffing, dividend- en kansspelbelasting"),
            person.withheld)
            << person.option;
        EXPECT_EQ(EmptySections(Joined(lines)), std::vector<std::string>{}) << person.option;
    }
}

// A single employee whose box 3 holds one second home and one green fund: the tables of bank
// accounts, of venture-capital funds and of other real estate have no row, and no column heading
// of theirs is printed.
TEST_F(ReturnPrintout, ATableWithoutRowsHasNoColumnHeading) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    const std::string box3 = "aangever.box3.";
    for (const auto& [vraag, antwoord] :
         {std::pair{"bezittingenVraag", 'J'}, std::pair{"vrijstellingBox3Vraag", 'J'},
          std::pair{"belegMetVrijstellingVraag", 'J'}, std::pair{"andereBeleggingenVraag", 'N'},
          std::pair{"tweedeWoningVraag", 'J'}, std::pair{"overigeBezittingenVraag", 'N'},
          std::pair{"schuldenVraag", 'N'}, std::pair{"bank.rekInBuitenlandVraag", 'N'}})
        SetValue(box3 + vraag + ".cAntwoord", EVariant(antwoord));
    const std::string regel = box3 + "onrzaken.tweedeWoningen.regels(0).";
    SetValue(regel + "sOmschrijving", EVariant("Vakantiehuis Texel"));
    SetValue(regel + "rekenhulp.bevindZichInBuitenlandVraag.cAntwoord", EVariant('N'));
    const std::string woning = regel + "rekenhulp.blkWoningInNederland.";
    SetValue(woning + "wWozWaarde", EVariant(250000));
    SetValue(woning + "woningVolledigEigendom.cAntwoord", EVariant('J'));
    SetValue(woning + "erfpachtVraag.cAntwoord", EVariant('N'));
    SetValue(regel + "rekenhulp.bDone", EVariant(true));
    ASSERT_EQ(Double(Value(regel + "Waarde()")), 250000.0);
    const std::string fonds = box3 + "beleg.blkBelegMetVrijstelling.rekMaatschBelegging.regels(0).";
    SetValue(fonds + "sOmschrijving", EVariant("Groenfonds"));
    SetValue(fonds + "invoerWaarde.wBedrag", EVariant(10000));

    const std::string text = Joined(Printed('A'));
    for (const char* row : {"Vakantiehuis Texel", "Groenfonds"})
        EXPECT_NE(text.find(row), std::string::npos) << row << "\n" << text;
    EXPECT_EQ(EmptySections(text), std::vector<std::string>{}) << text;
}

}  // namespace
