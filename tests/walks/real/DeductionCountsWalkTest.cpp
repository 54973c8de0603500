// Deductions whose typed amount the computation takes as it stands, typed on the installed
// program by a user who follows only the words on the screens and what F1 opens on each amount:
// each kind of healthcare cost has an explanation of its own that says what counts and how the
// amount is worked out; the gifts' words leave out a cash collection without proof; the study
// costs' words leave out travel. Figures are checked on the printout against hand computations
// with the 2012 parameters: box 1 brackets 18,945 at 1.95 %, up to 33,863 at 10.8 %, above it
// 42 %, each rounded down; the healthcare threshold 1.65 % of the threshold income up to 39,618
// and 5.75 % above it.

#include <initializer_list>
#include <iterator>
#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using DeductionCountsWalk = RealWalk;

// The healthcare costs' amounts in the screen's order (Tab goes from one to the next), each with
// the explanation F1 opens on it and words of it a user relies on to work out the amount.
struct KindExplained {
    const char* entry;
    const char* words;
};
const KindExplained kHealthcareKinds[] = {
    {"ZORGKSTN.I03", "het eigen risico van uw zorgverzekering"},
    {"ZORGKSTN.I04", "0,19 euro per kilometer, heen en terug"},
    {"ZORGKSTN.I05", "zonder recept kocht"},
    {"ZORGKSTN.I06", "een bril, contactlenzen en ooglaseren"},
    {"ZORGKSTN.I07", "meer kostte dan het zonder ziekte of invaliditeit"},
    {"ZORGKSTN.I08", "het vaste bedrag dat de dieetlijst voor het voorgeschreven dieet geeft"},
    {"ZORGKSTN.I09", "300 euro per persoon"},
    {"ZORGKSTN.I10", "nodig was omdat iemand ziek of invalide was"},
    {"ZORGKSTN.I11", "niet aan de woning zijn"},
    {"ZORGKSTN.I02", "Vul het hele bedrag in"},
};

// A single employee (threshold income 40,000) paid 600 travelling to his brother, who lives on
// his own, in hospital; gave 1,000 to a charity by bank transfer and 20 in cash to a street
// collection; paid 1,500 tuition and 300 travel to his course. The words count none of the
// travel and not the collection: gifts 1,000 less 400 (1 %) = 600, study costs 1,500 less the
// threshold of 500 = 1,000 (the travel would have made it 1,300), no healthcare costs. Box 1:
// 40,000 - 1,600 = 38,400. Tax 18,945 x 1.95 % = 369.43 -> 369, 14,918 x 10.8 % = 1,611.14 ->
// 1,611, 4,537 x 42 % = 1,905.54 -> 1,905: 3,885. Premiums over 33,863 x 31.15 % = 10,548;
// 3,885 + 10,548 = 14,433 less 3,644 credits and 12,000 withheld: 1,211 back.
TEST_F(DeductionCountsWalk, ABrothersVisitsACashCollectionAndTravelToACourseDoNotCount) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Aftrekposten"));
    Press(Key::kSpace);  // healthcare costs
    Tab();
    Press(Key::kSpace);  // gifts
    Tab(4);              // past alimony, children and weekend visits
    Press(Key::kSpace);  // study costs
    ASSERT_TRUE(Confirm("Specifieke zorgkosten")) << Title();

    // Every kind opens its own explanation. The travel's says that visits to someone outside
    // the household do not count: nothing is typed.
    for (std::size_t i = 0; i < std::size(kHealthcareKinds); ++i) {
        if (i > 0) Tab();
        ExpectExplained(kHealthcareKinds[i].entry, {kHealthcareKinds[i].words},
                        std::string("zorg-") + kHealthcareKinds[i].entry);
    }
    EXPECT_NE(Entry("ZORGKSTN.I04", "TOP").find("zoals een broer"), std::string::npos);
    Picture("zorgkosten");
    ASSERT_TRUE(Confirm("Giften")) << Title();

    // Only the gift by bank transfer; the explanation where the gifts are typed leaves out the
    // collection.
    TypeTheGift();
    ExpectExplained("GIFTEN.I03", {"contant gaf aan een collecte, zonder bewijs, vult u niet in"},
                    "gift-bedrag");
    Picture("giften");
    ASSERT_TRUE(Confirm("Scholingsuitgaven")) << Title();

    // A course without a grant: its costs in the popup behind the first tick's button (past the
    // other two ticks); their explanation leaves the travel out.
    Press(Key::kSpace);
    Tab(3);
    Press(Key::kSpace);
    ASSERT_TRUE(AwaitPopup().first) << Title();
    ExpectExplained("SCHKOST.I01", {"Niet mee tellen: reiskosten en verblijfkosten"}, "studie");
    Picture("studiekosten");
    Type("1500");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitTitle("Scholingsuitgaven")) << Title();
    BackTab();  // off the popup's button, which Enter would open again
    ASSERT_TRUE(Leave("Scholingsuitgaven")) << Title();

    std::string printed;
    ASSERT_NO_FATAL_FAILURE(printed =
                                ExpectPrinted(1, "aangifte",
                                              {{"Aftrek giften", "600"},
                                               {"Aftrek scholingsuitgaven", "1.000"},
                                               {"Belastbaar inkomen uit werk en woning", "38.400"},
                                               {"Belasting over box 1", "3.885"},
                                               {"Terug te krijgen", "1.211"}}));
    EXPECT_EQ(PrintedLine(printed, "Aftrek specifieke zorgkosten"), "") << printed;

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_TRUE(Value("aangever.aftrek.specZorgKosten.wReiskostenZiekenBezoek").IsNil());
    EXPECT_TRUE(Value("aangever.aftrek.specZorgKosten.Totaal()").IsNil());
    EXPECT_EQ(Double(Value("aangever.aftrek.giften.gewoneGiften.TotaalGiften()")), 1000.0);
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtPGA.PersoonsgebondenAftrek()")), 1600.0);
}

