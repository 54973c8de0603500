// A person insured for only part of 2012, on the installed program with the keyboard, following
// only the words of the screens and of the explanations F1 opens on each amount: the premium
// screen asks apart for the exempt premium income of the insured period and for the premium
// income of the period not insured, the Zvw screen likewise for the contribution; typed where the
// words ask for them, the printed computation and return show the premiums and the contribution
// that the rules give, worked out by hand below.
//
// 2012 parameters: maximum premium income 33,863 (end of the second bracket), AOW 17.9 %, Anw
// 1.1 %, AWBZ 12.15 %; maximum Zvw contribution income 50,064, rate 5 %. Days count 30 a month
// and the end day is not added: 1 January to 30 June is 179 of 360 days. The premium income of a
// scheme is the smallest of (premium income - exempt) x 179/360, rounded down; 33,863 x 179/360 =
// 16,837.43 -> 16,837; and, where the income of the period not insured is above 0, premium income
// - exempt - that income. The total of the premiums is rounded down once, each premium apart.

#include <string>

#include "tests/submission/PrintedAndSent.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

// A wage of 38,000 and the premiums it leaves, typed and printed: the two amounts typed on the
// premium screen and the figures the printouts show for them.
struct WageCase {
    const char* exempt;      // typed as the exempt premium income of the insured period
    const char* notInsured;  // typed as the premium income of the period not insured
    const char* exemptPrinted;
    const char* income;  // the premium income of each scheme, printed in the computation
    const char* aow;
    const char* anw;
    const char* awbz;
    const char* total;
};

class PartYearWalk : public RealWalk {
protected:
    // The premium screen reached by keys from the saved return: exemption or reduction of the
    // premiums ticked, insured for AOW/Anw and for AWBZ from 1 January to 30 June; the focus on
    // the first amount.
    void InsuredTheFirstHalf() {
        ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
        ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Vrijstelling premies"));
        Press(Key::kSpace);  // exemption or reduction of the premiums
        ASSERT_TRUE(Confirm("Premies volksverzekeringen")) << Title();
        AnswerYes();       // insured for AOW and Anw
        Tab();             // from 1 January
        TypeTab("30-06");  // until 30 June
        AnswerYes();       // insured for AWBZ
        Tab();             // from 1 January
        TypeTab("30-06");  // until 30 June
    }
    // Both amounts of the premium screen typed, each after F1 on it opened its own explanation.
    void TypeThePremiumAmounts(const char* exempt, const char* notInsured) {
        EXPECT_EQ(ExplanationOfTheField(), "Toelichting VVRIJPV.I02");
        TypeTab(exempt);
        EXPECT_EQ(ExplanationOfTheField(), "Toelichting VVRIJPV.I03");
        Type(notInsured);
        Picture("premies");
        ASSERT_TRUE(Leave("Premies volksverzekeringen")) << Title();
    }
    // The printed computation (option 2): each premium's line with the premium income it was
    // computed over and the premium, and the total.
    std::string ExpectThePremiums(const char* income, std::initializer_list<Figure> premiums,
                                  const char* total) {
        const std::string berekening = ExpectPrinted(2, "berekening", premiums);
        for (const char* premie : {"Premie AOW", "Premie Anw", "Premie AWBZ"})
            EXPECT_NE(PrintedLine(berekening, premie).find(std::string(" ") + income + " "),
                      std::string::npos)
                << premie << ":\n"
                << berekening;
        EXPECT_EQ(PrintedAmount(berekening, "Premie volksverzekeringen"), total) << berekening;
        return berekening;
    }
    // An employee with a wage of 38,000, insured the first half of the year, types the two
    // amounts of the premium screen; the printed return shows them and the premiums, the printed
    // computation each scheme's premium income and premium, the saved return what was typed.
    void WalkTheWage(const WageCase& c) {
        ASSERT_NO_FATAL_FAILURE(FillSingleEmployeeEarning("38000", "9000"));
        ASSERT_NO_FATAL_FAILURE(InsuredTheFirstHalf());
        ASSERT_NO_FATAL_FAILURE(TypeThePremiumAmounts(c.exempt, c.notInsured));

        const auto aangifte = PrintToFile(1, "aangifte");
        ASSERT_TRUE(aangifte) << "no printout";
        ExpectFigures(*aangifte,
                      {{"Vrijgesteld premie-inkomen verzekerde periode", c.exemptPrinted},
                       {"Premie-inkomen niet-verzekerde periode", "19.000"},
                       {"Premie volksverzekeringen", c.total}});
        ASSERT_NO_FATAL_FAILURE(ExpectThePremiums(
            c.income, {{"Premie AOW", c.aow}, {"Premie Anw", c.anw}, {"Premie AWBZ", c.awbz}},
            c.total));

        EXPECT_FALSE(QuitAnsweringYes().empty());
        ASSERT_NO_FATAL_FAILURE(OpenSaved());
        printedandsent::ExpectSameAmounts(*aangifte, messageshape::ReturnMessage());
        const std::string pv = "aangever.vrijstVerm.vrijstVermPV.";
        EXPECT_EQ(Double(Value(pv + "inkVerzekerd.wBedrag")), std::stod(c.exempt));
        EXPECT_EQ(Double(Value(pv + "inkVermindering.wBedrag")), std::stod(c.notInsured));
        std::string total = c.total;
        std::erase(total, '.');
        EXPECT_EQ(Double(Value("aangever.overzicht.overzichtAanslag.PVBelasting()")),
                  std::stod(total));
    }
};

