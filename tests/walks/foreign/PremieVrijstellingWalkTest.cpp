// The two amounts of the premium screen, walked through the views of the installed screens: the
// exempt premium income is asked as the part of the premium income of the insured period on which
// no premium is due (the computation subtracts it and then takes the insured days), and the
// premium income of the period not insured as that (the deduction method subtracts it too). Each
// has a question of its own, its explanation and printed row say the same, and the premiums follow
// from what a user types where the words ask for it, worked out by hand.

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/WalkFixture.h"

namespace {

// One person born in 1960 with one wage, insured for AOW/Anw and AWBZ from 1 January to `tot`,
// typing `vrijgesteld` as the exempt premium income of the insured period (and `vermindering` as
// the premium income of the period not insured, where the screen asks for it), with the premium
// income and the premiums per scheme
// worked out by hand from the 2012 parameters: maximum premium income 33,863 (end of the second
// bracket), rates AOW 17.9 %, Anw 1.1 %, AWBZ 12.15 %. Premium days count 30 a month and the
// end day is not counted: 1 January to 30 June is 179 of 360 days.
struct Geval {
    const char* naam;
    const char* loon;
    const char* tot;            // last day insured, for both schemes ("3112": the whole year)
    const char* vrijgesteld;    // typed as the exempt premium income
    const char* vermindering;   // typed as the income of the period not insured; nullptr: not asked
    long premieInkomen;         // the premium income of each scheme after the exemption
    long aow, anw, awbz;        // each premium rounded down
    long totaal;                // the sum of the unrounded premiums, rounded down once
    const char* afgedrukt;      // the exempt premium income on the printed return
    const char* afgedruktNiet;  // the income of the period not insured printed; nullptr: none
};

// The premium income used is the smallest of three methods (the third only where the income of
// the period not insured is typed and above 0):
// - time-proportional: (premium income - exempt) x insured days / 360, rounded down;
// - capped time-proportional: 33,863 x insured days / 360 = 16,837.43 -> 16,837 for 179 days;
// - deduction: premium income - exempt - income of the period not insured.
//
// | case                           | income | exempt | not insured | time-prop. | deduction | used
// |
// |--------------------------------|--------|--------|-------------|------------|-----------|--------|
// | half the year insured          | 30,000 | 0      | 15,000      | 14,916     | 15,000    |
// 14,916 | | half the year, second half's   | 38,000 | 0      | 19,000      | 18,894     | 19,000
// | 16,837 | |   income typed where asked     |        |        |             |            | | | |
// half the year, part of the     | 38,000 | 4,000  | 19,000      | 16,905     | 15,000    | 15,000
// | |   first half's income exempt   |        |        |             |            |           | |
// | whole year, part exempt        | 38,000 | 8,000  | -           | 30,000     | -         |
// 30,000 | | whole year, nothing exempt     | 38,000 | 0      | -           | 38,000     | - |
// 33,863 | | whole year, all exempt         | 38,000 | 38,000 | -           | 0          | - | 0 |
// (Time-proportional: 30,000 x 179/360 = 14,916.67; 38,000 x 179/360 = 18,894.44; 34,000 x
// 179/360 = 16,905.56; for the whole year the capped method gives 33,863 and the first cap the
// premium income to 33,863.)
//
// Premiums (AOW 17.9 %, Anw 1.1 %, AWBZ 12.15 %; the total is rounded once):
// - 14,916: 2,669.964 + 164.076 + 1,812.294 = 4,646.334 -> 2,669 / 164 / 1,812, total 4,646
// - 16,837: 3,013.823 + 185.207 + 2,045.6955 = 5,244.7255 -> 3,013 / 185 / 2,045, total 5,244
// - 15,000: 2,685 + 165 + 1,822.5 = 4,672.5 -> 2,685 / 165 / 1,822, total 4,672
// - 30,000: 5,370 + 330 + 3,645 = 9,345
// - 33,863: 6,061.477 + 372.493 + 4,114.3545 = 10,548.3245 -> 6,061 / 372 / 4,114, total 10,548
// - 0: no premium
// Typing the second half's 19,000 as exempt instead (as the old question invited) and 0 for the
// period not insured gives (38,000 - 19,000) x 179/360 = 9,447 and premiums of 2,942: little more
// than half of what is due.
const Geval gevallen[] = {
    {"HalfTheYearInsured", "30000", "3006", "0", "15000", 14916, 2669, 164, 1812, 4646, "0",
     "15.000"},
    {"HalfTheYearWithTheSecondHalfsIncome", "38000", "3006", "0", "19000", 16837, 3013, 185, 2045,
     5244, "0", "19.000"},
    {"HalfTheYearWithPartOfTheFirstHalfExempt", "38000", "3006", "4000", "19000", 15000, 2685, 165,
     1822, 4672, "4.000", "19.000"},
    {"PartOfTheIncomeExempt", "38000", "3112", "8000", nullptr, 30000, 5370, 330, 3645, 9345,
     "8.000", nullptr},
    {"NothingExempt", "38000", "3112", "0", nullptr, 33863, 6061, 372, 4114, 10548, "0", nullptr},
    {"TheWholeIncomeExempt", "38000", "3112", "38000", nullptr, 0, 0, 0, 0, 0, "38.000", nullptr},
};

void PrintTo(const Geval& g, std::ostream* os) {
    *os << g.naam;
}

const char* const kVraag =
    "Over welk deel van het premie-inkomen uit de periode waarin u verzekerd was, hoeft u toch "
    "geen premie te betalen?";
const char* const kLabel = "Vrijgesteld premie-inkomen verzekerde periode";
const char* const kVraagNiet =
    "Hoeveel premie-inkomen had u in de periode van 2012 waarin u niet verzekerd was?";
const char* const kLabelNiet = "Premie-inkomen niet-verzekerde periode";

class PremieVrijstelling : public WalkFixture, public ::testing::WithParamInterface<Geval> {
protected:
    static double Bedrag(const std::string& path) { return Double(Value(path)); }
    static bool Bevat(const std::vector<std::string>& teksten, const std::string& tekst) {
        for (const std::string& t : teksten)
            if (t == tekst) return true;
        return false;
    }
    // The last word of the printed row that starts with the label (its amount); empty when no row
    // does.
    static std::string AfgedruktBedrag(const std::string& afdruk, const std::string& label) {
        const std::size_t regel = afdruk.find(label);
        if (regel == std::string::npos) return "";
        std::string rij = afdruk.substr(regel, afdruk.find('\n', regel) - regel);
        rij.erase(rij.find_last_not_of(" \r") + 1);
        return rij.substr(rij.find_last_of(' ') + 1);
    }
};

TEST_P(PremieVrijstelling, TheTypedExemptIncomeIsWhatThePremiumsLeaveOut) {
    const Geval& g = GetParam();
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployeeEarning(g.loon, "9000"));
    ASSERT_NO_FATAL_FAILURE(OkTot("VVRIJVER"));
    EXPECT_TRUE(Tick("aangever.vrijstVerm.vrijstellingOfVerminderingPVVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "VVRIJPV");

    const std::string pv = "aangifte.vrijstVerm.vrijstVermPV.";
    EXPECT_TRUE(Answer(pv + "verzekerdAowAnwVraag", 'J'));
    EXPECT_TRUE(Type(pv + "verplichtVerzekerdAOWANW.dmTotPeriode", g.tot));
    EXPECT_TRUE(Answer(pv + "verzekerdAWBZVraag", 'J'));
    EXPECT_TRUE(Type(pv + "verplichtVerzekerdAWBZZVW.dmTotPeriode", g.tot));
    // The exempt amount is asked as the insured period's income without premium; the income of
    // the period not insured has a question of its own, only where a period is not the whole year.
    const std::vector<std::string> labels = ShownLabels();
    EXPECT_TRUE(Bevat(labels, kVraag)) << ::testing::PrintToString(labels);
    EXPECT_TRUE(Bevat(labels, kLabel)) << ::testing::PrintToString(labels);
    EXPECT_EQ(Bevat(labels, kVraagNiet), g.vermindering != nullptr)
        << ::testing::PrintToString(labels);
    EXPECT_EQ(Bevat(labels, kLabelNiet), g.vermindering != nullptr)
        << ::testing::PrintToString(labels);
    EXPECT_TRUE(Type(pv + "inkVerzekerd.wBedrag", g.vrijgesteld));
    EXPECT_EQ(Field(pv + "inkVermindering.wBedrag") != nullptr, g.vermindering != nullptr);
    if (g.vermindering) {
        EXPECT_TRUE(Type(pv + "inkVermindering.wBedrag", g.vermindering));
    }
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_NE(ActiveScript(), "VVRIJPV");

    const std::string aanslag = "aangever.overzicht.overzichtAanslag.";
    for (const char* premie : {"premieAOW", "premieANW", "premieAWBZ"})
        EXPECT_EQ(Bedrag(aanslag + premie + ".PremieInkomenVV()"), g.premieInkomen) << premie;
    EXPECT_EQ(Bedrag(aanslag + "premieAOW.PVBelasting()"), g.aow);
    EXPECT_EQ(Bedrag(aanslag + "premieANW.PVBelasting()"), g.anw);
    EXPECT_EQ(Bedrag(aanslag + "premieAWBZ.PVBelasting()"), g.awbz);
    EXPECT_EQ(Bedrag(aanslag + "PVBelasting()"), g.totaal);

    // The printed return names both amounts as the screen does, with what was typed.
    const std::string afdruk = PrintedText('A');
    EXPECT_EQ(AfgedruktBedrag(afdruk, kLabel), g.afgedrukt) << afdruk;
    EXPECT_EQ(AfgedruktBedrag(afdruk, kLabelNiet), g.afgedruktNiet ? g.afgedruktNiet : "")
        << afdruk;
}

INSTANTIATE_TEST_SUITE_P(Gevallen, PremieVrijstelling, ::testing::ValuesIn(gevallen),
                         [](const auto& geval) { return std::string(geval.param.naam); });

// Every installed text that names the two amounts says what the computation does with them: the
// exempt amount is the insured period's premium income without premium, taken off the premium
// income before the insured days are taken; the other is the premium income of the period not
// insured. Each amount has a question with an explanation of its own, which says which period's
// income it asks for; none of the old words that sent the income of the period not insured to the
// exempt amount is left.
using PremieVrijstellingTeksten = WalkFixture;

TEST_F(PremieVrijstellingTeksten, TheScreenItsExplanationsAndThePrintoutNameBothAmounts) {
    const std::string scherm = Entry("VVRIJPV.SCR", "SCR");
    const std::string inleiding = Entry("VVRIJPV.I01", "TOP");
    const std::string vrijgesteld = Entry("VVRIJPV.I02", "TOP");
    const std::string nietVerzekerd = Entry("VVRIJPV.I03", "TOP");
    const std::string aangifte = Entry("aangifte.PRT", "PRT");
    ASSERT_FALSE(scherm.empty());
    ASSERT_FALSE(vrijgesteld.empty());
    ASSERT_FALSE(nietVerzekerd.empty());
    ASSERT_FALSE(aangifte.empty());
    for (const std::string* tekst :
         {&scherm, &inleiding, &vrijgesteld, &nietVerzekerd, &aangifte}) {
        for (const char* oud :
             {"erzekerd premie-inkomen", "verzekerde premie-inkomen",
              "waarover u wel verzekerd was", "Over welk deel van het premie-inkomen hoeft",
              "nkomen voor de vermindering"})
            EXPECT_EQ(tekst->find(oud), std::string::npos) << oud;
    }
    // Each amount: its question, shown with it and with its own explanation, right above it; its
    // label; its checks.
    for (const char* regel :
         {"\"Over welk deel van het premie-inkomen uit de periode waarin @@<txt.UNaamFiPa()> "
          "verzekerd was, hoeft @@<txt.UNaamFiPa()> toch geen premie te betalen?\" "
          "[aangifte.vrijstVerm.vrijstVermPV.inkVerzekerd] help 2",
          "\"Vrijgesteld premie-inkomen verzekerde periode\" (, 45) ibedrag 13 "
          "<aangifte.vrijstVerm.vrijstVermPV.inkVerzekerd.wBedrag>",
          "\"Vul het premie-inkomen uit de verzekerde periode in waarover u toch geen premie hoeft "
          "te betalen. Is niets vrijgesteld, vul dan 0 in.\"",
          "\"Het vrijgestelde premie-inkomen en het premie-inkomen uit de periode waarin u niet "
          "verzekerd was, zijn samen hoger",
          "\"Hoeveel premie-inkomen had @@<txt.UNaamFiPa()> in de periode van 2012 waarin "
          "@@<txt.UNaamFiPa()> niet verzekerd was?\" "
          "[aangifte.vrijstVerm.vrijstVermPV.inkVermindering] help 3",
          "\"Premie-inkomen niet-verzekerde periode\" (, 45) ibedrag 13 "
          "<aangifte.vrijstVerm.vrijstVermPV.inkVermindering.wBedrag>",
          "\"Vul het premie-inkomen in uit de periode waarin u niet verzekerd was. Had u in die "
          "periode geen inkomen, vul dan 0 in.\"",
          "\"Het premie-inkomen uit de periode waarin u niet verzekerd was, is hoger dan"})
        EXPECT_NE(scherm.find(regel), std::string::npos) << regel;
    for (const char* zin :
         {"Vrijgesteld premie-inkomen verzekerde periode: het deel van uw premie-inkomen waarover "
          "u geen premie hoeft te betalen, hoewel u het verdiende in de periode waarin u "
          "verzekerd was.",
          "Vul hier niet het inkomen in uit een periode waarin u niet verzekerd was.",
          "Is niets vrijgesteld, vul dan 0 in."})
        EXPECT_NE(vrijgesteld.find(zin), std::string::npos) << zin;
    for (const char* zin : {"Premie-inkomen niet-verzekerde periode: het premie-inkomen dat u "
                            "verdiende in de periode van 2012 waarin u niet verzekerd was",
                            "Vul dan hier 19.000 in."})
        EXPECT_NE(nietVerzekerd.find(zin), std::string::npos) << zin;
    for (const char* rij : {"\"Vrijgesteld premie-inkomen verzekerde periode\" (, 52) bedrag 13 "
                            "<aangifte.vrijstVerm.vrijstVermPV.inkVerzekerd.wBedrag>",
                            "\"Premie-inkomen niet-verzekerde periode\" (, 52) bedrag 13 "
                            "<aangifte.vrijstVerm.vrijstVermPV.inkVermindering.wBedrag>"})
        EXPECT_NE(aangifte.find(rij), std::string::npos) << rij;
}

}  // namespace
