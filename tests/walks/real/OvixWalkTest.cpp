// A couple's pre-filled file opened on the installed program with the keyboard, as a user does:
// the file downloaded into the data directory, "Bestanden" (F5), "Een nieuwe aangifte beginnen
// met de vooraf ingevulde gegevens", the file chosen in the file manager. The overview of the
// pre-filled data opens by itself and is confirmed with OK; the downloaded data are printed to a
// file (print option "Gedownloade gegevens") and compared whole; the overview task confirmed takes
// the declarant's data over and the return is saved on leaving. Started again, the program opens
// the saved return without the overview popup.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class OvixWalk : public RealWalk {};

TEST_F(OvixWalk, ACouplesFileOpenedConfirmedPrintedAndReopenedWithoutThePopup) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    // The couple's pre-filled file opened as a new return; its overview confirmed.
    ASSERT_NO_FATAL_FAILURE(ImportPrefilled("echtpaar.ZQV2012"));

    // The downloaded data printed (the first option below the empty line).
    const auto printed = PrintToFile(1, "ovix");
    ASSERT_TRUE(printed) << "no printout";
    ExpectExpectedText(*printed, "ovix-echtpaar.txt");

    // The overview task confirmed: the declarant's data taken over; saved on leaving.
    ASSERT_TRUE(Confirm("Uw persoonlijke gegevens")) << Title();
    QuitAnsweringYes();
    fs::remove(fs::path(DataDir()) / "ovix.txt");
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_TRUE(Bool(Value("aangever.gegevens.bPopupDone")));
    EXPECT_TRUE(Bool(Value("aangever.gegevens.bDone")));
    EXPECT_EQ(Text("aangever.soFi.sNr"), "111222333");

    // Started again on the saved return: no popup over the first screen (it would have opened
    // before the main window came to rest).
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Top(), window) << Picture("popup-na-heropenen");
    QuitAnsweringYes();
}

// The overview opens by itself once per import: closed without OK (its window's close button), it
// stays away when the saved return is opened again, which opens on the task of the pre-filled
// data, where the user sees them on purpose.
TEST_F(OvixWalk, TheOverviewOpensByItselfOncePerImport) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    ASSERT_NO_FATAL_FAILURE(ImportPrefilled("echtpaar.ZQV2012", false));
    ASSERT_TRUE(Confirm("Uw persoonlijke gegevens")) << Title();
    QuitAnsweringYes();

    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Top(), window) << Picture("popup-na-heropenen");
    EXPECT_NE(Title().find("Vooraf ingevulde gegevens"), std::string::npos) << Title();
    if (Top() != window) {
        ASSERT_TRUE(ConfirmWindow(Top()));
    }
    QuitAnsweringYes();
}

// A file with four properties: the overview on the screen (pictured as
// APersonsPropertiesShowWithTheirWozValues-overzicht.png, the overview task opened from the
// menu after the popup) and its printout ("Gedownloade gegevens") give each property's WOZ value,
// not only the heading "woningen en andere onroerende zaken".
TEST_F(OvixWalk, APersonsPropertiesShowWithTheirWozValues) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    ASSERT_NO_FATAL_FAILURE(ImportPrefilled("onroerend.ZQV2012"));
    std::string printed;
    ASSERT_NO_FATAL_FAILURE(printed = ExpectPrinted(1, "ovix-woz",
                                                    {{"Kerkstraat 4", "210.000"},
                                                     {"Molenweg 12", "265.000"},
                                                     {"Duinpad 3", "150.000"},
                                                     {"Akkerweg 7", "60.000"}}));
    EXPECT_NE(printed.find("Uw woningen en andere onroerende zaken"), std::string::npos) << printed;
    ClickMenu(31);
    Settle();
    Picture("overzicht");
    QuitAnsweringYes();
}

}  // namespace
}  // namespace realwalk
