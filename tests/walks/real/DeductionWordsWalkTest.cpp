// The deductions typed on the installed program by a user who follows only the words on the
// screens and what F1 opens on each amount: a single employee with extra family help and a
// periodic gift under a private agreement (no notarial deed, so an other gift above the
// threshold), and a couple filing jointly who both paid for their child and still had deductions
// of earlier years left (the household's amounts, divided afterwards). The printout's figures are
// checked against hand computations with the 2012 parameters: box 1 brackets 18,945 at 1.95 %, up
// to 33,863 at 10.8 %, above it 42 %, each rounded down; the gifts' threshold 1 % of the threshold
// income.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class DeductionWordsWalk : public RealWalk {
protected:
    // The installed text of an explanation.
    std::string Explanation(const std::string& entry) { return Entry(entry, "TOP"); }
};

TEST_F(DeductionWordsWalk, APeriodicGiftWithoutANotarialDeedIsAnOtherGift) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Aftrekposten"));
    Press(Key::kSpace);  // healthcare costs
    Tab();
    Press(Key::kSpace);  // gifts
    ASSERT_TRUE(Confirm("Specifieke zorgkosten")) << Title();

    // Extra family help of 1,000: its explanation says to type the whole amount, the program
    // takes its own threshold off (1 % of a threshold income of 40,000 is 400, so 600 counts,
    // below the healthcare threshold of 674: no deduction).
    Tab(9);
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting ZORGKSTN.I02") << Picture("gezinshulp");
    EXPECT_NE(Explanation("ZORGKSTN.I02").find("Vul het hele bedrag in"), std::string::npos);
    Type("1000");
    ASSERT_TRUE(Confirm("Giften")) << Title();

    // The user gives 1,200 a year to a foundation under a private written agreement. The question
    // asks for gifts laid down in a notarial deed, and its explanation says that gifts under a
    // private agreement are other gifts: the answer is no.
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting GIFTEN.I02") << Picture("gift-notaris");
    EXPECT_NE(Explanation("GIFTEN.I02").find("onderhandse overeenkomst"), std::string::npos);
    AnswerNo();
    // Other gifts: the explanation of this question and of the gift's amount tells that the
    // whole gift is typed and that the program takes the threshold off.
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting GIFTEN.I03") << Picture("gift-andere");
    EXPECT_NE(Explanation("GIFTEN.I03").find("zonder iets af te trekken"), std::string::npos);
    AnswerYes();
    Tab();  // past the cultural institutions to the other institutions
    Press(Key::kSpace);
    Tab();
    TypeTab("Stichting Hulp");
    Type("1200");
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting GIFTEN.I03") << Picture("gift-bedrag");
    ASSERT_TRUE(Leave("Giften")) << Title();

    // Threshold income 40,000: the threshold is 1 % = 400, the maximum 10 % = 4,000, so 800 of
    // the 1,200 comes off (in full it would have been 1,200 under the words of a deed or an
    // agreement). Box 1: 40,000 - 800 = 39,200. Tax 18,945 x 1.95 % = 369.43 -> 369,
    // 14,918 x 10.8 % = 1,611.14 -> 1,611, (39,200 - 33,863) = 5,337 x 42 % = 2,241.54 ->
    // 2,241: 4,221. Premiums over 33,863 x 31.15 % = 10,548; 4,221 + 10,548 = 14,769, less
    // 3,644 credits and 12,000 withheld: 875 back.
    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(1, "aangifte",
                                          {{"Aftrek giften", "800"},
                                           {"Belastbaar inkomen uit werk en woning", "39.200"},
                                           {"Belasting over box 1", "4.221"},
                                           {"Terug te krijgen", "875"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.aftrek.giften.vastgelegdBijNotarisVraag.cAntwoord"), "N");
    const std::string gift = "aangever.aftrek.giften.gewoneGiften.rekenhulpOverig.blok.regels(0).";
    EXPECT_EQ(Text(gift + "sOmschrijving"), "Stichting Hulp");
    EXPECT_EQ(Double(Value(gift + "wBedrag")), 1200.0);
    EXPECT_EQ(Double(Value("aangever.aftrek.giften.Totaal()")), 800.0);
    EXPECT_EQ(Double(Value("aangever.aftrek.specZorgKosten.wUitgavenExtraGezinshulp")), 1000.0);
    EXPECT_EQ(Double(Value("aangever.aftrek.specZorgKosten.TotaalUitgavenExtrGezHulpNaDrempel()")),
              600.0);
    EXPECT_EQ(Double(Value("aangever.aftrek.specZorgKosten.Totaal()")), 0.0);
}

TEST_F(DeductionWordsWalk, ACouplesChildAndEarlierDeductionsAreTheHouseholds) {
    ASSERT_NO_FATAL_FAILURE(StartOnASavedJointCouple("Aftrekposten"));
    Tab(3);  // the fourth tick: children's maintenance
    Press(Key::kSpace);
    Tab(4);  // past weekend visits, study costs and listed buildings to the earlier years
    Press(Key::kSpace);
    ASSERT_TRUE(Confirm("Levensonderhoud kinderen")) << Title();

    // The child A.B., born 1 June 2002: 9 at the start of the first two quarters and 10 at the
    // start of the last two. Each parent paid 300 a quarter; the explanation of the costs says to
    // type what both paid together, 600, which is above the 408 that gives a deduction.
    TypeTab("A.B.");
    TypeTab("01-06-2002");
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting KINDEREN.I02") << Picture("kinderen-kosten");
    EXPECT_NE(Explanation("KINDEREN.I02").find("vul dan 600 in"), std::string::npos);
    TypeTab("600");
    TypeTab("600");
    TypeTab("600");
    Type("600");
    ASSERT_TRUE(Confirm("Aftrek uit eerdere jaren")) << Title();

    // The assessments of 2011 still carry 600 of the declarant's and 400 of the partner's
    // personal deductions: the screen asks for both together.
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting RESTPGA.I01") << Picture("restant");
    Type("1000");

    // Ages 6 to 11 with at least 408 a quarter: 355 in each quarter, 1,420. The declarant takes
    // both deductions: 32,000 - 1,420 - 1,000 = 29,580 in box 1. Tax 18,945 x 1.95 % = 369.43
    // -> 369 and 10,635 x 10.8 % = 1,148.58 -> 1,148: 1,517.
    ASSERT_NO_FATAL_FAILURE(ConfirmOnToTheDivision());
    TypeTab("1420");
    TypeTab("0");
    TypeTab("1000");
    Type("0");
    ASSERT_TRUE(Leave("Verdeling")) << Title();
    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(1, "aangifte",
                                          {{"Aftrek levensonderhoud kinderen", "1.420"},
                                           {"Aftrek uit eerdere jaren", "1.000"},
                                           {"Belastbaar inkomen uit werk en woning", "29.580"},
                                           {"Belasting over box 1", "1.517"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string kind = "aangever.aftrek.levensOnderhoud.blok.regels(0).";
    EXPECT_EQ(Double(Value(kind + "blok.regels(0).uitgaven.wBedrag")), 600.0);
    EXPECT_EQ(Double(Value("aangever.aftrek.levensOnderhoud.Totaal()")), 1420.0);
    EXPECT_EQ(Double(Value("aangever.aftrek.restantPGA.wBedrag")), 1000.0);
    EXPECT_EQ(Double(Value("aangever.verdeling.restantPGA.wBedrag")), 1000.0);
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtPGA.PersoonsgebondenAftrek()")), 2420.0);
}

}  // namespace
}  // namespace realwalk
