// The young-disabled and elderly credits and the investment credits.

#include "tests/form/computation/credits/CreditsFixture.h"

namespace pad = korting::pad;

TEST_F(CreditsTest, YoungDisabledCredit) {
    Alleen();
    Loon(A(), B(10000));
    Vraag(KA()->kindGeborenNaVraag(0), 'J');
    Vraag(KA()->minstens6maandenVraag(0), 'N');
    Vraag(KA()->alleenstaand(0)->zelfdeAdresKinderenGeborenNa(0), 'N');
    Vraag(KA()->opnameVraag(0), 'N');
    ASSERT_TRUE(KA()->wajongVraag(0)->Valid());
    EXPECT_TRUE(KA()->JonggehandicaptenKorting().IsNil());
    Vraag(KA()->wajongVraag(0), 'J');
    EXPECT_TRUE(Gelijk(KA()->JonggehandicaptenKorting(), B(708)));
    Premies(0, false, true, true);  // 284 + 42
    EXPECT_TRUE(Gelijk(KA()->JonggehandicaptenKorting(), B(326)));
}

TEST_F(CreditsTest, ElderlyCreditUpToTheIncomeLimit) {
    Alleen();
    Geboren(A(), 1, 1, 1947);  // turns 65 in 2012
    Premies(0, false, true, true);
    VerzamelInkomen(0, 35450);
    EXPECT_TRUE(Gelijk(KA()->OuderenKorting(), B(762)));  // no old-age-pension share
    VerzamelInkomen(0, 35451);
    EXPECT_TRUE(KA()->OuderenKorting().IsNil());
    VerzamelInkomen(0, 0);
    Premies(0, false, false, false);
    EXPECT_TRUE(Gelijk(KA()->OuderenKorting(), B(98)));  // tax share 1.95 / 15.2
    // Not 65 this year: none.
    Geboren(A(), 1, 1, 1948);
    EXPECT_TRUE(KA()->OuderenKorting().IsNil());
}

TEST_F(CreditsTest, TheYoungDisabledQuestionGivesWayToTheElderlyCredit) {
    Alleen();
    Geboren(A(), 1, 1, 1947);
    Loon(A(), B(10000));
    Vraag(KA()->kindGeborenNaVraag(0), 'J');
    Vraag(KA()->minstens6maandenVraag(0), 'N');
    Vraag(KA()->alleenstaand(0)->zelfdeAdresKinderenGeborenNa(0), 'N');
    Vraag(KA()->opnameVraag(0), 'N');
    Vraag(KA()->alleenstaandeOuderenKortingVraag(0), 'N');
    VerzamelInkomen(0, 20000);
    EXPECT_TRUE(Gelijk(KA()->OuderenKorting(), B(762)));
    EXPECT_FALSE(KA()->wajongVraag(0)->Valid());
    VerzamelInkomen(0, 40000);  // over the limit: no elderly credit
    EXPECT_TRUE(KA()->wajongVraag(0)->Valid());
    // Without any box 1 income the question is never asked.
    Loon(A(), E());
    EXPECT_FALSE(KA()->wajongVraag(0)->Valid());
}

TEST_F(CreditsTest, SingleElderlyCredit) {
    Alleen();
    Geboren(A(), 1, 1, 1946);
    Vraag(KA()->alleenstaand(0)->zelfdeAdresKinderenGeborenNa(0), 'N');
    CAlleenstaandeOuderenKortingVraag* vraag = KA()->alleenstaandeOuderenKortingVraag(0);
    ASSERT_TRUE(vraag->Valid());
    Vraag(vraag, 'J');
    EXPECT_TRUE(Gelijk(KA()->AlleenstaandeOuderenKorting(), B(429)));
    Premies(0, false, false, false);  // 56 of 429
    EXPECT_TRUE(Gelijk(KA()->AlleenstaandeOuderenKorting(), B(56)));
    Vraag(vraag, 'N');
    EXPECT_TRUE(KA()->AlleenstaandeOuderenKorting().IsNil());
}

TEST_F(CreditsTest, InvestmentCreditsWithoutADivision) {
    Alleen();
    struct Geval {
        long vrijgesteld;
        EVariant korting;
    };
    // 0.7 %, rounded up; 70.007 drops its fraction below a cent.
    const Geval gevallen[] = {{10000, B(70)}, {10001, B(70)}, {10150, B(72)}, {0, E()}};
    for (const Geval& g : gevallen) {
        Waarde(0, pad::kMaatsch, "TotaalVrijgest", B(g.vrijgesteld));
        Waarde(0, pad::kDurfkap, "TotaalVrijgestDirect", B(g.vrijgesteld));
        EXPECT_TRUE(Gelijk(KA()->MaatschappelijkeBeleggingen(), g.korting)) << g.vrijgesteld;
        EXPECT_TRUE(Gelijk(KA()->BeleggingenInDurfkapitaal(), g.korting)) << g.vrijgesteld;
    }
    // Scaled without the old-age-pension share: a person who pays no old-age-pension premium
    // keeps the whole credit.
    Waarde(0, pad::kMaatsch, "TotaalVrijgest", B(10000));
    Premies(0, false, true, true);
    EXPECT_TRUE(Gelijk(KA()->MaatschappelijkeBeleggingen(), B(70)));
}

TEST_F(CreditsTest, InvestmentCreditsOfDividedBox3) {
    Gezamenlijk();
    for (int persoon : {0, 1}) {
        Waarde(persoon, pad::kMaatsch, "TotaalVrijgest", B(20000));
        Waarde(persoon, pad::kVerdelingBox3, "", EVariant(true));
        Waarde(persoon, pad::kVerdeling, "", EVariant(true));
    }
    Waarde(0, pad::kVerdelingMaatsch, "Bedrag", B(12000));
    Waarde(1, pad::kVerdelingMaatsch, "Bedrag", B(8000));
    EXPECT_TRUE(Gelijk(KA()->MaatschappelijkeBeleggingen(), B(84)));
    EXPECT_TRUE(Gelijk(KP()->MaatschappelijkeBeleggingen(), B(56)));
    EXPECT_TRUE(Gelijk(KA()->BERVrijstellingBelegMaatsch(), B(12000)));
    // The division applies but the person's part is empty: no credit.
    Waarde(1, pad::kVerdelingMaatsch, "Bedrag", E());
    EXPECT_TRUE(KP()->MaatschappelijkeBeleggingen().IsNil());
    // The credit follows the item of box 3, the message value the division itself.
    Waarde(0, pad::kVerdelingBox3, "", EVariant(false));
    EXPECT_TRUE(Gelijk(KA()->MaatschappelijkeBeleggingen(), B(140)));
    EXPECT_TRUE(Gelijk(KA()->BERVrijstellingBelegMaatsch(), B(12000)));
}

TEST_F(CreditsTest, ThePartnersElderlyCreditUsesThePartnersIncome) {
    Gezamenlijk();
    Geboren(P(), 1, 1, 1947);
    VerzamelInkomen(0, 50000);  // the declarant's income does not count
    VerzamelInkomen(1, 35450);
    EXPECT_TRUE(Gelijk(KP()->OuderenKorting(), B(762)));
    VerzamelInkomen(1, 35451);
    EXPECT_TRUE(KP()->OuderenKorting().IsNil());
    EXPECT_TRUE(KA()->OuderenKorting().IsNil());  // the declarant is not 65
}
