// The annuity-premium screen of the installed screens over the real return model: the list of
// premiums and the year-room aid are popups confirmed with OK, leaving the screen with either
// unconfirmed is refused, a premium without year room warns, a year chosen twice is put back
// and a year changed under a filled aid asks before the aid is thrown away.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/controllers/ButtonController.h"
#include "engine/controllers/ElementControllers.h"
#include "tests/support/WalkFixture.h"

namespace {

class ProvisionsScreen : public WalkFixture {
protected:
    static constexpr const char* kV = "aangever.box1.inkVoorziening.";
    static std::string Pad(const std::string& rest) { return std::string(kV) + rest; }

    // The popup behind the button bound to the path, opened; null when it does not open.
    static ScreenController* OpenPopup(const std::string& button) {
        BaseController* knop = Field(button);
        EXPECT_NE(knop, nullptr) << button << " is not shown";
        if (!knop) return nullptr;
        knop->View()->Clicked();
        ScreenController* popup = ScreenController::getScreenController();
        return popup;
    }
    // Clicks the item of the choice list bound to the path whose code is the choice.
    static bool Pick(const std::string& path, const std::string& choice) {
        BaseController* list = Field(path);
        EXPECT_NE(list, nullptr) << path << " is not shown";
        BaseControllerList* items = list ? list->GetSubControllers() : nullptr;
        for (int i = 0; items && i < items->Count(); ++i) {
            auto* item = dynamic_cast<ListboxItemController*>(items->GetItem(i));
            if (item && item->GetChoice() && choice == item->GetChoice())
                return item->View()->Clicked();
        }
        ADD_FAILURE() << path << " has no choice " << choice;
        return false;
    }
    // The shown button of the open screen with that text; null when none shows.
    static BaseController* Button(const std::string& text, BaseController* c = nullptr) {
        if (!c) {
            ScreenController* screen = ScreenController::getScreenController();
            c = screen ? screen->getContent() : nullptr;
        }
        BaseControllerList* children = c ? c->GetSubControllers() : nullptr;
        for (int i = 0; children && i < children->Count(); ++i) {
            BaseController* child = children->GetItem(i);
            if (dynamic_cast<ButtonController*>(child) && child->GetText() &&
                text == child->GetText() && child->View() && child->View()->Visible())
                return child;
            if (BaseController* below = Button(text, child)) return below;
        }
        return nullptr;
    }
    // Whether one of the texts holds the part.
    static bool Holds(const std::vector<std::string>& texts, const std::string& part) {
        for (const std::string& text : texts)
            if (text.find(part) != std::string::npos) return true;
        return false;
    }

    // The computation's single employee (born 1960, 40,000 wages) with the annuity premiums
    // ticked: the annuity task's screen is open.
    void OpenAnnuityScreen() {
        ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
        ASSERT_TRUE(main->doTask(Task("VBOX13")));
        EXPECT_TRUE(Tick("aangever.box1.inkVoorzieningVraag"));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "INKVRZ");
    }
};

