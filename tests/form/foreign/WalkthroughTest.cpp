// A walkthrough of the exemption screens as a user makes them, through the views of the installed
// screens: a single person with foreign wages claims exemption from the AOW/ANW premiums for half
// the year and a compensation amount; the premiums follow the periods and the insured income, and
// everything entered comes back after the return is saved and opened again.

#include <string>

#include "tests/support/WalkFixture.h"

namespace {

class ExemptionWalk : public WalkFixture {
protected:
    static double Bedrag(const std::string& path) { return Double(Value(path)); }
};

TEST_F(ExemptionWalk, HalfAYearInsuredForAowAnwWithACompensationAmount) {
    ASSERT_NO_FATAL_FAILURE(SingleToBox1("01-06-1960"));
    EXPECT_TRUE(Tick("aangever.box1.buitenlandVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "INKWERKB");
    const std::string rij = "aangever.box1.loon.buitenland.loonTegenwoordig.regels(0).";
    EXPECT_TRUE(Type(rij + "sWerkgever", "Werkbedrijf, Duitsland"));
    EXPECT_TRUE(Type(rij + "wLoon", "40000"));
    ASSERT_NO_FATAL_FAILURE(OkTot("VVRIJVER"));

    // Only the compensation question follows from the foreign wages.
    ASSERT_NE(Field("aangever.vrijstVerm.compRegelingVraag.bGeselecteerd"), nullptr);
    EXPECT_EQ(Field("aangever.vrijstVerm.vrijstellingOfVerminderingPVCheck.bGeselecteerd"),
              nullptr);
    EXPECT_TRUE(Tick("aangever.vrijstVerm.vrijstellingOfVerminderingPVVraag"));
    EXPECT_TRUE(Tick("aangever.vrijstVerm.compRegelingVraag"));
    // The relief tick of a single filer holds its error, which the screen checks only in a
    // joint return: the screen is left.
    EXPECT_TRUE(Tick("aangever.vrijstVerm.dubbelBelVraag"));
    EXPECT_TRUE(Bool(Value("aangever.vrijstVerm.ERRDubbelBel()")));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_EQ(ActiveScript(), "VVRIJPV");
    EXPECT_TRUE(Answer("aangifte.vrijstVerm.vrijstVermPV.verzekerdAowAnwVraag", 'J'));
    // The period starts as the whole year; insured until 30 June.
    EXPECT_EQ(Shows("aangifte.vrijstVerm.vrijstVermPV.verplichtVerzekerdAOWANW.dmVanPeriode"),
              "01-01");
    EXPECT_TRUE(
        Type("aangifte.vrijstVerm.vrijstVermPV.verplichtVerzekerdAOWANW.dmTotPeriode", "3006"));
    // A from-day after the to-day is refused and changes nothing.
    EXPECT_FALSE(
        Type("aangifte.vrijstVerm.vrijstVermPV.verplichtVerzekerdAOWANW.dmVanPeriode", "0107"));
    EXPECT_FALSE(Shown().empty());
    EXPECT_TRUE(
        Type("aangifte.vrijstVerm.vrijstVermPV.verplichtVerzekerdAOWANW.dmVanPeriode", "0101"));
    EXPECT_TRUE(Answer("aangifte.vrijstVerm.vrijstVermPV.verzekerdAWBZVraag", 'J'));
    EXPECT_TRUE(Type("aangifte.vrijstVerm.vrijstVermPV.inkVerzekerd.wBedrag", "20000"));
    EXPECT_TRUE(Type("aangifte.vrijstVerm.vrijstVermPV.inkVermindering.wBedrag", "0"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_EQ(ActiveScript(), "COMPREG");
    EXPECT_TRUE(Answer("aangifte.vrijstVerm.compRegeling.compAlgemeenVraag", 'J'));
    EXPECT_TRUE(Answer("aangifte.vrijstVerm.compRegeling.compBijzonderVraag", 'N'));
    EXPECT_TRUE(Type("aangifte.vrijstVerm.compRegeling.compRegelingBedrag.wBedrag", "1500"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Task("VVRIJVER")->IsDone());
    EXPECT_TRUE(Bool(Value("aangever.vrijstVerm.bTaskDone")));

    // Hand figures. Premium days count 30 a month: 1 January to 30 June 179 of 360. AOW and ANW:
    // (40,000 - 20,000 insured) x 179/360 = 9,944.44, rounded down 9,944 (below the whole-year
    // maximum 33,863 x 179/360 = 16,837). AWBZ, insured all year: 40,000 - 20,000 = 20,000.
    // Premiums 9,944 x 17.9% + 9,944 x 1.1% + 20,000 x 12.15% = 1,779.98 + 109.38 + 2,430
    // = 4,319.36, rounded down once: 4,319.
    const std::string aanslag = "aangever.overzicht.overzichtAanslag.";
    EXPECT_EQ(Bedrag(aanslag + "premieAOW.PremieInkomenVV()"), 9944.0);
    EXPECT_EQ(Bedrag(aanslag + "premieANW.PremieInkomenVV()"), 9944.0);
    EXPECT_EQ(Bedrag(aanslag + "premieAWBZ.PremieInkomenVV()"), 20000.0);
    EXPECT_EQ(Bedrag(aanslag + "PVBelasting()"), 4319.0);
    // The amount due is the tax and premiums less the credits, with no wage tax withheld.
    EXPECT_EQ(Bedrag(aanslag + "AanslagInkTotaal()"), Bedrag(aanslag + "InkBelBox1()") + 4319.0);
    EXPECT_EQ(Bedrag(aanslag + "AanslagVerschZQ()"),
              Bedrag(aanslag + "AanslagInkTotaal()") -
                  Bedrag("aangever.overzicht.overzichtKorting.Maximum()"));

    Restart(SavedFile());
    const std::string pv = "aangever.vrijstVerm.vrijstVermPV.";
    EXPECT_EQ(Text(pv + "verplichtVerzekerdAOWANW.dmTotPeriode"), "3006");
    EXPECT_EQ(Text(pv + "verplichtVerzekerdAOWANW.dmVanPeriode"), "0101");
    EXPECT_EQ(Bedrag(pv + "inkVerzekerd.wBedrag"), 20000.0);
    EXPECT_EQ(Bedrag("aangever.vrijstVerm.compRegeling.compRegelingBedrag.wBedrag"), 1500.0);
    EXPECT_TRUE(Bool(Value("aangever.vrijstVerm.vrijstellingOfVerminderingPVVraag.bGeselecteerd")));
    EXPECT_TRUE(Bool(Value("aangever.vrijstVerm.dubbelBelVraag.bGeselecteerd")));
    EXPECT_EQ(Bedrag(aanslag + "PVBelasting()"), 4319.0);
    EXPECT_TRUE(Task("VVRIJVER")->IsDone());
    EXPECT_TRUE(Task("VVRIJPV")->IsDone());
    EXPECT_TRUE(Task("COMPREG")->IsDone());
}

}  // namespace
