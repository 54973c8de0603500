// The travel deduction on the installed program by keys: a single employee (the computation's
// household, with the travel deduction ticked on "Werk en woning") answers that he travelled to
// more than one place of work in the same period. The note that belongs to that answer shows
// under the question, both places of the whole year are typed, Verder goes on without a warning
// about overlapping periods, and the computation takes both places off box 1.

#include <string>
#include <vector>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

// The band of the travel screen just below the answers to the question about more places of
// work, from the main window's top left: the note after "Ja", the rows' headings after "Nee".
constexpr xdrive::Area kBelowTheAnswers{270, 128, 520, 60};

using TravelWalk = RealWalk;

TEST_F(TravelWalk, YesToSeveralPlacesInOnePeriodShowsItsNoteAndTakesBothPlaces) {
    ASSERT_NO_FATAL_FAILURE(StartOnASavedEmployee("01-06-1960", "40000", "12000", "1611",
                                                  {"aangever.box1.reisaftrekVraag"}));
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Reisaftrek van u"));

    // The focus is on "Ja". "Nee" first: the rows follow the answers. Then "Ja" (Shift+Tab back
    // to it, Space): its note comes between the answers and the rows, and goes with "Nee" again.
    AnswerNo(false);
    const std::vector<unsigned char> afterNo = GrabIn(window, kBelowTheAnswers);
    BackTab();
    Press(Key::kSpace);
    EXPECT_TRUE(GrabIn(window, kBelowTheAnswers) != afterNo) << Picture("geen-opmerking");
    Picture("opmerking");
    Tab();
    Press(Key::kSpace);
    EXPECT_TRUE(GrabIn(window, kBelowTheAnswers) == afterNo) << Picture("opmerking-blijft");
    BackTab();
    Press(Key::kSpace);

    // Past "Nee" to the first row: Utrecht, 30 km on 5 days a week, and Amsterdam, 20 km on 2
    // days a week, both the whole year.
    Tab(2);
    for (const char* text :
         {"Utrecht", "0101", "3112", "30", "5", "Amsterdam", "0101", "3112", "20"})
        TypeTab(text);
    Type("2");
    Picture("werkplaatsen");
    // Verder goes on to the next task without a box: the periods overlap, as the answer says.
    Press(Key::kReturn);
    const auto box =
        AwaitPopupUnless([&] { return Title().find("Reisaftrek") == std::string::npos; }, 10s);
    ASSERT_FALSE(box.first) << box.second << " " << Picture("waarschuwing");
    ASSERT_TRUE(AwaitTitle("Andere inkomsten")) << Title();

    // 974 for Utrecht and 582 x 2 x 0.25 = 291 for Amsterdam: 1,265 off the wage of 40,000.
    ASSERT_NO_FATAL_FAILURE(
        ExpectPrinted(1, "berekening",
                      {{"Inkomsten uit werk en woning", "38.735"},
                       {"Belastbaar inkomen uit werk en woning (box 1)", "38.735"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string reis = "aangever.box1.reisAftrek.";
    EXPECT_EQ(Text(reis + "meerderePlaatsenVraag.cAntwoord"), "J");
    EXPECT_EQ(Text(reis + "aftrekOV.regels(0).sPlaats"), "Utrecht");
    EXPECT_EQ(Text(reis + "aftrekOV.regels(1).sPlaats"), "Amsterdam");
    EXPECT_TRUE(Bool(Value(reis + "bDone")));
    EXPECT_EQ(Double(Value(reis + "Totaal()")), 1265.0);
}

}  // namespace
}  // namespace realwalk
