// The income-related contribution in the overview: contribution income at, below and above the
// maximum of 50,064 (rate 5 %, rounded down), the wages on which it was levied, the pro-rata
// maximum for part-year obligation through military service, the no-assessment bound of 45 and
// the applicability of the figures. Every amount is worked out from the parameters in comments.

#include "tests/form/computation/zvw/ZvwFixture.h"

namespace {

class ZvwOverzicht : public ZvwTest {};

TEST_F(ZvwOverzicht, ContributionIncomeAboveTheMaximumIsCapped) {
    Alleen();
    Uitkering(60000);
    COverzichtZvw* o = OA();
    ASSERT_TRUE(o->Valid());
    EXPECT_TRUE(Gelijk(o->ZvwPlichtdagen(), B(360)));
    EXPECT_TRUE(Gelijk(o->MaximuminkomenBijdrageZvw(), B(50064)));
    EXPECT_TRUE(Gelijk(o->BijdrageInkomenLoonZvw(), B(50064)));  // 50,064 - no levied wages
    EXPECT_TRUE(Gelijk(o->SubTotaalBijdrageInkomen(), B(60000)));
    EXPECT_TRUE(Gelijk(o->BijdrageInkomenCorrectieEnVermindering(), B(60000)));
    EXPECT_TRUE(Gelijk(o->HulpZVWInkomenCorrectieEnTijdsevenredig(), B(60000)));
    EXPECT_TRUE(Gelijk(o->TotaalBijdrageInkomen(), B(50064)));
    EXPECT_TRUE(Gelijk(o->BijdrageZvw(), B(50064)));
    // 50,064 x 5 % = 2,503.20, rounded down.
    EXPECT_TRUE(Gelijk(o->BijdrageVerschuldigd(), B(2503)));
    EXPECT_TRUE(o->DefinitieveAanslag().IsNil());
    EXPECT_TRUE(Gelijk(o->TeBetalenTerugteOntvangenZvw(), B(2503)));
    EXPECT_TRUE(Gelijk(o->PosTeBetalenTerugteOntvangenZvw(), B(2503)));
    EXPECT_EQ(Tekst(o->TXTHerleid()), "");
    EXPECT_EQ(Tekst(o->TXTteBetalenTerugteOntvangenZvw()), "Te betalen");
    EXPECT_TRUE(Bool(o->VISLoonZvw()));
    EXPECT_TRUE(Bool(o->VISBijdrageZvw()));  // 50,064 differs from 60,000
    EXPECT_TRUE(Bool(o->VISExclusiefHeffingsrente()));
    EXPECT_DOUBLE_EQ(Double(o->TXTpercZvw()), 0.05);
    // The same figures through the paths the screens use, in both overviews.
    EXPECT_TRUE(Gelijk(Pad("aangever.overzicht.overzichtZvw.BijdrageVerschuldigd()"), B(2503)));
    EXPECT_TRUE(Gelijk(Pad("aangever.overzichtTSZ.overzichtZvw.BijdrageVerschuldigd()"), B(2503)));
}

TEST_F(ZvwOverzicht, ContributionAtAndBelowTheMaximumAndTheNoAssessmentBound) {
    Alleen();
    struct Geval {
        long inkomen;
        long verschuldigd;
        bool geenAanslag;  // due within 0 - 45: no definitive assessment
    };
    const Geval gevallen[] = {
        {50064, 2503, false},                    // exactly the maximum: 2,503.20
        {50063, 2503, false},                    // 2,503.15
        {30000, 1500, false}, {920, 46, false},  // just above the bound
        {900, 45, true},                         // 45: no assessment, nothing to pay
        {19, 0, true},                           // 0.95 rounded down
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.inkomen);
        Uitkering(g.inkomen);
        COverzichtZvw* o = OA();
        EXPECT_TRUE(Gelijk(o->BijdrageZvw(), B(g.inkomen)));
        EXPECT_TRUE(Gelijk(o->BijdrageVerschuldigd(), B(g.verschuldigd)));
        EXPECT_EQ(o->DefinitieveAanslag().IsNil(), !g.geenAanslag);
        EXPECT_TRUE(
            Gelijk(o->TeBetalenTerugteOntvangenZvw(), B(g.geenAanslag ? 0 : g.verschuldigd)));
        EXPECT_FALSE(Bool(o->VISBijdrageZvw()));  // the income counts as it stands
    }
}

