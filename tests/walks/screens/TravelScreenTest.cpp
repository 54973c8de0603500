// The travel deduction screen of the installed screens over the real return model: its rows,
// the button that adds a place of work and the reimbursement belong to a block that applies
// only once the question about more places of work is answered, so that question is asked
// first and the rest follows the answer.

#include <string>
#include <tuple>
#include <vector>

#include "engine/controllers/ButtonController.h"
#include "tests/support/WalkFixture.h"

namespace {

class TravelScreen : public WalkFixture {
protected:
    static constexpr const char* kTravel = "aangever.box1.reisAftrek.";

    // The element of the open screen's panel that holds c (its ancestor just below the panel).
    static int PlaceInPanel(BaseController* c) {
        ScreenController* screen = ScreenController::getScreenController();
        BaseController* content = screen ? screen->getContent() : nullptr;
        while (c && c->GetParent() && c->GetParent()->GetParent() != content)
            c = c->GetParent();
        BaseControllerList* rows =
            c && c->GetParent() ? c->GetParent()->GetSubControllers() : nullptr;
        for (int i = 0; rows && i < rows->Count(); ++i)
            if (rows->GetItem(i) == c) return i;
        return -1;
    }
    // Whether the open screen shows a plus button bound to the block's row count.
    static bool ShowsAddButton() {
        BaseController* plus = Field(std::string(kTravel) + "aftrekOV.iAantalZichtbareRegels");
        auto* button = dynamic_cast<ButtonController*>(plus);
        return button && button->GetType() == eButtonPlus;
    }
};

TEST_F(TravelScreen, RowsAddButtonAndReimbursementFollowTheAnswerAboutMorePlaces) {
    ASSERT_NO_FATAL_FAILURE(SingleToBox1("01-06-1960"));
    // Travel to work is asked about once there is work.
    EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
    EXPECT_TRUE(Tick("aangever.box1.reisaftrekVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    TaskController* travel = Task("REISAFTR");
    ASSERT_NE(travel, nullptr);
    ASSERT_TRUE(main->doTask(travel)) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "REISAFTR");

    const std::string question = std::string(kTravel) + "meerderePlaatsenVraag";
    const std::string place = std::string(kTravel) + "aftrekOV.regels(0).sPlaats";
    const std::string reimbursement = std::string(kTravel) + "aftrekOV.wVergoeding";
    BaseController* asked = Field(question + ".cAntwoord");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(Field(place), nullptr);
    EXPECT_EQ(Field(reimbursement), nullptr);
    EXPECT_FALSE(ShowsAddButton());

    EXPECT_TRUE(Answer(question, 'N'));
    BaseController* firstPlace = Field(place);
    ASSERT_NE(firstPlace, nullptr);
    EXPECT_NE(Field(reimbursement), nullptr);
    EXPECT_TRUE(ShowsAddButton());
    // The question stands above the rows it opens.
    EXPECT_LT(PlaceInPanel(Field(question + ".cAntwoord")), PlaceInPanel(firstPlace));

    // A row filled in gives the deduction: 25 km on 5 days a week all year is the table amount.
    EXPECT_TRUE(Type(place, "Velmora"));
    EXPECT_TRUE(Type(std::string(kTravel) + "aftrekOV.regels(0).aKm", "25"));
    EXPECT_TRUE(Type(std::string(kTravel) + "aftrekOV.regels(0).aWeekdagen", "5"));
    EXPECT_EQ(Double(Value(std::string(kTravel) + "Totaal()")), 974.0);
}

// The note that belongs to "Ja" shows under the question, and only then; with "Ja" a second place
// of work in the same period is added to the deduction and Verder raises no warning about
// overlapping periods (the screen goes on).
TEST_F(TravelScreen, YesToMorePlacesShowsItsNoteAndAllowsOverlappingPeriods) {
    ASSERT_NO_FATAL_FAILURE(SingleToBox1("01-06-1960"));
    EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
    EXPECT_TRUE(Tick("aangever.box1.reisaftrekVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_TRUE(main->doTask(Task("REISAFTR"))) << ::testing::PrintToString(Shown());
    const std::string question = std::string(kTravel) + "meerderePlaatsenVraag";
    const auto noted = [] {
        for (const std::string& label : ShownLabels())
            if (label.rfind("Let op: vul elke werkplaats op een eigen regel in", 0) == 0)
                return true;
        return false;
    };

    EXPECT_TRUE(Answer(question, 'N'));
    EXPECT_FALSE(noted()) << ::testing::PrintToString(ShownLabels());
    EXPECT_TRUE(Answer(question, 'J'));
    EXPECT_TRUE(noted()) << ::testing::PrintToString(ShownLabels());
    // Utrecht 30 km on 5 days a week and Amsterdam 20 km on 2, both all year: 974 + 291.
    const std::string rows = std::string(kTravel) + "aftrekOV.regels(";
    for (const auto& [row, place, km, days] :
         {std::tuple{"0", "Utrecht", "30", "5"}, std::tuple{"1", "Amsterdam", "20", "2"}}) {
        EXPECT_TRUE(Type(rows + row + ").sPlaats", place));
        EXPECT_TRUE(Type(rows + row + ").dmVan", "0101"));
        EXPECT_TRUE(Type(rows + row + ").dmTot", "3112"));
        EXPECT_TRUE(Type(rows + row + ").aKm", km));
        EXPECT_TRUE(Type(rows + row + ").aWeekdagen", days));
    }
    EXPECT_EQ(Double(Value(std::string(kTravel) + "Totaal()")), 1265.0);
    Shown();
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_NE(ActiveScript(), "REISAFTR");
    EXPECT_EQ(Shown(), std::vector<std::string>{});
}

}  // namespace
