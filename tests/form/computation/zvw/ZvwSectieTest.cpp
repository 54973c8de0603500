// The section "zvw": when it applies, the questions shown one after another, the checks of the
// military period and of the amounts, the income total that unticks it and its wording for the
// declarant and the partner.

#include "tests/form/computation/zvw/ZvwFixture.h"

namespace {

class ZvwSectie : public ZvwTest {
protected:
    // Which children apply, in creation order, as a string of 0 and 1.
    std::string Toon() const {
        CZvw* z = ZA();
        const Component* kinderen[] = {z->loonZvwVraag(0),
                                       z->loonZvw(0),
                                       z->militairZvwVraag(0),
                                       z->militairPeriodeZvw(0),
                                       z->alimentatieZvwVraag(0),
                                       z->buitenlandLoonZvwIngehoudenVraag(0),
                                       z->buitenlandLoonZvwGeenInhouding(0),
                                       z->inkomenNietSocialeStelselVraag(0),
                                       z->inkomenVermindering(0),
                                       z->inkomenCorrectie(0)};
        std::string s;
        for (const Component* k : kinderen)
            s += const_cast<Component*>(k)->Valid() ? '1' : '0';
        return s;
    }
};

TEST_F(ZvwSectie, DomesticWagesAloneDoNotOpenTheSection) {
    Alleen();
    LoonNederland(30000);
    EXPECT_FALSE(ZA()->Valid());
    EXPECT_EQ(Toon(), "0000000000");
    EXPECT_TRUE(ZA()->OntvinkLoon().IsNil());
}

TEST_F(ZvwSectie, QuestionsFollowTheFirstAnswer) {
    Alleen();
    LoonBuitenland(20000);
    ASSERT_TRUE(ZA()->Valid());
    // Unanswered first question: it alone is shown.
    EXPECT_EQ(Toon(), "1000000000");
    // Yes closes the section.
    Vraag(ZA()->loonZvwVraag(0), 'J');
    EXPECT_EQ(Toon(), "1000000000");
    // No asks for the levied wages; the next question waits for them.
    Vraag(ZA()->loonZvwVraag(0), 'N');
    EXPECT_EQ(Toon(), "1100000000");
    Bedrag(ZA()->loonZvw(0), "wBedrag", B(0));
    EXPECT_EQ(Toon(), "1100010000");
    Vraag(ZA()->buitenlandLoonZvwIngehoudenVraag(0), 'J');
    EXPECT_EQ(Toon(), "1100011000");
    Bedrag(ZA()->buitenlandLoonZvwGeenInhouding(0), "wBedrag", B(5000));
    EXPECT_EQ(Toon(), "1100011100");
    Vraag(ZA()->inkomenNietSocialeStelselVraag(0), 'J');
    EXPECT_EQ(Toon(), "1100011101");  // no reduction: insured the whole year

    // The foreign wages without withholding may not exceed the current foreign wages.
    CBuitenlandLoonZvwGeenInhouding* geen = ZA()->buitenlandLoonZvwGeenInhouding(0);
    EXPECT_FALSE(Bool(geen->ERRBedragGroterDanInkomsten()));
    Bedrag(geen, "wBedrag", B(20001));
    EXPECT_TRUE(Bool(geen->ERRBedragGroterDanInkomsten()));
    EXPECT_TRUE(Gelijk(OA()->SubTotaalBijdrageInkomen(), B(20001)));
}

TEST_F(ZvwSectie, AlimonyAloneAsksItsQuestionAtOnce) {
    Alleen();
    Alimentatie(5000);
    EXPECT_EQ(Toon(), "0000100000");
}

TEST_F(ZvwSectie, MilitaryQuestionForPersonsUnder65AtTheStartOfTheYear) {
    struct Geval {
        int dag;
        bool gevraagd;
    };
    for (const Geval g : {Geval{1, false}, Geval{2, true}}) {
        SCOPED_TRACE(g.dag);
        Alleen();
        Geboren(A(), g.dag, 1, 1947);
        Uitkering(1000);
        LoonNederland(30000);
        Vraag(ZA()->loonZvwVraag(0), 'N');
        Bedrag(ZA()->loonZvw(0), "wBedrag", B(30000));
        EXPECT_EQ(ZA()->militairZvwVraag(0)->Valid(), g.gevraagd);
    }
}

TEST_F(ZvwSectie, WholeYearOfServiceClosesTheOtherQuestions) {
    Alleen();
    Alimentatie(5000);
    LoonBuitenland(10000);
    Militair(0, "0101", "3112");
    EXPECT_TRUE(ZA()->militairPeriodeZvw(0)->HeleJaarMilitair());
    EXPECT_TRUE(Bool(ZA()->militairPeriodeZvw(0)->VISHeleJaarMilitair()));
    EXPECT_EQ(Toon(), "1111000000");
    Zet(ZA()->militairPeriodeZvw(0), "dmTot", Dm("3011"));
    EXPECT_FALSE(ZA()->militairPeriodeZvw(0)->HeleJaarMilitair());
    // Now the alimony question follows; the foreign-wages question waits for its answer.
    EXPECT_EQ(Toon(), "1111100000");
    Vraag(ZA()->alimentatieZvwVraag(0), 'N');
    EXPECT_EQ(Toon(), "1111110000");
}

TEST_F(ZvwSectie, MilitaryPeriodChecks) {
    Alleen();
    Geboren(A(), 15, 3, 1947);  // 65 on 15 March 2012
    Uitkering(1000);
    Militair(0, "0101", "1403");
    CMilitairPeriodeZvw* p = ZA()->militairPeriodeZvw(0);
    ASSERT_TRUE(p->Valid());
    EXPECT_FALSE(Bool(p->ERRTotDatumOpOfNa65eVerjaardag()));
    EXPECT_FALSE(Bool(p->ERRVanDatumVoorGeboortedatum()));
    EXPECT_FALSE(Bool(p->ERRTotDatumNaOverlijdensdatum()));
    Zet(p, "dmTot", Dm("1503"));
    EXPECT_TRUE(Bool(p->ERRTotDatumOpOfNa65eVerjaardag()));
}

TEST_F(ZvwSectie, IncomeTotalAndLeviedWagesWarning) {
    Alleen();
    LoonNederland(30000);
    LoonBuitenland(10000);
    Alimentatie(2000);
    Uitkering(500);
    EXPECT_TRUE(Gelijk(ZA()->OntvinkLoon(), B(42500)));
    Vraag(ZA()->loonZvwVraag(0), 'N');
    Bedrag(ZA()->loonZvw(0), "wBedrag", B(40000));
    EXPECT_FALSE(Bool(ZA()->WRNLoonZrgVrzkrngWetHogerDanLoonheffing()));
    Bedrag(ZA()->loonZvw(0), "wBedrag", B(40001));
    EXPECT_TRUE(Bool(ZA()->WRNLoonZrgVrzkrngWetHogerDanLoonheffing()));
}

TEST_F(ZvwSectie, WordingForDeclarantAndPartner) {
    Gezamenlijk();
    Zet(P(), "sNaam", EVariant("Anna"));
    Alimentatie(1000);
    Vink(BA()->perAlimentCheck(0));
    Vink(BP()->perAlimentCheck(0));
    Bedrag(BP()->perAliment(0), "wOntvangen", B(1000));
    ASSERT_TRUE(Z(P())->Valid());
    EXPECT_EQ(Tekst(ZA()->TXTJaaropgaven()), "uw jaaropgaven");
    EXPECT_EQ(Tekst(ZA()->TXTLoon()), "uw loon");
    EXPECT_EQ(Tekst(ZA()->TXTUwInkomstenDeInkomstenVanNaamFiPa()), "uw inkomsten");
    EXPECT_EQ(Tekst(Z(P())->TXTJaaropgaven()), "de jaaropgaven van Anna");
    EXPECT_EQ(Tekst(Z(P())->TXTLoon()), "het loon van Anna");
    EXPECT_EQ(Tekst(Z(P())->TXTUwInkomstenDeInkomstenVanNaamFiPa()), "de inkomsten van Anna");
}

}  // namespace