TEST_F(ZvwOverzicht, LeviedWagesUseUpTheRoomUnderTheMaximum) {
    Alleen();
    Uitkering(60000);
    LoonNederland(30000);
    Vraag(ZA()->loonZvwVraag(0), 'N');
    Bedrag(ZA()->loonZvw(0), "wBedrag", B(20000));
    COverzichtZvw* o = OA();
    // Room 50,064 - 20,000 = 30,064; 5 % = 1,503.20.
    EXPECT_TRUE(Gelijk(o->BijdrageInkomenLoonZvw(), B(30064)));
    EXPECT_TRUE(Gelijk(o->BijdrageZvw(), B(30064)));
    EXPECT_TRUE(Gelijk(o->BijdrageVerschuldigd(), B(1503)));
    EXPECT_EQ(Tekst(o->TXTMinimaalNulEuro()), "");

    // Levied wages above the maximum (raw, past the entry check): room -9,936, contribution 0.
    Bedrag(ZA()->loonZvw(0), "wBedrag", B(60000));
    EXPECT_TRUE(Gelijk(o->BijdrageInkomenLoonZvw(), B(-9936)));
    EXPECT_TRUE(Gelijk(o->TotaalBijdrageInkomen(), B(-9936)));
    EXPECT_TRUE(Gelijk(o->BijdrageZvw(), B(0)));
    EXPECT_TRUE(Gelijk(o->BijdrageVerschuldigd(), B(0)));
    EXPECT_TRUE(Gelijk(o->DefinitieveAanslag(), B(0)));
    EXPECT_TRUE(Gelijk(o->TeBetalenTerugteOntvangenZvw(), B(0)));
    EXPECT_NE(Tekst(o->TXTMinimaalNulEuro()).find("(minimaal "), std::string::npos);
    EXPECT_TRUE(o->VISExclusiefHeffingsrente().IsNil());  // nothing to pay or get back

    // A yes to the first question: the contribution was levied on all wages.
    Vraag(ZA()->loonZvwVraag(0), 'J');
    EXPECT_FALSE(o->Valid());
    EXPECT_TRUE(o->BijdrageVerschuldigd().IsNil());
    EXPECT_EQ(Tekst(o->TXTHerleid()), "");
}

TEST_F(ZvwOverzicht, LeviedWagesAtTheMaximumAreRefusedAtEntry) {
    Alleen();
    LoonNederland(60000);
    Uitkering(1000);
    Vraag(ZA()->loonZvwVraag(0), 'N');
    CLoonZvw* loon = ZA()->loonZvw(0);
    ASSERT_TRUE(loon->Valid());
    const int lid = loon->MethodID("wBedrag");
    EXPECT_TRUE(loon->QueryValidate(lid, "50063", nullptr));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(loon->QueryValidate(lid, "50064", nullptr));
    ASSERT_EQ(host.messages.size(), 1u);
}

TEST_F(ZvwOverzicht, MilitaryServiceShortensTheYearOfObligation) {
    Alleen();
    Uitkering(60000);
    // Service 1 January - 30 June: 360 - 180 = 180 days; maximum 50,064 x 180/360 = 25,032.
    Militair(0, "0101", "3006");
    COverzichtZvw* o = OA();
    EXPECT_TRUE(Gelijk(o->ZvwPlichtdagen(), B(180)));
    EXPECT_TRUE(Gelijk(o->MaximuminkomenBijdrageZvw(), B(25032)));
    EXPECT_EQ(Tekst(o->TXTHerleid()), "(herleid)");
    // Pro rata 60,000 x 180/360 = 30,000; the reduced maximum 25,032 is lower: 1,251.60.
    EXPECT_TRUE(Gelijk(o->HulpZVWInkomenCorrectieEnTijdsevenredig(), B(30000)));
    EXPECT_TRUE(Gelijk(o->BijdrageZvw(), B(25032)));
    EXPECT_TRUE(Gelijk(o->BijdrageVerschuldigd(), B(1251)));
    EXPECT_EQ(Tekst(o->TXTMinimaalHerleid()), "(herleid)");

    // 260 days (service 1 January - 10 April): 50,064 x 260/360 = 36,157.33 rounded down.
    Zet(ZA()->militairPeriodeZvw(0), "dmTot", Dm("1004"));
    EXPECT_TRUE(Gelijk(o->ZvwPlichtdagen(), B(260)));
    EXPECT_TRUE(Gelijk(o->MaximuminkomenBijdrageZvw(), B(36157)));

    // Service from 1 October to 31 December counts to the end of the year: 270 days,
    // maximum 50,064 x 270/360 = 37,548.
    Zet(ZA()->militairPeriodeZvw(0), "dmVan", Dm("0110"));
    Zet(ZA()->militairPeriodeZvw(0), "dmTot", Dm("3112"));
    EXPECT_TRUE(Gelijk(o->ZvwPlichtdagen(), B(270)));
    EXPECT_TRUE(Gelijk(o->MaximuminkomenBijdrageZvw(), B(37548)));

    // Service the whole year: no contribution, and without provisional assessments no figures.
    Zet(ZA()->militairPeriodeZvw(0), "dmVan", Dm("0101"));
    EXPECT_TRUE(ZA()->militairPeriodeZvw(0)->HeleJaarMilitair());
    EXPECT_FALSE(o->Valid());
    EXPECT_TRUE(o->ZvwPlichtdagen().IsNil());
    EXPECT_TRUE(o->TeBetalenTerugteOntvangenZvw().IsNil());
}

