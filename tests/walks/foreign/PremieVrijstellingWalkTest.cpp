// The exempt premium income of the premium screen, walked through the views of the installed
// screens: the screen asks for the part of the premium income over which no premium is due (the
// amount the computation subtracts from the premium income), its explanation and the printed
// return say the same, and the premiums follow from what a user types there, worked out by hand.

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/WalkFixture.h"

namespace {

// One person born in 1960 with one wage, insured for AOW/Anw and AWBZ from 1 January to `tot`,
// typing `vrijgesteld` as the exempt premium income (and `vermindering` as the income for the
// reduction where the screen asks for it), with the premium income and the premiums per scheme
// worked out by hand from the 2012 parameters: maximum premium income 33,863 (end of the second
// bracket), rates AOW 17.9 %, Anw 1.1 %, AWBZ 12.15 %. Premium days count 30 a month and the
// end day is not counted: 1 January to 30 June is 179 of 360 days.
struct Geval {
    const char* naam;
    const char* loon;
    const char* tot;           // last day insured, for both schemes ("3112": the whole year)
    const char* vrijgesteld;   // typed as the exempt premium income
    const char* vermindering;  // typed as the income for the reduction; nullptr: not asked
    long premieInkomen;        // the premium income of each scheme after the exemption
    long aow, anw, awbz;       // each premium rounded down
    long totaal;               // the sum of the unrounded premiums, rounded down once
    const char* afgedrukt;     // the exempt premium income on the printed return
};

// | case                       | premium income | exempt | share   | premium income used        |
// |----------------------------|----------------|--------|---------|----------------------------|
// | half the year insured      | 30,000         | 0      | 179/360 | (30,000 - 0) x 179/360      |
// |                            |                |        |         | = 14,916.67 -> 14,916; the |
// |                            |                |        |         | other methods give more:   |
// |                            |                |        |         | 33,863 x 179/360 = 16,837, |
// |                            |                |        |         | 30,000 - 0 - 15,000 =      |
// |                            |                |        |         | 15,000                     |
// | whole year, part exempt    | 38,000         | 8,000  | 1       | 38,000 - 8,000 = 30,000    |
// | whole year, nothing exempt | 38,000         | 0      | 1       | capped at 33,863           |
// | whole year, all exempt     | 38,000         | 38,000 | 1       | 0                          |
//
// Premiums (AOW 17.9 %, Anw 1.1 %, AWBZ 12.15 %; the total is rounded once):
// - 14,916: 2,669.964 + 164.076 + 1,812.294 = 4,646.334 -> 2,669 / 164 / 1,812, total 4,646
// - 30,000: 5,370 + 330 + 3,645 = 9,345
// - 33,863: 6,061.477 + 372.493 + 4,114.3545 = 10,548.3245 -> 6,061 / 372 / 4,114, total 10,548
// - 0: no premium
// Typing the insured income instead (19,000 of the first case, or 38,000 for a whole year
// insured) would have given far too little or no premium at all.
const Geval gevallen[] = {
    {"HalfTheYearInsured", "30000", "3006", "0", "15000", 14916, 2669, 164, 1812, 4646, "0"},
    {"PartOfTheIncomeExempt", "38000", "3112", "8000", nullptr, 30000, 5370, 330, 3645, 9345,
     "8.000"},
    {"NothingExempt", "38000", "3112", "0", nullptr, 33863, 6061, 372, 4114, 10548, "0"},
    {"TheWholeIncomeExempt", "38000", "3112", "38000", nullptr, 0, 0, 0, 0, 0, "38.000"},
};

void PrintTo(const Geval& g, std::ostream* os) {
    *os << g.naam;
}

const char* const kVraag = "Over welk deel van het premie-inkomen hoeft u geen premie te betalen?";
const char* const kLabel = "Vrijgesteld premie-inkomen";

class PremieVrijstelling : public WalkFixture, public ::testing::WithParamInterface<Geval> {
protected:
    static double Bedrag(const std::string& path) { return Double(Value(path)); }
    static bool Bevat(const std::vector<std::string>& teksten, const std::string& tekst) {
        for (const std::string& t : teksten)
            if (t == tekst) return true;
        return false;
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
    // The amount is asked as the income without premium, not as the income that was insured.
    const std::vector<std::string> labels = ShownLabels();
    EXPECT_TRUE(Bevat(labels, kVraag)) << ::testing::PrintToString(labels);
    EXPECT_TRUE(Bevat(labels, kLabel)) << ::testing::PrintToString(labels);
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

    // The printed return names the amount as the screen does, with what was typed.
    const std::string afdruk = PrintedText('A');
    const std::size_t regel = afdruk.find(kLabel);
    ASSERT_NE(regel, std::string::npos) << afdruk;
    std::string rij = afdruk.substr(regel, afdruk.find('\n', regel) - regel);
    rij.erase(rij.find_last_not_of(" \r") + 1);
    EXPECT_EQ(rij.substr(rij.find_last_of(' ') + 1), g.afgedrukt) << rij;
}

INSTANTIATE_TEST_SUITE_P(Gevallen, PremieVrijstelling, ::testing::ValuesIn(gevallen),
                         [](const auto& geval) { return std::string(geval.param.naam); });

// Every installed text that names the amount says what the computation does with it: the part of
// the premium income without premium, taken off the premium income; none asks for the income
// that was insured.
using PremieVrijstellingTeksten = WalkFixture;

TEST_F(PremieVrijstellingTeksten, TheScreenItsExplanationAndThePrintoutNameTheExemptIncome) {
    const std::string scherm = Entry("VVRIJPV.SCR", "SCR");
    const std::string uitleg = Entry("VVRIJPV.I01", "TOP");
    const std::string aangifte = Entry("aangifte.PRT", "PRT");
    ASSERT_FALSE(scherm.empty());
    ASSERT_FALSE(uitleg.empty());
    ASSERT_FALSE(aangifte.empty());
    for (const std::string* tekst : {&scherm, &uitleg, &aangifte}) {
        for (const char* oud : {"erzekerd premie-inkomen", "verzekerde premie-inkomen",
                                "waarover u verzekerd was", "UNaamFiPa()> verzekerd was"})
            EXPECT_EQ(tekst->find(oud), std::string::npos) << oud;
    }
    EXPECT_NE(scherm.find("\"Over welk deel van het premie-inkomen hoeft @@<txt.UNaamFiPa()> geen "
                          "premie te betalen?\""),
              std::string::npos);
    for (const char* bericht :
         {"\"Vrijgesteld premie-inkomen\"",
          "\"Vul het vrijgestelde premie-inkomen in. Is niets vrijgesteld, vul dan 0 in.\"",
          "\"Het vrijgestelde premie-inkomen is hoger dan het inkomen in box 1",
          "\"Het vrijgestelde premie-inkomen en het inkomen voor de vermindering zijn samen",
          "en u hebt geen vrijgesteld premie-inkomen ingevuld. Dan krijgt u geen vrijstelling"})
        EXPECT_NE(scherm.find(bericht), std::string::npos) << bericht;
    for (const char* zin :
         {"Vul daarna bij Vrijgesteld premie-inkomen het deel van uw premie-inkomen in waarover u "
          "geen premie volksverzekeringen hoeft te betalen.",
          "Dit bedrag halen we van uw premie-inkomen af",
          "Vul hier dus niet het inkomen in waarover u wel verzekerd was."})
        EXPECT_NE(uitleg.find(zin), std::string::npos) << zin;
    EXPECT_NE(aangifte.find("\"Vrijgesteld premie-inkomen\" (, 52) bedrag 13 "
                            "<aangifte.vrijstVerm.vrijstVermPV.inkVerzekerd.wBedrag>"),
              std::string::npos);
}

}  // namespace
