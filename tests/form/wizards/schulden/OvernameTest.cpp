// The wizard's applicability and offer, and the take-over of both persons' pre-filled debts:
// slot order over passes and persons, a debt in both lists, the deceased partner's end balance,
// the second interest source, a slot
// without account number, the stop at 40.

#include <gtest/gtest.h>

#include <string>

#include "tests/form/wizards/schulden/SchuldFixture.h"

namespace {

using Overname = SchuldTest;

TEST_F(Overname, ApplicabilityOverImportAndPersons) {
    struct Geval {
        const char* naam;
        bool import;
        bool schuldAangever;
        bool schuldPartner;
        bool partnerEigenGegevens;  // the partner's record is the partner's own
        bool verwacht;
    };
    const Geval gevallen[] = {
        {"no import", false, true, false, true, false},
        {"declarant's debt", true, true, false, true, true},
        {"only the partner's, own data", true, false, true, true, true},
        {"only the partner's, not the partner's data", true, false, true, false, false},
        {"no debts", true, false, false, true, false},
    };
    for (const Geval& g : gevallen) {
        NewModel();
        Import(true);
        if (!g.import) Zet(OA(), "bHasOVIX", EVariant(false));
        if (!g.partnerEigenGegevens) Zet(OP(), "sSoFiNummer", EVariant("999999999"));
        if (g.schuldAangever) Schuld(OA(), 0, "NL01", "Hypotheek", "51", 200000, 190000, 8000);
        if (g.schuldPartner) Schuld(OP(), 0, "NL02", "Lening", "10", 5000, 4000, 300);
        Cache::Reset();
        EXPECT_EQ(W()->Valid(), g.verwacht) << g.naam;
        EXPECT_FALSE(Bool(W()->VISSchuldWizardZichtbaar())) << g.naam;  // returns not done
        EXPECT_TRUE(T(W()->TXTSchuldenUitAangeverEnPartnerBericht()).empty()) << g.naam;
    }
}

TEST_F(Overname, UseAnswerStoredOnceBothReturnsAreDoneAndTheWizardsFilled) {
    Import(true);
    Schuld(OA(), 0, "NL01", "Hypotheek", "51", 200000, 190000, 8000);
    EXPECT_TRUE(W()->Valid());
    Zet(A(), "bDone", EVariant(true));
    Zet(OA(), "bVoorinvullenWizardsDone", EVariant(true));
    EXPECT_FALSE(Bool(W()->VISSchuldWizardZichtbaar()));  // the partner's return is not done
    EXPECT_TRUE(W()->cGebruikWizard.IsNil());
    Zet(P(), "bDone", EVariant(true));
    EXPECT_TRUE(Bool(W()->VISSchuldWizardZichtbaar()));
    EXPECT_EQ(W()->cGebruikWizard.Byte(), 'J');
    // The user's no holds from then on, whatever the rules see.
    Zet(W(), "cGebruikWizard", EVariant('N'));
    EXPECT_FALSE(Bool(W()->VISSchuldWizardZichtbaar()));
    EXPECT_EQ(W()->cGebruikWizard.Byte(), 'N');
}

TEST_F(Overname, SlotsInPassOrderOverBothPersons) {
    Import(true);
    Schuld(OA(), 0, "NL10", "Consumptief", "10", 5000, 4000, 300);
    Schuld(OA(), 1, "NL11", "Hypotheek A", "51", 200000, 190000, 8000);
    Schuld(OP(), 0, "NL20", "Hypotheek P", "51", 100000, 95000, 4000);
    ZQCOVIXSchuld* volgend =
        Schuld(OP(), 1, "NL21", "Hypotheek P volgend jaar", "51", 50000, 49000, 2000);
    VolgendJaar(volgend, false);
    // The same loan in both lists: one debt, both persons', taken in the declarant's turn.
    Schuld(OA(), 2, "NL30", "Samen", "10", 3000, 2000, 100);
    Schuld(OP(), 2, "NL30", "Samen", "10", 3000, 2000, 100);
    Overnemen();
    const struct {
        const char* omschrijving;
        char bron;
    } verwacht[] = {{"Hypotheek P volgend jaar", 'p'},
                    {"Hypotheek A", 'a'},
                    {"Hypotheek P", 'p'},
                    {"Consumptief", 'a'},
                    {"Samen", 'b'}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(T(S(i)->Omschrijving()), verwacht[i].omschrijving) << i;
        EXPECT_EQ(S(i)->Bron().Byte(), verwacht[i].bron) << i;
        EXPECT_TRUE(S(i)->Valid()) << i;
    }
    EXPECT_FALSE(S(5)->Valid());
    EXPECT_EQ(W()->AantalVolleRegels(), 5);
    EXPECT_EQ(W()->AantalHypothecaireLeningen(), 3);
    EXPECT_TRUE(Bool(S(0)->IsTPlus1()));
    EXPECT_FALSE(Bool(S(0)->TPlus1EWSIndicatie()));
    EXPECT_TRUE(Bool(S(0)->TPlus1Box3Indicatie()));
    // Balances and interest in the pre-filled record and in the account's totals.
    EXPECT_EQ(S(1)->schuldOvixSaldo(0)->Begin().Get(), EVariant(200000).Get());
    EXPECT_EQ(S(1)->totaleSchuld(0)->einde(0)->wBedrag.Get(), EVariant(190000).Get());
    EXPECT_EQ(S(1)->totaleSchuld(0)->rente(0)->wBedrag.Get(), EVariant(8000).Get());
    // Debts of both persons: message 5432 with its references filled in.
    EXPECT_EQ(T(W()->TXTSchuldenUitAangeverEnPartnerBericht()), "M5432");
    EXPECT_FALSE(Bool(W()->VISMaxEenHypotheekschuld()));
    EXPECT_TRUE(Bool(W()->VISMinimaal1Schuld()));
}

TEST_F(Overname, PartOfTheYearPartnerIsLeftOutAndASecondSourceGivesTheInterest) {
    Import(true);
    Zet(A()->burgerlijkeStaat(0)->getrouwd(0)->heleJaarVraag(0), "cAntwoord", EVariant('N'));
    Schuld(OA(), 0, "NL01", "Lening", "10", 5000, 4000, 300);
    Schuld(OP(), 0, "NL02", "Lening P", "10", 5000, 4000, 300);
    ZQCOVIXSchuld* ews = OA()->schulden(0)->regels(0);
    Zet(ews, "wRenteBedragInEuro", EVariant(WS_BEDRAG));
    Zet(ews, "wRenteBedragEWS", EVariant(250));
    Overnemen();
    EXPECT_EQ(W()->AantalVolleRegels(), 1);
    EXPECT_EQ(S(0)->schuldOvixSaldo(0)->Rente().Get(), EVariant(250).Get());
    EXPECT_EQ(S(0)->totaleSchuld(0)->rente(0)->wBedrag.Get(), EVariant(250).Get());
}

TEST_F(Overname, DeceasedPartnersLoanKeepsNoEndBalanceInAJointReturn) {
    Import(true);
    // Married until the partner died in May, fiscal partner for the whole year by choice, a
    // joint return.
    CGetrouwd* g = A()->burgerlijkeStaat(0)->getrouwd(0);
    Antw(g->heleJaarVraag(0), 'N');
    Zet(g->getrouwdPeriode(0), "dmVan", EVariant("0101", AD_DAGMND));
    Zet(g->getrouwdPeriode(0), "dmTot", EVariant("1505", AD_DAGMND));
    Antw(g->heleJaarAdresVraag(0), 'N');
    Antw(g->deelJaarAdresVraag(0), 'N');
    Antw(g->scheidingsVerzoek(0), 'N');
    Antw(g->overlijdensVraag(0), 'J');
    Zet(g->overlijdensDatum(0), "dDatum", EVariant(15, 5, 2012));
    Antw(g->keuzeFiscalePartnerVraag(0), 'J');
    Antw(P()->persoon(0)->berichtKorvandelVraag(0), 'N');
    Antw(A()->partnerAangifteVraag(0), 'J');
    Antw(A()->gezamenlijkeAangifteVraag(0), 'J');
    Schuld(OA(), 0, "NL01", "Lening A", "10", 5000, 4000, 300);
    Schuld(OP(), 0, "NL02", "Hypotheek P", "51", 100000, 95000, 4000);
    Schuld(OP(), 1, "NL03", "Lening P", "10", 6000, 5000, 200);
    Overnemen();
    ASSERT_TRUE(A()->burgerlijkeStaat(0)->IsPartnerOverleden());
    ASSERT_TRUE(Bool(A()->burgerlijkeStaat(0)->HeleJaarFiscalePartner()));
    ASSERT_TRUE(Bool(A()->GezamenlijkeAangifte()));
    EXPECT_TRUE(Bool(W()->VISHeelJaarFiPaOverleden()));
    // The partner's mortgage keeps its end balance; the partner's loan does not.
    EXPECT_EQ(T(S(0)->Omschrijving()), "Hypotheek P");
    EXPECT_EQ(S(0)->schuldOvixSaldo(0)->Einde().Get(), EVariant(95000).Get());
    EXPECT_EQ(T(S(2)->Omschrijving()), "Lening P");
    EXPECT_TRUE(S(2)->schuldOvixSaldo(0)->wEinde.IsNil());
    EXPECT_TRUE(S(2)->totaleSchuld(0)->einde(0)->wBedrag.IsNil());
    EXPECT_EQ(S(2)->schuldOvixSaldo(0)->Begin().Get(), EVariant(6000).Get());
    EXPECT_EQ(S(2)->schuldOvixSaldo(0)->Rente().Get(), EVariant(200).Get());
    EXPECT_EQ(T(S(1)->Omschrijving()), "Lening A");
    EXPECT_EQ(S(1)->schuldOvixSaldo(0)->Einde().Get(), EVariant(4000).Get());
}

TEST_F(Overname, StopsSilentlyAtFortyAndASlotWithoutAccountDoesNotApply) {
    Import(false);
    // Twenty rows a person: the declarant's twenty and the rest of a second block are more than
    // the wizard holds when counted twice over the passes.
    for (int i = 0; i < 20; ++i)
        Schuld(OA(), i, ("NL" + std::to_string(100 + i)).c_str(), "Lening", i < 5 ? "51" : "10",
               1000, 900, 10);
    Overnemen();
    EXPECT_EQ(W()->AantalVolleRegels(), 20);
    EXPECT_EQ(W()->AantalHypothecaireLeningen(), 5);
    // The pass count goes on from what the wizard holds: fill it to 40 and take once more.
    int aantal = 38;
    W()->VoegSchuldenToe('a', OA()->schulden(0), &aantal, 3);
    EXPECT_EQ(aantal, 40);
    Cache::Reset();
    EXPECT_EQ(W()->AantalVolleRegels(), 22);
    EXPECT_EQ(T(S(39)->Omschrijving()), "Lening");
    W()->VoegSchuldenToe('a', OA()->schulden(0), &aantal, 3);
    EXPECT_EQ(aantal, 40);
    // A slot whose account number is blank holds the debt but does not apply.
    Zet(S(0), "sRekeningNr", EVariant(""));
    Cache::Reset();
    EXPECT_FALSE(S(0)->Valid());
    EXPECT_EQ(W()->AantalVolleRegels(), 21);
}

}  // namespace
