// An annuity premium filled in on the installed program with the keyboard: a single employee
// (the return of a wage, saved beforehand) ticks the premiums on the annuity screen, enters the
// premium paid in its list, chooses the year 2012 for the year room and works it out in its aid
// from the income of 2011 and the pension accrual. The printed return carries the deduction and
// the amount to get back, its message the room as the year's unused room; the saved return holds
// every value.

#include <string>

#include "tests/submission/PrintedAndSent.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using ProvisionsWalk = RealWalk;

TEST_F(ProvisionsWalk, ASingleEmployeeDeductsAnAnnuityPremiumUpToTheYearRoom) {
    ASSERT_NO_FATAL_FAILURE(TypeAnAnnuityPremium("12-04-1970", "45000", "13000", "1611", "6000"));

    // The year of the first row: 2012 is the first year of the list. Past the direct entry of
    // the year room to the aid's button.
    Tab();
    Press(Key::kDown);
    Tab(2);
    Press(Key::kSpace);
    const auto hulp = AwaitPopup();
    ASSERT_TRUE(hulp.first) << Title();
    EXPECT_NE(hulp.second.find("Uw jaarruimte 2012"), std::string::npos) << hulp.second;
    AnswerNo();   // no profit from an enterprise in 2011
    AnswerYes();  // pension built up in 2011
    TypeTab("400");
    Type("45000");  // the wages of 2011
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(hulp.first));

    // Off the aid's button (Enter there would open it again), past the second row's year, the
    // button that adds a year and the disability premiums' button, to the amount of an invalid
    // child's annuity. The premium of 6,000 is above the year room and only 2012 is chosen:
    // leaving the screen warns, answered "Ja" (to the left of the "Nee" that has the focus) to
    // go on.
    Tab(4);
    Press(Key::kReturn);
    const auto waarschuwing = AwaitPopup(10s);
    ASSERT_NE(waarschuwing.first, 0u) << "no warning about premiums above the year room";
    AnswerBoxYes(waarschuwing.first);
    ASSERT_TRUE(xdrive::WaitUntil(
        [&] { return Title().find("Lijfrentepremies") == std::string::npos; }, 10s))
        << Title();

    // Worked out by hand for 2012. The year room of 2012 from the income of 2011: the premium
    // basis 45,000 - 11,829 (franchise) = 33,171; 17% of it is 5,639.07, rounded up to 5,640;
    // less 7.5 x the pension accrual of 400 = 3,000: 2,640. Of the 6,000 paid, at most the
    // smaller of 5,640 and 6,000, and no more than the year room: 2,640 deductible. Box 1:
    // 45,000 - 2,640 = 42,360. Tax 18,945 x 1.95% = 369.43, 369; 14,918 x 10.80% = 1,611.14,
    // 1,611; 8,497 x 42% = 3,568.74, 3,568; together 5,548. Premiums over 33,863 at 31.15%:
    // 10,548.32, 10,548. Together 16,096, less the credits (general 2,033, labour 1,611: the wage
    // of 45,000 lies below the reduction income 45,178) 3,644: 12,452; 13,000 withheld: 548
    // back.
    std::string printed;
    ASSERT_NO_FATAL_FAILURE(
        printed = ExpectPrinted(1, "aangifte",
                                {{"Betaalde lijfrentepremies", "6.000"},
                                 {"Jaarruimte 2012", "2.640"},
                                 {"Aftrek lijfrentepremies en andere premies", "2.640"},
                                 {"Belastbaar inkomen uit werk en woning", "42.360"},
                                 {"Belasting over box 1", "5.548"},
                                 {"Premie volksverzekeringen", "10.548"},
                                 {"Terug te krijgen", "548"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    // The printout and the message of the saved return agree amount by amount.
    printedandsent::ExpectSameAmounts(printed, messageshape::ReturnMessage());
    // The room of 2012 goes out as an unused room: the year in its element, the amount in its own.
    const auto message = messageshape::Parse(messageshape::ReturnMessage());
    ASSERT_TRUE(message);
    const std::string ongebruikt = "Box1/Inkomensvoorzieningen/NietGebruikteJaarruimte/";
    EXPECT_EQ(messageshape::ValueAt(*message, ongebruikt + "Jaar"), "2012");
    EXPECT_EQ(messageshape::ValueAt(*message, ongebruikt + "Bedrag"), "2640");
    const std::string v = "aangever.box1.inkVoorziening.";
    const std::string rij = v + "betaaldeLijfrente.betaaldInBeljaar.regels(0).";
    EXPECT_EQ(Text(rij + "sOmschrijving"), "Verzekeraar Noord");
    EXPECT_EQ(Text(rij + "rekening.sNr"), "LP-4471");
    EXPECT_EQ(Double(Value(rij + "wBedrag")), 6000.0);
    EXPECT_TRUE(Bool(Value(v + "betaaldeLijfrente.bDone")));
    const std::string hulpPad = v + "blokJaarruimte.regels(0).jaarruimteRekenhulp.";
    EXPECT_EQ(Text(v + "blokJaarruimte.regels(0).jaar.sAntwoord"), "2012");
    EXPECT_TRUE(Bool(Value(hulpPad + "bDone")));
    EXPECT_EQ(Double(Value(hulpPad + "pensioenAangroei.wBedrag")), 400.0);
    EXPECT_EQ(Double(Value(hulpPad + "blkJaarruimte.wHuidigeDienst")), 45000.0);
    EXPECT_EQ(Double(Value(v + "Totaal()")), 2640.0);
    EXPECT_TRUE(Bool(Value(v + "bDone")));
}

}  // namespace
}  // namespace realwalk
