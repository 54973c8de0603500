// The credit questions: when each applies, their checks at the date boundaries and the order in
// which the display sequence lets them be shown.

#include "tests/form/computation/credits/CreditsFixture.h"

namespace pad = korting::pad;

TEST_F(CreditsTest, ChildQuestionNeedsLabourIncomeAboveTheThreshold) {
    Alleen();
    Loon(A(), B(4814));
    EXPECT_FALSE(KA()->kindGeborenNaVraag(0)->Valid());
    Loon(A(), B(4815));
    EXPECT_TRUE(KA()->kindGeborenNaVraag(0)->Valid());
    EXPECT_FALSE(KA()->minstens6maandenVraag(0)->Valid());
    Vraag(KA()->kindGeborenNaVraag(0), 'J');
    EXPECT_TRUE(KA()->minstens6maandenVraag(0)->Valid());
    // The partner's section has no questions without a joint return.
    EXPECT_FALSE(KP()->kindGeborenNaVraag(0)->Valid());
}

TEST_F(CreditsTest, SingleParentChildChecks) {
    Alleen();
    Loon(A(), B(10000));
    CAlleenstaand* alleen = KA()->alleenstaand(0);
    CKind* kind = alleen->kind(0);
    Vraag(KA()->kindGeborenNaVraag(0), 'N');
    EXPECT_FALSE(kind->Valid());
    EXPECT_FALSE(Bool(kind->ERRteJong()));
    Vraag(alleen->zelfdeAdresKinderenGeborenNa(0), 'J');
    ASSERT_TRUE(kind->Valid());
    struct Geval {
        int d, m, y;
        bool teJong, na13, voor19;
    };
    const Geval gevallen[] = {
        {30, 6, 2012, false, true, false}, {1, 7, 2012, true, true, false},
        {1, 1, 2000, false, true, false},  {31, 12, 1999, false, false, false},
        {1, 1, 1994, false, false, false}, {31, 12, 1993, false, false, true},
    };
    for (const Geval& g : gevallen) {
        Zet(kind, "dGeboortedatum", EVariant(g.d, g.m, g.y));
        EXPECT_EQ(Bool(kind->ERRteJong()), g.teJong) << g.d << "-" << g.m << "-" << g.y;
        EXPECT_EQ(Bool(kind->ERRwelNietNa31DecJaarMin13()), g.na13) << g.y;
        EXPECT_EQ(Bool(kind->ERRwelNietNa31DecJaarMin19()), g.voor19) << g.y;
    }
    // The check on the child question holds only when it was answered no.
    Vraag(KA()->kindGeborenNaVraag(0), 'J');
    Vraag(KA()->minstens6maandenVraag(0), 'N');
    Zet(kind, "dGeboortedatum", EVariant(1, 1, 2000));
    EXPECT_FALSE(Bool(kind->ERRwelNietNa31DecJaarMin13()));

    // Support questions only for a child born in the tax year minus 17 or earlier.
    Zet(kind, "dGeboortedatum", EVariant(1, 1, 1996));
    EXPECT_FALSE(alleen->onderhoudsVraag(0)->Valid());
    Zet(kind, "dGeboortedatum", EVariant(31, 12, 1995));
    EXPECT_TRUE(alleen->onderhoudsVraag(0)->Valid());
    EXPECT_FALSE(alleen->gezamenlijkHuishoudenKindVraag(0)->Valid());
    Vraag(alleen->onderhoudsVraag(0), 'J');
    EXPECT_TRUE(alleen->gezamenlijkHuishoudenKindVraag(0)->Valid());
}

TEST_F(CreditsTest, SingleParentQuestionsNeedFewerThanSixMonthsTogether) {
    Gezamenlijk();  // married all year
    EXPECT_FALSE(KA()->alleenstaand(0)->Valid());
    EXPECT_FALSE(KA()->alleenstaand(0)->zelfdeAdresKinderenGeborenNa(0)->Valid());
    Alleen();
    EXPECT_TRUE(KA()->alleenstaand(0)->Valid());
}

