// The income-tax layer of the credits: the income bases with the exempt income of officials,
// the partner's income from the partner's shares and the partner-income questions, the combined
// credits the overview limits the credits with, and the texts on a death in the pre-filled data.

#include "tests/form/computation/credits/CreditsFixture.h"

namespace pad = korting::pad;

TEST_F(CreditsTest, BasesAreZeroWhenNothingIsEnteredAndEmptyWhereTheSectionDoesNotApply) {
    Alleen();
    EXPECT_TRUE(Gelijk(KA()->HulpArbeidskortingGrondslagAangever(), B(0)));
    EXPECT_TRUE(Gelijk(KA()->HulpArbeidskortingGrondslagPartner(), B(0)));
    EXPECT_TRUE(Gelijk(KA()->HulpInkomenTotaalAangever(), B(0)));
    EXPECT_TRUE(Gelijk(KA()->HulpInkomenTotaalPartner(), B(0)));
    EXPECT_TRUE(KP()->HulpArbeidskortingGrondslagAangever().IsNil());
    EXPECT_TRUE(KP()->HulpInkomenTotaalPartner().IsNil());
    EXPECT_TRUE(KP()->HulpGecombineerdeHeffingskorting().IsNil());
    EXPECT_TRUE(KP()->HulpVerhogingMaxHK().IsNil());
    EXPECT_FALSE(KP()->HulpVerzamelinkomenTbvVERDEEL());
    EXPECT_TRUE(KP()->TXTCombikortingKindOfFiscalepartner().IsNil());
}

TEST_F(CreditsTest, ExemptIncomeOfOfficialsWidensTheBases) {
    Gezamenlijk();
    Loon(A(), B(10000));
    Waarde(0, pad::kVrijfuncTegenwoordig, "Bedrag", B(2000));
    Waarde(0, pad::kVrijfunc, "Totaal", B(3000));
    Waarde(1, pad::kVrijfuncTegenwoordig, "Bedrag", B(500));
    Waarde(1, pad::kVrijfunc, "Totaal", B(700));
    VerzamelInkomen(0, 20000);
    VerzamelInkomen(1, 8000);
    for (ZQCKorting* k : {KA(), KP()}) {
        EXPECT_TRUE(Gelijk(k->HulpArbeidskortingGrondslagAangever(), B(12000)));
        EXPECT_TRUE(Gelijk(k->HulpArbeidskortingGrondslagPartner(), B(500)));
        EXPECT_TRUE(Gelijk(k->HulpInkomenTotaalAangever(), B(23000)));
        EXPECT_TRUE(Gelijk(k->HulpInkomenTotaalPartner(), B(8700)));
    }
    EXPECT_TRUE(Gelijk(KA()->HulpLoonTotaal(), B(12000)));
    // The labour credit runs on the widened base: 161 + ceil(2705 x 12.32 %).
    EXPECT_TRUE(Gelijk(KA()->Arbeidskorting(), B(161 + 334)));
}

TEST_F(CreditsTest, PartnersIncomeFromThePartnerIncomeQuestions) {
    // No joint return; the declarant entered the partner's income.
    NietGezamenlijk();
    Waarde(0, pad::kHulpInkomenPartner, "", EVariant(true));
    Waarde(0, pad::kHulpInkomenPartnerAftrek, "", EVariant(true));
    Waarde(0, pad::kHulpInkomenPartnerBox1, "wLoon", B(6000));
    Waarde(0, pad::kHulpInkomenPartnerBox1, "wFooien", B(100));
    Waarde(0, pad::kHulpInkomenPartnerBox1, "wInkFunctionaris", B(400));
    EXPECT_TRUE(Gelijk(KA()->HulpArbeidskortingGrondslagPartner(), B(6500)));

    struct Geval {
        long box1, aftrek, verwacht;
    };
    // Deductions only reduce a positive income, and not below 0.
    const Geval gevallen[] = {
        {-500, 0, -500}, {-500, 100, -500}, {3000, 3500, 0}, {3000, 1000, 2000}};
    for (const Geval& g : gevallen) {
        Waarde(0, pad::kHulpInkomenPartnerBox1, "Totaal", B(g.box1));
        Waarde(1, pad::kVerdeeldeGiften, "wBedrag", B(g.aftrek));
        EXPECT_TRUE(Gelijk(KA()->HulpVerzamelinkomenPartner(), B(g.verwacht))) << g.box1;
        EXPECT_TRUE(Gelijk(KA()->HulpInkomenTotaalPartner(), B(g.verwacht))) << g.box1;
    }
    // The partner's shares: box 3 yield 4 % rounded down, box 2 and own home signed.
    Waarde(1, pad::kVerdelingGrondslagBox3, "Bedrag", B(1999));
    EXPECT_TRUE(Gelijk(KA()->VerzamelInkomenPartnerBox3(), B(79)));
    Waarde(1, pad::kVerdelingBox2, "wBedrag", B(700));
    EXPECT_TRUE(KA()->VerzamelInkomenPartnerBox2().IsNil());
    Waarde(1, pad::kVerdelingBox2, "Bedrag", B(700));
    EXPECT_TRUE(Gelijk(KA()->VerzamelInkomenPartnerBox2(), B(700)));
    Waarde(0, pad::kBox2, "TotaalNegatief", EVariant(true));
    EXPECT_TRUE(Gelijk(KA()->VerzamelInkomenPartnerBox2(), B(-700)));
    Waarde(1, pad::kVerdelingEigenWoning, "wBedrag", B(1000));
    Waarde(1, pad::kVerdelingEigenWoning, "AftrekbaarVerdeel", B(100));
    EXPECT_TRUE(Gelijk(KA()->VerzamelInkomenPartnerEigenwoning(), B(900)));
    Waarde(0, pad::kEigenWoningen, "Totaal", B(-5));
    EXPECT_TRUE(Gelijk(KA()->VerzamelInkomenPartnerEigenwoning(), B(-1100)));
    // 3000 - 1100 - 700 + 79, then the deductions of 1000.
    EXPECT_TRUE(Gelijk(KA()->HulpVerzamelinkomenPartner(), B(279)));
}

