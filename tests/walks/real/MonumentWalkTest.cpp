// A listed building filled in on the installed program with the keyboard: a joint couple (both
// wages saved beforehand) ticks the listed buildings, describes the building they live in and
// completes its calculation aid under the transition rule; the deduction is divided on the
// division screen, the printed returns take each part off box 1, and the saved return holds
// every value after a new start.

#include <string>

#include "tests/submission/PrintedAndSent.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using MonumentWalk = RealWalk;

TEST_F(MonumentWalk, AJointCoupleDeductsTheMaintenanceOfTheListedBuildingTheyLiveIn) {
    ASSERT_NO_FATAL_FAILURE(StartOnASavedJointCouple("Aftrekposten"));

    // The listed buildings' tick is the seventh (the study-cost persons are hidden).
    Tab(6);
    Press(Key::kSpace);
    ASSERT_TRUE(Confirm("Monumentenpanden")) << Title();
    TypeTab("Herengracht 1");  // on to "Kosten invullen"
    Press(Key::kSpace);
    const auto popup = AwaitPopup(10s);
    ASSERT_NE(popup.first, 0u);
    EXPECT_EQ(popup.second, "Rekenhulp monumentenpand");
    TypeTab("20000");   // maintenance costs
    TypeTab("2000");    // subsidy
    AnswerYes();        // an irrevocable agreement
    AnswerYes();        // lived in
    TypeTab("200000");  // WOZ value
    TypeTab("16000");   // costs under the agreement
    Type("1000");       // their subsidy
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(popup.first));
    ASSERT_TRUE(program->Running()) << program->Err();

    // Threshold 0.8 % of 200,000 = 1,600: the agreement's 15,000 less 1,600 is 13,400, the other
    // 4,000 less 1,000 subsidy at 80 % is 2,400, so 15,800 with the transition rule against
    // 80 % of 18,000 = 14,400 without it. Past the warning that no own home is ticked, the
    // exemption screen, then the division: the declarant 10,000, the partner 5,800.
    // Back from the aid the focus stands on its link, where Enter opens it again: one field back
    // (the description), where Enter leaves the screen after the warning that no own home is
    // ticked, answered "Ja" (to its left of the "Nee" that has the focus) to go on.
    BackTab();
    Press(Key::kReturn);
    const auto warning = AwaitPopup(10s);
    ASSERT_NE(warning.first, 0u);
    AnswerBoxYes(warning.first);
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Verdeling tussen u en uw partner"));
    TypeTab("10000");
    Type("5800");
    ASSERT_TRUE(Leave("Verdeling")) << Title();

    std::string printed;
    ASSERT_NO_FATAL_FAILURE(
        printed = ExpectPrinted(1, "aangifte",
                                {{"Aftrek onderhoud monumentenpanden", "15.800"},
                                 {"Belastbaar inkomen uit werk en woning", "22.000"}}));
    // The partner: 28,000 less 5,800 is 22,200. Tax 18,945 x 1.95 % = 369.43 and 3,255 x 10.8 %
    // = 351.54, 720 together; premiums 22,200 x 31.15 % = 6,915; 7,635 less 3,644 credits and
    // 6,100 withheld: 2,109 back.
    std::string partner;
    ASSERT_NO_FATAL_FAILURE(partner =
                                ExpectPrinted(3, "aangifte-partner",
                                              {{"Belastbaar inkomen uit werk en woning", "22.200"},
                                               {"Belasting over box 1", "720"},
                                               {"Premie volksverzekeringen", "6.915"},
                                               {"Terug te krijgen", "2.109"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    // Each person's printout and the message of the saved return agree amount by amount.
    printedandsent::ExpectSameAmounts(printed, messageshape::ReturnMessage());
    ASSERT_TRUE(CAppl::GOM::SelectPartner());
    printedandsent::ExpectSameAmounts(partner, messageshape::ReturnMessage(), true);
    CAppl::GOM::SelectAangever();
    const std::string pand = "aangever.aftrek.monumentenPanden.regels(0).";
    const std::string hulp = pand + "monumentenPand.";
    EXPECT_EQ(Text(pand + "sOmschrijving"), "Herengracht 1");
    EXPECT_EQ(Double(Value(hulp + "wOnderhoudskosten")), 20000.0);
    EXPECT_EQ(Double(Value(hulp + "wSubsidie")), 2000.0);
    EXPECT_TRUE(Bool(Value(hulp + "bDone")));
    EXPECT_EQ(Double(Value(hulp + "overgangsRegeling.bewoontMonupand.wWOZWaarde")), 200000.0);
    EXPECT_EQ(Double(Value(hulp + "overgangsRegeling.Drempel()")), 1600.0);
    EXPECT_EQ(Double(Value(hulp + "AftrekkostenRijksmonumentpand()")), 15800.0);
    EXPECT_EQ(Double(Value("aangever.verdeling.monumentenPanden.wBedrag")), 10000.0);
    EXPECT_EQ(Double(Value("partner.verdeling.monumentenPanden.wBedrag")), 5800.0);
}

}  // namespace
}  // namespace realwalk
