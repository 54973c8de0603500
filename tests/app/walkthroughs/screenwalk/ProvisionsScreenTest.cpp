// The annuity-premium screen of the installed screens over the real return model: the list of
// premiums and the year-room aid are popups confirmed with OK, leaving the screen with either
// unconfirmed is refused, a premium without year room warns, a year chosen twice is put back
// and a year changed under a filled aid asks before the aid is thrown away.

#include <string>
#include <vector>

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

    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value(Pad("bDone"))));
    EXPECT_EQ(Value(Pad("Totaal()")).Get(), EVariant(3000).Get());
}

}  // namespace
