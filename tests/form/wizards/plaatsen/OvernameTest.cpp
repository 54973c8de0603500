// The take-over end to end on a joint return: the wizard stage fills the real-estate wizard from
// the pre-filled properties, the user answers its questions, the fiscal stage clears, takes each
// person's values over and places the wizard's outcomes; run again after the wizard's warning
// cleared its flag, it writes the same rows, none doubled. The return's done state waits only
// for a wizard that is offered.

#include <gtest/gtest.h>

#include <string>

#include "form/wizards/OnrZakenWizard.h"
#include "tests/form/prefill/fiscal/FiscalFixture.h"

namespace {

class PlaatsenOvername : public FiscaalTest {
public:
    // A pre-filled property of the declarant with one or two situations.
    void Pand(int i, const char* adres, int waarde, int code0, EVariant b0, EVariant e0,
              int code1 = 0, EVariant b1 = EVariant(), EVariant e1 = EVariant()) {
        auto* w = OA()->onroerendeZaken(0)->regels(static_cast<unsigned short>(i));
        Vul(w, {{"wWozWaarde", EVariant(waarde)},
                {"sWozObjectNummer", EVariant(("0" + std::to_string(i + 1)).c_str())},
                {"sWozAdres", EVariant(adres)},
                {"sGemeenteNaam", EVariant("Utrecht")}});
        Vul(w->situaties()->regels(0),
            {{"wBewoning", EVariant(code0)}, {"dBeginDatum", b0}, {"dEindDatum", e0}});
        if (code1)
            Vul(w->situaties()->regels(1),
                {{"wBewoning", EVariant(code1)}, {"dBeginDatum", b1}, {"dEindDatum", e1}});
    }
    ZQCOnroerendeZaken* W() const { return A()->onrZakenWizard(0); }
    ZQCBoxBepRegelOnroerendeZaken* WP(int i) const { return W()->Lijst()->Regel(i); }
    static void Ja(Component* vraag, char a = 'J') { Zet(vraag, "cAntwoord", EVariant(a)); }
    void Stadia() {
        OA()->ACTDoVoorinvullenWizards();
        Cache::Reset();
    }
    void Fiscaal() {
        OA()->ACTDoVoorinvullenAlleFiscaleSchermen();
        Cache::Reset();
    }
    std::string Hoofd(int k, const char* lid) {
        return Raw(Rij(Op(A(), "box1.eigenwoningen.eigenwoning"), "woningHoofd", k), lid);
    }
    std::string Tweede(int k) {
        return Raw(Rij(Op(A(), "box3.onrzaken"), "tweedeWoningen", k), "sOmschrijving");
    }
};

TEST_F(PlaatsenOvername, TheFiscalStagePlacesTheOutcomesOnceAndAgainWithoutDoubles) {
    Gegevens();
    const EVariant jan(1, 1, 2012), jun30(30, 6, 2012), jul1(1, 7, 2012), dec(31, 12, 2012);
    // Sold: lived in until 30 June, then empty and for sale; bought: lived in from 1 July; a
    // holiday home empty all year.
    Pand(0, "1000AA 1", 300000, 1, jan, jun30, 2, jul1, dec);
    Pand(1, "2000AA 2", 350000, 1, jul1, dec);
    Pand(2, "3000AA 3", 150000, 2, jan, dec);
    Zet(P(), "bDone", EVariant(true));
    Cache::Reset();
    Stadia();
    ASSERT_TRUE(W()->Valid());
    ASSERT_TRUE(W()->WizardZichtbaar());
    EXPECT_FALSE(Bool(root->VWizardsDone())) << "the offered wizard is not done";
    // The user's answers in the wizard.
    Ja(WP(0)->vroegerHoofdverblijfTeKoop(0));
    for (Component* vraag :
         {static_cast<Component*>(WP(2)->woningVroegerHoofdverblijf(0)),
          static_cast<Component*>(WP(2)->woningBedoeldAlsToekomstigHoofdverblijf(0)),
          static_cast<Component*>(WP(2)->woningVroegerHoofdverblijfVerpleeghuis(0)),
          static_cast<Component*>(WP(2)->woningOnbewoondUitgezonden(0)),
          static_cast<Component*>(WP(2)->pandGebruiktVoorOnderneming(0))})
        Ja(vraag, 'N');
    Zet(W(), "bDone", EVariant(true));
    Cache::Reset();
    EXPECT_TRUE(Bool(root->VWizardsDone()));

    for (int keer = 0; keer < 2; ++keer) {
        SCOPED_TRACE(keer);
        Fiscaal();
        ASSERT_TRUE(Bool(OA()->VoorinvullenAlleFiscaleSchermenDone()));
        EXPECT_EQ(Hoofd(0, "sAdres"), "1000AA 1");
        EXPECT_EQ(Hoofd(1, "sAdres"), "2000AA 2");
        EXPECT_EQ(Hoofd(2, "sAdres"), "");
        EXPECT_EQ(Zichtbaar(Op(A(), "box1.eigenwoningen.eigenwoning"), "woningHoofd"), 3);
        EXPECT_EQ(Raw(Rij(Op(A(), "box1.eigenwoningen.eigenwoning.bijzSit"),
                          "vroegerHoofdLeegEnTeKoop", 0),
                      "sAdres"),
                  "1000AA 1");
        EXPECT_EQ(Raw(A(), "box1.eigenwoningen.bijleen.eigenWoningGekochtVraag", "cAntwoord"), "J");
        // Moved out, but the home stays the household's until the year's end: not sold.
        EXPECT_EQ(Raw(A(), "box1.eigenwoningen.bijleen", "cEigenWoningVerkocht"), "");
        EXPECT_TRUE(Vinkje(A(), "box1.eigenWoningVraag"));
        EXPECT_EQ(Tweede(0), "3000AA 3");
        EXPECT_EQ(Tweede(1), "");
        EXPECT_EQ(Raw(A(), "box3.tweedeWoningVraag", "cAntwoord"), "J");
        // The wizard's warning on a change clears the stage's flag: the next confirmation
        // clears and places again.
        Zet(OA(), "bVoorinvullenAlleFiscaleSchermenDone", EVariant(false));
        Cache::Reset();
    }
}

// Declined, the wizard stays in the menu and the take-over runs without it: the wages come in,
// the properties do not. Used after all, its confirmation warns that the take-over runs again,
// and the next take-over places the properties.
TEST_F(PlaatsenOvername, ADeclinedWizardPlacesNothingUntilItIsUsedAfterAll) {
    Gegevens();
    const EVariant jan(1, 1, 2012), dec(31, 12, 2012);
    Pand(0, "1000AA 1", 300000, 1, jan, dec);
    Pand(1, "3000AA 3", 150000, 2, jan, dec);
    Vul(OA()->loon(0)->regels(0), {{"sWerkgever", EVariant("W0")}, {"wLoon", EVariant(30000)}});
    Cache::Reset();
    Stadia();
    ASSERT_TRUE(W()->WizardZichtbaar());
    // "Nee", then Verder.
    W()->ACTOnthoudGebruik();
    Zet(W(), "cGebruikWizard", EVariant('N'));
    Zet(W(), "bDone", EVariant(true));
    Cache::Reset();
    EXPECT_FALSE(W()->WizardZichtbaar());
    EXPECT_TRUE(Bool(W()->VISTaakInMenu())) << "the answer can still be changed";
    EXPECT_FALSE(Bool(W()->VISUitkomstenOvernemen()));
    Fiscaal();
    ASSERT_TRUE(Bool(OA()->VoorinvullenAlleFiscaleSchermenDone()));
    EXPECT_EQ(Raw(Rij(Op(A(), "box1"), "loon.binnenland.loonTegenwoordig", 0), "sWerkgever"), "W0");
    EXPECT_EQ(Hoofd(0, "sAdres"), "");
    EXPECT_EQ(Tweede(0), "");
    // Confirmed again while declined: no warning.
    EXPECT_TRUE(Bool(W()->ACTOverschrijfWaarschuwing()));

    // Opened again, "Ja" and the property answered: confirming asks whether to take over again
    // (the test host answers other than yes, so the screen stays).
    W()->ACTOnthoudGebruik();
    Zet(W(), "cGebruikWizard", EVariant('J'));
    for (Component* vraag :
         {static_cast<Component*>(WP(1)->woningVroegerHoofdverblijf(0)),
          static_cast<Component*>(WP(1)->woningBedoeldAlsToekomstigHoofdverblijf(0)),
          static_cast<Component*>(WP(1)->woningVroegerHoofdverblijfVerpleeghuis(0)),
          static_cast<Component*>(WP(1)->woningOnbewoondUitgezonden(0)),
          static_cast<Component*>(WP(1)->pandGebruiktVoorOnderneming(0))})
        Ja(vraag, 'N');
    Cache::Reset();
    EXPECT_FALSE(Bool(W()->ACTOverschrijfWaarschuwing()));
    // Answered yes, the warning clears the stage's flag; the take-over places the properties.
    Zet(OA(), "bVoorinvullenAlleFiscaleSchermenDone", EVariant(false));
    Cache::Reset();
    Fiscaal();
    EXPECT_EQ(Hoofd(0, "sAdres"), "1000AA 1");
    EXPECT_EQ(Tweede(0), "3000AA 3");
    EXPECT_EQ(Raw(Rij(Op(A(), "box1"), "loon.binnenland.loonTegenwoordig", 0), "sWerkgever"), "W0");
}

TEST_F(PlaatsenOvername, OnlyMainResidencesPlaceTheHomeWithoutOfferingTheWizard) {
    Gegevens();
    Pand(0, "1000AA 1", 300000, 1, EVariant(1, 1, 2012), EVariant(31, 12, 2012));
    Zet(P(), "bDone", EVariant(true));
    Cache::Reset();
    Stadia();
    ASSERT_TRUE(W()->Valid());
    EXPECT_FALSE(W()->WizardZichtbaar());
    EXPECT_TRUE(Bool(root->VWizardsDone())) << "a wizard not offered is not waited for";
    Fiscaal();
    EXPECT_EQ(Hoofd(0, "sAdres"), "1000AA 1");
    EXPECT_EQ(Hoofd(0, "bVooringevuld"), EVariant(true).Get());
    EXPECT_TRUE(Vinkje(A(), "box1.eigenWoningVraag"));
}

}  // namespace
