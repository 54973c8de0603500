// A joint return through the set-off screens as a user makes it, through the views of the
// installed screens. The couple of the joint wages (the declarant 32,000 with 7,500 wage tax, the
// partner 28,000 with 6,100) has dividend tax of 300 withheld on a joint investment fund, divided
// on the division screen as 200 for the declarant and 100 for the partner, and the partner, who
// had results from other work (the partner's tick in box 1), paid 75 gaming tax; the partner
// also paid a provisional assessment of 400.
//
// Worked by hand: none of these amounts changes a taxable income, so each person's tax stays as
// it was and only what was paid in advance grows. The declarant's tax withheld becomes
// 7,500 + 200 = 7,700, the partner's 6,100 + 100 + 75 = 6,275; the declarant's amount due falls
// by 200 and the partner's by 175, and by the 400 of the assessment paid already, 575 in all.
// Both come back after the return is saved and opened again.

#include <string>

#include "tests/support/WalkFixture.h"

namespace {

class JointSetOffWalk : public WalkFixture {
protected:
    static double Euro(const std::string& path) { return Double(Value(path)); }
};

TEST_F(JointSetOffWalk, DividendTaxDividedAndThePartnersGamingTax) {
    ASSERT_NO_FATAL_FAILURE(JointReturn("01061960", "15031962"));
    ASSERT_NO_FATAL_FAILURE(TickAndFillJointWages());
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    // Other work of the partner: 2,000 earned, no assets or debts for it, not stopped.
    ASSERT_NO_FATAL_FAILURE(OkTot("VBOX12"));
    EXPECT_TRUE(Tick("aangever.box1.resultaatArbeidVraag"));
    EXPECT_TRUE(Tick("partner.box1.resultaatArbeidCheck"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(OkTot("BIJVERD"));
    EXPECT_TRUE(Type("aangifte.box1.resultaatArbeid.opbrengsten.invoer.wBedrag", "2000"));
    EXPECT_TRUE(Answer("aangifte.box1.resultaatArbeid.postenVraag", 'N'));
    EXPECT_TRUE(Answer("aangifte.box1.resultaatArbeid.doorgeschovenVraag", 'N'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_NO_FATAL_FAILURE(OkTot("TEVERREK"));
    const std::string aanslagA = "aangever.overzicht.overzichtAanslag.";
    const std::string aanslagP = "partner.overzicht.overzichtAanslag.";
    EXPECT_EQ(Euro(aanslagA + "AanslagLoonheffing()"), 7500.0);
    EXPECT_EQ(Euro(aanslagP + "AanslagLoonheffing()"), 6100.0);
    const double teBetalenA = Euro(aanslagA + "AanslagVerschZQNaVoorlAanslag()");
    const double teBetalenP = Euro(aanslagP + "AanslagVerschZQNaVoorlAanslag()");

    // Dividend tax (one question for both) and gaming tax, which the partner ticks.
    EXPECT_TRUE(Tick("aangever.teVerrekenenBedragen.dividendbelastingVraag"));
    EXPECT_TRUE(Tick("aangever.teVerrekenenBedragen.kansspelbelastingVraag"));
    EXPECT_EQ(Field("aangever.teVerrekenenBedragen.kansspelbelastingCheck.bGeselecteerd"), nullptr)
        << "the declarant had no results from other work";
    EXPECT_TRUE(Tick("partner.teVerrekenenBedragen.kansspelbelastingCheck"));
    // A provisional assessment of the partner alone.
    EXPECT_TRUE(Tick("aangever.teVerrekenenBedragen.voorlopigeAanslagTeruggaafZQPVVraag"));
    EXPECT_TRUE(Tick("partner.teVerrekenenBedragen.voorlopigeAanslagTeruggaafZQPVCheck"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_EQ(ActiveScript(), "DIVIDEND");
    const std::string deel =
        "aangever.teVerrekenenBedragen.teVerrekenenDividendOfKansspelbelasting.";
    const std::string rij = deel + "dividendbelasting.regels(0).";
    EXPECT_TRUE(Type(rij + "sOmschrijving", "Beleggingsfonds Noord"));
    EXPECT_TRUE(Type(rij + "rekening.sNr", "123456789"));
    EXPECT_TRUE(Type(rij + "wBedrag", "300"));
    EXPECT_EQ(Field(deel + "kansspelbelasting.wBedrag"), nullptr);
    EXPECT_TRUE(Type(deel + "kansspelbelastingPartner.wBedrag", "75"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    // The partner's provisional assessment: 400 paid.
    ASSERT_NO_FATAL_FAILURE(OkTot("VAVT"));
    const std::string zqpv = "aangifte.teVerrekenenBedragen.teVerrekenenVAT.teVerrekenenVATZQPV.";
    EXPECT_TRUE(Type(zqpv + "wBedragVA", "400"));
    EXPECT_TRUE(Type(zqpv + "wBedragVT", "0"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    // The division: 200 for the declarant, 100 for the partner.
    ASSERT_NO_FATAL_FAILURE(OkTot("VERDEEL"));
    EXPECT_TRUE(Type("aangever.verdeling.dividendBelasting.wBedrag", "200"));
    EXPECT_TRUE(Type("partner.verdeling.dividendBelasting.wBedrag", "100"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    const auto cijfers = [&] {
        EXPECT_EQ(Euro(aanslagA + "AanslagLoonheffing()"), 7700.0);
        EXPECT_EQ(Euro(aanslagP + "AanslagLoonheffing()"), 6275.0);
        EXPECT_EQ(Euro(aanslagA + "AanslagVerschZQNaVoorlAanslag()"), teBetalenA - 200.0);
        EXPECT_EQ(Euro(aanslagP + "AanslagVerschZQNaVoorlAanslag()"), teBetalenP - 175.0 - 400.0);
    };
    cijfers();

    Restart(SavedFile());
    EXPECT_EQ(Euro(rij + "wBedrag"), 300.0);
    EXPECT_EQ(Euro(deel + "kansspelbelastingPartner.wBedrag"), 75.0);
    EXPECT_EQ(Euro("aangever.verdeling.dividendBelasting.wBedrag"), 200.0);
    EXPECT_EQ(Euro("partner.verdeling.dividendBelasting.wBedrag"), 100.0);
    EXPECT_EQ(Euro("partner.teVerrekenenBedragen.teVerrekenenVAT.teVerrekenenVATZQPV.wBedragVA"),
              400.0);
    cijfers();
    EXPECT_TRUE(Task("DIVIDEND")->IsDone());
    EXPECT_TRUE(Task("VERDEEL")->IsDone());
}

}  // namespace
