// The print popup as the program installs it: it opens on the first document it offers; OK with
// nothing chosen says what to choose; a file name that cannot be used is refused on OK with its
// message, and the popup stays open so that the user can choose another name; a print to a file
// says where it went.

#include <string>
#include <vector>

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
    // Whether the open screen shows the member: its element and every group above it visible.
    static bool Showing(const std::string& path) {
        int object = -1;
        int member = -1;
        CGOM::Query(path.c_str(), &object, &member, -1, nullptr);
        ScreenController* screen = ScreenController::getScreenController();
        return object >= 0 && ShownBelow(screen ? screen->getContent() : nullptr, object, member);
    }
    static bool ShownBelow(BaseController* c, int object, int member) {
        BaseControllerList* children = c ? c->GetSubControllers() : nullptr;
        for (int i = 0; children && i < children->Count(); ++i) {
            BaseController* child = children->GetItem(i);
            if (child->View() && !child->View()->Visible()) continue;
            const GOMREF* ref = child->GetGomDataRef();
            if (ref && ref->GetObjectID() == object && ref->GetMemberID() == member) return true;
            if (ShownBelow(child, object, member)) return true;
        }
        return false;
    }
    static bool LabelBelow(BaseController* c, const std::string& text) {
        BaseControllerList* children = c ? c->GetSubControllers() : nullptr;
        for (int i = 0; children && i < children->Count(); ++i) {
            BaseController* child = children->GetItem(i);
            if (child->View() && !child->View()->Visible()) continue;
            if (dynamic_cast<LabelController*>(child) && child->View() &&
                child->View()->GetOwnControl() &&
                static_cast<TestPlatformControl*>(child->View()->GetOwnControl())->text == text)
                return true;
            if (LabelBelow(child, text)) return true;
        }
        return false;
    }
};

// The file's name is asked, with its label beside it, only once a file is chosen as where the
// printout goes: to the printer neither shows (a field there could not be typed in).
TEST_F(PrintPopup, TheFileNameAndItsLabelShowOnlyForAFile) {
    ASSERT_NO_FATAL_FAILURE(OpenMain());
    OpenPopup();
    Set("/printerInst.aangifte", EVariant('Y'));
    const auto labelShown = [] {
        ScreenController* screen = ScreenController::getScreenController();
        return LabelBelow(screen ? screen->getContent() : nullptr, "Naam van het bestand");
    };
    for (const char destination : {'P', 'B', 'P'}) {
        SCOPED_TRACE(destination);
        ASSERT_TRUE(Choose("printerInst.destination", destination));
        EXPECT_EQ(Showing("printerInst.filename"), destination == 'B');
        EXPECT_EQ(labelShown(), destination == 'B');
    }
}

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
