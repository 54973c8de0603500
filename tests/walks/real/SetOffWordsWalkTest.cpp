// The credits and set-off amounts typed on the installed program by a user who follows only the
// words on the screens and what F1 opens on each amount; the printout's figures are checked
// against hand computations with the 2012 parameters.

#include <string>

#include "tests/walks/real/LowEarnerCouple.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

// The payout walk starts from the low earner's household (LowEarnerCouple.h), saved headless.
using SetOffWordsWalk = lowearner::WithTheLowEarner<RealWalk>;

// A married low earner (born 1960, a wage of 2,000 with nothing withheld) whose husband M. Bakker
// files a return of his own, with a collective income of 30,000 for 2012. The credit screen asks
// whether the husband's collective income over the whole of 2012 was above the payout limit of
// 6,485: yes, and then for that income: 30,000.
//
// By hand: tax in the first bracket 2,000 x 1.95 % = 39; premiums 2,000 x 17.9 % = 358 (AOW),
// x 1.1 % = 22 (Anw), x 12.15 % = 243 (AWBZ): 623; tax and premiums 662. General credit 2,033
// (born before 1963, no phase-out) and labour credit 2,000 x 1.733 % = 34.66, rounded up 35:
// credits 2,068. The tax is below the credits and the husband's income is above 6,485 and above
// 14,835 (the limit for a partner younger than 65), so the general credit is paid out: the credits
// are set off in full, 662 - 2,068 = -1,406, a refund of 1,406. (Under the words that asked
// whether her own income was higher than his, the low earner answered no, his income was never
// asked, the credits stopped at the tax and nothing came back.)
TEST_F(SetOffWordsWalk, APartnersIncomeAboveThePayoutLimitPaysOutTheGeneralCredit) {
    ASSERT_NO_FATAL_FAILURE(MarriedLowEarnerToTheCredits());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Heffingskortingen"));

    AnswerNo();  // no parental leave
    // The payout: the question and its explanation are about the husband's income, not hers.
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting KORTING.I04") << Picture("uitbetaling-vraag");
    EXPECT_NE(Entry("KORTING.I04", "TOP").find("het verzamelinkomen van uw partner over heel 2012"),
              std::string::npos);
    AnswerYes();
    Type("30000");
    Picture("verzamelinkomen-partner");
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting KORTING.I07") << Picture("verzamelinkomen");
    EXPECT_NE(Entry("KORTING.I07", "TOP").find("over heel 2012"), std::string::npos);
    Tab();
    AnswerNo(false);  // no Wajong
    ASSERT_TRUE(Leave("Heffingskortingen")) << Title();

    const std::string printed =
        ExpectPrinted(1, "aangifte",
                      {{"Verzamelinkomen van M. Bakker over 2012", "30.000"},
                       {"Totaal belasting en premie", "662"},
                       {"Min: heffingskortingen", "2.068"},
                       {"Verschuldigde belasting en premie", "-1.406"},
                       {"Terug te krijgen", "1.406"}});
    EXPECT_EQ(PrintedAmount(printed, "Verzamelinkomen van M. Bakker boven de uitbetalingsgrens?"),
              "Ja")
        << printed;

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string uitbetaling = "aangever.korting.uitbetalingAHK.";
    EXPECT_EQ(Text(uitbetaling + "inkomenHogerDanVraag.cAntwoord"), "J");
    EXPECT_EQ(Double(Value(uitbetaling + "verzamelinkomenFiPa.wBedrag")), 30000.0);
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtKorting.Maximum()")), 2068.0);
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtAanslag.AanslagVerschZQ()")), -1406.0);
}

}  // namespace
}  // namespace realwalk
