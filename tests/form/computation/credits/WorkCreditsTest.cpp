// The credits that depend on income from work: the labour credit and the work bonus, the
// combination credit with the lower-income tests, the single-parent credit with its increase,
// the life-course and the parental-leave credits.

#include "tests/form/computation/credits/CreditsFixture.h"

TEST_F(CreditsTest, LabourCreditOverItsBracketsAndTheShrinkingMaximum) {
    Alleen();
    struct Geval {
        long loon;
        long berekend, beperking, korting;
    };
    const Geval gevallen[] = {
        {9295, 161, 0, 161},      // 161.08 rounded up, lowered to the bracket's maximum
        {9296, 162, 0, 162},      // 161 + 0.1232 rounded up
        {20000, 1480, 0, 1480},   // 161 + 1318.856 rounded up
        {45178, 4582, 0, 1611},   // the maximum does not shrink yet
        {45258, 4592, 1, 1610},   // 1.25 % of 80
        {50000, 5176, 60, 1551},  // 60.275 rounded down
        {51418, 5351, 78, 1533},  // 78 exactly
        {60000, 6408, 78, 1533},  // the shrinking is capped
    };
    for (const Geval& g : gevallen) {
        Loon(A(), B(g.loon));
        EXPECT_TRUE(Gelijk(KA()->HulpBerekendeArbeidskorting(), B(g.berekend))) << g.loon;
        EXPECT_TRUE(Gelijk(KA()->HulpBeperkingArbeidskorting(), B(g.beperking))) << g.loon;
        EXPECT_TRUE(Gelijk(KA()->Arbeidskorting(), B(g.korting))) << g.loon;
    }
    // A wage of 0: no labour credit, not 0.
    Loon(A(), B(0));
    EXPECT_TRUE(Gelijk(KA()->HulpBerekendeArbeidskorting(), B(0)));
    EXPECT_TRUE(KA()->Arbeidskorting().IsNil());
    // Nothing entered: the base is 0, no credit.
    Loon(A(), E());
    EXPECT_TRUE(Gelijk(KA()->HulpArbeidskortingGrondslag(), B(0)));
    EXPECT_TRUE(KA()->Arbeidskorting().IsNil());
    EXPECT_TRUE(KA()->Doorwerkbonus().IsNil());
}

TEST_F(CreditsTest, LabourCreditOfThePayersAndWithoutOldAgePensionPremium) {
    Alleen();
    // The payers' credit replaces a lower computed one, unscaled, and is still capped.
    Loon(A(), B(9295), B(500));
    EXPECT_TRUE(Gelijk(KA()->Arbeidskorting(), B(500)));
    Loon(A(), B(9295), B(2000));
    EXPECT_TRUE(Gelijk(KA()->Arbeidskorting(), B(1611)));
    Loon(A(), B(9295), B(100));
    EXPECT_TRUE(Gelijk(KA()->Arbeidskorting(), B(161)));

    // Without old-age-pension premium both the credit and the maximum are scaled:
    // 1480 -> 593 + 88, 1611 -> 645 + 95.
    Premies(0, false, true, true);
    Loon(A(), B(20000));
    EXPECT_TRUE(Gelijk(KA()->Arbeidskorting(), B(681)));
    Loon(A(), B(60000));
    EXPECT_TRUE(Gelijk(KA()->Arbeidskorting(), B(705)));  // the maximum 1533 -> 614 + 91
}

TEST_F(CreditsTest, WorkBonusByBirthYear) {
    Alleen();
    Loon(A(), B(30000));  // base 20705
    struct Geval {
        int jaar;
        long bonus;  // 0: none
    };
    const Geval gevallen[] = {
        {1951, 0},    {1950, 311},  // 1.5 %: 310.575
        {1949, 1243},               // 6 %: 1242.3
        {1948, 1760},               // 8.5 %: 1759.925
        {1947, 415},  {1946, 415},  // 2 %: 414.1
        {1945, 208},                // 1 %: 207.05
    };
    for (const Geval& g : gevallen) {
        Geboren(A(), 1, 7, g.jaar);
        EXPECT_TRUE(Gelijk(KA()->Doorwerkbonus(), g.bonus ? B(g.bonus) : E())) << g.jaar;
    }
    GeenGeboortedatum(A());
    EXPECT_TRUE(Gelijk(KA()->Doorwerkbonus(), B(208)));
    // The base is capped at 47871: 6 % is 2872.26.
    Geboren(A(), 1, 7, 1949);
    Loon(A(), B(60000));
    EXPECT_TRUE(Gelijk(KA()->HulpDoorwerkbonusGrondslag(), B(47871)));
    EXPECT_TRUE(Gelijk(KA()->Doorwerkbonus(), B(2873)));
    // Below the threshold the base is 0 and there is no bonus.
    Loon(A(), B(9295));
    EXPECT_TRUE(Gelijk(KA()->HulpDoorwerkbonusGrondslag(), B(0)));
    EXPECT_TRUE(KA()->Doorwerkbonus().IsNil());
    // The bonus is scaled without the old-age-pension share.
    Loon(A(), B(30000));
    Premies(0, false, true, true);
    EXPECT_TRUE(Gelijk(KA()->Doorwerkbonus(), B(1243)));
}

