// Work income that the words send to the wage rows, on the installed program by keys: pay
// earned while employed but paid after leaving (holiday pay), and a Ziektewet benefit. Both
// count for the labour credit in 2012, so "Werk en woning" and the wage screen's F1 texts send
// them to "Loon van werkgevers", not to the benefits of a former employer, where they would be
// no base of the labour credit. Each walk follows only those words and checks the labour credit
// of the printed computation against a hand computation with the 2012 parameters.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class WorkIncomeWordsWalk : public RealWalk {
protected:
    // A single employee born in 1960, the program started on his saved return and its screens
    // confirmed up to "Werk en woning", the wage's tick focused.
    void OnWorkAndHome() {
        ASSERT_NO_FATAL_FAILURE(SingleToBox1("01-06-1960"));
        ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
        ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Werk en woning"));
    }
    // From the wage screen on: the printed computation's box 1 and labour credit, then the
    // saved return's current wages and labour credit.
    void ExpectTheLabourCredit(const char* box1, const char* credit, double wages, double value) {
        ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Andere inkomsten"));
        ASSERT_NO_FATAL_FAILURE(ExpectPrinted(
            2, "berekening",
            {{"Belastbaar inkomen uit werk en woning (box 1)", box1}, {"Arbeidskorting", credit}}));
        EXPECT_FALSE(QuitAnsweringYes().empty());
        ASSERT_NO_FATAL_FAILURE(OpenSaved());
        EXPECT_EQ(Double(Value(kWages + "Totaal()")), wages);
        EXPECT_EQ(Double(Value("aangever.korting.Arbeidskorting()")), value);
    }
    // The declarant's current domestic wages in the saved return.
    static inline const std::string kWages = "aangever.box1.loon.binnenland.loonTegenwoordig.";
};

// A single employee (born 1960) earned 12,000 from January to June 2012 and left; in July the
// same employer paid 1,500 holiday pay over those months. The annual statement holds 13,500,
// and the words say to take it over whole with the employer's wage.
//
// The labour credit by hand (2012), base 13,500: up to 9,295: 9,295 x 1.733% = 161.08, rounded
// up 162, at most 161; above it: (13,500 - 9,295) x 12.32% = 518.06, rounded up to whole euros
// (as the computation rounds every credit part) 519; together 680, below the maximum of 1,611
// (no reduction below 45,178). The employer's 600 is lower, so the computed credit stands.
// Typed as the words said before, the 1,500 as a former employer's pay, the base was 12,000:
// 161 + 2,705 x 12.32% = 333.26, rounded up 334: 495.
TEST_F(WorkIncomeWordsWalk, HolidayPayPaidAfterLeavingCountsWithTheWage) {
    ASSERT_NO_FATAL_FAILURE(OnWorkAndHome());

    // The first tick, the wage: its explanation puts the holiday pay paid after leaving there.
    ExpectExplained("VBOX11.I01", {"Loon van een werkgever is het loon van een werkgever",
                                   "pas kreeg nadat u er uit dienst ging", "vakantiegeld"});
    Press(Key::kSpace);
    Picture("werk-en-woning-vakantiegeld");
    ASSERT_TRUE(Confirm("Loon en uitkeringen van u")) << Title();

    // The employer's row: F1 says to take the annual statement's whole wage over, holiday pay
    // paid after leaving included.
    ExpectExplained("INKWERK.I01", {"pas kreeg nadat u daar uit dienst ging", "vakantiegeld",
                                    "neem dan het hele loon van die jaaropgaaf over"});
    TypeWage("Bakkerij Jansen", "13500", "1100", "600");
    Picture("loon-met-vakantiegeld");
    ASSERT_NO_FATAL_FAILURE(ExpectTheLabourCredit("13.500", "680", 13500.0, 680.0));
    EXPECT_EQ(Text(kWages + "regels(0).sWerkgever"), "Bakkerij Jansen");
}

// A single employee (born 1960) earned 6,000 from his employer and, ill after his contract
// ended, received a Ziektewet benefit of 9,000 from UWV. On "Werk en woning" he reads the tick
// of benefits first; its F1 sends a Ziektewet benefit to the wage's tick, and the wage screen's
// F1 to a row of its own with UWV as the employer.
//
// The labour credit by hand (2012), base 6,000 + 9,000 = 15,000: up to 9,295: 161.08, rounded
// up 162, at most 161; above it: (15,000 - 9,295) x 12.32% = 702.86, rounded up 703; together
// 864, below the maximum of 1,611. The payers' 104 is lower. Typed as a benefit, as the words
// said before, the base was 6,000: 6,000 x 1.733% = 103.98, rounded up 104.
TEST_F(WorkIncomeWordsWalk, AZiektewetBenefitCountsForTheLabourCredit) {
    ASSERT_NO_FATAL_FAILURE(OnWorkAndHome());

    // The tick of pensions and benefits: F1 sends a Ziektewet benefit to the wage's tick.
    Tab();
    ExpectExplained("VBOX11.I01",
                    {"Ziektewet-uitkering", "vink dan ook Loon van een werkgever in Nederland aan",
                     "telt in 2012 mee voor de arbeidskorting"});
    // Back to the wage's tick, and only that one ticked: the wage and the benefit go there.
    BackTab();
    Press(Key::kSpace);
    Picture("werk-en-woning-ziektewet");
    ASSERT_TRUE(Confirm("Loon en uitkeringen van u")) << Title();

    ExpectExplained(
        "INKWERK.I01",
        {"Ziektewet-uitkering", "ook als u geen werkgever meer had",
         "op een eigen regel met de uitkeringsinstantie (bijvoorbeeld UWV) als werkgever",
         "Vul haar niet in bij de uitkeringen"});
    // The employer's row, then the second row (shown from the start) for UWV's statement, which
    // applied no labour credit.
    TypeWage("Bakkerij Jansen", "6000", "400", "104");
    TypeWage("UWV", "9000", "1900", "0");
    Picture("loon-en-ziektewet");
    ASSERT_NO_FATAL_FAILURE(ExpectTheLabourCredit("15.000", "864", 15000.0, 864.0));
    EXPECT_EQ(Text(kWages + "regels(1).sWerkgever"), "UWV");
}

}  // namespace
}  // namespace realwalk
