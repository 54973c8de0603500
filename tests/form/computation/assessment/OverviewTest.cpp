// The overview tree and its applicability, the completeness warning, the set-off order of the
// personal deductions, the box 1 overview, and the road from the tax due to the amount to pay or
// get back with its band and wording.

#include <string>
#include <typeinfo>

#include "form/computation/credits/ZQCKorting.h"
#include "form/computation/zvw/Zvw.h"
#include "form/foreign/BijzondereSituaties.h"
#include "form/foreign/Verrekenen.h"
#include "form/prefill/Ovix.h"
#include "form/return/civil/Relaties.h"
#include "runtime/model/Cache.h"
#include "tests/support/AssessmentFixture.h"
#include "tests/support/RecordingHost.h"

namespace {

// Pins the shape of the overview tree for both persons by comparing the item numbers and exact
// classes of the children. The separate tree under overzichtTSZ has an order and a deductions
// class of its own, so it is checked apart from the two main overviews.
TEST_F(AssessmentTest, ChildrenAreCreatedInTheirOrderWithTheirClasses) {
    for (ZQCOverzicht* ov : {Ov(A()), Ov(P())}) {
        // overzicht: box 1, credits, assessment, collective income, box 2, box 3, deductions,
        // Zvw, exempt income.
        const Component* volgorde[] = {ov->overzichtBox1(0),    ov->overzichtKorting(0),
                                       ov->overzichtAanslag(0), ov->overzichtVerzamelInkomen(0),
                                       ov->overzichtBox2(0),    ov->overzichtBox3(0),
                                       ov->overzichtPGA(0),     ov->overzichtZvw(0),
                                       ov->overzichtVRINK(0)};
        // Starts at 1 because each child is compared with the one before it. The strict less-than
        // also rejects two children with the same item number, and the printed index names the
        // later child of a failing pair.
        for (size_t i = 1; i < std::size(volgorde); ++i) {
            EXPECT_LT(volgorde[i - 1]->Item(), volgorde[i]->Item()) << i;
        }
        // typeid on the dereferenced pointer gives the runtime class, so a base class or a further
        // derived class fails here even where a cast would succeed.
        EXPECT_EQ(typeid(*ov->overzichtBox1(0)), typeid(ZQCOverzichtBox1));
        EXPECT_EQ(typeid(*ov->overzichtKorting(0)), typeid(ZQCOverzichtKorting));
        EXPECT_EQ(typeid(*ov->overzichtAanslag(0)), typeid(ZQCOverzichtAanslag));
        EXPECT_EQ(typeid(*ov->overzichtPGA(0)), typeid(COverzichtPGA));
    }
    // overzichtTSZ: the deductions first, as the class that leaves out the healthcare costs.
    auto* tsz = static_cast<COverzicht*>(A()->overzichtTSZ(0));
    EXPECT_EQ(typeid(*tsz->overzichtPGA(0)), typeid(CTSZOverzichtPGA));
    // The deductions come before box 1 in this tree, whereas in the main overview they come after
    // box 3.
    EXPECT_LT(tsz->overzichtPGA(0)->Item(), tsz->overzichtBox1(0)->Item());
    EXPECT_LT(tsz->overzichtBox1(0)->Item(), tsz->overzichtKorting(0)->Item());
    EXPECT_FALSE(Ov(A())->overzichtVRINK(0)->Valid());
    // A part that does not apply still answers 0 here, not an empty value.
    EXPECT_TRUE(Gelijk(Ov(A())->overzichtVRINK(0)->Totaal(), B(0)));
}

TEST_F(AssessmentTest, WhoseOverviewApplies) {
    EXPECT_FALSE(Ov(A())->Valid());  // no citizen number yet
    Alleen();
    EXPECT_TRUE(Ov(A())->Valid());
    EXPECT_TRUE(A()->overzichtTSZ(0)->Valid());
    EXPECT_FALSE(Ov(P())->Valid());
    EXPECT_EQ(Ov(A())->TXTUwInkomenHetInkomenVanFiPa().Get(), "uw inkomen");
    // An overview that does not apply gives an empty assessment, which differs from an assessment
    // of 0.
    EXPECT_TRUE(Aanslag(P())->AanslagInkTotaal().IsNil());

    Opnieuw();
    Huishouden(true);  // fiscal partners who file separately
    Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_TRUE(Ov(A())->Valid());
    // Filing separately takes away the partner's overview although the two are fiscal partners.
    // The joint return further down brings it back.
    EXPECT_FALSE(Ov(P())->Valid());
    EXPECT_EQ(Ov(P())->overzichtBox1(0)->TXTInkomsten().Get(), "Inkomsten");  // always the text

    Opnieuw();
    Gezamenlijk();
    Zet(P(), "sNaam", EVariant("Els de Vries"));
    EXPECT_TRUE(Ov(P())->Valid());
    EXPECT_EQ(Ov(P())->TXTUwInkomenHetInkomenVanFiPa().Get(), "het inkomen van Els de Vries");
    // The declarant's TSZ amount is empty in this joint return.
    EXPECT_TRUE(Ov(A())->TSZ().IsNil());
}

TEST_F(AssessmentTest, CompletenessWarningReadsEveryTaskOfTheReturn) {
    Gezamenlijk();
    EXPECT_TRUE(Bool(Ov(A())->WRNNietVolledig()));  // the returns are not marked done
    {
        RecordingHost meldingen;
        // The action answers true whether or not it warns: it does so here with two messages and
        // again below with none. Only the recorded messages tell the outcomes apart.
        EXPECT_TRUE(Bool(Ov(A())->ACTNietVolledig()));
        EXPECT_TRUE(Bool(Ov(P())->ACTNietVolledig()));
        // This is an assertion because the next two lines index the list. The declarant's overview
        // and the partner's each have their own message number, in the order of the calls.
        ASSERT_EQ(meldingen.shown.size(), 2u);
        EXPECT_EQ(meldingen.shown[0], "M5495");
        EXPECT_EQ(meldingen.shown[1], "M5496");
    }
    // Every task done: both overviews agree that the return is complete, and nothing is shown.
    for (Component* c : std::initializer_list<Component*>{A(), P()})
        Zet(c, "bDone", EVariant(true));
    // Box 1 gets three separate task flags here, while the sections below go through one generic
    // pair of flags.
    for (const char* vlag : {"bTaskDoneWerk", "bTaskDoneOverig", "bTaskDoneLijfrente"}) {
        Zet(A()->box1(0), vlag, EVariant(true));
    }
    // Credits and health insurance are listed for both persons, the other sections only through
    // the declarant's return. One section left out here could keep the warning on.
    Component* secties[] = {A()->Box2Sectie(),
                            A()->Box3Sectie(),
                            A()->aftrek(0),
                            A()->bijzondereSituaties(0),
                            A()->teVerrekenenBedragen(0),
                            A()->korting(0),
                            P()->korting(0),
                            A()->zvw(0),
                            P()->zvw(0),
                            A()->vrijstVerm(0)};
    for (Component* c : secties) {
        for (const char* vlag : {"bDone", "bTaskDone"}) {
            // Sections differ in which of the two flags they have, so a flag is written only where
            // the section's own table knows its name.
            if (c->MethodID(vlag) >= 0) Zet(c, vlag, EVariant(true));
        }
    }
    EXPECT_FALSE(Bool(Ov(A())->WRNNietVolledig()));
    EXPECT_FALSE(Bool(Ov(P())->WRNNietVolledig()));
    {
        RecordingHost meldingen;
        EXPECT_TRUE(Bool(Ov(A())->ACTNietVolledig()));
        EXPECT_TRUE(meldingen.shown.empty());
    }
    // The partner's health-insurance section not done: both overviews warn.
    if (P()->zvw(0)->Valid()) {
        // Undoing one flag after everything was complete shows that this section alone brings the
        // warning back, in the declarant's overview too.
        Zet(P()->zvw(0), "bDone", EVariant(false));
        EXPECT_TRUE(Bool(Ov(A())->WRNNietVolledig()));
        EXPECT_TRUE(Bool(Ov(P())->WRNNietVolledig()));
    }
}

// One row of the set-off table: the inputs first, then the expected part per box in the order of
// set-off (1, 3, 2) and what is left. L marks an empty amount, which is a different expectation
// from 0.
struct Verrekening {
    const char* naam;
    long totaal, box1, box3;
    bool aanmerkelijkBelang;
    long box2;
    long pga1, pga3, pga2, restant;
};

TEST_F(AssessmentTest, PersonalDeductionsAreSetOffAgainstBox1ThenBox3ThenBox2) {
    // In the first row 5000 loses 3000 to box 1 and 1000 to box 3, so box 2 takes 1000 of its
    // 10000 and 0 is left. An empty or negative box 1 takes 0. An empty box 3 yield gives an empty
    // part, a negative one 0. Without a substantial interest the box 2 part is empty; with one but
    // no share it is 0. Once box 1 has used up everything, the remainder is empty as well.
    const Verrekening gevallen[] = {
        {"each box takes its part", 5000, 3000, 1000, true, 10000, 3000, 1000, 1000, 0},
        {"no substantial interest", 5000, 3000, 1000, false, 10000, 3000, 1000, L, 1000},
        {"a box 1 loss passes everything on", 5000, -2000, 1000, true, 10000, 0, 1000, 4000, 0},
        {"box 1 empty, no box 3 yield", 5000, L, L, true, 10000, 0, L, 5000, 0},
        {"substantial interest without a share", 5000, 3000, L, true, L, 3000, L, 0, 2000},
        {"deductions equal to box 1", 3000, 3000, 1000, false, L, 3000, 0, L, 0},
        {"a negative yield takes nothing", 5000, 3000, -100, false, L, 3000, 0, L, 2000},
        {"no deductions", L, 3000, 1000, true, 10000, L, L, L, L},
    };
    for (const Verrekening& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The result type needs its namespace, because the table's row type in this file has the
        // same short name.
        const overzicht::Verrekening v = overzicht::VerrekenPersoonsgebondenAftrek(
            A_(g.totaal), A_(g.box1), A_(g.box3), g.aanmerkelijkBelang, A_(g.box2));
        EXPECT_TRUE(Gelijk(v.box1, A_(g.pga1)));
        EXPECT_TRUE(Gelijk(v.box3, A_(g.pga3)));
        EXPECT_TRUE(Gelijk(v.box2, A_(g.pga2)));
        EXPECT_TRUE(Gelijk(v.restant, A_(g.restant)));
    }
}

TEST_F(AssessmentTest, Box1OverviewFromWagesBenefitsAndTravel) {
    Alleen();
    COverzichtBox1* box1 = Ov(A())->overzichtBox1(0);
    // With nothing entered the totals are empty, not 0, while the heading text is already there.
    EXPECT_TRUE(box1->InkomstenUitWerkEnWoning().IsNil());
    EXPECT_TRUE(box1->BelastbaarInkomenGeminimaliseerd().IsNil());
    EXPECT_EQ(box1->TXTInkomsten().Get(), "Inkomsten");

    Loon(A(), B(30000));
    Vink(BA()->pensioenVraag(0));
    Bedrag(BA()->loon(0)->binnenland(0)->loonVroeger(0)->regels(0), "wLoon", B(4000));
    Vink(BA()->reisaftrekVraag(0));
    CReisAftrek* reis = BA()->reisAftrek(0);
    Zet(reis->meerderePlaatsenVraag(0), "cAntwoord", EVariant('N'));
    Zet(reis->aftrekOV(0)->regels(0), "aKm", EVariant(15));
    Zet(reis->aftrekOV(0)->regels(0), "aWeekdagen", EVariant(5));
    // The subtotal of wages and benefits, 30000 + 4000, is taken before the travel deduction. The
    // next line subtracts the 436 that follows from 15 km on 5 days a week, which gives 33564.
    EXPECT_TRUE(Gelijk(box1->SubInkomstenUitArbeid(), B(34000)));
    EXPECT_TRUE(Gelijk(box1->InkomstenUitWerkEnWoning(), B(34000 - 436)));
    // The ceiling for losses equals the income itself. No losses are entered, so the taxable
    // income stays at the same 33564.
    EXPECT_TRUE(Gelijk(box1->MaxVerliezen(), B(33564)));
    EXPECT_TRUE(box1->Verliezen().IsNil());
    EXPECT_TRUE(Gelijk(box1->BelastbaarInkomen(), B(33564)));
    // The own-home amount is 0 without a home, unlike the losses above, which are empty.
    EXPECT_TRUE(Gelijk(box1->BedragEigenWoning(), B(0)));
    // No personal deductions: nothing is set off and both overviews agree.
    COverzichtPGA* pga = Ov(A())->overzichtPGA(0);
    EXPECT_TRUE(pga->PersoonsgebondenAftrek().IsNil());
    EXPECT_TRUE(pga->PGABox1().IsNil());
    EXPECT_TRUE(pga->RestantVerrekening().IsNil());
    auto* tsz = static_cast<COverzicht*>(A()->overzichtTSZ(0));
    EXPECT_TRUE(
        Gelijk(static_cast<COverzichtAanslag*>(tsz->overzichtAanslag(0))->AanslagInkTotaal(),
               Aanslag(A())->AanslagInkTotaal()));
}

// One case around the band: the amount after withholdings, the amount expected once the band is
// applied, whether the band applies, and the wording.
struct Band {
    long naInhoudingen;
    long teBetalen;
    bool band;
    const char* tekst;
};

TEST_F(AssessmentTest, AmountDueWithTheNoAssessmentBand) {
    // The rows sit on both edges: 45 and -14 are set to 0, while 46 and -15 pass unchanged. An
    // amount brought to 0 from a refund reads as an amount to pay, so -14 gives "Te betalen".
    const Band gevallen[] = {
        {46, 46, false, "Te betalen"},
        {45, 0, true, "Te betalen"},
        {0, 0, true, "Te betalen"},
        {-14, 0, true, "Te betalen"},
        {-15, -15, false, "Terug te krijgen"},
        {-2500, -2500, false, "Terug te krijgen"},
    };
    for (const Band& g : gevallen) {
        SCOPED_TRACE(g.naInhoudingen);
        // Every case starts from a fresh household, so the withholding of the previous row cannot
        // shift the tax read below.
        Opnieuw();
        Alleen();
        Loon(A(), B(40000));
        // The wage tax withheld is chosen so that the amount after withholdings is the case's.
        const EVariant naKortingen = Aanslag(A())->AanslagVerschZQ();
        ASSERT_FALSE(naKortingen.IsNil());
        // The tax after credits is read before any withholding is entered, and the case's amount
        // is then subtracted from it. For 46 the withholding is 46 below that tax, for -2500 it is
        // 2500 above it.
        Bedrag(Loonblok(A())->regels(0), "wLoonheffing", naKortingen - B(g.naInhoudingen));
        ZQCOverzichtAanslag* a = Aanslag(A());
        EXPECT_TRUE(Gelijk(a->AanslagVerschZQNaInhoudingen(), B(g.naInhoudingen)));
        EXPECT_TRUE(Gelijk(a->AanslagVerschZQNaTeruggaaf(), B(g.naInhoudingen)));
        EXPECT_EQ(a->definitieveAanslag(0)->Valid(), g.band);
        // The zero value exists only inside the band. Outside it the value is empty, so the real
        // amount goes through.
        EXPECT_TRUE(Gelijk(a->definitieveAanslag(0)->WaardeNul(), g.band ? B(0) : A_(L)));
        EXPECT_TRUE(Gelijk(a->AanslagVerschZQNaVoorlAanslag(), B(g.teBetalen)));
        // The screen amount has no sign: -2500 becomes 2500, and the wording alone says which way
        // the money goes.
        EXPECT_TRUE(Gelijk(a->BedragAbsoluutVerschuldigdeZQnaVA(),
                           B(g.teBetalen < 0 ? -g.teBetalen : g.teBetalen)));
        EXPECT_EQ(a->TXTTeBetalenTerugTeOntvangen().Get(), g.tekst);
        // The interest part is visible exactly when the band does not apply.
        EXPECT_EQ(Bool(a->VISHeffingsrente()), !g.band);
        // Reads the same text through a path from the root, so the member must also be reachable
        // by name.
        EXPECT_EQ(Pad("aangever.overzicht.overzichtAanslag.TXTTeBetalenTerugTeOntvangen()").Get(),
                  g.tekst);
    }
}

TEST_F(AssessmentTest, TheChainFromTaxToAmountDue) {
    Alleen();
    Geboren(A(), 1, 6, 1960);
    Loon(A(), B(40000), B(9000));
    ZQCOverzichtAanslag* a = Aanslag(A());
    // 4,557 bracket tax + 10,548 premiums.
    EXPECT_TRUE(Gelijk(a->InkBelBox1(), B(4557)));
    EXPECT_TRUE(Gelijk(a->AanslagInkBox1VoorAanmBelang(), B(15105)));
    // Without box 2 income the box 1 tax is the same before and after the substantial-interest
    // step, and it is also the total.
    EXPECT_TRUE(Gelijk(a->AanslagInkBox1(), B(15105)));
    EXPECT_TRUE(a->AanslagInkBox2().IsNil());  // no box 2 income
    EXPECT_TRUE(Gelijk(a->AanslagInkTotaal(), B(15105)));
    // Both the amount of this credit and its text are empty, so no line for it appears.
    EXPECT_TRUE(a->MaxBelKortingVerlAanmBelangIn2001().IsNil());
    EXPECT_TRUE(a->TXTMaxBelKortingVerliezenAanmBelang().IsNil());
    EXPECT_TRUE(Gelijk(a->AanslagLoonheffing(), B(9000)));
    // The credits applied lie between 0 and the tax.
    const EVariant kortingen =
        static_cast<ZQCOverzichtKorting*>(Ov(A())->overzichtKorting(0))->Maximum();
    // The credits are bounded, not fixed to a number. The next steps use the same value, so they
    // test the subtraction and not the credit tables.
    EXPECT_TRUE(kortingen >= B(0));
    EXPECT_TRUE(kortingen <= B(15105));
    // Credits come off first, then the 9000 withheld: 15105 - credits - 9000.
    EXPECT_TRUE(Gelijk(a->AanslagVerschZQ(), B(15105) - kortingen));
    EXPECT_TRUE(Gelijk(a->AanslagVerschZQNaInhoudingen(), B(15105) - kortingen - B(9000)));
    EXPECT_TRUE(Bool(a->VISPremieVolksverzekeringen()));
    EXPECT_FALSE(Bool(a->VISUitsluitendAOW()));
    EXPECT_FALSE(Bool(a->GeenPremieVolksVerzekeringen()));
}

// A spouse who died on 15 June is a fiscal partner for part of the year, outside a joint return;
// with a tax above the credits no payout applies, and the credits' maximum (which asks after the
// partner's total income entered for the payout) is all the standard credits.
TEST_F(AssessmentTest, ThePartYearPartnersCreditsMaximum) {
    // The answers follow the order of the questions, from the marriage and address periods to the
    // death and the choices after it.
    Huishouden(true);
    CGetrouwd* g = A()->burgerlijkeStaat(0)->getrouwd(0);
    Zet(g->heleJaarVraag(0), "cAntwoord", EVariant('N'));
    Zet(g->getrouwdPeriode(0), "dmVan", EVariant("0101", AD_DAGMND));
    // The end of the marriage period, 1506, is the day of death entered below. The shared-address
    // period ends on the same day, so the three dates agree.
    Zet(g->getrouwdPeriode(0), "dmTot", EVariant("1506", AD_DAGMND));
    Zet(g->heleJaarAdresVraag(0), "cAntwoord", EVariant('N'));
    Zet(g->deelJaarAdresVraag(0), "cAntwoord", EVariant('J'));
    Zet(g->adresPeriode(0), "dmVan", EVariant("0101", AD_DAGMND));
    Zet(g->adresPeriode(0), "dmTot", EVariant("1506", AD_DAGMND));
    Zet(g->scheidingsVerzoek(0), "cAntwoord", EVariant('N'));
    Zet(g->overlijdensVraag(0), "cAntwoord", EVariant('J'));
    Zet(g->overlijdensDatum(0), "dDatum", EVariant(15, 6, 2012));
    Zet(g->keuzeFiscalePartnerVraag(0), "cAntwoord", EVariant('N'));
    Zet(g->partnerNaHuwelijkVraag(0), "cAntwoord", EVariant('N'));
    // These assertions guard the setup: if the answers no longer gave a part-year partner, the
    // final comparison would test another situation.
    ASSERT_TRUE(Bool(root->NietHeleJaarFiscalePartner()));
    ASSERT_TRUE(A()->HulpFiscalePartnerSituatieGeldigVoorAHK());
    Loon(A(), B(32000));
    auto* korting = static_cast<ZQCKorting*>(A()->korting(0));
    ASSERT_FALSE(korting->HulpAHKViaVoorlopigeAanslag());
    const EVariant standaard = modelpad::Lees(korting, "StandaardHeffingsKortingen");
    // The credits must stay below the tax, otherwise the tax could cap the maximum and the
    // equality below would fail for a different reason.
    ASSERT_TRUE(standaard < Aanslag(A())->AanslagInkTotaal());
    EXPECT_TRUE(Gelijk(static_cast<ZQCOverzichtKorting*>(Ov(A())->overzichtKorting(0))->Maximum(),
                       standaard));
}

TEST_F(AssessmentTest, NoIncomeOwesNoPremiums) {
    Alleen();
    ZQCOverzichtAanslag* a = Aanslag(A());
    EXPECT_TRUE(Bool(a->GeenPremieVolksVerzekeringen()));
    EXPECT_TRUE(Gelijk(a->InkBelBox1(), B(0)));  // starts at 0 while the assessment applies
    EXPECT_FALSE(Bool(a->VISPremieVolksverzekeringen()));
    // With nothing due the wording falls on the side of paying, as in the band cases.
    EXPECT_EQ(a->TXTTeBetalenTerugTeOntvangen().Get(), "Te betalen");
}

TEST_F(AssessmentTest, WhatIfWithExemptIncomeRestoresTheMode) {
    Alleen();
    Loon(A(), B(20000));
    ZQCOverzichtAanslag* a = Aanslag(A());
    auto* box1 = static_cast<ZQCOverzichtBox1*>(Ov(A())->overzichtBox1(0));
    // Kept as the reference: the same amount must come back after the what-if calculations.
    const EVariant zonder = a->AanslagVerschZQ();
    EXPECT_TRUE(Gelijk(a->AanslagVerschZQVrijfunc(), zonder));  // no exempt income entered
    // The calculation above has to leave the mode off, or later reads would include the exempt
    // income.
    EXPECT_FALSE(box1->MetVrijgesteldInkomen());
    // Inside an outer what-if the mode stays on afterwards.
    box1->SetMetVrijgesteldInkomen(true);
    // The result is dropped on purpose, since only the mode left behind matters. It must return to
    // the caller's setting, not simply to off.
    a->HulpTotaalZQPVVrijgesteldeInkomsten();
    EXPECT_TRUE(box1->MetVrijgesteldInkomen());
    box1->SetMetVrijgesteldInkomen(false);
    // Values computed while the mode was on may still be cached, so the cache is cleared after
    // switching off and before the amounts are compared.
    Cache::Reset();
    EXPECT_TRUE(Gelijk(a->AanslagVerschZQ(), zonder));
    EXPECT_TRUE(Gelijk(box1->InkomstenUitWerkEnWoningVrijFunc(), B(20000)));
}

}  // namespace

TEST_F(AssessmentTest, ACreditThePrefilledDataShowButTheComputationLacksIsNoted) {
    Alleen();
    Geboren(A(), 1, 6, 1960);
    Loon(A(), B(40000), B(9000));
    auto* korting = static_cast<ZQCOverzichtKorting*>(Ov(A())->overzichtKorting(0));
    // The note depends on the computation giving no such credit, so this is established before the
    // marker is changed.
    ASSERT_TRUE(A()->korting(0)->JonggehandicaptenKorting().IsNil());
    // Without a marker there is nothing to compare with, so no note appears. Of the three states
    // tested (empty, 'N' and 'J') only 'J' conflicts with the missing credit.
    EXPECT_FALSE(Bool(korting->VISGeenRechtOpKortingen()));
    // The marker of the young disabled persons' credit: 'N' shows none, 'J' one.
    Zet(A()->ovix(0), "cJonggehandicaptenKorting", EVariant('N'));
    EXPECT_FALSE(Bool(korting->VISGeenRechtOpKortingen()));
    Zet(A()->ovix(0), "cJonggehandicaptenKorting", EVariant('J'));
    EXPECT_TRUE(Bool(korting->VISGeenRechtOpKortingen()));
}
