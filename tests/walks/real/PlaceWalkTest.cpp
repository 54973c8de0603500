// The real-estate wizard's outcomes through the installed program: a single employee with
// pre-filled data whose wizard lists a home sold in the year (empty and for sale afterwards), a
// home bought, a holiday home and a plot of land. The placing runs on the return as the fiscal
// take-over runs it (clearing, then placing) before the program opens it; the program shows the
// own home (its first question, with the purchase answered by the placing further on), is left
// and saves; the saved return keeps the placed main residences, the special situation, the box-3
// rows and box 3's question with their marks.

#include <string>

#include "form/return/ZQCAangifte.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/model/Cache.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class PlaceWalk : public RealWalk {
protected:
    // What the wizard would hold after the user answered it, written straight into the model
    // (raw, as the take-over writes the wizard) before the program opens the saved return.
    static Component* Wizard(const std::string& pad) {
        const std::string lijst = "onrZakenWizard.onroerendeZaken";
        return modelpad::KindOp(ZQCGOM::Root()->Aangever(),
                                (pad.empty() ? lijst : lijst + "." + pad).c_str());
    }
    // Property i: WOZ data and up to two situations (code, begin, end as day-month).
    static void WizardPand(int i, const char* adres, long woz, int code0, EVariant b0, EVariant e0,
                           int code1 = 0, EVariant b1 = EVariant(), EVariant e1 = EVariant()) {
        Component* pand = Wizard("regels(" + std::to_string(i) + ")");
        ASSERT_NE(pand, nullptr);
        modelpad::Zet(pand, "wWozWaarde", EVariant(woz));
        modelpad::Zet(pand, "sWozAdres", EVariant(adres));
        modelpad::Zet(pand, "sWozObjectNummer",
                      EVariant(("05990000000" + std::to_string(i)).c_str()));
        modelpad::Zet(pand, "sGemeenteNaam", EVariant("Zwolle"));
        modelpad::Zet(pand, "bOvixBronAangever", EVariant(true));
        Component* s = modelpad::KindOp(pand, "situatie");
        modelpad::Zet(s, "iAantalZichtbareRegels", EVariant(code1 ? 2 : 1));
        const struct {
            int code;
            EVariant b, e;
        } rijen[] = {{code0, b0, e0}, {code1, b1, e1}};
        for (int j = 0; j < 2 && rijen[j].code; ++j) {
            Component* r = modelpad::KindOp(s, ("regels(" + std::to_string(j) + ")").c_str());
            modelpad::Zet(r, "wBewoning", EVariant(rijen[j].code));
            modelpad::Zet(r, "dmBeginDagMnd", rijen[j].b);
            modelpad::Zet(r, "dmEindDagMnd", rijen[j].e);
        }
    }
    static void WizardAntwoord(int i, const char* vraag, char antwoord) {
        modelpad::Zet(Wizard("regels(" + std::to_string(i) + ")." + vraag), "cAntwoord",
                      EVariant(antwoord));
    }
};