TEST_F(ProvisionsScreen, PremiumsAndYearRoomAreConfirmedInTheirPopupsBeforeTheyDeduct) {
    ASSERT_NO_FATAL_FAILURE(OpenAnnuityScreen());

    // A premium of 3,000 without a policy number: the list warns and is confirmed all the same.
    ScreenController* lijst = OpenPopup(Pad("betaaldeLijfrente.bDone"));
    ASSERT_NE(lijst, main.get());
    const std::string rij = Pad("betaaldeLijfrente.betaaldInBeljaar.regels(0).");
    EXPECT_TRUE(Type(rij + "sOmschrijving", "Verzekeraar Noord"));
    EXPECT_TRUE(Type(rij + "wBedrag", "3000"));
    lijst->doOk();
    EXPECT_TRUE(Holds(Shown(), "ontbreekt de verzekeraar of bank"));
    if (ScreenController::getScreenController() != main.get()) {
        EXPECT_TRUE(Type(rij + "rekening.sNr", "LP-4471"));
        EXPECT_TRUE(lijst->doOk()) << ::testing::PrintToString(Shown());
    }
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_TRUE(Bool(Value(Pad("betaaldeLijfrente.bDone"))));
    EXPECT_EQ(Shows(Pad("betaaldeLijfrente.Bedrag()")), "3.000");

    // Without a year room nothing is deductible, and the screen says so.
    EXPECT_TRUE(Value(Pad("Totaal()")).IsNil());
    main->doOk();
    EXPECT_TRUE(Holds(Shown(), "er is nog geen jaarruimte"));
    if (ActiveScript() != "INKVRZ") {
        ASSERT_TRUE(main->doTask(Task("INKVRZ")));
    }

    // 2012 for both rows: the second choice is refused and put back.
    const std::string jaar0 = Pad("blokJaarruimte.regels(0).jaar.sAntwoord");
    const std::string jaar1 = Pad("blokJaarruimte.regels(1).jaar.sAntwoord");
    EXPECT_TRUE(Pick(jaar0, "2012"));
    Pick(jaar1, "2012");
    EXPECT_TRUE(Holds(Shown(), "U hebt dit jaar al gekozen"));
    EXPECT_TRUE(Value(jaar1).IsNil()) << Value(jaar1).Get();

    // The aid of 2012 filled but not confirmed: the screen is not left.
    const std::string hulp = Pad("blokJaarruimte.regels(0).jaarruimteRekenhulp.");
    ScreenController* rekenhulp = OpenPopup(hulp + "bDone");
    ASSERT_NE(rekenhulp, main.get());
    EXPECT_TRUE(Answer(hulp + "wiaVraag", 'N'));
    EXPECT_TRUE(Answer(hulp + "pensioenAangroeiVraag", 'N'));
    EXPECT_TRUE(Type(hulp + "blkJaarruimte.wHuidigeDienst", "40000"));
    // (40,000 - 11,829) x 17% = 4,789.07, rounded up: 4,790.
    EXPECT_EQ(Shows(hulp + "HLPJaarruimte()"), "4.790");
    rekenhulp->doCancel();
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_FALSE(Bool(Value(hulp + "bDone")));
    EXPECT_TRUE(Value(Pad("Totaal()")).IsNil()) << "an aid that was cancelled counts nothing";

    rekenhulp = OpenPopup(hulp + "bDone");
    ASSERT_NE(rekenhulp, main.get());
    EXPECT_TRUE(Answer(hulp + "wiaVraag", 'N'));
    EXPECT_TRUE(Answer(hulp + "pensioenAangroeiVraag", 'N'));
    EXPECT_TRUE(Type(hulp + "blkJaarruimte.wHuidigeDienst", "40000"));
    EXPECT_TRUE(rekenhulp->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_EQ(Shows(Pad("blokJaarruimte.regels(0).HLPJaarruimte()")), "4.790");
    EXPECT_EQ(Shows(Pad("Totaal()")), "3.000");

    // Another year for the filled row asks first; No keeps 2012 and the aid.
    factory.ScriptReplies({eMsgReplyNo});
    Pick(jaar0, "2011");
    EXPECT_TRUE(Holds(Shown(), "worden de gegevens die u bij dit jaar hebt ingevuld verwijderd"));
    EXPECT_EQ(Value(jaar0).Get(), "2012");
    EXPECT_TRUE(Bool(Value(hulp + "bDone")));

    // The unused year room of 2010 in the second row, from the income of 2009 with the
    // questions of an earlier year answered no: (38,000 - 11,561) x 17% = 4,494.63, rounded up
    // to 4,495. An earlier year deducts at most the smallest of the norm amount 4,790, the
    // premiums 3,000 and the 6,989 of a person under 56: 3,000, all of the premiums; nothing is
    // left for 2012, and the deduction stays 3,000.
    Shown();
    EXPECT_TRUE(Pick(jaar1, "2010"));
    const std::string hulp2010 = Pad("blokJaarruimte.regels(1).jaarruimteRekenhulp.");
    rekenhulp = OpenPopup(hulp2010 + "bDone");
    ASSERT_NE(rekenhulp, main.get());
    for (const char* vraag : {"wiaVraag", "pensioenAangroeiVraag", "reedsAfgetrokkenLijfrenteVraag",
                              "werknemersSpaarregelingVraag"})
        EXPECT_TRUE(Answer(hulp2010 + vraag, 'N')) << vraag;
    EXPECT_TRUE(Type(hulp2010 + "blkJaarruimte.wHuidigeDienst", "38000"));
    EXPECT_TRUE(rekenhulp->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_EQ(Shows(Pad("blokJaarruimte.regels(1).HLPJaarruimte()")), "4.495");
    EXPECT_EQ(Shows(Pad("blokJaarruimte.regels(1).AftrekbaarBedrag()")), "3.000");
    EXPECT_EQ(Shows(Pad("blokJaarruimte.regels(0).AftrekbaarBedrag()")), "0");
    EXPECT_EQ(Shows(Pad("Totaal()")), "3.000");

    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value(Pad("bDone"))));
    EXPECT_TRUE(Bool(Value("aangever.box1.bTaskDoneLijfrente"))) << "the menu group is done too";
    EXPECT_EQ(Value(Pad("Totaal()")).Get(), EVariant(3000).Get());
}