TEST_F(CreditsTest, CombinationCredit) {
    Alleen();
    struct Geval {
        long loon;
        long korting;
    };
    const Geval gevallen[] = {
        {4815, 1025},   // 1024.04 rounded up
        {20000, 1632},  // 1631.44 rounded up
        {32539, 2133},  // the maximum exactly
        {40000, 2133},
    };
    for (const Geval& g : gevallen) {
        Loon(A(), B(g.loon));
        Vraag(KA()->kindGeborenNaVraag(0), 'J');
        Vraag(KA()->minstens6maandenVraag(0), 'J');
        EXPECT_TRUE(Gelijk(KA()->InkomensafhankelijkeCombinatieKorting(), B(g.korting))) << g.loon;
    }
    // Without old-age-pension premium: 854 + 126.
    Premies(0, false, true, true);
    EXPECT_TRUE(Gelijk(KA()->InkomensafhankelijkeCombinatieKorting(), B(980)));
    Premies(0, true, true, true);
    // Six months answered no, or a base at the threshold (the question is not asked): none.
    Vraag(KA()->minstens6maandenVraag(0), 'N');
    EXPECT_TRUE(KA()->InkomensafhankelijkeCombinatieKorting().IsNil());
    Vraag(KA()->minstens6maandenVraag(0), 'J');
    Loon(A(), B(4814));
    EXPECT_FALSE(KA()->kindGeborenNaVraag(0)->Valid());
    EXPECT_TRUE(KA()->InkomensafhankelijkeCombinatieKorting().IsNil());
}

TEST_F(CreditsTest, LowerLabourIncomeOfThePartners) {
    Gezamenlijk();  // declarant born 15-03-1960, partner 20-05-1962
    Loon(A(), B(10000));
    Loon(P(), B(10000));
    // Equal bases: the older person counts as the lower earner.
    EXPECT_TRUE(KA()->HulpIACKAangeverLagerInkomen());
    EXPECT_FALSE(KA()->HulpIACKPartnerLagerInkomen());
    EXPECT_EQ(KA()->TXTHogerLager().Get(), "hoger");
    Geboren(P(), 15, 3, 1960);  // the same birth date: only the declarant's test
    EXPECT_TRUE(KA()->HulpIACKAangeverLagerInkomen());
    EXPECT_FALSE(KA()->HulpIACKPartnerLagerInkomen());
    Geboren(P(), 14, 3, 1960);  // the partner is older
    EXPECT_FALSE(KA()->HulpIACKAangeverLagerInkomen());
    EXPECT_TRUE(KA()->HulpIACKPartnerLagerInkomen());
    EXPECT_EQ(KA()->TXTHogerLager().Get(), "lager");
    GeenGeboortedatum(P());  // unknown: neither through the equal bases
    EXPECT_FALSE(KA()->HulpIACKAangeverLagerInkomen());
    EXPECT_FALSE(KA()->HulpIACKPartnerLagerInkomen());

    // Different bases; the threshold is strict.
    Geboren(P(), 20, 5, 1962);
    Loon(P(), B(20000));
    EXPECT_TRUE(KA()->HulpIACKAangeverLagerInkomen());
    Loon(A(), B(4814));
    EXPECT_FALSE(KA()->HulpIACKAangeverLagerInkomen());
    // In the joint return the lower earner gets the child question.
    Loon(A(), B(10000));
    EXPECT_TRUE(KA()->kindGeborenNaVraag(0)->Valid());
    EXPECT_FALSE(KP()->kindGeborenNaVraag(0)->Valid());
}

TEST_F(CreditsTest, LowerIncomeFromTheAnswer) {
    // Married all year without a joint return and without the partner-income questions: the
    // declarant is asked whose income is higher.
    NietGezamenlijk();
    Loon(A(), B(10000));
    CHogerLagerVraag* vraag = KA()->hogerLagerVraag(0);
    ASSERT_TRUE(vraag->Valid());
    // The older declarant is asked about a higher income and qualifies by answering no, the
    // younger about a lower income and qualifies by answering yes. (Without both birth dates
    // the question is not asked.)
    struct Geval {
        int jaarPartner;
        char antwoord;
        bool lager;
    };
    const Geval gevallen[] = {
        {1962, 'N', true}, {1962, 'J', false}, {1960, 'N', true},
        {1958, 'J', true}, {1958, 'N', false},
    };
    for (const Geval& g : gevallen) {
        Geboren(P(), 15, 3, g.jaarPartner);
        Zet(vraag, "cAntwoord", EVariant(g.antwoord));
        ASSERT_TRUE(vraag->Valid()) << g.jaarPartner;
        EXPECT_EQ(KA()->HulpIACKuitvraagAangeverLagerInkomen(), g.lager)
            << g.jaarPartner << g.antwoord;
        EXPECT_EQ(KA()->TXTHogerLager().Get(), g.jaarPartner >= 1960 ? "hoger" : "lager");
    }
}

