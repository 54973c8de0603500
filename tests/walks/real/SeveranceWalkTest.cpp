// A severance from a former employer beside a wage, on the installed program by keys, typed where
// the words and F1 send it: a single employee (born 1960) earned 30,000 from his employer in 2012
// and received a severance of 20,000 from the employer he had left. "Werk en woning" and its F1
// say that such a payment is ticked with the pensions and benefits; on "Loon en uitkeringen" the
// wage's F1 sends it away from the wage rows, to the block of benefits, pensions and the wages of
// a former employer, whose own F1 names it. Typed there, the severance is box-1 income but no
// base of the labour credit.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using SeveranceWalk = RealWalk;

// The labour credit by hand (2012): its base is the wage of current employers, 30,000; the
// severance from the former employer is no part of it. Up to 9,295: 9,295 x 1.733% = 161.08,
// rounded up 162, at most 161; above it: (30,000 - 9,295) x 12.32% = 2,550.86, rounded up 2,551;
// together 2,712, at most the maximum 1,611, which a base below 45,178 does not reduce: 1,611.
// Typed as a second employer's wage, the base would be 50,000, reduced by 1.25% x (50,000 -
// 45,178) = 60.28, rounded down 60: 1,551. Box 1 counts both: 30,000 + 20,000 = 50,000.
TEST_F(SeveranceWalk, ASeveranceFromAFormerEmployerIsNoBaseOfTheLabourCredit) {
    ASSERT_NO_FATAL_FAILURE(SingleToBox1("01-06-1960"));
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Werk en woning"));

    // The wage from the employer he works for: the first tick.
    Press(Key::kSpace);
    // The words of the screen send the severance to the second tick.
    Tab();
    ExpectExplained(
        "VBOX11.I01",
        {"ontslagvergoeding", "Pensioen, AOW, een uitkering of loon van een vroegere werkgever",
         "niet mee voor de arbeidskorting"});
    Press(Key::kSpace);
    Picture("werk-en-woning");
    ASSERT_TRUE(Confirm("Loon en uitkeringen van u")) << Title();

    // The employer's row, from the focused employer; the focus goes on to the second row.
    TypeWage("Bakkerij Jansen", "30000", "9000", "1611");
    ExpectExplained("INKWERK.I01",
                    {"ontslagvergoeding", "vul dat dan niet hier in",
                     "bij Uitkeringen, pensioen en loon van een vroegere werkgever"});

    // Past the second row (four fields), "Werkgever toevoegen" and the tips to the first row of
    // the block the words named, whose explanation names the severance.
    Tab(6);
    ExpectExplained("INKWERK.I02",
                    {"vroegere werkgever", "ontslagvergoeding", "niet mee voor de arbeidskorting"});
    TypeTab("Oud Werk BV");
    TypeTab("20000");
    Type("10400");
    Picture("ontslagvergoeding");
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Andere inkomsten"));

    ASSERT_NO_FATAL_FAILURE(
        ExpectPrinted(2, "berekening",
                      {{"Belastbaar inkomen uit werk en woning (box 1)", "50.000"},
                       {"Arbeidskorting", "1.611"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string binnenland = "aangever.box1.loon.binnenland.";
    EXPECT_EQ(Double(Value(binnenland + "loonTegenwoordig.Totaal()")), 30000.0);
    EXPECT_EQ(Text(binnenland + "loonVroeger.regels(0).sWerkgever"), "Oud Werk BV");
    EXPECT_EQ(Double(Value(binnenland + "loonVroeger.Loon()")), 20000.0);
    EXPECT_EQ(Double(Value("aangever.korting.Arbeidskorting()")), 1611.0);
}

}  // namespace
}  // namespace realwalk
