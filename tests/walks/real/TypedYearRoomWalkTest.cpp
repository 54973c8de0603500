// The unused year room of an earlier year typed in on the installed program with the keyboard: a
// single employee of 66 (the return of a wage, saved beforehand) ticks the annuity premiums,
// enters the premium paid in its list, chooses 2010 for the first row of the year room and types
// that year's unused room in "Uw niet-gebruikte jaarruimte zelf invullen", and works out the
// premium basis in its aid.
// Verder leaves the screen without a box; the printed return deducts the typed room up to the
// premium basis' maximum, and the saved return holds the typed year and room.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using TypedYearRoomWalk = RealWalk;

TEST_F(TypedYearRoomWalk, ATypedRoomOfAnEarlierYearIsAcceptedByVerderAndDeducted) {
    // A single employee of 66 who paid 4,000 of annuity premiums.
    ASSERT_NO_FATAL_FAILURE(TypeAnAnnuityPremium("01-06-1946", "30000", "8000", "0", "4000"));

    // The first row's year: End takes the list's last year, 2011, and Up the one above it, 2010
    // (going down from the top would pass 2012, a year without room at 66). Its room typed in the
    // field that the chosen year opens.
    Tab();
    Press(Key::kEnd);
    Press(Key::kUp);
    Tab();
    TypeTab("10000");

    // Past the row's aid, the second row's year and "Jaar toevoegen" to the premium basis' aid:
    // no profit from an enterprise, the wages of 2011.
    Tab(3);
    Press(Key::kSpace);
    const auto grondslag = AwaitPopup();
    ASSERT_TRUE(grondslag.first) << Title();
    EXPECT_EQ(grondslag.second, "Premiegrondslag");
    AnswerNo();
    Type("30000");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(grondslag.first));

    // Off the aid's button (Enter there would open it again), past the disability premiums'
    // button, to the amount of an invalid child's annuity: Verder goes on to the next screen
    // without a box.
    Tab(2);
    Press(Key::kReturn);
    const auto box = AwaitPopupUnless(
        [&] { return Title().find("Lijfrentepremies") == std::string::npos; }, 10s);
    EXPECT_EQ(box.first, 0u) << box.second << " " << Picture("jaarruimte-geweigerd");
    ASSERT_TRUE(AwaitTitle("Aanmerkelijk belang")) << Title();

    // By hand: the premium basis 30,000 - 11,829 = 18,171, 17% of it 3,089.07, rounded up to
    // 3,090, the most that a person of 66 deducts of an earlier year's room (below the 4,000
    // paid and the 13,802 of a year's room from 56 on). The typed room of 10,000 deducts 3,090;
    // box 1: 30,000 - 3,090 = 26,910.
    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(1, "aangifte",
                                          {{"Betaalde lijfrentepremies", "4.000"},
                                           {"Niet-gebruikte jaarruimte 2010", "10.000"},
                                           {"Aftrekbaar van de jaarruimte 2010", "3.090"},
                                           {"Aftrek lijfrentepremies en andere premies", "3.090"},
                                           {"Belastbaar inkomen uit werk en woning", "26.910"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string v = "aangever.box1.inkVoorziening.";
    const std::string rij = v + "blokJaarruimte.regels(0).";
    EXPECT_EQ(Text(rij + "jaar.sAntwoord"), "2010");
    EXPECT_EQ(Double(Value(rij + "jaarruimteInvoer.wBedrag")), 10000.0);
    EXPECT_EQ(Double(Value(rij + "AftrekbaarBedrag()")), 3090.0);
    EXPECT_TRUE(Bool(Value(v + "bDone")));
    EXPECT_EQ(Double(Value(v + "Totaal()")), 3090.0);
}

}  // namespace
}  // namespace realwalk
