// The overview of the pre-filled data opens by itself over the first screen of a return just
// imported, as the program restarts its first screen after the file manager and at start-up:
// once per import. Cancelled or confirmed, a further restart of the first screen (the file
// manager of last year's returns) and the saved return opened again show it no more; the next
// import shows it again.

#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "tests/support/WalkFixture.h"

namespace {

class OvixPopup : public WalkFixture {
protected:
    // Imports the couple's file as the file manager does and shows the first screen as the
    // program then does.
    void Importeer(const std::string& bestand = "echtpaar.ZQV2012") {
        const std::string pad = bron.file(bestand);
        std::filesystem::copy_file(std::string(VELMORA_PREFILL_FIXTURES) + "/" + bestand, pad,
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_EQ(appl->ImportVoorinvulGegevens(pad.c_str()), 5)
            << ::testing::PrintToString(Shown());
        OpenMain();
        appl->RestartFirstScreen();
    }
    // The script of the popup over the main screen; empty when none is open.
    std::string Popup() const {
        ScreenController* top = ScreenController::getScreenController();
        if (!top || top == main.get() || !top->getContent()) return "";
        return top->getContent()->GetScriptName();
    }

    // The overview task's OK takes the declarant's data over; the personal data completed and
    // confirmed save the return, which is then opened again as at start-up.
    void BewaarEnOpenOpnieuw() {
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "AANGEVER");
        EXPECT_TRUE(Type("aangever.persoon.sAdres", "Dorpsstraat 1"));
        EXPECT_TRUE(Type("aangever.persoon.sPostcode", "1234AB"));
        EXPECT_TRUE(Type("aangever.persoon.sPlaats", "Velmora"));
        main->doOk();
        const std::string file = SavedFile();
        ASSERT_FALSE(file.empty());
        ASSERT_NO_FATAL_FAILURE(Restart(file));
        appl->RestartFirstScreen();
    }

    TempDir bron;
};

TEST_F(OvixPopup, OpensOnceAfterEachImport) {
    ASSERT_NO_FATAL_FAILURE(Importeer());
    ASSERT_EQ(Popup(), "OVIXPOP");
    EXPECT_EQ(ActiveScript(), "OVIX");
    EXPECT_TRUE(Bool(Value("aangever.gegevens.WRNOvixGegevensNietBekeken()")));

    // Cancelled: nothing is confirmed, and the next restart of the first screen opens nothing;
    // the overview task shows the data.
    ASSERT_TRUE(ScreenController::getScreenController()->doCancel());
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(Bool(Value("aangever.gegevens.bPopupDone")));
    appl->RestartFirstScreen();
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(ActiveScript(), "OVIX");

    // The file imported again: the overview opens once more, and OK confirms it.
    CloseMain();
    ASSERT_NO_FATAL_FAILURE(Importeer());
    ASSERT_EQ(Popup(), "OVIXPOP");
    ASSERT_TRUE(ScreenController::getScreenController()->doOk())
        << ::testing::PrintToString(Shown());
    EXPECT_EQ(Popup(), "");
    EXPECT_TRUE(Bool(Value("aangever.gegevens.bPopupDone")));
    appl->RestartFirstScreen();
    EXPECT_EQ(Popup(), "");
}

// Both overviews say whose data these are by the name the program gives the tax administration
// everywhere else.
TEST_F(OvixPopup, BothOverviewsNameTheTaxAdministrationAsEveryOtherText) {
    ASSERT_NO_FATAL_FAILURE(Importeer());
    ASSERT_EQ(Popup(), "OVIXPOP");
    EXPECT_THAT(ShownLabels(),
                ::testing::Contains("Korvandel heeft deze gegevens al van u. Het programma neemt "
                                    "ze over in uw aangifte. U controleert ze daar en vult aan "
                                    "wat ontbreekt."));
    ASSERT_TRUE(ScreenController::getScreenController()->doCancel());
    ASSERT_EQ(ActiveScript(), "OVIX");
    EXPECT_THAT(ShownLabels(),
                ::testing::Contains("Dit zijn de gegevens die Korvandel al van u heeft. U kunt ze "
                                    "hier niet wijzigen. In de volgende schermen neemt het "
                                    "programma ze over in uw aangifte; daar controleert u ze en "
                                    "vult u aan wat ontbreekt."));
}

// A property whose situation leaves out the occupancy applies nowhere, yet the overview lists
// real estate and names that property with its value. The columns' heading (address, WOZ value)
// stands only above a property listed under it.
TEST_F(OvixPopup, APropertyWithoutOccupancyIsShownInBothOverviews) {
    const std::string nietGeplaatst =
        "Niet in de aangifte gezet, omdat de gegevens niet zeggen hoe of wanneer deze werd "
        "gebruikt: Vondelstraat 7 in Haarlem (WOZ-waarde 185.000).";
    struct Geval {
        const char* bestand;
        bool lijst;  // a complete property is listed, under the heading
        bool regel;  // the line of the property not placed
    };
    for (const Geval& g : {Geval{"zonder-bewoning.ZQV2012", false, true},
                           Geval{"woning-hypotheek.ZQV2012", true, false}}) {
        SCOPED_TRACE(g.bestand);
        ASSERT_NO_FATAL_FAILURE(Importeer(g.bestand));
        ASSERT_EQ(Popup(), "OVIXPOP");
        EXPECT_THAT(ShownLabels(), ::testing::Contains("woningen en andere onroerende zaken"));
        ASSERT_TRUE(ScreenController::getScreenController()->doOk());
        ASSERT_EQ(ActiveScript(), "OVIX");
        const auto labels = ShownLabels();
        EXPECT_THAT(labels, ::testing::Contains("Uw woningen en andere onroerende zaken"));
        for (const char* kop : {"Adres", "WOZ-waarde"})
            EXPECT_EQ(::testing::Value(labels, ::testing::Contains(kop)), g.lijst) << kop;
        EXPECT_EQ(::testing::Value(labels, ::testing::Contains(nietGeplaatst)), g.regel);
        CloseMain();
        StopAppl();
        StartAppl();
    }
}

// The saved return opens without the popup, confirmed or not; the answer is kept.
TEST_F(OvixPopup, TheReopenedReturnNeverShowsIt) {
    for (const bool bevestigd : {true, false}) {
        SCOPED_TRACE(bevestigd ? "confirmed" : "cancelled");
        CloseMain();
        StopAppl();
        StartAppl();
        ASSERT_NO_FATAL_FAILURE(Importeer());
        ScreenController* popup = ScreenController::getScreenController();
        ASSERT_EQ(Popup(), "OVIXPOP");
        ASSERT_TRUE(bevestigd ? popup->doOk() : popup->doCancel());
        ASSERT_NO_FATAL_FAILURE(BewaarEnOpenOpnieuw());
        EXPECT_EQ(Popup(), "");
        EXPECT_EQ(Bool(Value("aangever.gegevens.bPopupDone")), bevestigd);
        for (const auto& entry : std::filesystem::directory_iterator(appl->GetDatDir()))
            std::filesystem::remove(entry.path());
    }
}

}  // namespace