// Wage 38,000, insured for both schemes from 1 January to 30 June, 19,000 of the wage earned in
// the second half, nothing exempt: 0 under the insured period's exempt income, 19,000 under the
// income of the period not insured, as their questions and explanations say.
//   time-proportional: (38,000 - 0) x 179/360 = 18,894.44 -> 18,894
//   capped:            16,837
//   deduction:         38,000 - 0 - 19,000 = 19,000
//   premium income 16,837 per scheme; AOW 16,837 x 17.9 % = 3,013.823 -> 3,013; Anw x 1.1 % =
//   185.207 -> 185; AWBZ x 12.15 % = 2,045.6955 -> 2,045; total 5,244.7255 -> 5,244.
// (19,000 under the exempt income, as the old question invited, gave 9,447 and 2,942.)
TEST_F(PartYearWalk, TheSecondHalfsWageTypedWhereItIsAskedFor) {
    WalkTheWage({"0", "19000", "0", "16.837", "3.013", "185", "2.045", "5.244"});
}

// The same wage and period, 4,000 of the first half's wage exempt (under a treaty, say) and
// 19,000 earned in the second half:
//   time-proportional: (38,000 - 4,000) x 179/360 = 16,905.56 -> 16,905
//   capped:            16,837
//   deduction:         38,000 - 4,000 - 19,000 = 15,000
//   premium income 15,000 per scheme; AOW 15,000 x 17.9 % = 2,685; Anw x 1.1 % = 165; AWBZ x
//   12.15 % = 1,822.5 -> 1,822; total 4,672.5 -> 4,672.
TEST_F(PartYearWalk, PartOfTheFirstHalfsWageExempt) {
    WalkTheWage({"4000", "19000", "4.000", "15.000", "2.685", "165", "1.822", "4.672"});
}