TEST_F(CreditsTest, ParentalLeaveQuestionByBirthDateAndHours) {
    Alleen();
    Loon(A(), B(30000));
    Vraag(KA()->kindGeborenNaVraag(0), 'J');
    Vraag(KA()->minstens6maandenVraag(0), 'N');
    Vraag(KA()->alleenstaand(0)->zelfdeAdresKinderenGeborenNa(0), 'N');
    Geboren(A(), 31, 12, 1946);
    EXPECT_FALSE(KA()->opnameVraag(0)->Valid());
    Geboren(A(), 1, 1, 1947);
    EXPECT_TRUE(KA()->opnameVraag(0)->Valid());
    // Without current wages it is not asked.
    Loon(A(), E());
    EXPECT_FALSE(KA()->opnameVraag(0)->Valid());
    Loon(A(), B(30000));

    Vraag(KA()->opnameVraag(0), 'J');
    COuderschapsverlofUren* uren = KA()->ouderschapsverlof(0)->uren(0);
    EXPECT_EQ(Int(uren->TXTMaxaantalUrenOuderschapsverlof()), 2080);
    Zet(uren, "iAantal", EVariant(2080));
    EXPECT_FALSE(Bool(uren->WRNUrenGroterDanMax()));
    Zet(uren, "iAantal", EVariant(2081));
    EXPECT_TRUE(Bool(uren->WRNUrenGroterDanMax()));
    EXPECT_FALSE(KA()->ouderschapsverlof(0)->Beantwoord());
    Zet(KA()->ouderschapsverlof(0)->terugvalLoon(0), "wBedrag", B(300));
    EXPECT_TRUE(KA()->ouderschapsverlof(0)->Beantwoord());
    Vraag(KA()->opnameVraag(0), 'N');
    EXPECT_FALSE(uren->Valid());
    EXPECT_FALSE(Bool(uren->WRNUrenGroterDanMax()));
    EXPECT_TRUE(uren->TXTMaxaantalUrenOuderschapsverlof().IsNil());
}

TEST_F(CreditsTest, PhaseOutQuestionsByBirthYearAndTheirChildChecks) {
    Uitbetaling();
    CAftoppingAHK* aftopping = KA()->aftoppingAHK(0);
    Geboren(A(), 31, 12, 1971);
    EXPECT_FALSE(aftopping->Valid());
    EXPECT_FALSE(aftopping->geborenNaVraag(0)->Valid());
    Geboren(A(), 1, 1, 1972);
    EXPECT_TRUE(aftopping->geborenNaVraag(0)->Valid());
    EXPECT_FALSE(aftopping->meerDan6MaandenVraag(0)->Valid());
    Vraag(aftopping->geborenNaVraag(0), 'J');
    Vraag(aftopping->meerDan6MaandenVraag(0), 'J');
    CAftoppingAHKkind* kind = aftopping->kind(0);
    ASSERT_TRUE(kind->Valid());
    struct Geval {
        int d, m, y;
        bool teJong, voor7;
    };
    const Geval gevallen[] = {{30, 6, 2012, false, false},
                              {1, 7, 2012, true, false},
                              {1, 1, 2006, false, false},
                              {31, 12, 2005, false, true}};
    for (const Geval& g : gevallen) {
        Zet(kind, "dGeboortedatum", EVariant(g.d, g.m, g.y));
        EXPECT_EQ(Bool(kind->ERRteJong()), g.teJong) << g.d << "-" << g.m << "-" << g.y;
        EXPECT_EQ(Bool(kind->ERRnietNa31DecJaarMin7()), g.voor7) << g.y;
    }
    // The youngest child for the credits: the later of the two children's dates.
    Zet(kind, "dGeboortedatum", EVariant(1, 1, 2008));
    EXPECT_TRUE(KA()->HulpGeboortedatumJongsteKind() == EVariant(1, 1, 2008));
    EXPECT_TRUE(KA()->BERGeboortedatumJongsteKind() == EVariant(1, 1, 2008));
    // Only while the payout's income test applies: the partner's income at the lower limit
    // closes it.
    VerzamelInkomen(1, 6485);
    EXPECT_FALSE(KA()->uitbetalingAHK(0)->inkomensToetsAHK(0)->Valid());
    EXPECT_FALSE(aftopping->Valid());
    EXPECT_TRUE(KA()->HulpGeboortedatumJongsteKind().IsNil());
    VerzamelInkomen(1, 6486);
    EXPECT_TRUE(aftopping->Valid());
}

