// The deductions filled in on the installed program with the keyboard: a single employee (the
// return of the computation's household, saved beforehand) ticks healthcare costs and gifts,
// fills them in, and the printed return takes the personal deduction off box 1; a joint couple
// divides them on the division screen; a single employee claims a child's maintenance and the
// weekend visits of a disabled child. The saved return holds every value.

#include <string>

#include "tests/submission/MessageShape.h"
#include "tests/submission/PrintedAndSent.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using DeductionsWalk = RealWalk;

TEST_F(DeductionsWalk, ASingleEmployeeClaimsHealthcareCostsAndGifts) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Aftrekposten"));

    // The first tick (healthcare costs) has the focus; the gifts' tick is the next one.
    Press(Key::kSpace);
    Tab();
    Press(Key::kSpace);
    ASSERT_TRUE(Confirm("Specifieke zorgkosten")) << Title();
    TypeTab("500");  // medical care
    Tab();           // no travel costs
    Type("1000");    // prescribed medicines
    ASSERT_TRUE(Confirm("Giften")) << Title();
    TypeTheGift();
    ASSERT_TRUE(Leave("Giften")) << Title();

    // The return's printout (the first print option of a return that is done). Threshold income
    // 40,000: healthcare 1,500 less 674, gifts 1,000 less 400, so 1,426 comes off box 1. Tax
    // over 38,574 (369 + 1,611 + 1,978) and the same 10,548 premiums: 14,506, less 3,644
    // credits and 12,000 withheld: 1,138 back.
    std::string printed;
    ASSERT_NO_FATAL_FAILURE(printed =
                                ExpectPrinted(1, "aangifte",
                                              {{"Aftrek specifieke zorgkosten", "826"},
                                               {"Aftrek giften", "600"},
                                               {"Belastbaar inkomen uit werk en woning", "38.574"},
                                               {"Belasting over box 1", "3.958"},
                                               {"Terug te krijgen", "1.138"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_TRUE(Bool(Value("aangever.aftrek.specZorgKostenCheck.bGeselecteerd")));
    EXPECT_TRUE(Bool(Value("aangever.aftrek.giftenCheck.bGeselecteerd")));
    EXPECT_EQ(Double(Value("aangever.aftrek.specZorgKosten.wGeneesEnHeelKunde")), 500.0);
    EXPECT_EQ(Double(Value("aangever.aftrek.specZorgKosten.wVoorgeschrMedicijnen")), 1000.0);
    const std::string gift = "aangever.aftrek.giften.gewoneGiften.rekenhulpOverig.blok.regels(0).";
    EXPECT_EQ(Text(gift + "sOmschrijving"), "Rode Kruis");
    EXPECT_EQ(Double(Value(gift + "wBedrag")), 1000.0);
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtPGA.PersoonsgebondenAftrek()")), 1426.0);
    // The message: the healthcare costs before the increase with their threshold and the gifts'
    // threshold; of box 2 and box 3 only the answers (no); the wage and the computation; no other
    // section.
    messageshape::ExpectMessage(
        &messageshape::ReturnMessage, Entry("ediframe.txt", "EFR"),
        {"Software", "Belastingplichtige", "BurgerlijkeStaat", "Box1", "AanmerkelijkBelang", "Box3",
         "PersoonsgebondenAftrek", "Aanslag"},
        {{"PersoonsgebondenAftrek/SpecifiekeZorgkosten/UitgavenVoorVerhoging", "1500"},
         {"PersoonsgebondenAftrek/SpecifiekeZorgkosten/Drempel", "674"},
         {"PersoonsgebondenAftrek/Giften/Drempel", "400"}});
    // The printout and the message agree amount by amount.
    printedandsent::ExpectSameAmounts(printed, messageshape::ReturnMessage());
}

TEST_F(DeductionsWalk, AJointCoupleDividesTheirDeductions) {
    ASSERT_NO_FATAL_FAILURE(StartOnASavedJointCouple("Aftrekposten"));

    Press(Key::kSpace);  // healthcare costs
    Tab();
    Press(Key::kSpace);  // gifts
    ASSERT_TRUE(Confirm("Specifieke zorgkosten")) << Title();
    TypeTab("500");
    Tab();
    Type("3000");
    ASSERT_TRUE(Confirm("Giften")) << Title();
    TypeTheGift();
    // Joint threshold income 60,000: healthcare 3,500 less 1,824, gifts 1,000 less 600; the
    // declarant takes all of the healthcare costs and 100 of the gifts, the partner 300.
    ASSERT_NO_FATAL_FAILURE(ConfirmOnToTheDivision());
    TypeTab("1676");
    TypeTab("0");
    TypeTab("100");
    Type("300");
    ASSERT_TRUE(Leave("Verdeling")) << Title();

    std::string printed;
    ASSERT_NO_FATAL_FAILURE(
        printed = ExpectPrinted(
            1, "aangifte",
            {{"Aftrek specifieke zorgkosten", "1.676"},
             {"Aftrek giften", "400"},
             // The declarant's wage of 32,000 less the declarant's 1,776 of the deductions.
             {"Belastbaar inkomen uit werk en woning", "30.224"}}));
    // The partner's return: the wage of 28,000 less the partner's 300 of the gifts is 27,700.
    // Tax 18,945 x 1.95 % = 369.43 and 8,755 x 10.8 % = 945.54, 1,314 together; premiums
    // 27,700 x 31.15 % = 8,628; 9,942 less 3,644 credits and 6,100 withheld: 198 to pay.
    std::string partner;
    ASSERT_NO_FATAL_FAILURE(partner =
                                ExpectPrinted(3, "aangifte-partner",
                                              {{"Belastbaar inkomen uit werk en woning", "27.700"},
                                               {"Belasting over box 1", "1.314"},
                                               {"Premie volksverzekeringen", "8.628"},
                                               {"Min: heffingskortingen", "3.644"},
                                               {"Te betalen", "198"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Double(Value("aangever.aftrek.specZorgKosten.wVoorgeschrMedicijnen")), 3000.0);
    EXPECT_EQ(Double(Value("aangever.verdeling.specZorgKosten.wBedrag")), 1676.0);
    EXPECT_EQ(Double(Value("partner.verdeling.specZorgKosten.wBedrag")), 0.0);
    EXPECT_EQ(Double(Value("aangever.verdeling.giften.wBedrag")), 100.0);
    EXPECT_EQ(Double(Value("partner.verdeling.giften.wBedrag")), 300.0);
    EXPECT_EQ(Double(Value("partner.overzicht.overzichtPGA.PersoonsgebondenAftrek()")), 300.0);
    // Each person's printout and message agree amount by amount.
    printedandsent::ExpectSameAmounts(printed, messageshape::ReturnMessage());
    ASSERT_TRUE(CAppl::GOM::SelectPartner());
    printedandsent::ExpectSameAmounts(partner, messageshape::ReturnMessage(), true);
    CAppl::GOM::SelectAangever();
}

TEST_F(DeductionsWalk, ASingleEmployeeClaimsAChildAndADisabledChildsVisits) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Aftrekposten"));

    // The fourth and fifth ticks, after healthcare costs, gifts and alimony.
    Tab(3);
    Press(Key::kSpace);
    Tab();
    Press(Key::kSpace);
    ASSERT_TRUE(Confirm("Levensonderhoud kinderen")) << Title();
    // No partner: the first field is the child's initials. Born in March 2012, the child has no
    // costs field in the first quarter; the three others take 500 each.
    // A disabled child of 27: 2 days and 101 km, 39.19 rounded up to 40.
    ASSERT_NO_FATAL_FAILURE(TypeTheChildren());
    Type("101");
    ASSERT_TRUE(Leave("Weekenduitgaven")) << Title();

    // Threshold income 40,000 less 885 for the child (295 in each of three quarters) and 40 for
    // the visits: 39,075. Tax 18,945 x 1.95 % = 369.43, 14,918 x 10.8 % = 1,611.14 and
    // 5,212 x 42 % = 2,189.04, each bracket rounded down: 369 + 1,611 + 2,189 = 4,169.
    std::string printed;
    ASSERT_NO_FATAL_FAILURE(
        printed = ExpectPrinted(1, "aangifte",
                                {{"Aftrek levensonderhoud kinderen", "885"},
                                 {"Aftrek weekenduitgaven gehandicapte kinderen", "40"},
                                 {"Belastbaar inkomen uit werk en woning", "39.075"},
                                 {"Belasting over box 1", "4.169"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string kind = "aangever.aftrek.levensOnderhoud.blok.regels(0).";
    EXPECT_EQ(Text(kind + "sVoorletters"), "A.B.");
    EXPECT_EQ(Double(Value(kind + "blok.regels(3).uitgaven.wBedrag")), 500.0);
    EXPECT_EQ(Double(Value("aangever.aftrek.levensOnderhoud.Totaal()")), 885.0);
    const std::string gk = "aangever.aftrek.weekendBezoek.gehandicaptKind.regels(0).gegevens.";
    EXPECT_EQ(Double(Value(gk + "aKm")), 101.0);
    EXPECT_EQ(Double(Value("aangever.aftrek.weekendBezoek.Totaal()")), 40.0);
    // The printout and the message agree amount by amount.
    printedandsent::ExpectSameAmounts(printed, messageshape::ReturnMessage());
}

}  // namespace
}  // namespace realwalk
