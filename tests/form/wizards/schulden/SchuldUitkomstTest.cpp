// What becomes of a debt over the whole model: a mortgage that also carries surplus value split
// between the main residence and box 3 (the interest split in proportion or by the user), a
// loan divided over two box-3 purposes with its checks, a loan for other work alone in the
// filer's box 1, the section's totals and the values of the outgoing message.

#include <gtest/gtest.h>

#include <string>

#include "form/box1/Box1.h"
#include "runtime/blocks/ModelPad.h"
#include "tests/form/wizards/schulden/SchuldFixture.h"

namespace {

class SchuldUitkomst : public SchuldTest {
protected:
    void SetUp() override {
        SchuldTest::SetUp();
        Import(true);
        Schuld(OA(), 0, "NL01", "Hypotheek", "51", 300000, 300000, 1000);
        Schuld(OA(), 1, "NL02", "Lening", "10", 20000, 19000, 900);
        Overnemen();
        ASSERT_EQ(W()->AantalVolleRegels(), 2);
    }
    ZQCSchuldSpecificatie* H() const { return S(0); }
    ZQCSchuldSpecificatie* L() const { return S(1); }
    static ZQCSchuldBestedingsdoelen* D(ZQCSchuldSpecificatie* s) { return s->bestedingsDoelen(0); }
    static std::string B(const EVariant& v) { return v.IsNil() ? "-" : v.Get(); }