TEST_F(CreditsTest, SingleElderlyQuestionForAPensionOfASinglePerson) {
    Gezamenlijk();  // married all year
    Geboren(A(), 30, 6, 1946);
    CBox1* box1 = A()->box1(0);
    Vink(box1->pensioenVraag(0));
    Vink(box1->pensioenCheck(0));
    CRegel* rij = box1->loon(0)->binnenland(0)->loonVroeger(0)->regels(0);
    CAlleenstaandeOuderenKortingVraag* vraag = KA()->alleenstaandeOuderenKortingVraag(0);
    struct Geval {
        EVariant loon;
        bool gesteld;
    };
    const Geval gevallen[] = {
        {B(13690), true}, {B(13700), true}, {B(13689), false}, {B(13701), false}, {E(), false}};
    for (const Geval& g : gevallen) {
        Zet(rij, "wLoon", g.loon);
        EXPECT_EQ(vraag->Valid(), g.gesteld) << (g.loon.IsNil() ? "leeg" : g.loon.Get());
    }
    // Born on 1 July 1946 the pension test does not count.
    Zet(rij, "wLoon", B(13695));
    Geboren(A(), 1, 7, 1946);
    EXPECT_FALSE(vraag->Valid());
}

TEST_F(CreditsTest, TheQuestionsAreShownInTheirOrder) {
    Alleen();
    Geboren(A(), 1, 1, 1980);
    CKorting* k = KA();
    CAlleenstaand* alleen = k->alleenstaand(0);
    CAftoppingAHK* aftopping = k->aftoppingAHK(0);
    // 80: the child questions of the combination credit come first.
    Loon(A(), B(10000));
    EXPECT_TRUE(k->kindGeborenNaVraag(0)->Valid());
    EXPECT_FALSE(alleen->zelfdeAdresKinderenGeborenNa(0)->Valid());
    Vraag(k->kindGeborenNaVraag(0), 'J');
    EXPECT_TRUE(k->minstens6maandenVraag(0)->Valid());
    EXPECT_FALSE(alleen->zelfdeAdresKinderenGeborenNa(0)->Valid());
    Vraag(k->minstens6maandenVraag(0), 'N');
    EXPECT_TRUE(alleen->zelfdeAdresKinderenGeborenNa(0)->Valid());

    // A wage of 0: no child questions, but the parental-leave question.
    Loon(A(), B(0));
    EXPECT_FALSE(k->kindGeborenNaVraag(0)->Valid());
    // 90: the single-parent questions.
    EXPECT_TRUE(alleen->zelfdeAdresKinderenGeborenNa(0)->Valid());
    Vraag(alleen->zelfdeAdresKinderenGeborenNa(0), 'N');
    // 100: parental leave; 140: the young-disabled question waits for it.
    EXPECT_TRUE(k->opnameVraag(0)->Valid());
    EXPECT_FALSE(k->wajongVraag(0)->Valid());
    Vraag(k->opnameVraag(0), 'N');
    EXPECT_TRUE(k->wajongVraag(0)->Valid());
    // A single person has no payout questions.
    EXPECT_FALSE(aftopping->geborenNaVraag(0)->Valid());
}

