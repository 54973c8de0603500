// The rules of one debt and of the section over a small pre-filled household: the question
// flow of a mortgage and of another loan, the next-year paths, the share of a joint account and
// the caps, the surplus-value latch, removing a debt (message 5430) and the warning before the
// screens are filled again (message 5431).

#include <gtest/gtest.h>

#include <string>

#include "form/box1/Box1.h"
#include "form/ownhome/EigenWoning.h"
#include "form/ownhome/EigenWoningen.h"
#include "form/prefill/Rekeningen.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/model/Transaction.h"
#include "tests/form/wizards/schulden/SchuldFixture.h"

namespace {

class SchuldRegels : public SchuldTest {
protected:
    void SetUp() override {
        SchuldTest::SetUp();
        Import(true);
        Schuld(OA(), 0, "NL01", "Hypotheek", "51", 200000, 190000, 8000);
        Schuld(OA(), 1, "NL02", "Autolening", "10", 5000, 4000, 300);
        Overnemen();
        ASSERT_EQ(W()->AantalVolleRegels(), 2);
    }
    ZQCSchuldSpecificatie* H() const { return S(0); }  // the mortgage
    ZQCSchuldSpecificatie* L() const { return S(1); }  // the other loan
    static ZQCSchuldBestedingsdoelen* D(ZQCSchuldSpecificatie* s) { return s->bestedingsDoelen(0); }
    // A construction deposit that earned that interest, in the declarant's pre-filled accounts.
    void Bouwdepot(double rente) {
        COVIXRekening* depot = OA()->bezittingen(0)->bankRekening(0)->regels(0);
        Zet(depot, "sOmschrijving", EVariant("Bouwdepot"));
        Zet(depot, "sRekeningNummer", EVariant("NL77"));
        Zet(depot, "sBSN", EVariant(kA));
        Zet(depot, "sSoort", EVariant("21"));
        Zet(depot, "wRenteBouwdepot", EVariant(rente));
        Cache::Reset();
    }
};

TEST_F(SchuldRegels, MortgageSpentWhollyOnTheHome) {
    ZQCSchuldBestedingsdoelen* d = D(H());
    EXPECT_TRUE(Bool(H()->VIS_VIWLNRH1()));
    EXPECT_FALSE(Bool(H()->VIS_VIWLNRH2()));
    EXPECT_TRUE(Bool(H()->VISSpecificeer()));
    EXPECT_TRUE(Bool(H()->ERRVulSpecificatieIn()));
    EXPECT_FALSE(d->schuldSamenMetFipaVraag(0)->Valid());
    EXPECT_TRUE(d->hoofdDoelVolledigVraag(0)->Valid());
    EXPECT_FALSE(d->hoofdverblijfVraag(0)->Valid());
    EXPECT_FALSE(H()->totaleSchuld(0)->Valid());
    // Before the purposes are answered the overview shows the pre-filled balances.
    EXPECT_EQ(H()->HulpSchuldOverzichtEinde().Get(), EVariant(190000).Get());
    Antw(d->hoofdDoelVolledigVraag(0), 'J');
    // The surplus-value questions show under this debt; they must be answered first.
    EXPECT_TRUE(Bool(H()->VISToonOverwaardeVraag()));
    EXPECT_TRUE(Bool(H()->bToonOverwaardeVraag));
    EXPECT_FALSE(Bool(d->HulpAlleVragenBeantwoord()));
    Antw(W()->overwaardeVerkoopNa2004(0), 'N');
    EXPECT_FALSE(W()->overwaardeGebruiktVoorNieuweWoning(0)->Valid());
    EXPECT_TRUE(Bool(d->HulpAlleVragenBeantwoord()));
    EXPECT_TRUE(Bool(d->Hulp1VraagMetJaBeantwoord()));
    EXPECT_TRUE(Bool(d->HulpExact1BestedingsDoel()));
    EXPECT_TRUE(Bool(H()->HulpHoofdDoelVolledig()));
    EXPECT_FALSE(d->overig(0)->Valid());
    // The account's totals: no balance at 1 January for a home wholly financed.
    ZQCSchuldWaardeSchuld* t = H()->totaleSchuld(0);
    EXPECT_TRUE(t->Valid());
    EXPECT_FALSE(t->begin(0)->Valid());
    // The overview keeps the lender's balance at 1 January, which the question no longer asks.
    EXPECT_TRUE(Bool(H()->VISSchuldOverzichtBegin()));
    EXPECT_EQ(H()->HulpSchuldOverzichtBegin().Get(), EVariant(200000).Get());
    EXPECT_TRUE(H()->HulpPlafondSchuldBegin().IsNil());
    EXPECT_EQ(H()->HulpPlafondSchuldEinde().Get(), EVariant(190000).Get());
    EXPECT_EQ(H()->HulpPlafondBetaaldeRente().Get(), EVariant(8000).Get());
    EXPECT_EQ(T(H()->TXTDeOfDeelVanBetaaldeRente()), "de betaalde rente in 2012");
    EXPECT_TRUE(Bool(H()->HulpAlleVragenBeantwoord()));
    // Done, then changeable.
    EXPECT_TRUE(Bool(H()->ACTbDone()));
    EXPECT_TRUE(Bool(H()->VISWijzig()));
    EXPECT_FALSE(Bool(H()->ERRVulSpecificatieIn()));
    EXPECT_TRUE(Bool(H()->VISToonUitkomstNietTPlus1()));
}

TEST_F(SchuldRegels, OtherLoanAsksConsumptionFirstAndTheHomeAfterIt) {
    ZQCSchuldBestedingsdoelen* d = D(L());
    EXPECT_TRUE(Bool(L()->VIS_VIWLNRH2()));
    Antw(d->hoofdDoelVolledigVraag(0), 'N');
    EXPECT_TRUE(d->consumptiefVraag(0)->Valid());
    EXPECT_FALSE(d->hoofdverblijfVraag(0)->Valid());
    Antw(d->consumptiefVraag(0), 'J');
    EXPECT_EQ(T(d->TXTGedeeltelijk1()), "gedeeltelijk ");
    EXPECT_TRUE(d->hoofdverblijfVraag(0)->Valid());
    Antw(d->hoofdverblijfVraag(0), 'N');
    EXPECT_FALSE(d->overigeVraag(0)->Valid());
    EXPECT_TRUE(d->overig(0)->Valid());
    EXPECT_FALSE(Bool(d->HulpAlleVragenBeantwoord()));
    for (CVraag* v : {d->overig(0)->overigWerkVraag(0), d->overig(0)->tbsOnroerendeZaakVraag(0),
                      d->overig(0)->overigeOnroerendeZaakVraag(0),
                      d->overig(0)->aanmerkelijkbelangAandelenVraag(0)})
        Antw(v, 'N');
    EXPECT_TRUE(Bool(d->HulpAlleVragenBeantwoord()));
    EXPECT_FALSE(Bool(d->ERRGeenSchuldDoelGeselecteerd()));
    EXPECT_TRUE(L()->totaleSchuld(0)->begin(0)->Valid());  // consumption: balance at 1 January
    // Where the help asks for the balance at 1 January, the overview shows the user's amount.
    Bedrag(L()->totaleSchuld(0)->begin(0), 4500);
    EXPECT_EQ(L()->HulpSchuldOverzichtBegin().Get(), EVariant(4500).Get());
    // No main residence: neither prepaid interest nor a deposit is asked.
    Zet(L(), "sSoortRente", EVariant("22"));
    Cache::Reset();
    EXPECT_FALSE(L()->renteVooruitbetaaldVraag(0)->Valid());
    EXPECT_FALSE(L()->nieuwBouwDepotVraag(0)->Valid());
    EXPECT_FALSE(W()->HulpNieuwBouwDepotVraagGesteld());
    // Every purpose answered no: the check holds.
    Antw(d->consumptiefVraag(0), 'N');
    EXPECT_TRUE(Bool(d->ERRGeenSchuldDoelGeselecteerd()));
    EXPECT_FALSE(L()->totaleSchuld(0)->Valid());
}

// "Also for something else" answered yes must lead to one of the purposes after it: otherwise the
// debt would go wholly to the purposes answered before it, without a word.
TEST_F(SchuldRegels, AlsoForSomethingElseWithNoPurposeAfterItIsAnError) {
    ZQCSchuldBestedingsdoelen* d = D(H());
    Antw(d->hoofdDoelVolledigVraag(0), 'N');
    Antw(d->hoofdverblijfVraag(0), 'J');
    Antw(W()->overwaardeVerkoopNa2004(0), 'N');
    Antw(d->consumptiefVraag(0), 'J');  // a mortgage asks it after consumer spending
    ZQCSchuldDoelOverig* o = d->overig(0);
    CVraag* doelen[] = {o->overigWerkVraag(0), o->tbsOnroerendeZaakVraag(0),
                        o->overigeOnroerendeZaakVraag(0), o->aanmerkelijkbelangAandelenVraag(0)};
    const struct {
        char overige;  // "ook voor iets anders"
        int ja;        // the purpose after it answered yes, -1 none
        bool open;     // the last purpose left unanswered
        bool fout;
    } gevallen[] = {
        {'J', -1, false, true},  {'J', -1, true, false}, {'J', 0, false, false},
        {'J', 1, false, false},  {'J', 2, false, false}, {'J', 3, false, false},
        {'N', -1, false, false},
    };
    for (const auto& g : gevallen) {
        Antw(d->overigeVraag(0), g.overige);
        for (int i = 0; i < 4; ++i)
            Zet(doelen[i], "cAntwoord", EVariant(i == g.ja ? 'J' : 'N'));
        if (g.open) Zet(doelen[3], "cAntwoord", EVariant(""));
        Cache::Reset();
        EXPECT_EQ(Bool(d->ERRGeenOverigDoelGeselecteerd()), g.fout)
            << g.overige << " " << g.ja << " " << g.open;
        // The purpose answered before it stays: the check for no purpose at all does not hold.
        EXPECT_FALSE(Bool(d->ERRGeenSchuldDoelGeselecteerd()));
    }
    // A loan that is no mortgage asks "also for something else" after the own home.
    ZQCSchuldBestedingsdoelen* l = D(L());
    Antw(l->hoofdDoelVolledigVraag(0), 'N');
    Antw(l->consumptiefVraag(0), 'N');
    Antw(l->hoofdverblijfVraag(0), 'J');
    Antw(l->overigeVraag(0), 'J');
    for (CVraag* v : {l->overig(0)->overigWerkVraag(0), l->overig(0)->tbsOnroerendeZaakVraag(0),
                      l->overig(0)->overigeOnroerendeZaakVraag(0),
                      l->overig(0)->aanmerkelijkbelangAandelenVraag(0)})
        Antw(v, 'N');
    EXPECT_TRUE(Bool(l->ERRGeenOverigDoelGeselecteerd()));
}

// "Not wholly" for the main purpose followed by that purpose alone: the whole debt would go to it
// without a word. A second purpose, or surplus value of a sold home, takes the rest.
TEST_F(SchuldRegels, NotWhollyForTheMainPurposeWithNoOtherPurposeIsAnError) {
    ZQCSchuldBestedingsdoelen* h = D(H());
    ZQCSchuldBestedingsdoelen* l = D(L());
    const struct {
        bool hypotheek;
        char helemaal;    // wholly for the main purpose (home; consumer spending for a loan)
        char deels;       // partly for it
        char tweede;      // the other of home and consumer spending
        char overigWerk;  // one of the purposes after them
        char overwaarde;  // a home sold with surplus value not used for the new one
        bool fout;
    } gevallen[] = {
        {true, 'N', 'J', 'N', 'N', 'N', true},   {true, 'N', 'J', 'N', 'J', 'N', false},
        {true, 'N', 'J', 'N', 'N', 'J', false},  {true, 'J', ' ', ' ', ' ', 'N', false},
        {false, 'N', 'J', 'N', 'N', 'N', true},  {false, 'N', 'J', 'N', 'J', 'N', false},
        {false, 'N', 'J', 'J', ' ', 'N', false},
    };
    for (const auto& g : gevallen) {
        ZQCSchuldBestedingsdoelen* d = g.hypotheek ? h : l;
        CVraag* deels = g.hypotheek ? static_cast<CVraag*>(d->hoofdverblijfVraag(0))
                                    : static_cast<CVraag*>(d->consumptiefVraag(0));
        CVraag* tweede = g.hypotheek ? static_cast<CVraag*>(d->consumptiefVraag(0))
                                     : static_cast<CVraag*>(d->hoofdverblijfVraag(0));
        ZQCSchuldDoelOverig* o = d->overig(0);
        // An answer, ' ' none (a question not asked keeps no answer).
        const auto zet = [](CVraag* v, char c) {
            Zet(v, "cAntwoord", c == ' ' ? EVariant("") : EVariant(c));
        };
        zet(d->hoofdDoelVolledigVraag(0), g.helemaal);
        zet(deels, g.deels);
        zet(tweede, g.tweede);
        zet(W()->overwaardeVerkoopNa2004(0), g.overwaarde);
        zet(W()->overwaardeGebruiktVoorNieuweWoning(0), g.overwaarde == 'J' ? 'N' : ' ');
        // A loan asks "also for something else" after a yes to the home: answered no.
        zet(d->overigeVraag(0), 'N');
        zet(o->overigWerkVraag(0), g.overigWerk == 'J' ? 'J' : 'N');
        for (CVraag* v : {static_cast<CVraag*>(o->tbsOnroerendeZaakVraag(0)),
                          static_cast<CVraag*>(o->overigeOnroerendeZaakVraag(0)),
                          static_cast<CVraag*>(o->aanmerkelijkbelangAandelenVraag(0))})
            zet(v, 'N');
        Cache::Reset();
        const std::string geval = std::string(g.hypotheek ? "hypotheek " : "lening ") + g.helemaal +
                                  g.deels + g.tweede + g.overigWerk + g.overwaarde;
        ASSERT_TRUE(Bool(d->HulpAlleVragenBeantwoord())) << geval;
        EXPECT_EQ(Bool(d->ERRNietHelemaalZonderAnderDoel()), g.fout) << geval;
        EXPECT_FALSE(Bool(d->ERRGeenSchuldDoelGeselecteerd())) << geval;
        EXPECT_FALSE(Bool(d->ERRGeenOverigDoelGeselecteerd())) << geval;
    }
}

TEST_F(SchuldRegels, PrepaidInterestOnlyForTheHomeAndTheCapsLessIt) {
    Zet(H(), "sSoortRente", EVariant("24"));
    Antw(D(H())->hoofdDoelVolledigVraag(0), 'J');
    Antw(W()->overwaardeVerkoopNa2004(0), 'N');
    ZQCSchuldRenteVooruitbetaaldVraag* vraag = H()->renteVooruitbetaaldVraag(0);
    EXPECT_TRUE(vraag->Valid());
    EXPECT_FALSE(H()->nieuwBouwDepotVraag(0)->Valid());  // no construction deposit
    // The words of the interest that the splits divide follow the cap.
    EXPECT_EQ(T(H()->TXTTeVerdelenRente()), "de betaalde rente in 2012");
    Antw(vraag, 'J');
    EXPECT_EQ(T(H()->TXTTeVerdelenRente()),
              "de betaalde rente in 2012, verminderd met de vooruitbetaalde rente,");
    ZQCSchuldRenteVooruitbetaald* vooruit = H()->renteVooruitbetaald(0);
    const struct {
        double bedrag;
        bool fout;
        int plafond;
    } gevallen[] = {{8000, false, 0}, {8001, true, -1}, {500, false, 7500}};
    for (const auto& g : gevallen) {
        Bedrag(vooruit, g.bedrag);
        EXPECT_EQ(Bool(vooruit->ERRVooruitBetaaldeRenteGroterDanBetaaldeRente()), g.fout)
            << g.bedrag;
        EXPECT_EQ(H()->HulpPlafondBetaaldeRente().Get(), EVariant(g.plafond).Get()) << g.bedrag;
    }
}

TEST_F(SchuldRegels, ShareOfAJointAccountByIndicatorAndItsChecks) {
    Zet(L(), "sIndicatieGezamenlijkBelang", EVariant("03"));
    Zet(L(), "bEnOfRekening", EVariant(true));
    ZQCSchuldBestedingsdoelen* d = D(L());
    // With a whole-year partner whose own data are not downloaded, the joint question comes first.
    Zet(OP(), "sSoFiNummer", EVariant("999999999"));
    Cache::Reset();
    EXPECT_TRUE(d->schuldSamenMetFipaVraag(0)->Valid());
    EXPECT_FALSE(d->hoofdDoelVolledigVraag(0)->Valid());
    EXPECT_TRUE(Bool(L()->VISToonSchuldVanTekst()));
    Antw(d->schuldSamenMetFipaVraag(0), 'J');
    Antw(d->hoofdDoelVolledigVraag(0), 'J');
    ZQCSchuldDeelEnOf* deel = L()->schuldDeelEnOf(0);
    EXPECT_TRUE(deel->Valid());
    EXPECT_TRUE(deel->HulpDeelUitvraagSamen());
    const std::string naam = T(root->txt(0)->NaamFiPa());
    EXPECT_EQ(T(deel->TXTDeelVanDeWaardeOpEindeHoofdletter()),
              "Deel van de schuld op 31-12-2012 van u en " + naam);
    EXPECT_EQ(T(L()->TXTDeOfDeelVanBetaaldeRente()),
              "het deel van de betaalde rente in 2012 van u en " + naam);
    // The share is entered already reduced; nothing is asked to reduce this loan's interest.
    EXPECT_EQ(T(L()->TXTTeVerdelenRente()), T(L()->TXTDeOfDeelVanBetaaldeRente()));
    // The caps are the share; the checks hold above the account's amounts, not at them.
    Bedrag(deel->begin(0), 5000);
    Bedrag(deel->einde(0), 4001);
    Bedrag(deel->rente(0), 300);
    EXPECT_FALSE(Bool(deel->ERRBeginUwDeelGroterDanSchuldOpRekening()));
    EXPECT_TRUE(Bool(deel->ERREindeUwDeelGroterDanSchuldOpRekening()));
    EXPECT_FALSE(Bool(deel->ERRUwDeelGroterDanRenteOpRekening()));
    EXPECT_EQ(L()->HulpPlafondSchuldBegin().Get(), EVariant(5000).Get());
    EXPECT_EQ(L()->HulpPlafondBetaaldeRente().Get(), EVariant(300).Get());
    // Indicator "02" held with the partner: no share, the caps are the account's.
    Zet(L(), "sIndicatieGezamenlijkBelang", EVariant("02"));
    Cache::Reset();
    EXPECT_FALSE(deel->Valid());
    EXPECT_EQ(L()->HulpPlafondSchuldEinde().Get(), EVariant(4000).Get());
    EXPECT_TRUE(T(deel->TXTDeelVanDeWaarde()).empty());
}

TEST_F(SchuldRegels, NextYearPaths) {
    const struct {
        bool eigenWoning;
        char antwoord;
        bool box1, box3, doelen;
    } gevallen[] = {
        {true, 'J', true, false, false},   // own home confirmed
        {false, 'J', false, true, false},  // box 3 confirmed
        {true, 'N', false, false, true},   // denied: the ordinary questions
    };
    for (const auto& g : gevallen) {
        Zet(H(), "bIsTPlus1", EVariant(true));
        Zet(H(), "bTPlus1EWSIndicatie", EVariant(g.eigenWoning));
        Zet(H(), "bTPlus1Box3Indicatie", EVariant(!g.eigenWoning));
        Cache::Reset();
        ZQCSchuldTPlus1Vragen* m = H()->miniWizard(0);
        EXPECT_TRUE(m->Valid());
        EXPECT_FALSE(D(H())->Valid());
        CVraag* eerste = g.eigenWoning ? static_cast<CVraag*>(m->schuldGebruiktVoorEWVraag(0))
                                       : m->schuldBox3SituatieGelijkVraag(0);
        EXPECT_TRUE(eerste->Valid());
        Antw(eerste, g.antwoord);
        EXPECT_EQ(Bool(m->VISToonUitkomstBox1()), g.box1) << g.eigenWoning << g.antwoord;
        EXPECT_EQ(Bool(m->VISToonUitkomstBox3()), g.box3) << g.eigenWoning << g.antwoord;
        EXPECT_EQ(Bool(m->VISToonUitkomstTPlus1()), g.box1 || g.box3);
        EXPECT_EQ(D(H())->Valid(), g.doelen) << g.eigenWoning << g.antwoord;
        Antw(eerste, ' ');
    }
}

TEST_F(SchuldRegels, SurplusValueLatchKeptOnceSet) {
    Antw(D(L())->hoofdDoelVolledigVraag(0), 'N');
    Antw(D(L())->consumptiefVraag(0), 'N');
    Antw(D(H())->hoofdDoelVolledigVraag(0), 'J');
    EXPECT_TRUE(Bool(H()->VISToonOverwaardeVraag()));
    Antw(W()->overwaardeVerkoopNa2004(0), 'J');
    EXPECT_TRUE(W()->overwaardeGebruiktVoorNieuweWoning(0)->Valid());
    // The loan qualifies only after the question was answered: it does not show them.
    Antw(D(L())->hoofdverblijfVraag(0), 'J');
    EXPECT_FALSE(Bool(L()->VISToonOverwaardeVraag()));
    EXPECT_FALSE(Bool(L()->bToonOverwaardeVraag));
    // The mortgage keeps showing them, also when it no longer qualifies and again after.
    EXPECT_TRUE(Bool(H()->VISToonOverwaardeVraag()));
    Antw(W()->overwaardeGebruiktVoorNieuweWoning(0), 'N');
    EXPECT_FALSE(Bool(H()->HulpHoofdDoelVolledig()));  // surplus value not used for the home
    EXPECT_TRUE(Bool(D(H())->HulpOverwaarde()));
    EXPECT_FALSE(Bool(D(H())->HulpExact1BestedingsDoel()));
    EXPECT_TRUE(H()->totaleSchuld(0)->begin(0)->Valid());
}

TEST_F(SchuldRegels, RemovingADebtAskedYesAndNo) {
    Zet(W(), "bDone", EVariant(true));
    host.antwoord = msg::kAntwoordNee;
    EXPECT_FALSE(Bool(L()->ACTVerwijder()));
    EXPECT_EQ(host.getoond.back(), "M5430");
    EXPECT_EQ(host.stijlen.back(), msg::kStijlJaNee);
    EXPECT_TRUE(L()->Valid());
    host.antwoord = msg::kAntwoordJa;
    EXPECT_TRUE(Bool(L()->ACTVerwijder()));
    EXPECT_FALSE(L()->Valid());
    EXPECT_TRUE(Bool(L()->bVerwijderd));
    EXPECT_FALSE(Bool(W()->bDone));
    EXPECT_EQ(W()->AantalVolleRegels(), 1);
    EXPECT_FALSE(L()->IsBronAangever());
    EXPECT_FALSE(Bool(L()->VIS_VIWLNRH2()));
    EXPECT_TRUE(L()->HulpSchuldOverzichtEinde().IsNil());
    // An empty slot: no message.
    const size_t getoond = host.getoond.size();
    EXPECT_TRUE(Bool(S(7)->ACTVerwijder()));
    EXPECT_EQ(host.getoond.size(), getoond);
    host.antwoord = msg::kAntwoordJa;
    EXPECT_TRUE(Bool(H()->ACTVerwijder()));
    EXPECT_TRUE(Bool(W()->VISAlleSchuldenVerwijderd()));
    EXPECT_FALSE(Bool(W()->VISMinimaal1Schuld()));
}

TEST_F(SchuldRegels, ARolledBackScreenKeepsTheRemovalAndRestoresTheDoneMark) {
    Zet(W(), "bDone", EVariant(true));
    CTransaction::Start();
    EXPECT_TRUE(Bool(L()->ACTVerwijder()));
    EXPECT_FALSE(Bool(W()->bDone));
    CTransaction::End(false);
    Cache::Reset();
    EXPECT_TRUE(Bool(W()->bDone));
    EXPECT_TRUE(Bool(L()->bVerwijderd));
    EXPECT_FALSE(L()->Valid());
}

TEST_F(SchuldRegels, OverwriteWarningAnsweredYesAndNo) {
    // Not yet filled: no message.
    EXPECT_TRUE(Bool(W()->ACTOverschrijfWaarschuwing()));
    EXPECT_TRUE(host.getoond.empty());
    Zet(OA(), "bVoorinvullenAlleFiscaleSchermenDone", EVariant(true));
    host.antwoord = msg::kAntwoordNee;
    EXPECT_FALSE(Bool(W()->ACTOverschrijfWaarschuwing()));
    EXPECT_EQ(host.getoond.back(), "M5431");
    EXPECT_TRUE(Bool(OA()->bVoorinvullenAlleFiscaleSchermenDone));
    EXPECT_EQ(host.volgendeTaak, "") << "Nee: the user stays in the help";
    // Ja: the take-over runs again, and its task ("Gegevens overnemen") opens next.
    host.antwoord = msg::kAntwoordJa;
    EXPECT_TRUE(Bool(W()->ACTOverschrijfWaarschuwing()));
    EXPECT_FALSE(Bool(OA()->bVoorinvullenAlleFiscaleSchermenDone));
    EXPECT_EQ(host.volgendeTaak, "OVERNEM");
    // Once the wizard is done it asks nothing.
    Zet(OA(), "bVoorinvullenAlleFiscaleSchermenDone", EVariant(true));
    Zet(W(), "bDone", EVariant(true));
    const size_t getoond = host.getoond.size();
    EXPECT_TRUE(Bool(W()->ACTOverschrijfWaarschuwing()));
    EXPECT_EQ(host.getoond.size(), getoond);
}

TEST_F(SchuldRegels, DoneSnapshot) {
    EXPECT_FALSE(W()->WasAlDone());
    Zet(W(), "bDone", EVariant(true));
    W()->ACTSaveValues();
    EXPECT_TRUE(W()->WasAlDone());
    W()->ACTResetWasDoneFlag();
    EXPECT_FALSE(W()->WasAlDone());
    W()->ACTSaveValues();
    W()->Reset();
    EXPECT_FALSE(W()->WasAlDone());
    EXPECT_TRUE(W()->bDone.IsNil() || !Bool(W()->bDone));
}

// The own home reads the pre-filled accounts' deposit test by path; here it is answered yes so
// that only the wizard's side decides the hint.
class DepotMetRente : public modelpad::PadLezer {
public:
    EVariant Lid(Component*, const std::string&, const std::string& lid) override {
        return lid == "HulpBouwdepotMetBouwRenteGroter0" ? EVariant(true) : EVariant::NULLVariant;
    }
};

TEST_F(SchuldRegels, TheOwnHomesDepositHintSeesTheWizardsDepositQuestion) {
    DepotMetRente lezer;
    modelpad::ZetPadLezer zet(&lezer);
    Bouwdepot(120);
    // An own home whose borrowing questions are all answered no.
    auto* lijst = static_cast<ZQCEigenWoningen*>(A()->box1(0)->eigenwoningen(0));
    Zet(A()->box1(0)->eigenWoningVraag(0), "bGeselecteerd", EVariant(true));
    Zet(lijst->bijleen(0), "cEigenWoningVerkocht", EVariant('N'));
    Antw(lijst->bijleen(0)->eigenWoningGekochtVraag(0), 'N');
    Antw(lijst->bijleen(0)->eigenWoningSchuldVerhoogdVraag(0), 'N');
    auto* woning = static_cast<ZQCEigenWoning*>(lijst->eigenwoning(0));
    ASSERT_TRUE(woning->Valid());
    EXPECT_TRUE(Bool(woning->VISLetOpBouwdepot()));
    Antw(D(H())->hoofdDoelVolledigVraag(0), 'J');
    Antw(W()->overwaardeVerkoopNa2004(0), 'N');
    EXPECT_TRUE(H()->nieuwBouwDepotVraag(0)->Valid());
    EXPECT_TRUE(W()->HulpNieuwBouwDepotVraagGesteld());
    EXPECT_EQ(H()->TXTDepotrente().Get(), EVariant(120).Get());
    // The wizard asks about the deposit, so the own home need not point at it.
    EXPECT_FALSE(Bool(woning->VISLetOpBouwdepot()));
    Antw(H()->nieuwBouwDepotVraag(0), 'J');
    Antw(H()->ontvangenDepotVerrekenenMetBetaaldeRente(0), 'J');
    ZQCTeVerrekenenDepotrente* rente = H()->teVerrekenenDepotrente(0);
    EXPECT_TRUE(rente->Valid());
    Bedrag(rente, 8001);
    EXPECT_TRUE(Bool(rente->ERRTeVerrekenenDepotrenteGroterDanBetaaldeRente()));
    Bedrag(rente, 8000);
    EXPECT_FALSE(Bool(rente->ERRTeVerrekenenDepotrenteGroterDanBetaaldeRente()));
    EXPECT_EQ(H()->HulpPlafondBetaaldeRente().Get(), EVariant(0).Get());
}

}  // namespace

