// Deductions whose amounts the computation takes as typed, walked on the installed program by a
// user who follows only the words on the screens and what F1 opens: the words say what counts
// under the 2012 rules, and the printed computation shows the figure those words lead to. Trips
// to a hospital in the own car count at the car's real cost per kilometre; an ordinary gift to a
// sports club that is no registered institution (ANBI) counts for nothing; a child with child
// benefit gives no maintenance deduction. The study costs' screen shows no amount before a kind
// of costs is ticked.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using DeductionLawWalk = RealWalk;

// A single employee (threshold income 40,000, above the limit of the increase at a low income)
// drove his wife 40 times to hospital and back, 50 km each time, in a car that costs 0.36 a km
// in all. The explanation of the transport of the sick counts those trips at the car's real
// cost: 40 x 50 x 0.36 = 720, typed as it says. The threshold: 39,618 x 1.65 % = 653.70 -> 653
// plus 382 x 5.75 % = 21.97: 674.97 -> 674; deduction 720 - 674 = 46.
TEST_F(DeductionLawWalk, HospitalTripsByCarCountAtTheCarsRealCost) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Aftrekposten"));
    Press(Key::kSpace);  // healthcare costs
    ASSERT_TRUE(Confirm("Specifieke zorgkosten")) << Title();

    // The first amount, treatment: a physiotherapist visited without a referral counts too.
    ExpectExplained("ZORGKSTN.I03", {"zonder verwijzing of voorschrift van een arts", "vul 360 in"},
                    "behandeling");
    Tab(4);  // past treatment, visits, medicines and aids to the transport of the sick
    ExpectExplained("ZORGKSTN.I07",
                    {"naar een arts, een ziekenhuis of een apotheek en terug",
                     "wat hij werkelijk per kilometer kost", "brandstof, afschrijving, verzekering",
                     "parkeergeld", "0,36 euro per kilometer", "vul 720 in"},
                    "vervoer");
    Type("720");
    Picture("zorgkosten");
    ASSERT_TRUE(Leave("Specifieke zorgkosten")) << Title();

    std::string printed;
    ASSERT_NO_FATAL_FAILURE(printed = ExpectPrinted(1, "aangifte",
                                                    {{"Specifieke zorgkosten", "720"},
                                                     {"Min: drempel", "674"},
                                                     {"Aftrek specifieke zorgkosten", "46"}}));
    EXPECT_EQ(PrintedLine(printed, "Specifieke zorgkosten voor de verhoging"), "") << printed;

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Double(Value("aangever.aftrek.specZorgKosten.wVervoerZiekeOfInvalide")), 720.0);
    EXPECT_EQ(Double(Value("aangever.aftrek.specZorgKosten.Totaal()")), 46.0);
}

// A single employee earning 30,000 (the threshold income) gave 400 by bank to his sports club
// (30 members, no ANBI) and 300 to the Red Cross (an ANBI), none of it laid down at a notary.
// The words where other gifts are typed leave out an ordinary gift to an association that is no
// ANBI: only the 300 is typed. Threshold 1 % of 30,000 = 300 (above the minimum of 60), so
// nothing is deducted; typed with the club, 700 - 300 = 400 would have been.
TEST_F(DeductionLawWalk, AGiftToASportsClubThatIsNoAnbiDoesNotCount) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployeeEarning("30000", "6000"));
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Aftrekposten"));
    Tab();
    Press(Key::kSpace);  // gifts
    ASSERT_TRUE(Confirm("Giften")) << Title();

    // Only the gift to the Red Cross, as an other institution; the explanation where it is typed
    // leaves out the club.
    TypeTheGift("300");
    ExpectExplained("GIFTEN.I03",
                    {"vereniging die geen ANBI is, zoals een sportclub",
                     "telt hier niet mee, ook niet als de vereniging veel leden heeft",
                     "vul die gift niet in", "zelf als ANBI is aangemerkt"},
                    "gift-bedrag");
    Picture("giften");
    ASSERT_TRUE(Leave("Giften")) << Title();

    std::string printed;
    ASSERT_NO_FATAL_FAILURE(printed = ExpectPrinted(1, "aangifte",
                                                    {{"Totaal andere giften", "300"},
                                                     {"Min: drempel", "300"},
                                                     {"Aftrek andere giften", "0"},
                                                     {"Aftrek giften", "0"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Double(Value("aangever.aftrek.giften.gewoneGiften.TotaalGiften()")), 300.0);
    EXPECT_EQ(Double(Value("aangever.aftrek.giften.gewoneGiften.Drempel()")), 300.0);
    EXPECT_EQ(Double(Value("aangever.aftrek.giften.Totaal()")), 0.0);
}

// A single employee pays for his son of 8, for whom he receives child benefit every quarter,
// 1,000 a quarter. The screen and the explanation of the costs say that a quarter with child
// benefit gives no deduction and is left empty: the child is typed, no costs, and nothing is
// deducted (typed as the words said before, 4 x 355 = 1,420 would have been).
TEST_F(DeductionLawWalk, AChildWithChildBenefitGivesNoMaintenanceDeduction) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Aftrekposten"));
    Tab(3);  // the fourth tick: children's maintenance
    Press(Key::kSpace);
    ASSERT_TRUE(Confirm("Levensonderhoud kinderen")) << Title();

    ExpectExplained("KINDEREN.I01",
                    {"u of iemand uit uw huishouden voor het kind recht had op kinderbijslag",
                     "hebt u meestal recht op kinderbijslag: vul dat kind dan niet in"},
                    "kinderen");
    TypeTab("K.");
    TypeTab("10-05-2004");
    ExpectExplained("KINDEREN.I02",
                    {"Vul niets in voor een kwartaal waarin u of iemand uit uw huishouden",
                     "hoeveel u ook betaalde"},
                    "kinderen-kosten");
    Picture("kinderen");
    ASSERT_TRUE(Leave("Levensonderhoud kinderen")) << Title();

    std::string printed;
    ASSERT_NO_FATAL_FAILURE(printed = ExpectPrinted(1, "aangifte", {}));
    const std::string deducted = PrintedAmount(printed, "Aftrek levensonderhoud kinderen");
    EXPECT_TRUE(deducted.empty() || deducted == "0") << printed;

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const EVariant total = Value("aangever.aftrek.levensOnderhoud.Totaal()");
    EXPECT_TRUE(total.IsNil() || Double(total) == 0.0) << Double(total);
}

// Two pictures of the main window (MainWindowPixels, rgb, rows of the given width): the columns
// and rows where they differ, each row's longest run of changed pixels, and whether a row of the
// first is drawn on (not of one colour) between two columns.
struct PictureChange {
    int left = -1, right = -1, top = -1;
    std::vector<int> longestRun;  // per row
};
bool SamePixel(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b,
               std::size_t pa, std::size_t pb) {
    return a[3 * pa] == b[3 * pb] && a[3 * pa + 1] == b[3 * pb + 1] &&
           a[3 * pa + 2] == b[3 * pb + 2];
}
PictureChange Changed(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b,
                      int width) {
    PictureChange change;
    const int height = static_cast<int>(a.size() / 3 / static_cast<std::size_t>(width));
    change.longestRun.assign(static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        int run = 0;
        for (int x = 0; x < width; ++x) {
            const std::size_t p = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                  static_cast<std::size_t>(x);
            if (SamePixel(a, b, p, p)) {
                run = 0;
                continue;
            }
            ++run;
            change.longestRun[static_cast<std::size_t>(y)] =
                std::max(change.longestRun[static_cast<std::size_t>(y)], run);
            change.left = change.left < 0 ? x : std::min(change.left, x);
            change.right = std::max(change.right, x);
            if (change.top < 0) change.top = y;
        }
    }
    return change;
}
bool DrawnOn(const std::vector<unsigned char>& a, int width, int y, int left, int right) {
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = left + 1; x <= right; ++x)
        if (!SamePixel(a, a, row + static_cast<std::size_t>(left),
                       row + static_cast<std::size_t>(x)))
            return true;
    return false;
}