TEST_F(CreditsTest, CombinedCreditsForTheLimitOfTheCredits) {
    Alleen();
    Geboren(A(), 1, 1, 1972);  // phase-out factor 0.7333
    Loon(A(), B(20000));
    Waarde(0, pad::kAanslag, "AanslagInkTotaal", B(3000));
    EXPECT_TRUE(Gelijk(KA()->HulpGecombineerdeHeffingskorting(), B(2033 + 1480)));
    // 1490.7989 + 1480, rounded up.
    EXPECT_TRUE(Gelijk(KA()->HulpGecombineerdeHKnaAftopping(), B(2971)));
    // Without exempt income of officials the amount stays, even below the tax.
    EXPECT_TRUE(Gelijk(KA()->HulpGecombineerdeHKinclVrijgesteldInkomen(), B(2971)));
    EXPECT_TRUE(Gelijk(KA()->HulpVerhogingMaxHK(), B(3000)));
    Waarde(0, pad::kAanslag, "AanslagInkTotaal", B(2000));
    EXPECT_TRUE(Gelijk(KA()->HulpVerhogingMaxHK(), B(2971)));
    // The reliefs for foreign income are asked of the assessment itself (they are no member of
    // its table, so a path cannot reach them); they read the exemption sections, which are
    // still empty here, so nothing is subtracted. Their amounts are tested with the reliefs.
    // With exempt income: minus the tax with that income, plus the tax, never below the tax.
    Waarde(0, pad::kVrijfunc, "Totaal", B(1000));
    Waarde(0, pad::kAanslag, "HulpTotaalZQPVVrijgesteldeInkomsten", B(2500));
    EXPECT_TRUE(Gelijk(KA()->HulpGecombineerdeHKinclVrijgesteldInkomen(), B(2971 - 2500 + 2000)));
    Waarde(0, pad::kAanslag, "HulpTotaalZQPVVrijgesteldeInkomsten", B(4000));
    EXPECT_TRUE(Gelijk(KA()->HulpGecombineerdeHKinclVrijgesteldInkomen(), B(2000)));
}

TEST_F(CreditsTest, PartnersCollectiveIncomeNeededForTheDivision) {
    NietGezamenlijk();
    Waarde(0, pad::kMaatsch, "TotaalVrijgest", B(5000));
    EXPECT_TRUE(KA()->HulpVerzamelinkomenTbvVERDEEL());
    ZQCVerzamelinkomenFiPa* fipa = KA()->UitbetalingAHK()->verzamelinkomenFiPa(0);
    ASSERT_TRUE(fipa->Valid());
    EXPECT_TRUE(Bool(fipa->ERRLeegNodigVoorVERDEEL()));
    EXPECT_FALSE(Bool(fipa->WRNBedragVAVTGevuld()));
    EXPECT_FALSE(Bool(fipa->WRNBedragVAVTNietGevuld()));
    Zet(fipa, "wBedrag", B(0));
    EXPECT_FALSE(Bool(fipa->ERRLeegNodigVoorVERDEEL()));
    // A box 3 yield base of its own: not needed.
    Waarde(0, pad::kBox3, "GrondslagVoordeelSparenBeleggen", B(100));
    EXPECT_FALSE(KA()->HulpVerzamelinkomenTbvVERDEEL());
}

TEST_F(CreditsTest, DeathInThePrefilledData) {
    Gezamenlijk();
    Waarde(0, pad::kOvixCombinatie, "OverlijdensDatum", EVariant(1, 3, 2012));
    EXPECT_EQ(KA()->TXTCombikortingKindOfFiscalepartner().Get(), "het kind");
    EXPECT_TRUE(KA()->TXTAlleenstaandeouderkortingKindOfFiscalepartner().IsNil());
    // The test behind the information message needs the six-months answer no.
    EXPECT_FALSE(Bool(KA()->Ovix_OverlijdensdatumKindCombinatiekorting()));
    // In the partner's return the record counts only when it is the partner's own.
    Waarde(1, pad::kOvixCombinatie, "OverlijdensDatum", EVariant(1, 3, 2012));
    Waarde(1, pad::kOvix, "sSoFiNummer", EVariant("999999999"));
    EXPECT_TRUE(KP()->TXTCombikortingKindOfFiscalepartner().IsNil());
    Waarde(1, pad::kOvix, "sSoFiNummer", EVariant("444555666"));
    EXPECT_EQ(KP()->TXTCombikortingKindOfFiscalepartner().Get(), "het kind");
}
