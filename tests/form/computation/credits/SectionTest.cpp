// The credit section: when it applies, the scaling of a credit to the premiums a person pays, the
// general credit with its payout limits and phase-out factor, the sum of the credits and the
// rules of the credit screens and the message.

#include "tests/form/computation/credits/CreditsFixture.h"

namespace pad = korting::pad;

TEST_F(CreditsTest, TheSectionAppliesToThePartnerOnlyInAJointReturn) {
    Alleen();
    EXPECT_TRUE(KA()->Valid());
    EXPECT_FALSE(KP()->Valid());
    // The partner's section reads empty everywhere.
    EXPECT_TRUE(KP()->AlgemeneHeffingsKorting().IsNil());
    EXPECT_TRUE(KP()->StandaardHeffingsKortingen().IsNil());
    EXPECT_TRUE(KP()->HulpInkomenTotaalAangever().IsNil());
    EXPECT_TRUE(KP()->ZQPlusPVDeelHeffingskorting(B(1000), true).IsNil());
    EXPECT_TRUE(KP()->TXTuwOudersOfOudersVanFipa().IsNil());

    Gezamenlijk();
    EXPECT_TRUE(KP()->Valid());
    EXPECT_TRUE(Gelijk(KP()->AlgemeneHeffingsKorting(), B(2033)));
    EXPECT_EQ(KP()->TXTuwOudersOfOudersVanFipa().Get().rfind("de ouders van ", 0), 0u);
    EXPECT_EQ(KA()->TXTuwOudersOfOudersVanFipa().Get(), "uw ouders");
    EXPECT_TRUE(Bool(KA()->VISAangever()));
    EXPECT_FALSE(Bool(KP()->VISAangever()));
}

TEST_F(CreditsTest, TheCreditIsScaledToTheRatesThePersonPays) {
    Alleen();
    struct Geval {
        bool aow, anw, awbz, metAOW;
        long bedrag, verwacht;
    };
    // Full rate 33.1 % with the old-age pension, 15.2 % without; the tax share 1.95 % is
    // always granted.
    const Geval gevallen[] = {
        {true, true, true, true, 2033, 2033},    // pays everything: unchanged
        {false, true, true, true, 2033, 934},    // 814 + 120
        {false, false, false, true, 2033, 120},  // tax share only
        {false, false, false, true, 1000, 59},   // 58.91 rounded up
        {false, true, false, true, 2033, 188},   // ANW 68 + tax 120
        {false, true, true, true, 1, 1},         // both parts round up past the amount
        {false, true, true, true, 2, 2},         // 1 + 1
        {false, true, true, false, 762, 762},    // without the old-age pension share
        {false, false, false, false, 762, 98},   // 1.95 / 15.2 of 762
        {true, true, true, false, 762, 762},
    };
    for (const Geval& g : gevallen) {
        Premies(0, g.aow, g.anw, g.awbz);
        EXPECT_TRUE(Gelijk(KA()->ZQPlusPVDeelHeffingskorting(B(g.bedrag), g.metAOW), B(g.verwacht)))
            << g.aow << g.anw << g.awbz << g.metAOW << " " << g.bedrag;
    }
    EXPECT_TRUE(KA()->ZQPlusPVDeelHeffingskorting(E(), true).IsNil());
}

TEST_F(CreditsTest, MissingPremiumDaysCountAsAFullExemption) {
    Alleen();
    Waarde(0, pad::kPremieAOW, "PremiePlichtDagen", EVariant(WS_BEDRAG));
    EXPECT_TRUE(Bool(KA()->GeheelVrijstellingAOW()));
    EXPECT_TRUE(Gelijk(KA()->PercentageAOWHeffingskorting(), B(0)));
    EXPECT_FALSE(Bool(KA()->GeheelVrijstellingANW()));
    EXPECT_TRUE(Gelijk(KA()->PercentageANWHeffingskorting(), EVariant(0.011)));
    EXPECT_TRUE(Gelijk(KA()->AlgemeneHeffingsKorting(), B(934)));
}

TEST_F(CreditsTest, GeneralCreditFollowsThePremiums) {
    Alleen();
    EXPECT_TRUE(Gelijk(KA()->AlgemeneHeffingsKorting(), B(2033)));
    Premies(0, false, true, true);
    EXPECT_TRUE(Gelijk(KA()->AlgemeneHeffingsKorting(), B(934)));
    Premies(0, false, false, false);
    EXPECT_TRUE(Gelijk(KA()->AlgemeneHeffingsKorting(), B(120)));
    // A reduced old-age-pension rate for a person turning 65: 17.9 % x 6/12 = 8.95 %.
    Overig(0).aowPercentage = 0.0895;
    Premies(0, true, true, true);
    EXPECT_TRUE(Gelijk(KA()->AlgemeneHeffingsKorting(), B(1484)));
}

