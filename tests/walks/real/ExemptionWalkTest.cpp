// The exemption from national-insurance premiums filled in on the installed program with the
// keyboard: a single person with foreign wages (the return saved beforehand up to the wages)
// claims exemption from the AOW and Anw premiums for the second half of the year and a
// compensation amount; the printed return shows the periods, the exempt premium income of the
// insured period and the premiums, and the saved return holds every value.

#include <sstream>
#include <string>

#include "tests/submission/PrintedAndSent.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

// The words of the printout's line that starts with the label, after the label, each separated
// by one space ("01-01 tot en met 30-06", "€ 20.000").
std::string VrijstellingRegel(const std::string& text, const std::string& label) {
    const std::string line = PrintedLine(text, label);
    if (line.empty()) return "";
    std::istringstream rest(line.substr(line.find_first_not_of(' ') + label.size()));
    std::string words, word;
    while (rest >> word)
        words += (words.empty() ? "" : " ") + word;
    return words;
}

using ExemptionWalk = RealWalk;

TEST_F(ExemptionWalk, HalfAYearInsuredForAowAnwWithACompensationAmount) {
    ASSERT_NO_FATAL_FAILURE(SingleToBox1("01-06-1960"));
    EXPECT_TRUE(Tick("aangever.box1.buitenlandVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "INKWERKB");
    const std::string rij = "aangever.box1.loon.buitenland.loonTegenwoordig.regels(0).";
    EXPECT_TRUE(WalkFixture::Type(rij + "sWerkgever", "Werkbedrijf, Duitsland"));
    EXPECT_TRUE(WalkFixture::Type(rij + "wLoon", "40000"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Vrijstelling premies"));

    // Exemption, the compensation scheme (offered for the foreign wages) and relief, all ticked.
    Press(Key::kSpace);
    Tab();
    Press(Key::kSpace);
    Tab();
    Press(Key::kSpace);
    ASSERT_TRUE(Confirm("Premies volksverzekeringen")) << Title();
    AnswerYes();       // insured for AOW and Anw, the period starting as the whole year
    Tab();             // from 1 January
    TypeTab("30-06");  // until 30 June
    AnswerYes();       // insured for AWBZ
    Tab(2);            // the whole year
    // Each amount after F1 on it opened its own explanation.
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting VVRIJPV.I02");
    TypeTab("20000");  // exempt, though earned in the insured half (under a treaty, say)
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting VVRIJPV.I03");
    Type("0");  // the whole wage was earned in the insured half: none in the other
    ASSERT_TRUE(Confirm("Compensatieregeling")) << Title();
    AnswerYes();  // the general scheme
    AnswerNo();   // not the special one
    Type("1500");
    ASSERT_TRUE(Leave("Compensatieregeling")) << Title();

    // Premium days count 30 a month: 1 January to 30 June is 179 of 360. AOW and Anw over
    // (40,000 - 20,000) x 179/360 = 9,944 (below 33,863 x 179/360 = 16,837; with 0 for the half
    // not insured the deduction method is not used); AWBZ, insured all year, over 40,000 - 20,000
    // = 20,000; premiums 9,944 x 17.9% + 9,944 x 1.1% + 20,000 x 12.15% = 4,319.36, rounded down
    // once.
    const auto printed = PrintToFile(1, "aangifte");
    ASSERT_TRUE(printed) << "no printout";
    EXPECT_EQ(VrijstellingRegel(*printed, "AOW en Anw verzekerd van"), "01-01 tot en met 30-06")
        << *printed;
    EXPECT_EQ(VrijstellingRegel(*printed, "AWBZ verzekerd van"), "01-01 tot en met 31-12");
    EXPECT_EQ(VrijstellingRegel(*printed, "Vrijgesteld premie-inkomen verzekerde periode"),
              "€ 20.000");
    EXPECT_EQ(VrijstellingRegel(*printed, "Premie-inkomen niet-verzekerde periode"), "€ 0");
    EXPECT_EQ(VrijstellingRegel(*printed, "Bedrag van de compensatieregeling"), "€ 1.500");
    EXPECT_EQ(VrijstellingRegel(*printed, "Premie volksverzekeringen"), "€ 4.319");

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    // The printout and the message of the saved return agree amount by amount.
    printedandsent::ExpectSameAmounts(*printed, messageshape::ReturnMessage());
    const std::string pv = "aangever.vrijstVerm.vrijstVermPV.";
    EXPECT_EQ(Text(pv + "verplichtVerzekerdAOWANW.dmVanPeriode"), "0101");
    EXPECT_EQ(Text(pv + "verplichtVerzekerdAOWANW.dmTotPeriode"), "3006");
    EXPECT_EQ(Double(Value(pv + "inkVerzekerd.wBedrag")), 20000.0);
    EXPECT_EQ(Double(Value("aangever.vrijstVerm.compRegeling.compRegelingBedrag.wBedrag")), 1500.0);
    EXPECT_TRUE(Bool(Value("aangever.vrijstVerm.compRegelingVraag.bGeselecteerd")));
    const std::string aanslag = "aangever.overzicht.overzichtAanslag.";
    EXPECT_EQ(Double(Value(aanslag + "premieAOW.PremieInkomenVV()")), 9944.0);
    EXPECT_EQ(Double(Value(aanslag + "premieAWBZ.PremieInkomenVV()")), 20000.0);
    EXPECT_EQ(Double(Value(aanslag + "PVBelasting()")), 4319.0);
}

// An employee insured all year, 8,000 of whose 38,000 premium income is exempt, types the exempt
// part by keys under the question that asks for it, after F1 there opened the explanation of that
// amount; the printed return shows it under the same name, and the printed computation takes it
// off the premium income of each scheme. By hand, with the 2012 rates and maximum premium income
// (33,863): premium income 38,000 - 8,000 = 30,000 x 360/360 = 30,000 (below the maximum); AOW
// 30,000 x 17.9 % = 5,370, Anw x 1.1 % = 330, AWBZ x 12.15 % = 3,645; together 9,345 (typing the
// insured 30,000 instead would have left 8,000 to pay premium over: 2,512).
TEST_F(ExemptionWalk, PartOfTheIncomeExemptTypedUnderTheQuestionThatAsksForIt) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployeeEarning("38000", "9000"));
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Vrijstelling premies"));

    Press(Key::kSpace);  // exemption or reduction of the premiums
    ASSERT_TRUE(Confirm("Premies volksverzekeringen")) << Title();
    AnswerYes();  // insured for AOW and Anw
    Tab(2);       // the whole year
    AnswerYes();  // insured for AWBZ
    Tab(2);       // the whole year
    // F1 on the amount opens its own explanation, which Escape closes again.
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting VVRIJPV.I02");
    Type("8000");
    Picture("vrijgesteld-premie-inkomen");
    ASSERT_TRUE(Leave("Premies volksverzekeringen")) << Title();

    const auto aangifte = PrintToFile(1, "aangifte");
    ASSERT_TRUE(aangifte) << "no printout";
    EXPECT_EQ(VrijstellingRegel(*aangifte, "Vrijgesteld premie-inkomen verzekerde periode"),
              "€ 8.000")
        << *aangifte;
    EXPECT_EQ(VrijstellingRegel(*aangifte, "Premie volksverzekeringen"), "€ 9.345");
    const std::string berekening = ExpectPrinted(2, "berekening",
                                                 {{"Premie AOW", "5.370"},
                                                  {"Premie Anw", "330"},
                                                  {"Premie AWBZ", "3.645"},
                                                  {"Premie volksverzekeringen", "9.345"}});
    for (const char* premie : {"Premie AOW", "Premie Anw", "Premie AWBZ"})
        EXPECT_NE(PrintedLine(berekening, premie).find(" 30.000 "), std::string::npos)
            << premie << ":\n"
            << berekening;
    EXPECT_NE(PrintedLine(berekening, "Premie-inkomen (afgeleid)"), "") << berekening;

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    printedandsent::ExpectSameAmounts(*aangifte, messageshape::ReturnMessage());
    EXPECT_EQ(Double(Value("aangever.vrijstVerm.vrijstVermPV.inkVerzekerd.wBedrag")), 8000.0);
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtAanslag.PVBelasting()")), 9345.0);
}

}  // namespace
}  // namespace realwalk
