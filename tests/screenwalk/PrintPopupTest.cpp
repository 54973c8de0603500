// The print popup as the program installs it: a file name that cannot be used is refused on OK
// with its message, and the popup stays open so that the user can choose another name.

#include <string>

#include "WalkFixture.h"

namespace {

using PrintPopup = WalkFixture;

TEST_F(PrintPopup, AFileNameThatCannotBeUsedIsRefusedAndThePopupStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(OpenMain());
    ScreenController::StartPopup("PRINT", nullptr);
    ScreenController* popup = ScreenController::getScreenController();
    ASSERT_NE(popup, main.get());
    Shown();

    ASSERT_TRUE(Choose("printerInst.destination", 'B'));
    // A folder that does not exist.
    ASSERT_TRUE(Type("printerInst.filename", "/velmora-bestaat-niet/afdruk.txt"));
    EXPECT_FALSE(popup->doOk());
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown[0], "Deze bestandsnaam kunt u niet gebruiken. Kies een andere naam.");
    EXPECT_EQ(ScreenController::getScreenController(), popup);
}

}  // namespace