TEST_F(CreditsTest, SingleParentCredit) {
    Alleen();
    CAlleenstaand* alleen = KA()->alleenstaand(0);
    struct Geval {
        long loon;
        long korting;
    };
    // A child born in 1996: 947 plus 4.3 % of the base, at most 1319.
    const Geval gevallen[] = {{10000, 1377}, {10001, 1378}, {40000, 2266}};
    for (const Geval& g : gevallen) {
        Loon(A(), B(g.loon));
        Vraag(KA()->kindGeborenNaVraag(0), 'N');
        Vraag(alleen->zelfdeAdresKinderenGeborenNa(0), 'J');
        Zet(alleen->kind(0), "dGeboortedatum", EVariant(31, 12, 1996));
        EXPECT_TRUE(Gelijk(KA()->AlleenstaandeOuderKorting(), B(g.korting))) << g.loon;
    }
    EXPECT_TRUE(Gelijk(KA()->HulpVerhogingAlleenstaandeOuderKorting(), B(1319)));
    Loon(A(), B(10001));
    EXPECT_TRUE(Gelijk(KA()->HulpVerhogingAlleenstaandeOuderKorting(), B(431)));
    // Scaled with the old-age-pension share: 1378 -> 552 + 82.
    Premies(0, false, true, true);
    EXPECT_TRUE(Gelijk(KA()->AlleenstaandeOuderKorting(), B(634)));
    Premies(0, true, true, true);

    // A child born in 1995 is not young: only a joint household gives the credit, without the
    // increase.
    Zet(alleen->kind(0), "dGeboortedatum", EVariant(1, 1, 1995));
    EXPECT_TRUE(KA()->AlleenstaandeOuderKorting().IsNil());
    Vraag(alleen->onderhoudsVraag(0), 'J');
    Vraag(alleen->gezamenlijkHuishoudenKindVraag(0), 'J');
    EXPECT_TRUE(Gelijk(KA()->AlleenstaandeOuderKorting(), B(947)));
    // No birth date: no young child, no credit through the same-address answer.
    Vraag(alleen->gezamenlijkHuishoudenKindVraag(0), 'N');
    Zet(alleen->kind(0), "dGeboortedatum", EVariant(AD_DATUM));
    EXPECT_TRUE(KA()->AlleenstaandeOuderKorting().IsNil());
}

TEST_F(CreditsTest, LifeCourseLeaveCredit) {
    Alleen();
    Loon(A(), B(30000));
    CLevensloopVerlofKorting* verlof =
        A()->box1(0)->loon(0)->binnenland(0)->levensloopVerlofKorting(0);
    ASSERT_TRUE(verlof->Valid());
    struct Geval {
        EVariant bedrag, korting;
    };
    const Geval gevallen[] = {{B(500), B(500)}, {B(0), E()}, {B(-5), E()}, {E(), E()}};
    for (const Geval& g : gevallen) {
        Zet(verlof, "wBedrag", g.bedrag);
        EXPECT_TRUE(Gelijk(KA()->LevensloopVerlofKorting(), g.korting));
    }
    // Scaled, not rounded further: 500 -> 201 + 30.
    Zet(verlof, "wBedrag", B(500));
    Premies(0, false, true, true);
    EXPECT_TRUE(Gelijk(KA()->LevensloopVerlofKorting(), B(231)));
}

TEST_F(CreditsTest, ParentalLeaveCredit) {
    Alleen();
    Loon(A(), B(30000));
    Vraag(KA()->kindGeborenNaVraag(0), 'J');
    Vraag(KA()->minstens6maandenVraag(0), 'N');
    Vraag(KA()->alleenstaand(0)->zelfdeAdresKinderenGeborenNa(0), 'N');
    ASSERT_TRUE(KA()->opnameVraag(0)->Valid());
    Vraag(KA()->opnameVraag(0), 'J');
    COuderschapsverlof* verlof = KA()->ouderschapsverlof(0);
    ASSERT_TRUE(verlof->Valid());
    struct Geval {
        EVariant uren, terugval, korting;
    };
    const Geval gevallen[] = {
        {EVariant(100), B(300), B(300)},  // 418 exceeds the lost wage
        {EVariant(50), B(300), B(209)},   // 209 hours amount
        {EVariant(WS_GETAL), B(300), B(300)},
        {EVariant(50), E(), E()},
    };
    for (const Geval& g : gevallen) {
        Zet(verlof->uren(0), "iAantal", g.uren);
        Zet(verlof->terugvalLoon(0), "wBedrag", g.terugval);
        EXPECT_TRUE(Gelijk(KA()->OuderschapsverlofKorting(), g.korting));
    }
    Vraag(KA()->opnameVraag(0), 'N');
    EXPECT_TRUE(KA()->OuderschapsverlofKorting().IsNil());
}