    // The mortgage went wholly to the home, but a home sold before left surplus value that was
    // not put into it: the split applies.
    void HypotheekMetOverwaarde() {
        Antw(D(H())->hoofdDoelVolledigVraag(0), 'J');
        Antw(W()->overwaardeVerkoopNa2004(0), 'J');
        Antw(W()->overwaardeGebruiktVoorNieuweWoning(0), 'N');
    }
    static void Split(ZQCSchuldVerdelingSaldo* rij, double hoofd, double ander) {
        Zet(rij, "wHoofdverblijf", EVariant(hoofd));
        Zet(rij, "wAnderDeel", EVariant(ander));
        Cache::Reset();
    }
    // The loan's purposes: besides consumption, other real estate, or other work alone.
    void LeningDoelen(bool consumptief, bool overigeOnroerendeZaak, bool overigWerk) {
        ZQCSchuldBestedingsdoelen* d = D(L());
        Antw(d->hoofdDoelVolledigVraag(0), 'N');
        Antw(d->consumptiefVraag(0), consumptief ? 'J' : 'N');
        Antw(d->hoofdverblijfVraag(0), 'N');
        ZQCSchuldDoelOverig* o = d->overig(0);
        Antw(o->overigWerkVraag(0), overigWerk ? 'J' : 'N');
        Antw(o->tbsOnroerendeZaakVraag(0), 'N');
        Antw(o->overigeOnroerendeZaakVraag(0), overigeOnroerendeZaak ? 'J' : 'N');
        Antw(o->aanmerkelijkbelangAandelenVraag(0), 'N');
    }
};

TEST_F(SchuldUitkomst, SurplusValueSplitsTheMortgageAndItsInterestInProportion) {
    HypotheekMetOverwaarde();
    ZQCSchuldVerdelingBox1Box3* v = H()->verdelingBox1Box3(0);
    ASSERT_TRUE(v->Valid());
    EXPECT_EQ(v->HulpBestedingsDoelen(), 1);
    EXPECT_TRUE(Bool(v->VISUitkomstSituatie1()));
    EXPECT_FALSE(Bool(v->VISUitkomstSituatie3()));
    EXPECT_EQ(T(v->TXTOmschrijvingSchuldDoel()), "Ander deel");
    EXPECT_FALSE(H()->verdelingDoelen(0)->Valid());  // a split debt is not divided
    // Before the split is typed: no question on the interest yet and empty outcomes.
    EXPECT_FALSE(v->opgenomenEnAfgelostVraag(0)->Valid());
    EXPECT_FALSE(v->zelfVerdeeldeRente(0)->Valid());
    EXPECT_EQ(B(H()->BDRBox1EigenWoningSchuldWaarde3112()), "-");
    EXPECT_FALSE(Bool(W()->WRNOverwaarde()));

    // One third on the main residence, unchanged over the year.
    Split(v->schuldSaldoBegin(0), 100000, 200000);
    Split(v->schuldSaldoEinde(0), 100000, 200000);
    ASSERT_TRUE(v->opgenomenEnAfgelostVraag(0)->Valid());
    EXPECT_FALSE(v->meerdereRentePercentagesVraag(0)->Valid());
    Antw(v->opgenomenEnAfgelostVraag(0), 'N');
    Antw(v->meerdereRentePercentagesVraag(0), 'N');
    ZQCSchuldAutomatischVerdeeldeRente* automatisch = v->automatischVerdeeldeRente(0);
    ASSERT_TRUE(automatisch->Valid());
    EXPECT_FALSE(v->zelfVerdeeldeRente(0)->Valid());
    EXPECT_EQ(B(automatisch->HulpHoofdverblijf()), "334");  // 333.33 rounded up
    EXPECT_EQ(B(automatisch->HulpAnderDeel()), "666");

    // Outcomes: the own home at 31 December and its interest, box 3 at 1 January.
    EXPECT_EQ(B(H()->BDRBox1EigenWoningSchuldWaarde3112()), "100000");
    EXPECT_EQ(B(H()->BDRBox1EigenWoningSchuldRente()), "334");
    EXPECT_EQ(B(H()->BDRBox3SchuldWaarde0101()), "200000");
    EXPECT_TRUE(Bool(H()->VIS2OfMeerBoxResultaten()));
    EXPECT_EQ(Int(H()->AantalBoxResultaatTeksten()), 2);
    EXPECT_FALSE(Bool(H()->VISSchuldNietVermeldenInAangifte()));
    // The message carries both sets.
    EXPECT_EQ(T(H()->BERRekeningnummerBox1()), "NL01");
    EXPECT_EQ(T(H()->BERTotaalsaldoOpEinddatumBox1()), "300000");
    EXPECT_EQ(T(H()->BERBelangOpEinddatumBox1()), "300000");
    EXPECT_EQ(T(H()->BERSaldoBelastingplichtigeOpEinddatumBox1()), "100000");
    EXPECT_EQ(T(H()->BEROmschrijvingBox3()), "Hypotheek");
    EXPECT_EQ(T(H()->BERTotaalsaldoOpBegindatumBox3()), "300000");
    EXPECT_EQ(T(H()->BERSaldoBelastingplichtigeOpBegindatumBox3()), "200000");
    // The message template reaches the values by path, one copy per debt slot.
    const struct {
        const char *regel, *waarde;
    } paden[] = {{"BERSaldoBelastingplichtigeOpEinddatumBox1()", "100000"},
                 {"BERSaldoBelastingplichtigeOpBegindatumBox3()", "200000"},
                 {"BERRekeningnummerBox3()", "NL01"}};
    for (const auto& p : paden) {
        const std::string pad =
            std::string("aangever.schuldWizard.schuldSpecificatie(0).") + p.regel;
        EXPECT_EQ(T(modelpad::LeesVanafRoot(pad.c_str())), p.waarde) << pad;
    }
    // The section's totals of the main residence.
    EXPECT_EQ(B(W()->BDRBesteedAanHoofdverblijfTotaalEinde()), "100000");
    EXPECT_EQ(B(W()->BDRBesteedAanHoofdverblijfTotaalRente()), "334");
    EXPECT_TRUE(Bool(W()->HLPBesteedAanHoofdverblijfAanwezig()));
    // Box 1 sees a pre-filled own home behind its tick box.
    EXPECT_TRUE(ZQCBox1::EigenWoningViaOVIXGevuld());
    EXPECT_EQ(B(W()->besteedOverigeTotaal(0)->BDRBegin()), "200000");
    EXPECT_FALSE(W()->besteedOverigeTotaal(0)->HulpMinstensTwee());

    // Taken up and repaid in the year: the user splits the interest.
    Antw(v->opgenomenEnAfgelostVraag(0), 'J');
    EXPECT_FALSE(v->meerdereRentePercentagesVraag(0)->Valid());
    EXPECT_FALSE(automatisch->Valid());
    ASSERT_TRUE(v->zelfVerdeeldeRente(0)->Valid());
    EXPECT_EQ(B(H()->BDRBox1EigenWoningSchuldRente()), "-");
    Split(v->zelfVerdeeldeRente(0), 1000, 0);
    EXPECT_EQ(B(H()->BDRBox1EigenWoningSchuldRente()), "1000");
    EXPECT_TRUE(Bool(v->WRNBetaaldeRenteVolledigHoofdverblijf()));
    EXPECT_FALSE(Bool(v->WRNBijleenregelingHoofdverblijf()));
    // Everything on the main residence, the other parts 0: the additional-borrowing warning of
    // the debt and the section's surplus-value warning.
    Split(v->schuldSaldoBegin(0), 300000, 0);
    Split(v->schuldSaldoEinde(0), 300000, 0);
    EXPECT_TRUE(Bool(v->WRNBijleenregelingHoofdverblijf()));
    EXPECT_FALSE(Bool(v->WRNBetaaldeRenteVolledigHoofdverblijf()));
    EXPECT_FALSE(Bool(v->ERRVerdelingAnderBestedingsdoel()));  // code 1: a warning only
    EXPECT_TRUE(Bool(W()->WRNOverwaarde()));
    EXPECT_EQ(B(H()->BDRBox3SchuldWaarde0101()), "0");  // kept apart from empty
}

TEST_F(SchuldUitkomst, LoanDividedOverConsumptionAndOtherRealEstate) {
    LeningDoelen(true, true, false);
    ZQCSchuldVerdelingDoelen* v = L()->verdelingDoelen(0);
    ASSERT_TRUE(v->Valid());
    EXPECT_FALSE(L()->verdelingBox1Box3(0)->Valid());
    EXPECT_TRUE(v->consumptief(0)->Valid());
    EXPECT_TRUE(v->overigeOnroerendeZaak(0)->Valid());
    EXPECT_FALSE(v->hoofdverblijf(0)->Valid());
    EXPECT_FALSE(v->overigWerk(0)->Valid());
    EXPECT_TRUE(Bool(v->VISVerdeelTekst()));
    EXPECT_EQ(T(v->TXTToerekenenTeRekenenOfGebruikt()), "hebt gebruikt voor");
    // Empty parts: the box-3 outcome is empty, not 0, and no check holds on the empty sum.
    EXPECT_EQ(B(L()->BDRBox3SchuldWaarde0101()), "-");
    ZQCSchuldSaldoDeel* c = v->consumptief(0)->saldo(0);
    ZQCSchuldSaldoDeel* o = v->overigeOnroerendeZaak(0)->saldo(0);
    const struct {
        double cb, ce, ob, oe;
        bool lager, hoger;
        const char* box3;
    } gevallen[] = {
        {15000, 14000, 5000, 5000, false, false, "20000"},
        {15000, 14000, 4000, 5000, true, false, "19000"},
        {16000, 14000, 5000, 5000, false, true, "21000"},
        {15000, 13000, 5000, 5000, true, false, "20000"},
    };
    for (const auto& g : gevallen) {
        Bedrag(c->begin(0), g.cb);
        Bedrag(c->einde(0), g.ce);
        Bedrag(o->begin(0), g.ob);
        Bedrag(o->einde(0), g.oe);
        EXPECT_EQ(Bool(v->ERRTotaalSchuldDoelLagerDanRekeningSaldo()), g.lager) << g.cb << g.ob;
        EXPECT_EQ(Bool(v->ERRTotaalSchuldDoelHogerDanRekeningSaldo()), g.hoger) << g.cb << g.ob;
        EXPECT_EQ(B(L()->BDRBox3SchuldWaarde0101()), g.box3) << g.cb << g.ob;
    }
    EXPECT_EQ(B(L()->BDRBox1EigenWoningSchuldWaarde3112()), "-");
    EXPECT_TRUE(Bool(L()->VIS1BoxResultaat()));
    // A box-3 debt only: the box-1 set of the message is empty.
    EXPECT_EQ(T(L()->BERRekeningnummerBox1()), "");
    EXPECT_EQ(T(L()->BERBelangOpBegindatumBox3()), "20000");
}

// The same loan: the totals' messages name what the parts must add up to, at the dates whose
// balance is asked.
TEST_F(SchuldUitkomst, TheDivisionsMessagesNameTheAmountsToDivide) {
    LeningDoelen(true, true, false);
    ZQCSchuldVerdelingDoelen* v = L()->verdelingDoelen(0);
    ASSERT_TRUE(v->Valid());
    const std::string euro = T(root->txt(0)->EuroTeken());
    EXPECT_EQ(T(v->TXTTeVerdelenSchuld()),
              euro + "20.000 op 1 januari en " + euro + "19.000 op 31 december");
    // Without the balance on 1 January only the end of the year is named.
    Zet(L()->totaleSchuld(0)->begin(0), "wBedrag", EVariant(WS_BEDRAG));
    Cache::Reset();
    EXPECT_EQ(T(v->TXTTeVerdelenSchuld()), euro + "19.000 op 31 december");
    // Not divided (one purpose): no words.
    LeningDoelen(true, false, false);
    EXPECT_FALSE(v->Valid());
    EXPECT_EQ(T(v->TXTTeVerdelenSchuld()), "");
}

// The mortgage divided between the own home and other work: the interest typed for the own
// home against the account's interest (the cap). Above it an error; at it a warning, but only
// while part of the debt at 1 January is left undivided as surplus value of an earlier home.
TEST_F(SchuldUitkomst, DividedOwnHomeInterestIsCheckedAgainstTheCap) {
    ZQCSchuldBestedingsdoelen* d = D(H());
    Antw(d->hoofdDoelVolledigVraag(0), 'N');
    Antw(d->hoofdverblijfVraag(0), 'J');
    Antw(d->consumptiefVraag(0), 'N');
    Antw(d->overigeVraag(0), 'J');
    ZQCSchuldDoelOverig* o = d->overig(0);
    Antw(o->overigWerkVraag(0), 'J');
    Antw(o->tbsOnroerendeZaakVraag(0), 'N');
    Antw(o->overigeOnroerendeZaakVraag(0), 'N');
    Antw(o->aanmerkelijkbelangAandelenVraag(0), 'N');
    ZQCSchuldVerdelingDoelen* v = H()->verdelingDoelen(0);
    ZQCSchuldDoelBox1Hoofdverblijf* h = v->hoofdverblijf(0);
    ZQCSchuldSaldoDeel* werk = v->overigWerk(0)->saldoAangever(0);
    Bedrag(h->saldo(0)->begin(0), 250000);
    Bedrag(h->saldo(0)->einde(0), 280000);
    Bedrag(werk->begin(0), 20000);
    Bedrag(werk->einde(0), 20000);
    const EVariant leeg(WS_BEDRAG);
    const struct {
        char overwaarde;  // a home sold with surplus value that did not all go into this one
        EVariant rente;
        bool fout, waarschuwing;
    } gevallen[] = {
        {'J', EVariant(1000), false, true}, {'J', EVariant(1001), true, false},
        {'J', EVariant(999), false, false}, {'N', EVariant(1000), false, false},
        {'N', EVariant(1001), true, false}, {'J', leeg, false, false},
    };
    for (const auto& g : gevallen) {
        Antw(W()->overwaardeVerkoopNa2004(0), g.overwaarde);
        if (g.overwaarde == 'J') Antw(W()->overwaardeGebruiktVoorNieuweWoning(0), 'N');
        ASSERT_TRUE(h->Valid()) << g.overwaarde;
        Zet(h->saldo(0), "wRente", g.rente);
        Cache::Reset();
        const std::string wat = std::string(1, g.overwaarde) + " " + B(g.rente);
        EXPECT_EQ(Bool(v->VISOverwaardeBox3()), g.overwaarde == 'J') << wat;
        EXPECT_EQ(Bool(h->ERRIngevuldeRenteHogerDanPlafond()), g.fout) << wat;
        EXPECT_EQ(Bool(h->WRNIngevuldeRenteGelijkAanPlafond()), g.waarschuwing) << wat;
    }
}

// Two debts with an own-home outcome: the section totals them and shows its totals; with one
// of them removed there is nothing to total.
TEST_F(SchuldUitkomst, TwoOwnHomeDebtsAreTotalledAndShowTheTotals) {
    Antw(D(H())->hoofdDoelVolledigVraag(0), 'J');
    Antw(W()->overwaardeVerkoopNa2004(0), 'N');
    ZQCSchuldBestedingsdoelen* d = D(L());
    Antw(d->hoofdDoelVolledigVraag(0), 'N');
    Antw(d->consumptiefVraag(0), 'N');
    Antw(d->hoofdverblijfVraag(0), 'J');
    Antw(d->overigeVraag(0), 'N');
    ASSERT_EQ(B(L()->BDRBox1EigenWoningSchuldWaarde3112()), "19000");
    EXPECT_TRUE(W()->HulpMinstensTwee());
    EXPECT_TRUE(Bool(W()->VISSchuldTotalenAangever()));
    EXPECT_TRUE(Bool(W()->VISSchuldTotalenRubriek()));
    EXPECT_EQ(B(W()->BDRBesteedAanHoofdverblijfTotaalEinde()), "319000");
    EXPECT_EQ(B(W()->BDRBesteedAanHoofdverblijfTotaalRente()), "1900");

    L()->bVerwijderd = EVariant(true);
    Cache::Reset();
    EXPECT_FALSE(W()->HulpMinstensTwee());
    EXPECT_FALSE(Bool(W()->VISSchuldTotalenAangever()));
    EXPECT_FALSE(Bool(W()->VISSchuldTotalenRubriek()));
    EXPECT_EQ(B(W()->BDRBesteedAanHoofdverblijfTotaalEinde()), "300000");
}

TEST_F(SchuldUitkomst, LoanForOtherWorkAloneGoesToTheFilersBox1) {
    LeningDoelen(false, false, true);
    ASSERT_TRUE(Bool(D(L())->HulpExact1BestedingsDoel()));
    EXPECT_FALSE(L()->verdelingDoelen(0)->Valid());
    EXPECT_EQ(B(L()->BDRBox1OverigWerk0101Aangever()), "20000");
    EXPECT_EQ(B(L()->BDRBox1OverigWerk3112Aangever()), "19000");
    EXPECT_EQ(B(L()->BDRBox1OverigWerk0101Partner()), "-");
    EXPECT_EQ(B(L()->BDRBox3SchuldWaarde0101()), "-");
    EXPECT_TRUE(Bool(L()->VISBox1OverigWerkUitkomstAangever()));
    // The other-work total: the filer's alone, one debt.
    ZQCSchuldbestedingTotaal* t = W()->besteedAanOverigWerkTotaal(0);
    EXPECT_EQ(B(t->BDRBegin()), "20000");
    EXPECT_EQ(B(t->BDREinde()), "19000");
    EXPECT_EQ(B(t->BDRBeginPartner()), "-");
    EXPECT_TRUE(Bool(t->HLPAanwezig()));
    EXPECT_FALSE(Bool(t->HLPAanwezigPartner()));
    EXPECT_TRUE(Bool(t->VISTotaal()));
    EXPECT_FALSE(Bool(t->VISTotaalPartner()));
    EXPECT_FALSE(t->HulpMinstensTwee());
    EXPECT_EQ(T(t->TXTVanNaamAang()), "");
    EXPECT_TRUE(Bool(W()->VISSchuldTotalenAangeverBegin()));
    // Box 1's pre-filled tests ask the totals (outside their member table) directly.
    EXPECT_TRUE(ZQCBox1::ResultaatArbeidViaOVIXGevuld(A()));
    EXPECT_TRUE(ZQCBox1::ResultaatArbeidViaOVIXGevuld(P()));
    EXPECT_FALSE(ZQCBox1::ResultaatVermogenViaOVIXGevuld(A()));
    EXPECT_FALSE(ZQCBox1::EigenWoningViaOVIXGevuld());
    // One debt only: nothing to total.
    EXPECT_FALSE(Bool(W()->VISSchuldTotalenAangever()));
    // The made-available total is empty; its base answer through the table is the same.
    EXPECT_FALSE(Bool(W()->besteedAanTBSOnroerendeZaakTotaal(0)->HLPAanwezig()));
    // A removed debt drops out of every outcome and total.
    L()->bVerwijderd = EVariant(true);
    Cache::Reset();
    EXPECT_EQ(B(L()->BDRBox1OverigWerk0101Aangever()), "-");
    EXPECT_EQ(B(t->BDRBegin()), "-");
    EXPECT_FALSE(Bool(t->HLPAanwezig()));
}

TEST_F(SchuldUitkomst, JointAccountOfBothIsDividedBetweenThemOnAJointReturnOnly) {
    Zet(L(), "cBron", EVariant('b'));
    Zet(L(), "bEnOfRekening", EVariant(true));
    Antw(P()->persoon(0)->berichtKorvandelVraag(0), 'N');
    Antw(A()->partnerAangifteVraag(0), 'J');
    Antw(A()->gezamenlijkeAangifteVraag(0), 'J');
    ASSERT_TRUE(Bool(A()->GezamenlijkeAangifte()));
    LeningDoelen(false, false, true);
    // Other work alone, but split between the two: divided over the persons.
    ZQCSchuldVerdelingDoelen* v = L()->verdelingDoelen(0);
    ASSERT_TRUE(v->Valid());
    ZQCSchuldDoelROWTBS* werk = v->overigWerk(0);
    ASSERT_TRUE(werk->saldoPartner(0)->Valid());
    Bedrag(werk->saldoAangever(0)->begin(0), 12000);
    Bedrag(werk->saldoAangever(0)->einde(0), 11000);
    Bedrag(werk->saldoPartner(0)->begin(0), 8000);
    Bedrag(werk->saldoPartner(0)->einde(0), 8000);
    EXPECT_EQ(B(werk->TotaalBegin()), "20000");
    EXPECT_FALSE(Bool(v->ERRTotaalSchuldDoelLagerDanRekeningSaldo()));
    EXPECT_FALSE(Bool(v->ERRTotaalSchuldDoelHogerDanRekeningSaldo()));
    EXPECT_EQ(B(L()->BDRBox1OverigWerk0101Aangever()), "12000");
    EXPECT_EQ(B(L()->BDRBox1OverigWerk3112Aangever()), "11000");
    EXPECT_EQ(B(L()->BDRBox1OverigWerk0101Partner()), "8000");
    EXPECT_EQ(B(L()->BDRBox1OverigWerk3112Partner()), "8000");
    ZQCSchuldbestedingTotaal* t = W()->besteedAanOverigWerkTotaal(0);
    EXPECT_TRUE(Bool(t->HLPAanwezigPartner()));
    EXPECT_TRUE(Bool(t->VISTotaalPartner()));
    // Both persons have a total: the filer's column carries the filer's name.
    Zet(A(), "sNaam", EVariant("Jansen, P."));
    Cache::Reset();
    EXPECT_FALSE(T(root->txt(0)->NaamAang()).empty());
    EXPECT_EQ(T(t->TXTVanNaamAang()), T(root->txt(0)->NaamAang()));
    // Each files alone: one purpose, the whole cap for both persons of the source.
    Antw(A()->gezamenlijkeAangifteVraag(0), 'N');
    EXPECT_FALSE(v->Valid());
    EXPECT_EQ(B(L()->BDRBox1OverigWerk0101Aangever()), "20000");
    EXPECT_EQ(B(L()->BDRBox1OverigWerk0101Partner()), "20000");
}

TEST_F(SchuldUitkomst, NextYearDebtsTakeThePrefilledBalances) {
    // The mortgage is a next-year debt of the own home, confirmed, with prepaid interest above
    // the interest paid: the outcome goes below 0 (its own check guards it).
    Zet(H(), "bIsTPlus1", EVariant(true));
    Zet(H(), "bTPlus1EWSIndicatie", EVariant(true));
    Zet(H(), "sSoortRente", EVariant("22"));
    Cache::Reset();
    ZQCSchuldTPlus1Vragen* m = H()->miniWizard(0);
    Antw(m->schuldGebruiktVoorEWVraag(0), 'J');
    Antw(m->renteVooruitbetaaldVraag(0), 'J');
    Bedrag(m->renteVooruitbetaald(0), 1500);
    ASSERT_TRUE(Bool(m->VISToonUitkomstBox1()));
    EXPECT_EQ(B(H()->BDRBox1EigenWoningSchuldWaarde3112()), "300000");
    EXPECT_EQ(B(H()->BDRBox1EigenWoningSchuldRente()), "-500");
    // The account's totals were not asked: the message carries the pre-filled balance.
    EXPECT_FALSE(H()->totaleSchuld(0)->Valid());
    EXPECT_EQ(T(H()->BERTotaalsaldoOpEinddatumBox1()), "300000");
    EXPECT_EQ(T(H()->BERBelangOpEinddatumBox1()), "300000");
    EXPECT_EQ(T(H()->BERRekeningnummerBox3()), "");
    // The loan is a next-year debt of box 3, confirmed: its balance at 1 January.
    Zet(L(), "bIsTPlus1", EVariant(true));
    Zet(L(), "bTPlus1Box3Indicatie", EVariant(true));
    Cache::Reset();
    Antw(L()->miniWizard(0)->schuldBox3SituatieGelijkVraag(0), 'J');
    EXPECT_EQ(B(L()->BDRBox3SchuldWaarde0101()), "20000");
    EXPECT_EQ(T(L()->BERTotaalsaldoOpBegindatumBox3()), "20000");
    EXPECT_TRUE(Bool(L()->VISBox3AlsVermogenInBox3()));
    EXPECT_EQ(B(W()->besteedOverigeTotaal(0)->BDRBegin()), "20000");
}

}  // namespace