TEST_F(CreditsTest, PhaseOutFactorByBirthYear) {
    Alleen();
    struct Geval {
        int jaar;
        double factor;
    };
    const Geval gevallen[] = {{1962, 1.0}, {1963, 0.866666667}, {1971, 0.866666667}};
    for (const Geval& g : gevallen) {
        Geboren(A(), 1, 1, g.jaar);
        EXPECT_EQ(Double(KA()->HulpAfbouwAHK()), g.factor) << g.jaar;
    }
    GeenGeboortedatum(A());
    EXPECT_EQ(Double(KA()->HulpAfbouwAHK()), 1.0);

    // Born 1972 or later: the answer on the child's six months decides.
    Uitbetaling();
    Geboren(A(), 1, 1, 1972);
    EXPECT_EQ(Double(KA()->HulpAfbouwAHK()), 0.7333);
    CAftoppingAHK* aftopping = KA()->aftoppingAHK(0);
    Vraag(aftopping->geborenNaVraag(0), 'J');
    Vraag(aftopping->meerDan6MaandenVraag(0), 'J');
    ASSERT_TRUE(aftopping->meerDan6MaandenVraag(0)->Valid());
    EXPECT_EQ(Double(KA()->HulpAfbouwAHK()), 0.866666667);
    Vraag(aftopping->meerDan6MaandenVraag(0), 'N');
    EXPECT_EQ(Double(KA()->HulpAfbouwAHK()), 0.7333);
}

TEST_F(CreditsTest, PayoutLimitsLookAtThePartnersAge) {
    Gezamenlijk();
    EXPECT_TRUE(Gelijk(KA()->Bedrag4(), B(14835)));
    EXPECT_TRUE(Gelijk(KP()->Bedrag4(), B(14835)));
    Geboren(P(), 31, 12, 1947);  // 65 in 2012
    EXPECT_TRUE(Gelijk(KA()->Bedrag4(), B(22480)));
    EXPECT_TRUE(Gelijk(KP()->Bedrag4(), B(22480)));
    Geboren(P(), 1, 1, 1948);
    EXPECT_TRUE(Gelijk(KA()->Bedrag4(), B(14835)));
    GeenGeboortedatum(P());
    EXPECT_TRUE(Gelijk(KA()->Bedrag4(), B(22480)));
    EXPECT_TRUE(Gelijk(KA()->Bedrag5(), B(6485)));
}

TEST_F(CreditsTest, SumOfTheCredits) {
    Alleen();
    Loon(A(), B(45178));
    EXPECT_TRUE(Gelijk(KA()->Arbeidskorting(), B(1611)));
    EXPECT_TRUE(Gelijk(KA()->StandaardHeffingsKortingen(), B(2033 + 1611)));
    // Through a model path, recomputed after a write.
    EXPECT_TRUE(Gelijk(Pad("aangever.korting.StandaardHeffingsKortingen()"), B(3644)));
    Loon(A(), B(20000));
    EXPECT_TRUE(Gelijk(Pad("aangever.korting.Arbeidskorting()"), B(1480)));
    EXPECT_TRUE(Gelijk(Pad("aangever.korting.StandaardHeffingsKortingen()"), B(3513)));
}

TEST_F(CreditsTest, MessageValuesOfTheCredits) {
    Alleen();
    Loon(A(), B(10000));
    EXPECT_TRUE(KA()->BERAlleenstaandeOuderKortingJ().IsNil());
    EXPECT_TRUE(KA()->BERAanvCombinatieKortingJ().IsNil());
    EXPECT_TRUE(KA()->BERGeboortedatumJongsteKind().IsNil());

    CAlleenstaand* alleen = KA()->alleenstaand(0);
    Vraag(KA()->kindGeborenNaVraag(0), 'J');
    Vraag(KA()->minstens6maandenVraag(0), 'J');
    Vraag(alleen->zelfdeAdresKinderenGeborenNa(0), 'J');
    Zet(alleen->kind(0), "dGeboortedatum", EVariant(1, 5, 2000));
    EXPECT_EQ(Char(KA()->BERAlleenstaandeOuderKortingJ()), 'J');
    EXPECT_EQ(Char(KA()->BERAanvCombinatieKortingJ()), 'J');
    EXPECT_TRUE(KA()->BERGeboortedatumJongsteKind() == EVariant(1, 5, 2000));

    // Without a division the exempt investments are the joint amounts of box 3.
    Waarde(0, pad::kVerdeling, "", EVariant(false));
    Waarde(0, pad::kMaatsch, "TotaalVrijgest", B(10000));
    EXPECT_TRUE(Gelijk(KA()->BERVrijstellingBelegMaatsch(), B(10000)));
    EXPECT_TRUE(KA()->BERVrijstellingBelegDurfkap().IsNil());
}

TEST_F(CreditsTest, WhetherTheSectionHasQuestionsToShow) {
    Gezamenlijk();  // married all year, no income: no question applies
    EXPECT_FALSE(Bool(KA()->VISHulpVragenOverHeffingskortingen()));
    EXPECT_FALSE(Bool(KA()->VISLetOpPartnerVoorAHK()));
    EXPECT_FALSE(Bool(KA()->VISLetOpAnderePartnerAHK()));
    Loon(A(), B(10000));  // the parental-leave question
    EXPECT_TRUE(KA()->opnameVraag(0)->Valid());
    EXPECT_TRUE(Bool(KA()->VISHulpVragenOverHeffingskortingen()));
    Alleen();  // a single person always gets the single-parent questions
    Loon(A(), E());
    EXPECT_TRUE(Bool(KA()->VISHulpVragenOverHeffingskortingen()));
}
