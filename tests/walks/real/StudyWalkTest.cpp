// A couple's deductions filled in on the installed program with the keyboard: a joint couple
// (the return of the joint wages, saved beforehand) claims a child's maintenance, a disabled
// child's weekend visits and study costs for both persons, each person's on the one study-cost
// screen opened on that person's part (its popups for the costs without a grant and for the
// grant of 2012). The printed returns carry the deductions and the amounts due; the saved return
// holds every value, and each person's message carries that person's study costs as its own.

#include <string>

#include "tests/submission/MessageShape.h"
#include "tests/submission/PrintedAndSent.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using StudyWalk = RealWalk;

TEST_F(StudyWalk, ACoupleClaimsAChildADisabledChildAndStudyCostsForBoth) {
    ASSERT_NO_FATAL_FAILURE(StartOnASavedJointCouple("Aftrekposten"));

    // The fourth to sixth ticks (after healthcare costs, gifts and alimony): the child, the
    // visits and the study costs, which opens a tick for each person: both ticked.
    Tab(3);
    for (int tick = 0; tick < 5; ++tick) {
        if (tick > 0) Tab();
        Press(Key::kSpace);
    }
    ASSERT_TRUE(Confirm("Levensonderhoud kinderen")) << Title();
    // Born in March 2012: three quarters of 500 costs, 295 deducted in each.
    // A disabled child of 27: 2 days and 101 km, 39.19 rounded up to 40; the partner does not
    // deduct them too.
    ASSERT_NO_FATAL_FAILURE(TypeTheChildren());
    TypeTab("101");
    AnswerNo(false);

    // The declarant's study costs: a course without a grant, 1,200 in one amount less 200
    // reimbursed, in the popup behind the first tick's button (past the other two ticks).
    ASSERT_TRUE(Confirm("Scholingsuitgaven van J. de Vries")) << Title();
    Press(Key::kSpace);
    Tab(3);
    Press(Key::kSpace);
    ASSERT_TRUE(AwaitPopup().first) << Title();
    TypeTab("1200");
    Tab(5);  // past the two rows of description and amount and the button that adds one
    Type("200");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitTitle("Scholingsuitgaven van J.")) << Title();
    // Off the popup's button, which Enter would open again, to the third tick.
    BackTab();

    // The partner's: a hbo/wo study with a grant all of 2012, 8 x 201.75 + 4 x 206.58 =
    // 2,440.32 in norm amounts, rounded up to 2,441; costs not higher than twice that; 1,000
    // grant received: 1,441.
    ASSERT_TRUE(Confirm("Scholingsuitgaven van A. de Vries-Bakker")) << Title();
    Tab();
    Press(Key::kSpace);
    Tab(2);
    Press(Key::kSpace);
    ASSERT_TRUE(AwaitPopup().first) << Title();
    Press(Key::kDown);  // the kind: the second choice, hbo/wo
    Press(Key::kDown);
    Tab();
    Press(Key::kDown);  // from January
    Tab();
    for (int month = 0; month < 12; ++month)  // to December
        Press(Key::kDown);
    Tab(2);  // past the button that adds a period, to the question
    AnswerNo();
    Type("1000");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitTitle("Scholingsuitgaven van A.")) << Title();
    BackTab();

    // The declarant takes the child's 885 and the visits' 40, each person their own study costs:
    // 1,000 less the threshold of 500 is 500 for the declarant, 1,441 less 500 is 941 for the
    // partner.
    ASSERT_NO_FATAL_FAILURE(ConfirmOnToTheDivision());
    TypeTab("885");
    TypeTab("0");
    TypeTab("40");
    TypeTab("0");
    TypeTab("500");
    Type("941");
    ASSERT_TRUE(Leave("Verdeling")) << Title();

    // The declarant: wage 32,000 less 1,425 is 30,575. Tax 18,945 x 1.95 % = 369.43 and
    // 11,630 x 10.8 % = 1,256.04, 1,625 together; premiums 30,575 x 31.15 % = 9,524; 11,149
    // less 3,644 credits and 7,500 withheld leaves 5, inside the band where no assessment is
    // made: 0 to pay.
    std::string printed;
    ASSERT_NO_FATAL_FAILURE(
        printed = ExpectPrinted(1, "aangifte",
                                {{"Aftrek levensonderhoud kinderen", "885"},
                                 {"Aftrek weekenduitgaven gehandicapte kinderen", "40"},
                                 {"Aftrek scholingsuitgaven van J. de Vries", "500"},
                                 {"Aftrek scholingsuitgaven van A. de Vries-Bakker", "941"},
                                 {"Belastbaar inkomen uit werk en woning", "30.575"},
                                 {"Belasting over box 1", "1.625"},
                                 {"Premie volksverzekeringen", "9.524"},
                                 {"Verschuldigde belasting en premie", "7.505"},
                                 {"Te betalen", "0"}}));
    // The partner: wage 28,000 less 941 is 27,059. Tax 369.43 and 8,114 x 10.8 % = 876.31,
    // 1,245 together; premiums 27,059 x 31.15 % = 8,428; 9,673 less 3,644 credits and 6,100
    // withheld: 71 back.
    std::string partner;
    ASSERT_NO_FATAL_FAILURE(partner =
                                ExpectPrinted(3, "aangifte-partner",
                                              {{"Belastbaar inkomen uit werk en woning", "27.059"},
                                               {"Belasting over box 1", "1.245"},
                                               {"Premie volksverzekeringen", "8.428"},
                                               {"Terug te krijgen", "71"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.aftrek.levensOnderhoud.blok.regels(0).sVoorletters"), "A.B.");
    EXPECT_EQ(Double(Value("aangever.aftrek.weekendBezoek.gehandicaptKind.regels(0).gegevens.aKm")),
              101.0);
    const std::string d = "aangever.aftrek.scholing.scholingAangever.";
    EXPECT_TRUE(Bool(Value(d + "bStudieZonderBeursHuidigJaar")));
    EXPECT_EQ(Double(Value(d + "kostenGeenVergoedingRek.invoer.wBedrag")), 1200.0);
    EXPECT_EQ(Double(Value(d + "kostenGeenVergoedingRek.wOntvangenVergoedingen")), 200.0);
    EXPECT_TRUE(Bool(Value(d + "kostenGeenVergoedingRek.bDone")));
    const std::string p = "aangever.aftrek.scholing.scholingPartner.aftrekbareKostenWelBeursRek.";
    EXPECT_EQ(Text(p + "aftrekbareKostenWelBeursBlok.regels(0).onderwijsType.sAntwoord"), "2");
    EXPECT_EQ(Text(p + "aftrekbareKostenWelBeursBlok.regels(0).periodeTot.sAntwoord"), "12");
    EXPECT_EQ(Double(Value(p + "wOntvangenBeurs")), 1000.0);
    EXPECT_EQ(Double(Value("aangever.aftrek.scholing.Totaal()")), 1441.0);
    EXPECT_TRUE(Bool(Value("aangever.aftrek.scholing.scholingAangever.bDone")));
    EXPECT_TRUE(Bool(Value("aangever.aftrek.scholing.bDonePartner")));
    // Each person's message: the wage, the answers of boxes 2 and 3 (no), the person's own study
    // costs (the declarant 500 deductible, the partner 941) and the other's, the division and the
    // computation, and no other section.
    for (const bool ander : {false, true}) {
        SCOPED_TRACE(ander ? "partner" : "declarant");
        ASSERT_TRUE(ander ? CAppl::GOM::SelectPartner() : CAppl::GOM::SelectAangever());
        messageshape::ExpectMessage(
            &messageshape::ReturnMessage, Entry("ediframe.txt", "EFR"),
            {"Software", "Belastingplichtige", "Partner", "BurgerlijkeStaat", "Box1",
             "AanmerkelijkBelang", "Box3", "PersoonsgebondenAftrek", "Verdeling", "Aanslag"},
            {{"Box3/Bezittingen", "N"},
             {"PersoonsgebondenAftrek/Scholingsuitgaven/Aftrekbaar", ander ? "941" : "500"},
             {"PersoonsgebondenAftrek/ScholingsuitgavenAnder/Aftrekbaar", ander ? "500" : "941"}});
    }
    CAppl::GOM::SelectAangever();
    // Each person's printout and message agree amount by amount.
    printedandsent::ExpectSameAmounts(printed, messageshape::ReturnMessage());
    ASSERT_TRUE(CAppl::GOM::SelectPartner());
    printedandsent::ExpectSameAmounts(partner, messageshape::ReturnMessage(), true);
    CAppl::GOM::SelectAangever();
}

}  // namespace
}  // namespace realwalk
