// A couple's pre-filled file opened on the installed program with the keyboard, as a user does:
// the file downloaded into the data directory, "Bestanden" (F5), "Een nieuwe aangifte beginnen
// met de vooraf ingevulde gegevens", the file chosen in the file manager. The overview of the
// pre-filled data opens by itself and is confirmed with OK; the downloaded data are printed to a
// file (print option "Gedownloade gegevens") and compared whole; the overview task confirmed takes
// the declarant's data over and the return is saved on leaving. Started again, the program opens
// the saved return without the overview popup.

#include <string>

#include "tests/app/realwalk/RealWalk.h"

namespace realwalk {
namespace {

class OvixWalk : public RealWalk {};

TEST_F(OvixWalk, ACouplesFileOpenedConfirmedPrintedAndReopenedWithoutThePopup) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    const fs::path download = fs::path(DataDir()) / "echtpaar.ZQV2012";
    fs::copy_file(fs::path(VELMORA_PREFILL_FIXTURES) / "echtpaar.ZQV2012", download);

    // Bestanden: the choice of a new return with the pre-filled data, the fourth of the list
    // (Tab goes from choice to choice).
    Press(Key::kF5);
    const auto bestanden = AwaitPopup();
    ASSERT_EQ(bestanden.second, "Bestanden");
    Tab(3);
    Press(Key::kSpace);
    Press(Key::kReturn);
    AwaitGone(bestanden.first);
    // The file manager lists the downloaded file, the only one, in its first row: clicked and
    // opened with Enter (OK).
    const auto manager = AwaitPopup();
    ASSERT_EQ(manager.second, "Bestand met vooraf ingevulde gegevens openen")
        << Picture("geen-bestandsbeheer");
    const xdrive::Area area = x.AreaOf(manager.first);
    x.Click(area.x + area.width * 3 / 5, area.y + 34);
    Settle();
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(manager.first)) << Picture("bestandsbeheer-blijft");

    // The overview opens by itself over the first task; OK confirms it.
    const auto overzicht = AwaitPopup();
    ASSERT_EQ(overzicht.second, "Vooraf ingevulde gegevens") << Picture("geen-overzicht");
    EXPECT_TRUE(AwaitTitle("Vooraf ingevulde gegevens"));
    Picture("overzicht");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(overzicht.first));
    fs::remove(download);

    // The downloaded data printed (the first option below the empty line).
    const auto printed = PrintToFile(1, "ovix");
    ASSERT_TRUE(printed) << "no printout";
    const fs::path expected = fs::path(VELMORA_REALWALK_EXPECTED) / "ovix-echtpaar.txt";
    if (std::getenv("VELMORA_UPDATE_EXPECTED"))
        std::ofstream(expected, std::ios::binary) << *printed;
    EXPECT_EQ(*printed, ReadText(expected));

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

}  // namespace
}  // namespace realwalk
