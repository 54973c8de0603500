// Box 1 section root: totals with empty and zero parts, tick-box errors for a single and a joint
// return, the balance values of the return message around the reporting threshold, and the
// memoised rules recomputed after a write.

#include "tests/support/Box1Fixture.h"

namespace {

TEST_F(Box1Test, TotalsKeepEmptyApartFromZero) {
    Alleen();
    EXPECT_TRUE(BA()->TotaalNV().IsNil());
    EXPECT_TRUE(BA()->TotaalWV().IsNil());  // the own-home list holds no home yet

    // Only a travel deduction: an empty first term followed by a subtraction.
    Vink(BA()->binnenlandVraag(0));
    Vink(BA()->reisaftrekVraag(0));
    CReisAftrek* reis = BA()->reisAftrek(0);
    Zet(reis->meerderePlaatsenVraag(0), "cAntwoord", EVariant('N'));
    Zet(reis->aftrekOV(0)->regels(0), "aKm", EVariant(15));
    Zet(reis->aftrekOV(0)->regels(0), "aWeekdagen", EVariant(5));
    EXPECT_TRUE(Gelijk(BA()->TotaalNV(), B(-436)));

    // A wage of 0 is a value: the income is present and the total stays 0 - 436.
    CBlokBinnenlandLoonTegenwoordig* loon = BA()->loon(0)->binnenland(0)->loonTegenwoordig(0);
    Bedrag(loon->regels(0), "wLoon", B(0));
    EXPECT_TRUE(Bool(BA()->InkomstenAanwezig()));
    Bedrag(loon->regels(0), "wLoon", B(30000));
    Vink(BA()->perAlimentVraag(0));
    Bedrag(BA()->perAliment(0), "wOntvangen", B(6000));
    Bedrag(BA()->perAliment(0), "wKosten", B(500));
    EXPECT_TRUE(Gelijk(BA()->TotaalNV(), B(30000 + 5500 - 436)));
    EXPECT_TRUE(Gelijk(BA()->MaxInkVerminderingPV(), B(35500)));

    // The partner's box 1 does not apply without a joint return.
    EXPECT_FALSE(BP()->Valid());
    EXPECT_TRUE(Bool(BA()->OntvinkLoonIndividueel()));
}

TEST_F(Box1Test, AlimonyAloneIsNoIncomeFromWork) {
    Alleen();
    Vink(BA()->perAlimentVraag(0));
    Bedrag(BA()->perAliment(0), "wOntvangen", B(100));
    EXPECT_FALSE(Bool(BA()->InkomstenAanwezig()));
    EXPECT_TRUE(Gelijk(BA()->TotaalNV(), B(100)));
}

TEST_F(Box1Test, MemoisedTotalsAreRecomputedAfterAWriteThroughPaths) {
    Alleen();
    Vink(BA()->binnenlandVraag(0));
    CRegel* rij = BA()->loon(0)->binnenland(0)->loonTegenwoordig(0)->regels(0);
    Bedrag(rij, "wLoon", B(1000));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.MaxInkVerminderingPV()"), B(1000)));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.loon.binnenland.Totaal()"), B(1000)));
    Bedrag(rij, "wLoon", B(2500));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.MaxInkVerminderingPV()"), B(2500)));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.loon.binnenland.loonTegenwoordig.Loon()"), B(2500)));
    Bedrag(BA()->loon(0)->binnenland(0)->loonTegenwoordig(0)->andereInkomsten(0), "wBedrag",
           B(500));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.MaxInkVerminderingPV()"), B(3000)));
    // Unticking the household tick box empties every total.
    Vink(BA()->binnenlandVraag(0), false);
    EXPECT_TRUE(Pad("aangever.box1.MaxInkVerminderingPV()").IsNil());
    EXPECT_TRUE(BA()->TotaalNV().IsNil());
}

// Every error of the family: a set household tick box needs a ticked person.
struct Familie {
    const char* regel;
    CBool* (*vraag)(CBox1*);
    CBool* (*vinkje)(CBox1*);
};

#define FAM(Regel, Vraag, Vinkje)                                                                 \
    Familie {                                                                                     \
#Regel, [](CBox1 *                                                                        \
                   b) -> CBool* { return b->Vraag(0); }, [](CBox1 *                               \
                                                            b) -> CBool* { return b->Vinkje(0); } \
    }