namespace {

// The mortgage of 200,000 on 1 January and 190,000 on 31 December, with 12,000 interest, spent on
// the own home and on consumer spending: the user splits both balances over the own home and box
// 3, and the interest too, as the balance changed in the year. Each split row is held against what
// it splits (the caps), with and without prepaid interest (1,000) and deposit interest (290) that
// the interest to split is after (10,710): the parts equal to it pass, more is an error, less a
// warning; parts not typed yet raise neither, as on the screen before anything is typed.
TEST_F(SchuldRegels, SplitPartsAreHeldAgainstTheAmountTheySplit) {
    DepotMetRente lezer;
    modelpad::ZetPadLezer zet(&lezer);
    Bouwdepot(290);
    Zet(H(), "sSoortRente", EVariant("24"));  // interest partly paid in advance
    ZQCSchuldBestedingsdoelen* d = D(H());
    Antw(d->hoofdDoelVolledigVraag(0), 'N');
    Antw(d->hoofdverblijfVraag(0), 'J');
    Antw(W()->overwaardeVerkoopNa2004(0), 'N');
    Antw(d->consumptiefVraag(0), 'J');
    Antw(d->overigeVraag(0), 'N');
    Bedrag(H()->totaleSchuld(0)->rente(0), 12000);
    // Whether part of the interest was paid in advance (1,000) and whether the deposit interest
    // (290) is set off: asked before the split.
    const auto verminderd = [&](bool vooruit, bool depotrente) {
        Antw(H()->renteVooruitbetaaldVraag(0), vooruit ? 'J' : 'N');
        if (vooruit) Bedrag(H()->renteVooruitbetaald(0), 1000);
        Antw(H()->nieuwBouwDepotVraag(0), depotrente ? 'J' : 'N');
        if (depotrente) {
            Antw(H()->ontvangenDepotVerrekenenMetBetaaldeRente(0), 'J');
            Bedrag(H()->teVerrekenenDepotrente(0), 290);
        }
    };
    verminderd(false, false);
    ZQCSchuldVerdelingBox1Box3* v = H()->verdelingBox1Box3(0);
    ASSERT_TRUE(v->Valid());
    ASSERT_EQ(v->HulpBestedingsDoelen(), 3);  // consumer spending
    ZQCSchuldVerdelingSaldo* begin = v->schuldSaldoBegin(0);
    ZQCSchuldVerdelingSaldo* einde = v->schuldSaldoEinde(0);
    ZQCSchuldVerdelingSaldo* rente = v->zelfVerdeeldeRente(0);
    const auto zetDelen = [](ZQCSchuldVerdelingSaldo* rij, const EVariant& hoofd,
                             const EVariant& ander) {
        Zet(rij, "wHoofdverblijf", hoofd);
        Zet(rij, "wAnderDeel", ander);
        Cache::Reset();
    };
    const EVariant l(WS_BEDRAG);
    enum Rij { kBegin, kEinde, kRente };
    const struct {
        Rij rij;
        bool vooruit, depot;
        EVariant hoofd, ander;
        double teVerdelen;
        bool fout, waarschuwing;
    } gevallen[] = {
        // Balances: the whole debt at each date, whatever reduces the interest.
        {kBegin, false, false, EVariant(160000), EVariant(40000), 200000, false, false},
        {kBegin, false, false, EVariant(160000), EVariant(50000), 200000, true, false},
        {kBegin, false, false, EVariant(160000), EVariant(30000), 200000, false, true},
        {kBegin, true, true, EVariant(160000), EVariant(40000), 200000, false, false},
        {kBegin, false, false, l, l, 200000, false, false},
        {kEinde, false, false, EVariant(150000), EVariant(40000), 190000, false, false},
        {kEinde, false, false, EVariant(160000), EVariant(40000), 190000, true, false},
        {kEinde, true, true, EVariant(150000), EVariant(30000), 190000, false, true},
        {kEinde, false, false, l, l, 190000, false, false},
        // The interest paid: 12,000 as a whole.
        {kRente, false, false, EVariant(9600), EVariant(2400), 12000, false, false},
        {kRente, false, false, EVariant(9600), EVariant(3000), 12000, true, false},
        {kRente, false, false, EVariant(10600), EVariant(2000), 12000, true, false},
        {kRente, false, false, EVariant(9600), EVariant(2000), 12000, false, true},
        {kRente, false, false, l, l, 12000, false, false},
        // After the prepaid interest: 11,000; after both: 10,710, where the gross 12,000 is more.
        {kRente, true, false, EVariant(8800), EVariant(2200), 11000, false, false},
        {kRente, true, false, EVariant(9600), EVariant(2400), 11000, true, false},
        {kRente, true, true, EVariant(8568), EVariant(2142), 10710, false, false},
        {kRente, true, true, EVariant(9600), EVariant(2400), 10710, true, false},
        {kRente, true, true, EVariant(8000), EVariant(2000), 10710, false, true},
        {kRente, true, true, l, l, 10710, false, false},
    };
    for (const auto& g : gevallen) {
        verminderd(g.vooruit, g.depot);
        // The balances first split as the account holds them, so that the user splits the
        // interest; then the row of the case.
        zetDelen(begin, EVariant(160000), EVariant(40000));
        zetDelen(einde, EVariant(150000), EVariant(40000));
        zetDelen(rente, l, l);
        ZQCSchuldVerdelingSaldo* rij = g.rij == kBegin ? begin : g.rij == kEinde ? einde : rente;
        zetDelen(rij, g.hoofd, g.ander);
        const std::string wat = std::to_string(g.rij) + (g.vooruit ? " vooruit" : "") +
                                (g.depot ? " depot" : "") + " " + T(g.hoofd) + " + " + T(g.ander);
        ASSERT_TRUE(rij->Valid()) << wat;
        // What the messages name: the amount the parts must add up to.
        EXPECT_EQ(rij->TeVerdelen().Get(), EVariant(g.teVerdelen).Get()) << wat;
        EXPECT_EQ(Bool(rij->ERRDelenHogerDanTeVerdelen()), g.fout) << wat;
        EXPECT_EQ(Bool(rij->WRNDelenLagerDanTeVerdelen()), g.waarschuwing) << wat;
        // The other rows split as the account holds them: neither check.
        for (ZQCSchuldVerdelingSaldo* ander : {begin, einde})
            if (ander != rij) {
                EXPECT_FALSE(Bool(ander->ERRDelenHogerDanTeVerdelen())) << wat;
                EXPECT_FALSE(Bool(ander->WRNDelenLagerDanTeVerdelen())) << wat;
            }
    }
    // The messages' words for the interest follow the reductions.
    EXPECT_EQ(T(H()->TXTTeVerdelenRente()),
              "de betaalde rente in 2012, verminderd met de vooruitbetaalde rente en de "
              "depotrente,");
    EXPECT_EQ(H()->HulpPlafondBetaaldeRente().Get(), EVariant(10710).Get());
    // While the split does not apply (the home wholly financed), no row checks anything.
    zetDelen(begin, EVariant(300000), EVariant(40000));
    Antw(d->hoofdDoelVolledigVraag(0), 'J');
    EXPECT_FALSE(v->Valid());
    EXPECT_FALSE(Bool(begin->ERRDelenHogerDanTeVerdelen()));
}

}  // namespace
