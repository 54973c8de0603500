// A walkthrough of the set-off screens as a user makes them, through the views of the installed
// screens: the single employee of the computation (wage 40,000, wage tax 12,000) ticks dividend
// tax, a provisional assessment and losses, fills them in on their own screens, and the
// computation takes them; everything comes back after the return is saved and opened again.

#include <string>

#include "tests/support/WalkFixture.h"

namespace {

class SetOffWalk : public WalkFixture {
protected:
    static double Euro(const std::string& path) { return Double(Value(path)); }
};

TEST_F(SetOffWalk, DividendTaxAProvisionalAssessmentAndALossOfBoxOne) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    const std::string aanslag = "aangever.overzicht.overzichtAanslag.";
    const double loonheffingVooraf = Euro(aanslag + "AanslagLoonheffing()");
    const double belastbaarVooraf = Euro("aangever.overzicht.overzichtBox1.BelastbaarInkomen()");
    EXPECT_EQ(loonheffingVooraf, 12000.0);
    ASSERT_NO_FATAL_FAILURE(OkTot("TEVERREK"));

    // A single return asks no tick boxes of persons.
    EXPECT_EQ(Field("aangever.teVerrekenenBedragen.verliezenCheck.bGeselecteerd"), nullptr);
    EXPECT_TRUE(Tick("aangever.teVerrekenenBedragen.dividendbelastingVraag"));
    EXPECT_TRUE(Tick("aangever.teVerrekenenBedragen.verliezenVraag"));
    EXPECT_TRUE(Tick("aangever.teVerrekenenBedragen.voorlopigeAanslagTeruggaafZQPVVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_EQ(ActiveScript(), "DIVIDEND");
    const std::string rij =
        "aangever.teVerrekenenBedragen.teVerrekenenDividendOfKansspelbelasting.dividendbelasting."
        "regels(0).";
    EXPECT_TRUE(Type(rij + "sOmschrijving", "Beleggingsfonds Noord"));
    EXPECT_TRUE(Type(rij + "wBedrag", "150"));
    // Without the account number the row is refused.
    EXPECT_FALSE(main->doOk());
    EXPECT_FALSE(Shown().empty());
    EXPECT_TRUE(Type(rij + "rekening.sNr", "123456789"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_EQ(ActiveScript(), "VERLIEZ");
    EXPECT_TRUE(Type("aangifte.teVerrekenenBedragen.teVerrekenenVerliezen.wVerliezenBox1", "2500"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_EQ(ActiveScript(), "VAVT");
    const double teBetalenVooraf = Euro(aanslag + "AanslagVerschZQNaVoorlAanslag()");
    const std::string zqpv = "aangifte.teVerrekenenBedragen.teVerrekenenVAT.teVerrekenenVATZQPV.";
    EXPECT_TRUE(Type(zqpv + "wBedragVA", "400"));
    EXPECT_TRUE(Type(zqpv + "wBedragVT", "100"));
    EXPECT_FALSE(main->doOk()) << "an assessment and a refund together";
    EXPECT_FALSE(Shown().empty());
    EXPECT_TRUE(Type(zqpv + "wBedragVT", "0"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "BIJZSIT");
    EXPECT_TRUE(Bool(Value("aangever.teVerrekenenBedragen.bTaskDone")));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value("aangever.bijzondereSituaties.bTaskDone")));

    // Hand figures: the loss of 2,500 comes off the taxable income from work and home; the
    // dividend tax of 150 is set off with the wage tax; the assessment of 400 was paid already.
    EXPECT_EQ(Euro("aangever.overzicht.overzichtBox1.BelastbaarInkomen()"),
              belastbaarVooraf - 2500.0);
    EXPECT_EQ(Euro(aanslag + "AanslagLoonheffing()"), 12150.0);
    EXPECT_EQ(Euro(aanslag + "AanslagVerschZQNaVoorlAanslag()"), teBetalenVooraf - 400.0);

    Restart(SavedFile());
    EXPECT_EQ(Euro(rij + "wBedrag"), 150.0);
    EXPECT_EQ(Text(rij + "rekening.sNr"), "123456789");
    EXPECT_EQ(Euro("aangever.teVerrekenenBedragen.teVerrekenenVerliezen.wVerliezenBox1"), 2500.0);
    EXPECT_EQ(Euro("aangever.teVerrekenenBedragen.teVerrekenenVAT.teVerrekenenVATZQPV.wBedragVA"),
              400.0);
    EXPECT_EQ(Euro(aanslag + "AanslagLoonheffing()"), 12150.0);
    EXPECT_TRUE(Task("TEVERREK")->IsDone());
    EXPECT_TRUE(Task("DIVIDEND")->IsDone());
    EXPECT_TRUE(Task("VAVT")->IsDone());
}

}  // namespace