const Familie kFamilie[] = {
    FAM(ERRLoon, binnenlandVraag, loonCheck),
    FAM(ERRLoonBuitenland, buitenlandVraag, loonBuitenlandCheck),
    FAM(ERRPensioen, pensioenVraag, pensioenCheck),
    FAM(ERRAfkoopsommen, afkoopsomLijfrenteVraag, afkoopsomLijfrenteCheck),
    FAM(ERRResultaatArbeid, resultaatArbeidVraag, resultaatArbeidCheck),
    FAM(ERRPerAliment, perAlimentVraag, perAlimentCheck),
    FAM(ERRPerUitkering, perUitkeringVraag, perUitkeringCheck),
    FAM(ERRResultaatVermogen, resultaatVermogenVraag, resultaatVermogenCheck),
    FAM(ERROverig, overigVraag, overigCheck),
    FAM(ERRInkVoorziening, inkVoorzieningVraag, inkVoorzieningCheck),
    FAM(ERRTerugPGA, terugPGAVraag, terugPGACheck),
    FAM(ERRTerugInk, terugInkVraag, terugInkCheck),
};

bool Fout(CBox1* box, const char* regel) {
    return Bool(box->Method(box->MethodID(regel), EVariant::NULLVariant, false));
}

TEST_F(Box1Test, TickBoxErrorsOfASingleReturn) {
    Alleen();
    for (const Familie& f : kFamilie) {
        EXPECT_FALSE(Fout(BA(), f.regel)) << f.regel;
        Vink(f.vraag(BA()));
        EXPECT_FALSE(f.vinkje(BA())->Valid()) << f.regel;  // no person's tick box applies
        EXPECT_TRUE(Fout(BA(), f.regel)) << f.regel;
        EXPECT_FALSE(Fout(BP(), f.regel)) << f.regel;  // the partner's box 1 does not apply
        Vink(f.vraag(BA()), false);
    }
    // The travel tick box applies only with wages in the household.
    Vink(BA()->reisaftrekVraag(0));
    EXPECT_FALSE(BA()->reisaftrekVraag(0)->Valid());
    EXPECT_FALSE(Fout(BA(), "ERRReisAftrek"));
    Vink(BA()->buitenlandVraag(0));
    EXPECT_TRUE(Fout(BA(), "ERRReisAftrek"));
}

TEST_F(Box1Test, TickBoxErrorsOfAJointReturn) {
    Gezamenlijk();
    ASSERT_TRUE(BP()->Valid());
    for (const Familie& f : kFamilie) {
        Vink(f.vraag(BA()));
        ASSERT_TRUE(f.vinkje(BA())->Valid()) << f.regel;
        EXPECT_TRUE(Fout(BA(), f.regel)) << f.regel;
        EXPECT_TRUE(Fout(BP(), f.regel)) << f.regel;
        Vink(f.vinkje(BP()));
        EXPECT_FALSE(Fout(BA(), f.regel)) << f.regel;
        EXPECT_FALSE(Fout(BP(), f.regel)) << f.regel;
        // Unticking the household tick box: the person's tick stays stored but reads empty.
        Vink(f.vraag(BA()), false);
        EXPECT_FALSE(f.vinkje(BP())->Valid()) << f.regel;
        EXPECT_TRUE(f.vinkje(BP())->Geselecteerd().IsNil()) << f.regel;
        EXPECT_TRUE(Bool(f.vinkje(BP())->Geselecteerd(EVariant::NULLVariant, true))) << f.regel;
        EXPECT_FALSE(Fout(BA(), f.regel)) << f.regel;
    }
    // The partner's alimony applies only once the partner's own tick box is selected.
    Vink(BA()->perAlimentVraag(0));
    EXPECT_FALSE(BA()->perAliment(0)->Valid());
    Vink(BA()->perAlimentCheck(0));
    EXPECT_TRUE(BA()->perAliment(0)->Valid());
    EXPECT_TRUE(BP()->perAliment(0)->Valid());  // ticked above and kept
}