TEST_F(CreditsTest, ThePayoutQuestionsAreShownInTheirOrder) {
    // No joint return and no questions on the partner's income: the declarant is asked whether
    // his income is higher, then the partner's collective income, then (born 1991) whether his
    // parents supported him, then the phase-out questions.
    NietGezamenlijk();
    Waarde(0, pad::kAanslag, "AanslagInkTotaal", B(500));
    Geboren(A(), 1, 1, 1991);
    ZQCKorting* k = KA();
    ZQCUitbetalingAHK* uitbetaling = k->UitbetalingAHK();
    CAftoppingAHK* aftopping = k->aftoppingAHK(0);
    COudersOnderhoudenVraag* ouders = uitbetaling->inkomensToetsAHK(0)->oudersOnderhoudenVraag(0);
    ASSERT_TRUE(uitbetaling->inkomenHogerDanVraag(0)->Valid());
    EXPECT_FALSE(uitbetaling->verzamelinkomenFiPa(0)->Valid());
    EXPECT_TRUE(Bool(k->VISHulpVragenOverHeffingskortingen()));
    Vraag(uitbetaling->inkomenHogerDanVraag(0), 'J');
    ZQCVerzamelinkomenFiPa* fipa = uitbetaling->verzamelinkomenFiPa(0);
    ASSERT_TRUE(fipa->Valid());
    // Left empty: a warning, which one depends on the provisional refund.
    EXPECT_TRUE(Bool(fipa->WRNBedragVAVTNietGevuld()));
    EXPECT_FALSE(Bool(fipa->WRNBedragVAVTGevuld()));
    EXPECT_FALSE(Bool(fipa->ERRLeegNodigVoorVERDEEL()));
    Waarde(0, pad::kVoorlopigeTeruggaaf, "wBedragVT", B(100));
    EXPECT_TRUE(Bool(fipa->WRNBedragVAVTGevuld()));
    EXPECT_FALSE(Bool(fipa->WRNBedragVAVTNietGevuld()));
    // The income test is strict at the lower limit.
    Zet(fipa, "wBedrag", B(6485));
    EXPECT_FALSE(Bool(fipa->WRNBedragVAVTGevuld()));
    EXPECT_TRUE(Gelijk(k->HulpInkomenTotaalPartner(), B(6485)));
    EXPECT_FALSE(ouders->Valid());
    Zet(fipa, "wBedrag", B(6486));
    ASSERT_TRUE(ouders->Valid());
    EXPECT_FALSE(aftopping->geborenNaVraag(0)->Valid());
    Vraag(ouders, 'N');
    EXPECT_TRUE(aftopping->geborenNaVraag(0)->Valid());
    // Parents who supported the person close the phase-out.
    Vraag(ouders, 'J');
    EXPECT_FALSE(aftopping->Valid());
    // Born in 1990: no question on the parents.
    Geboren(A(), 31, 12, 1990);
    EXPECT_FALSE(ouders->Valid());
    // The partner's return never has the two income-tax questions.
    EXPECT_FALSE(KP()->UitbetalingAHK()->inkomenHogerDanVraag(0)->Valid());
    EXPECT_FALSE(KP()->UitbetalingAHK()->verzamelinkomenFiPa(0)->Valid());
}

TEST_F(CreditsTest, NoPayoutQuestionWhenTheTaxEqualsTheCombinedCredit) {
    NietGezamenlijk();
    Waarde(0, pad::kAanslag, "AanslagInkTotaal", B(2032));
    ZQCInkomenHogerDanVraag* vraag = KA()->UitbetalingAHK()->inkomenHogerDanVraag(0);
    EXPECT_TRUE(Gelijk(KA()->HulpGecombineerdeHeffingskorting(), B(2033)));
    EXPECT_TRUE(vraag->Valid());
    Waarde(0, pad::kAanslag, "AanslagInkTotaal", B(2033));
    EXPECT_FALSE(vraag->Valid());
}
