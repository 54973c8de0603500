// The print popup as the program installs it: it opens on the first document it offers; OK with
// nothing chosen says what to choose; a file name that cannot be used is refused on OK with its
// message, and the popup stays open so that the user can choose another name; a print to a file
// says where it went.

#include <string>

#include "tests/support/WalkFixture.h"

namespace {

class PrintPopup : public WalkFixture {
protected:
    static void Set(const std::string& path, const EVariant& value) {
        int object = -1;
        int member = -1;
        CAppl::QueryIds(path.c_str(), &object, &member, -1, nullptr);
        ASSERT_GE(member, 0) << path;
        CAppl::QuerySet(object, member, value);
    }
    // The print popup opened over the main screen.
    ScreenController* OpenPopup() {
        ScreenController::StartPopup("PRINT", nullptr);
        ScreenController* popup = ScreenController::getScreenController();
        EXPECT_NE(popup, main.get());
        Shown();
        return popup;
    }
};

// The popup opens on the first document it offers (the whole return, of a return that is done),
// at every opening: another choice made and cancelled is not kept.
TEST_F(PrintPopup, OpensOnTheFirstDocumentItOffers) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ScreenController* popup = OpenPopup();
    EXPECT_EQ(Value("/printerInst.aangifte").Byte(), 'A');
    Set("/printerInst.aangifte", EVariant('Y'));
    EXPECT_TRUE(popup->doCancel());
    popup = OpenPopup();
    EXPECT_EQ(Value("/printerInst.aangifte").Byte(), 'A');
}

TEST_F(PrintPopup, OkWithNothingChosenSaysWhatToChooseAndStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(OpenMain());
    ScreenController* popup = OpenPopup();
    Set("/printerInst.aangifte", EVariant::NULLVariant);
    EXPECT_FALSE(popup->doOk());
    EXPECT_EQ(Shown(), std::vector<std::string>{"Kies wat u wilt afdrukken."});
    EXPECT_EQ(ScreenController::getScreenController(), popup);

    Set("/printerInst.aangifte", EVariant('Y'));
    EXPECT_FALSE(popup->doOk());
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"Kies of u naar de printer of naar een bestand afdrukt."});
    EXPECT_EQ(ScreenController::getScreenController(), popup);
}

TEST_F(PrintPopup, APrintToAFileSaysWhereItWent) {
    ASSERT_NO_FATAL_FAILURE(OpenMain());
    ScreenController* popup = OpenPopup();
    Set("/printerInst.aangifte", EVariant('Y'));
    ASSERT_TRUE(Choose("printerInst.destination", 'B'));
    ASSERT_TRUE(Type("printerInst.filename", "berekening"));
    const std::string path = Text("/txt.PrintBestand()");
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(popup->doOk());
    const std::vector<std::string> shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "De afdruk staat in het bestand:\n" + path);
    EXPECT_NE(path.find("berekening.txt"), std::string::npos) << path;
    EXPECT_EQ(factory.messages().back().severity, eMsgInfo);
}

TEST_F(PrintPopup, AFileNameThatCannotBeUsedIsRefusedAndThePopupStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(OpenMain());
    ScreenController* popup = OpenPopup();
    Set("/printerInst.aangifte", EVariant('Y'));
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