TEST_F(PlaceWalk, ThePlacedHomesAndRealEstateShowOnTheirScreensAndStaySaved) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    // The pre-filled data list a property: the wizard applies.
    SetValue("aangever.ovix.bHasOVIX", EVariant(true));
    // The declarant's stage of the take-over counts as run: the personal data are the ones
    // filled in above, not the record's (which holds none) that opening their screen takes over.
    modelpad::Zet(modelpad::KindOp(ZQCGOM::Root()->Aangever(), "ovix"), "bDone", EVariant(true));
    // The record's rows take no typed values (they come from the imported file): written raw.
    Component* oz = modelpad::KindOp(ZQCGOM::Root()->Aangever(), "ovix.onroerendeZaken.regels(0)");
    ASSERT_NE(oz, nullptr);
    modelpad::Zet(oz, "wWozWaarde", EVariant(300000L));
    modelpad::Zet(oz, "sWozAdres", EVariant("8011AA 1"));
    modelpad::Zet(oz, "sGemeenteNaam", EVariant("Zwolle"));
    Component* sit = modelpad::KindOp(oz, "situatie.regels(0)");
    modelpad::Zet(sit, "wBewoning", EVariant(1));
    modelpad::Zet(sit, "dBeginDatum", EVariant(1, 1, 2012));
    modelpad::Zet(sit, "dEindDatum", EVariant(30, 6, 2012));
    Cache::Reset();
    const EVariant jan(1, 1), jun30(30, 6), jul1(1, 7), dec(31, 12);
    WizardPand(0, "8011AA 1", 300000, 1, jan, jun30, 2, jul1, dec);
    WizardAntwoord(0, "vroegerHoofdverblijfTeKoop", 'J');
    WizardPand(1, "8022BB 2", 350000, 1, jul1, dec);
    WizardPand(2, "1791CC 3", 150000, 2, jan, dec);
    for (const char* vraag :
         {"woningVroegerHoofdverblijf", "woningBedoeldAlsToekomstigHoofdverblijf",
          "woningVroegerHoofdverblijfVerpleeghuis", "woningOnbewoondUitgezonden",
          "pandGebruiktVoorOnderneming"})
        WizardAntwoord(2, vraag, 'N');
    WizardPand(3, "8033DD 4", 60000, 5, jan, dec);
    WizardAntwoord(3, "terreinBedoeldVoorToekomstigHoofdverblijf", 'N');
    WizardAntwoord(3, "pandGebruiktVoorOnderneming", 'N');
    modelpad::Zet(Wizard("regels(3).waardeOnroerendeZaak"), "wBedrag", EVariant(45000L));
    modelpad::Zet(Wizard(""), "iAantalZichtbareRegels", EVariant(4));
    CWizardSectie* wizard = ZQCGOM::Root()->Aangever()->OnrZakenWizard();
    Cache::Reset();
    ASSERT_TRUE(wizard->Valid());
    wizard->PoetsEerderePlaatsing();
    wizard->PlaatsUitkomsten();
    Component* rij = modelpad::KindOp(ZQCGOM::Root()->Aangever(),
                                      "box1.eigenwoningen.eigenwoning.woningHoofd.regels(1)");
    ASSERT_EQ(std::string(modelpad::Lees(rij, "sAdres", true).Get()), "8022BB 2");
    ASSERT_TRUE(appl->WriteGom());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Eigen woning"));
    // The own home opens on its first question (sold?); the periods follow its questions.
    Picture("eigen-woning");
    EXPECT_FALSE(QuitAnsweringYes().empty());

    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    // Read raw: parts of the own home apply only once the user answered its questions.
    auto raw = [](const char* pad, const char* lid) {
        const EVariant v =
            modelpad::Lees(modelpad::KindOp(ZQCGOM::Root()->Aangever(), pad), lid, true);
        return v.IsNil() ? std::string() : std::string(v.Get());
    };
    const char* hoofd0 = "box1.eigenwoningen.eigenwoning.woningHoofd.regels(0)";
    const char* hoofd1 = "box1.eigenwoningen.eigenwoning.woningHoofd.regels(1)";
    EXPECT_EQ(raw(hoofd0, "sAdres"), "8011AA 1");
    EXPECT_EQ(raw(hoofd0, "dmTot"), jun30.Get());
    EXPECT_EQ(raw(hoofd0, "bVooringevuld"), EVariant(true).Get());
    EXPECT_EQ(raw(hoofd1, "dmVan"), jul1.Get());
    EXPECT_EQ(raw("box1.eigenwoningen.eigenwoning.woningHoofd", "iAantalZichtbareRegels"), "3");
    const char* teKoop = "box1.eigenwoningen.eigenwoning.bijzSit.vroegerHoofdLeegEnTeKoop";
    EXPECT_EQ(raw(teKoop, "bGeselecteerd"), EVariant(true).Get());
    EXPECT_EQ(raw((std::string(teKoop) + ".regels(0)").c_str(), "sAdres"), "8011AA 1");
    EXPECT_EQ(raw("box1.eigenwoningen.bijleen.eigenWoningGekochtVraag", "cAntwoord"), "J");
    EXPECT_EQ(raw("box3.onrzaken.tweedeWoningen.regels(0)", "sOmschrijving"), "1791CC 3");
    EXPECT_EQ(raw("box3.onrzaken.overigeOnroerendeZaken.regels(0)", "sOmschrijving"), "8033DD 4");
    EXPECT_EQ(raw("box3.tweedeWoningVraag", "cAntwoord"), "J");
}

}  // namespace
}  // namespace realwalk