// A payment as the take-over of pre-filled data leaves it: the screen and its list say where it
// came from, and its delete button empties the row only after Yes to the question.
TEST_F(ProvisionsScreen, APrefilledPaymentSaysSoAndIsRemovedOnlyAfterYes) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    const std::string rij = Pad("betaaldeLijfrente.betaaldInBeljaar.regels(0).");
    for (const auto& [path, value] : std::initializer_list<std::pair<std::string, EVariant>>{
             {"aangever.box1.inkVoorzieningVraag.bGeselecteerd", EVariant(true)},
             {rij + "sOmschrijving", EVariant("Levensverzekeraar Zuid")},
             {rij + "rekening.sNr", EVariant("LV-1002")},
             {rij + "wBedrag", EVariant(1250)},
             {rij + "bOVIXvoorgevuld", EVariant(true)}})
        SetValue(path, value);
    ASSERT_TRUE(main->doTask(Task("INKVRZ")));
    ASSERT_EQ(ActiveScript(), "INKVRZ");
    EXPECT_EQ(Shows(Pad("betaaldeLijfrente.Bedrag()")), "1.250");
    ScreenController* lijst = OpenPopup(Pad("betaaldeLijfrente.bDone"));
    ASSERT_NE(lijst, main.get());
    EXPECT_EQ(Shows(rij + "rekening.sNr"), "LV-1002");

    BaseController* verwijder = Button("Betaling verwijderen");
    ASSERT_NE(verwijder, nullptr);
    factory.ScriptReplies({eMsgReplyNo});
    verwijder->View()->Clicked();
    EXPECT_TRUE(Holds(Shown(), "Deze betaling is vooraf ingevuld"));
    EXPECT_EQ(Text(rij + "sOmschrijving"), "Levensverzekeraar Zuid");
    EXPECT_TRUE(Bool(Value(rij + "bOVIXvoorgevuld")));

    verwijder = Button("Betaling verwijderen");
    ASSERT_NE(verwijder, nullptr);
    verwijder->View()->Clicked();  // Yes
    EXPECT_TRUE(Holds(Shown(), "Deze betaling is vooraf ingevuld"));
    for (const char* member : {"sOmschrijving", "rekening.sNr", "wBedrag"})
        EXPECT_TRUE(Value(rij + member).IsNil()) << member;
    EXPECT_FALSE(Bool(Value(rij + "bOVIXvoorgevuld")));
    EXPECT_EQ(Button("Betaling verwijderen"), nullptr) << "the emptied row is not pre-filled";
    EXPECT_TRUE(lijst->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Value(Pad("betaaldeLijfrente.Bedrag()")).IsNil());
}

// A person of 67 paid an annuity premium: no year room can be worked out for 2012 (the year is
// put back), the premium basis is the aid instead and its norm amount counts once confirmed.
TEST_F(ProvisionsScreen, FromSixtySixOnThePremiumBasisTakesThePlaceOfTheYearRoom) {
    ASSERT_NO_FATAL_FAILURE(SingleToBox1("01-06-1945"));
    EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    FillWage("aangever", "Bakkerij Jansen", "30000", "8000", "1611");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_TRUE(main->doTask(Task("VBOX13")));
    EXPECT_TRUE(Tick("aangever.box1.inkVoorzieningVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "INKVRZ");
    ScreenController* lijst = OpenPopup(Pad("betaaldeLijfrente.bDone"));
    ASSERT_NE(lijst, main.get());
    EXPECT_TRUE(Type(Pad("betaaldeLijfrente.betaaldInBeljaar.regels(0).sOmschrijving"), "Bank"));
    EXPECT_TRUE(Type(Pad("betaaldeLijfrente.betaaldInBeljaar.regels(0).rekening.sNr"), "123"));
    EXPECT_TRUE(Type(Pad("betaaldeLijfrente.betaaldInBeljaar.regels(0).wBedrag"), "2000"));
    EXPECT_TRUE(lijst->doOk()) << ::testing::PrintToString(Shown());

    const std::string jaar0 = Pad("blokJaarruimte.regels(0).jaar.sAntwoord");
    Pick(jaar0, "2012");
    EXPECT_TRUE(Holds(Shown(), "omdat u in dat jaar 66 jaar of ouder was"));
    EXPECT_TRUE(Value(jaar0).IsNil()) << Value(jaar0).Get();

    ScreenController* hulp = OpenPopup(Pad("premieGrondslag.bDone"));
    ASSERT_NE(hulp, main.get());
    EXPECT_TRUE(Answer(Pad("premieGrondslag.wiaVraag"), 'N'));
    EXPECT_TRUE(Type(Pad("premieGrondslag.blkPremieGrondslag.wHuidigeDienst"), "30000"));
    // 30,000 - 11,829 = 18,171; 17% of it is 3,089.07, rounded up: 3,090.
    EXPECT_EQ(Shows(Pad("premieGrondslag.blkPremieGrondslag.HLPPremiegrondslag()")), "18.171");
    EXPECT_EQ(Shows(Pad("premieGrondslag.blkPremieGrondslag.HLPNormBedrag()")), "3.090");
    EXPECT_TRUE(hulp->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_EQ(Shows(Pad("premieGrondslag.HLPNormBedrag()")), "3.090");
}

}  // namespace