TEST_F(ZvwOverzicht, OnlyDomesticWagesGiveNoContributionFigures) {
    Alleen();
    LoonNederland(40000);
    EXPECT_FALSE(ZA()->Valid());
    EXPECT_FALSE(OA()->Valid());
    EXPECT_TRUE(OA()->MaximuminkomenBijdrageZvw().IsNil());
    EXPECT_TRUE(OA()->AwbzZvwPlichtDagen().IsNil());
}

TEST_F(ZvwOverzicht, AlimonyCountsOnlyWhenTheQuestionIsAnsweredNo) {
    Alleen();
    Alimentatie(8000);
    Uitkering(1000);
    COverzichtZvw* o = OA();
    ASSERT_TRUE(ZA()->alimentatieZvwVraag(0)->Valid());
    EXPECT_TRUE(o->PerAlimentZvw().IsNil());
    EXPECT_TRUE(Gelijk(o->SubTotaalBijdrageInkomen(), B(1000)));
    Vraag(ZA()->alimentatieZvwVraag(0), 'J');
    EXPECT_TRUE(Gelijk(o->PerAlimentZvw(), B(0)));
    EXPECT_TRUE(Gelijk(o->SubTotaalBijdrageInkomen(), B(1000)));
    Vraag(ZA()->alimentatieZvwVraag(0), 'N');
    EXPECT_TRUE(Gelijk(o->PerAlimentZvw(), B(8000)));
    EXPECT_TRUE(Gelijk(o->SubTotaalBijdrageInkomen(), B(9000)));
    EXPECT_TRUE(Gelijk(o->BijdrageVerschuldigd(), B(450)));  // 9,000 x 5 %
}

TEST_F(ZvwOverzicht, CorrectionLowersTheContributionIncome) {
    Alleen();
    Uitkering(10000);
    Vraag(ZA()->inkomenNietSocialeStelselVraag(0), 'J');
    Bedrag(ZA()->inkomenCorrectie(0), "wBedrag", B(2500));
    // Insured the whole year: the AWBZ days (360) are not fewer than the days of liability.
    EXPECT_FALSE(ZA()->inkomenVermindering(0)->Valid());
    COverzichtZvw* o = OA();
    EXPECT_TRUE(Gelijk(o->AwbzZvwPlichtDagen(), B(360)));
    // 10,000 - 2,500 = 7,500, also pro rata (360/360); 5 % = 375.
    EXPECT_TRUE(Gelijk(o->BijdrageInkomenCorrectie(), B(7500)));
    EXPECT_TRUE(Gelijk(o->HulpZVWInkomenCorrectieEnTijdsevenredig(), B(7500)));
    EXPECT_TRUE(Gelijk(o->BijdrageZvw(), B(7500)));
    EXPECT_TRUE(Gelijk(o->BijdrageVerschuldigd(), B(375)));
    EXPECT_TRUE(o->InkomenVermindering().IsNil());
    EXPECT_TRUE(Bool(o->VISInkomenEnOfVermindering()));
}

TEST_F(ZvwOverzicht, ThePartnersSectionAppliesInAJointReturnOnly) {
    Huishouden(true);
    EXPECT_FALSE(P()->zvw(0)->Valid());
    Gezamenlijk();
    Vink(BA()->perUitkeringVraag(0));
    Vink(BP()->perUitkeringCheck(0));
    Bedrag(BP()->perUitkering(0), "wOverige", B(5000));
    ASSERT_TRUE(P()->zvw(0)->Valid());
    EXPECT_FALSE(ZA()->Valid());  // the declarant has no such income
    COverzichtZvw* o = P()->overzicht(0)->overzichtZvw(0);
    EXPECT_TRUE(Gelijk(o->BijdrageVerschuldigd(), B(250)));  // 5,000 x 5 %
    EXPECT_TRUE(Gelijk(Pad("partner.overzicht.overzichtZvw.BijdrageVerschuldigd()"), B(250)));
}

TEST_F(ZvwOverzicht, PartnerWhoDiedKeepsTheWholeMaximum) {
    // Died on 1 October: liable and insured 1 January - 1 October, 270 days.
    PartnerOverleden(1, 10);
    Vink(BA()->perUitkeringVraag(0));
    Vink(BP()->perUitkeringCheck(0));
    Bedrag(BP()->perUitkering(0), "wOverige", B(60000));
    COverzichtZvw* o = P()->overzicht(0)->overzichtZvw(0);
    ASSERT_TRUE(o->Valid());
    EXPECT_TRUE(Gelijk(o->ZvwPlichtdagen(), B(270)));
    EXPECT_EQ(Tekst(o->TXTHerleid()), "(herleid)");
    // The maximum is not reduced to 50,064 x 270/360 = 37,548: the contribution income is capped
    // at 50,064 (60,000 pro rata 270/270 stays 60,000), 5 % = 2,503.
    EXPECT_TRUE(Gelijk(o->MaximuminkomenBijdrageZvw(), B(50064)));
    EXPECT_TRUE(Gelijk(o->HulpZVWInkomenCorrectieEnTijdsevenredig(), B(60000)));
    EXPECT_TRUE(Gelijk(o->BijdrageVerschuldigd(), B(2503)));
}

}  // namespace