TEST_F(Box1Test, BalanceValuesAroundTheReportingThreshold) {
    Alleen();
    Vink(BA()->resultaatArbeidVraag(0));
    Vink(BA()->resultaatVermogenVraag(0));
    CResultaatArbeid* arbeid = BA()->resultaatArbeid(0);
    CResultaatVermogen* vermogen = BA()->resultaatVermogen(0);
    Bedrag(arbeid->opbrengsten(0)->invoer(0), "wBedrag", B(1000));
    Zet(arbeid->postenVraag(0), "cAntwoord", EVariant('J'));
    CResultaatArbeidBalans* balans = arbeid->resArbBalans(0);
    ASSERT_TRUE(balans->Valid());
    Bedrag(balans->saldoRoerZaken(0), "wBegin", B(1000));
    Bedrag(vermogen->saldoRoerZaken(0), "wBegin", B(1499));
    Bedrag(balans->saldoRoerZaken(0), "wEinde", B(1000));
    Bedrag(vermogen->saldoRoerZaken(0), "wEinde", B(1500));
    EXPECT_TRUE(Gelijk(BA()->EDIRoerZakenTotaalBegin(), B(0)));
    EXPECT_TRUE(Gelijk(BA()->EDIRoerZakenBegin(EVariant(0)), B(0)));
    EXPECT_TRUE(Gelijk(BA()->EDIRoerZakenBegin(EVariant(1)), B(0)));
    EXPECT_TRUE(Gelijk(BA()->EDIRoerZakenTotaalEind(), B(2500)));
    EXPECT_TRUE(Gelijk(BA()->EDIRoerZakenEind(EVariant(0)), B(1000)));
    EXPECT_TRUE(Gelijk(BA()->EDIRoerZakenEind(EVariant(1)), B(1500)));
    EXPECT_TRUE(BA()->EDIRoerZakenEind(EVariant(2)).IsNil());
    EXPECT_TRUE(BA()->EDIRoerZakenEind(EVariant(WS_GETAL)).IsNil());
    EXPECT_EQ(BA()->EDIRoerZakenOmsch(EVariant(1)).Get(), "Roerende zaak ivm res. uit vermogen.");
    EXPECT_TRUE(BA()->EDISchuldenOmsch(EVariant(1)).IsNil());

    // Real estate is never reported as 0; a debt line with an empty begin amount stays empty.
    Bedrag(balans->saldoOnrZaken(0), "wBegin", B(100));
    EXPECT_TRUE(Gelijk(BA()->EDIOnrZakenTotaalBegin(), B(100)));
    EXPECT_TRUE(Gelijk(BA()->EDIOnrZakenBegin(EVariant(0)), B(100)));
    Bedrag(vermogen->saldoSchulden(0), "wBegin", B(5000));
    EXPECT_TRUE(BA()->EDISchuldenBegin(EVariant(0)).IsNil());
    EXPECT_TRUE(Gelijk(BA()->EDISchuldenBegin(EVariant(1)), B(5000)));

    EXPECT_TRUE(BA()->EDIdoorschuivenStakenWerkJ().IsNil());
    Zet(arbeid->doorgeschovenVraag(0), "cAntwoord", EVariant('J'));
    EXPECT_EQ(Char(BA()->EDIdoorschuivenStakenWerkJ()), 'J');
}

TEST_F(Box1Test, TaskFlagsAreSharedAndTheTravelTickFollowsTheWages) {
    Gezamenlijk();
    BP()->TaskDoneWerk(EVariant(true));
    EXPECT_TRUE(Bool(BA()->TaskDoneWerk()));
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('N'));
    ASSERT_FALSE(BP()->Valid());
    BP()->TaskDoneWerk(EVariant(false));  // not applying, not raw: nothing is stored
    EXPECT_TRUE(Bool(BA()->TaskDoneWerk()));
    EXPECT_TRUE(Bool(BA()->ACTWRNWoningInconsistent()));  // nothing inconsistent: no question

    // The travel tick box applies with domestic or foreign wages or exempt officials' income.
    auto* zqc = static_cast<ZQCBox1*>(BA());
    EXPECT_FALSE(BA()->reisaftrekVraag(0)->Valid());
    Vink(zqc->vrijfuncVraag(0));
    EXPECT_TRUE(BA()->reisaftrekVraag(0)->Valid());
    Vink(BA()->reisaftrekVraag(0));
    Vink(zqc->vrijfuncVraag(0), false);
    EXPECT_FALSE(BA()->reisAftrek(0)->Valid());  // ticked before, but no wages now
    Vink(BA()->binnenlandVraag(0));
    EXPECT_TRUE(BA()->reisAftrek(0)->Valid());
}

}  // namespace