// 30,000 from other work (not wages, so no contribution was withheld), insured for both schemes
// from 1 January to 30 June, 15,000 of it earned in the second half. The premium screen takes 0
// and 15,000; the Zvw screen's question is answered yes and its two amounts typed as theirs ask,
// each after F1 on it: 0 exempt in the insured period, 15,000 earned in the period not insured.
// Premiums: time-proportional (30,000 - 0) x 179/360 = 14,916.67 -> 14,916, below 16,837 and
//   30,000 - 0 - 15,000 = 15,000; AOW 2,669.964 -> 2,669, Anw 164.076 -> 164, AWBZ 1,812.294 ->
//   1,812; total 4,646.334 -> 4,646.
// Contribution: maximum M = 50,064 x 179/360 = 24,892.93 -> 24,892; S = 30,000; KV = 30,000 - 0 -
//   15,000 = 15,000; H = (30,000 - 0) x 179/360 = 14,916.67 -> 14,916; the smallest, 14,916, x 5 %
//   = 745.8 -> 745. (15,000 typed as exempt instead, as the old words invited, gave
//   15,000 x 179/360 = 7,458 and 372.)
TEST_F(PartYearWalk, TheContributionOnOtherWorkForTheInsuredHalf) {
    ASSERT_NO_FATAL_FAILURE(SingleToBox1("01-06-1960"));
    ASSERT_NO_FATAL_FAILURE(OkTot("VBOX12"));
    EXPECT_TRUE(Tick("aangever.box1.resultaatArbeidVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(OkTot("BIJVERD"));
    EXPECT_TRUE(
        WalkFixture::Type("aangifte.box1.resultaatArbeid.opbrengsten.invoer.wBedrag", "30000"));
    EXPECT_TRUE(Answer("aangifte.box1.resultaatArbeid.postenVraag", 'N'));
    EXPECT_TRUE(Answer("aangifte.box1.resultaatArbeid.doorgeschovenVraag", 'N'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_NO_FATAL_FAILURE(InsuredTheFirstHalf());
    ASSERT_NO_FATAL_FAILURE(TypeThePremiumAmounts("0", "15000"));

    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Bijdrage Zvw"));
    // The one question of the screen, then its two amounts, each with its own explanation, which
    // names the amount and the period whose income it asks for.
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting ZVW.I03");
    AnswerYes();
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting ZVW.I04");
    EXPECT_EQ(Entry("ZVW.I04", "TOP").rfind("Vrijgesteld inkomen verzekerde periode: ", 0), 0u);
    TypeTab("0");
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting ZVW.I05");
    EXPECT_EQ(Entry("ZVW.I05", "TOP").rfind("Inkomen niet-verzekerde periode: ", 0), 0u);
    Type("15000");
    Picture("zvw");
    ASSERT_TRUE(Leave("Bijdrage Zvw")) << Title();

    const auto aangifte = PrintToFile(1, "aangifte");
    ASSERT_TRUE(aangifte) << "no printout";
    ExpectFigures(*aangifte,
                  {{"Premie-inkomen niet-verzekerde periode", "15.000"},
                   {"Premie volksverzekeringen", "4.646"},
                   {"Geen bijdrage Zvw verschuldigd over een deel van het inkomen?", "Ja"},
                   {"Vrijgesteld inkomen verzekerde periode", "0"},
                   {"Inkomen niet-verzekerde periode", "15.000"},
                   {"Bijdrage-inkomen Zvw", "14.916"},
                   {"Bijdrage Zvw:", "745"}});
    const std::string berekening = ExpectThePremiums(
        "14.916", {{"Premie AOW", "2.669"}, {"Premie Anw", "164"}, {"Premie AWBZ", "1.812"}},
        "4.646");
    ExpectFigures(berekening, {{"Bijdrage Zvw", "745"}, {"Te betalen bijdrage Zvw", "745"}});
    EXPECT_NE(PrintedLine(berekening, "Bijdrage Zvw").find(" 14.916 "), std::string::npos)
        << berekening;

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    printedandsent::ExpectSameAmounts(*aangifte, messageshape::ReturnMessage());
    EXPECT_EQ(Double(Value("aangever.zvw.inkomenCorrectie.wBedrag")), 0.0);
    EXPECT_EQ(Double(Value("aangever.zvw.inkomenVermindering.wBedrag")), 15000.0);
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtZvw.BijdrageVerschuldigd()")), 745.0);
}

}  // namespace
}  // namespace realwalk