// A couple filing jointly (threshold income 60,000): the partner lay in hospital 40 km from home
// for two months and was visited 20 times by car. The travel's explanation: 20 x 80 km x 0.19 =
// 304, typed as it says. The printout shows the 304 as healthcare costs before the threshold of
// 39,618 x 1.65 % = 653.70 -> 653, plus 20,382 x 5.75 % = 1,171.97: 1,824.97 -> 1,824, so
// nothing is deducted (and nothing is left to divide between the partners).
TEST_F(DeductionCountsWalk, VisitsToThePartnerInHospitalCountPerKilometre) {
    ASSERT_NO_FATAL_FAILURE(StartOnASavedJointCouple("Aftrekposten"));
    Press(Key::kSpace);  // healthcare costs
    ASSERT_TRUE(Confirm("Specifieke zorgkosten")) << Title();
    Tab();
    ExpectExplained(
        "ZORGKSTN.I04",
        {"hoorde bij uw huishouden", "langer dan een maand verpleegd",
         "meer dan 10 kilometer van uw woning", "0,19 euro per kilometer, heen en terug"},
        "ziekenbezoek");
    Type("304");
    ASSERT_TRUE(Leave("Specifieke zorgkosten")) << Title();

    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(1, "aangifte",
                                          {{"Specifieke zorgkosten", "304"},
                                           {"Min: drempel", "1.824"},
                                           {"Aftrek specifieke zorgkosten", "0"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Double(Value("aangever.aftrek.specZorgKosten.wReiskostenZiekenBezoek")), 304.0);
    EXPECT_EQ(Double(Value("aangever.aftrek.specZorgKosten.TotaalSpecifiekeZorgkstn()")), 304.0);
    EXPECT_EQ(Double(Value("aangever.aftrek.specZorgKosten.Totaal()")), 0.0);
}

// A single employee also did freelance work: 5,000 revenue, and 1,000 km for it in his own car.
// The costs' explanation counts the car at 0.19 a km, not what it cost: 190, so the result is
// 4,810. The assets' explanation keeps the private car out of the work's assets: no assets.
TEST_F(DeductionCountsWalk, APrivateCarOfOtherWorkCountsPerKilometreAndIsNoAsset) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(OkTot("VBOX12"));
    EXPECT_TRUE(Tick("aangever.box1.resultaatArbeidVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(OkTot("BIJVERD"));
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Resultaat uit overig werk"));

    TypeTab("5000");
    Tab(5);  // past the two rows of description and amount and the button that adds one
    ExpectExplained("BIJVERD.I02", {"0,19 euro per kilometer", "vul dan 190 euro in"}, "kosten");
    Type("190");
    Tab(6);  // past the rows, the button and the total to the question about assets
    ExpectExplained("BIJVERD.I03", {"Een eigen auto die u ook priv", "geen bezitting van dit werk"},
                    "bezittingen");
    Picture("overig-werk");
    AnswerNo();  // no assets; what the screen asks further, answered no on its refusal
    PassScreensUntil([&] { return Title().find("overig werk") == std::string::npos; });
    ASSERT_EQ(Title().find("overig werk"), std::string::npos) << Title();

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Double(Value("aangever.box1.resultaatArbeid.kosten.Bedrag()")), 190.0);
    EXPECT_EQ(Double(Value("aangever.box1.resultaatArbeid.Totaal()")), 4810.0);
    EXPECT_EQ(Text("aangever.box1.resultaatArbeid.postenVraag.cAntwoord"), "N");
}

}  // namespace
}  // namespace realwalk
