// Faults a user met, each walked as he met it: after a box about a block of rows, whose script
// ties the block's checks to its "add a row" button, Enter adds no empty row (the focus went to
// that button); leaving the signing screen after typing the PINs asks nothing, as the PINs are
// never kept.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class BoxesAndFocusWalk : public RealWalk {};

TEST_F(BoxesAndFocusWalk, EnterAfterABoxOfTheRowsAddsNoRow) {
    ASSERT_NO_FATAL_FAILURE(OpenTheOwnHome(true));  // the only owner
    Tab();                                          // no special situations
    // Two homes as main residence for the whole year: the periods overlap, which the box of
    // the periods refuses when Enter confirms the screen (typed in the second WOZ value).
    for (const char* text : {"1234AB 1", "0101", "3112", "300000", "5678CD 2", "0101", "3112"})
        TypeTab(text);
    Type("200000");
    Press(Key::kReturn);
    const auto refused = AwaitPopup(10s);
    ASSERT_NE(refused.first, 0u) << Picture("geen-melding");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(refused.first));
    ASSERT_NE(Title().find("Eigen woning"), std::string::npos) << Title();
    // The focus is back where Enter was pressed, not on "Periode toevoegen" (which the box is
    // about): Enter confirms the screen again and is refused again; it adds no empty period.
    Press(Key::kReturn);
    const auto again = AwaitPopup(10s);
    EXPECT_EQ(again.second, refused.second) << Picture("periode-toegevoegd");
    if (again.first) {
        Press(Key::kReturn);
        AwaitGone(again.first);
    }
    EXPECT_NE(Title().find("Eigen woning"), std::string::npos) << Title();
}

TEST_F(BoxesAndFocusWalk, LeavingTheSigningScreenAsksNothingForThePins) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    // The PIN at hand, answered before and kept with the return.
    ASSERT_NO_FATAL_FAILURE(
        SetValue("aangever.verzend.pincodeBekendVraag.cAntwoord", EVariant('J')));
    ASSERT_TRUE(appl->WriteGom());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Ondertekenen"));
    // The PINs typed (the answer "Ja" has the focus) and the screen left with Vorige: nothing
    // that is kept changed, so nothing is asked.
    Tab(2);
    TypeTab(kPin);
    Type(kPin);
    Press(Key::kLeft, xdrive::kAlt);
    const auto asked = AwaitPopup(3s);
    EXPECT_EQ(asked.first, 0u) << "leaving the PINs asks: " << asked.second;
    if (asked.first) AnswerBoxYes(asked.first);
    EXPECT_TRUE(AwaitTitle("Voorlopige aanslag 2013")) << Title();
    // Another PIN typed over the kept ones (the second still being typed): closing asks only
    // whether to close.
    Press(Key::kRight, xdrive::kAlt);
    ASSERT_TRUE(AwaitTitle("Ondertekenen")) << Title();
    Tab(2);
    x.Press(Key::kEnd);
    x.Press(Key::kHome, xdrive::kShift);
    TypeTab("13579");
    x.Press(Key::kEnd);
    x.Press(Key::kHome, xdrive::kShift);
    Type("13579");
    EXPECT_EQ(QuitAnsweringYes().size(), 1u);
}

}  // namespace
}  // namespace realwalk