// On "Scholingsuitgaven" before anything is ticked, the screen shows its three ticks and nothing
// under them: no amount of the sum, the threshold or the deduction without its label. Ticking
// the costs without a grant brings the labelled lines; the sum, the threshold of 500 and the
// deduction show with their labels.
TEST_F(DeductionLawWalk, StudyCostsShowNoAmountWithoutItsLabelBeforeATick) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Aftrekposten"));
    Tab(5);  // the sixth tick: study costs
    Press(Key::kSpace);
    ASSERT_TRUE(Confirm("Scholingsuitgaven")) << Title();

    ExpectExplained("SCHOLING.I01", {"Vink aan welke soort studiekosten er waren"}, "scholing");
    Picture("scholing-zonder-vinkje");
    const std::vector<unsigned char> unticked = MainWindowPixels();
    Press(Key::kSpace);  // costs without a grant
    const std::string ticked = Picture("scholing-met-vinkje");
    const std::vector<unsigned char> withTick = MainWindowPixels();
    const int width = x.AreaOf(window).width;
    ASSERT_GT(width, 0);
    ASSERT_EQ(unticked.size(), withTick.size());

    // The tick changes the screen below its box only within the screen's pane: the first row
    // whose change runs over more than half the pane is the bar of the part the tick brings.
    // Above it stand the ticks; the unticked screen draws nothing in the pane below it (before,
    // three bare amount fields, one reading 500, stood there).
    const PictureChange change = Changed(unticked, withTick, width);
    ASSERT_GE(change.top, 0) << ticked;
    int bar = -1;
    for (std::size_t y = static_cast<std::size_t>(change.top);
         y < change.longestRun.size() && bar < 0; ++y)
        if (change.longestRun[y] > (change.right - change.left) / 2) bar = static_cast<int>(y);
    ASSERT_GT(bar, change.top) << ticked;
    const int height = static_cast<int>(change.longestRun.size());
    int lowestDrawn = -1;
    for (int y = bar; y < height; ++y)
        if (change.longestRun[static_cast<std::size_t>(y)] > 0 &&
            DrawnOn(unticked, width, y, change.left, change.right))
            lowestDrawn = y;
    EXPECT_EQ(lowestDrawn, -1) << "the unticked screen draws at row " << lowestDrawn
                               << " below the ticks (bar at " << bar << ")";

    // With the tick, the labelled sum, threshold and deduction.
    Tab(3);  // past the other two ticks to the popup's button
    Press(Key::kSpace);
    ASSERT_TRUE(AwaitPopup().first) << Title();
    Type("1500");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitTitle("Scholingsuitgaven")) << Title();
    Picture("scholing-ingevuld");
    BackTab();  // off the popup's button, which Enter would open again
    ASSERT_TRUE(Leave("Scholingsuitgaven")) << Title();
    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(1, "aangifte", {{"Aftrek scholingsuitgaven", "1.000"}}));
}

}  // namespace
}  // namespace realwalk
