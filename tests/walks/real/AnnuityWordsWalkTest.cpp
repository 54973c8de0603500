// The annuity premiums on the installed program by keys, typed as the words and F1 ask: a single
// employee (wage 40,000) paid 250 a month on one annuity policy in 2012, more than his 2012 room,
// and has room of 2010 that he did not use. F1 on each amount he types opens the explanation that
// says what to type: the premium list asks for the total of 2012 per policy (not per payment:
// the list has eight rows), the room aid asks for the income of the year before (2011 for the
// room of 2012), and a room typed for an earlier year is only its unused part. The printed return
// and the printed computation deduct all premiums, the part above the 2012 room from the 2010 room.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class AnnuityWordsWalk : public RealWalk {
protected:
    // F1 on the focused field opens that explanation, which says every phrase.
    void ExpectF1Explains(const std::string& entry, std::initializer_list<const char*> phrases) {
        EXPECT_EQ(ExplanationOfTheField(), "Toelichting " + entry);
        const std::string text = Entry(entry, "TOP");
        for (const char* says : phrases)
            EXPECT_NE(text.find(says), std::string::npos) << says << "\n" << text;
    }
};

TEST_F(AnnuityWordsWalk, AllPremiumsOfTheYearAreTypedAndTheUnusedRoomOfAnEarlierYearTakesTheRest) {
    ASSERT_NO_FATAL_FAILURE(StartOnASavedEmployee("01-06-1960", "40000", "12000", "1611"));
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Lijfrenten en voorzieningen"));
    Press(Key::kSpace);  // premiums for an annuity
    ASSERT_TRUE(Confirm("Lijfrentepremies van J. de Vries")) << Title();

    // The premium list: one row for the policy, its amount the twelve payments of 2012 together.
    Press(Key::kSpace);
    const auto lijst = AwaitPopup();
    ASSERT_TRUE(lijst.first) << Title();
    TypeTab("Verzekeraar Noord");
    TypeTab("LP-4471");
    ExpectF1Explains("PREMSPEC.I01",
                     {"in 2012 in totaal", "per maand", "tel de bedragen", "ook als het hoger is"});
    Type("3000");  // 12 x 250
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(lijst.first));

    // The room of 2012 worked out in its aid: no profit, a pension accrual of 300 in 2011 and the
    // wage of 2011, 38,000, as the aid's explanation asks (the income of the year before).
    Tab();
    Press(Key::kDown);  // the list's first year: 2012
    Tab(2);             // past the field to type the room, to "Jaarruimte berekenen"
    Press(Key::kSpace);
    const auto hulp = AwaitPopup();
    ASSERT_TRUE(hulp.first) << Title();
    EXPECT_NE(hulp.second.find("jaarruimte 2012"), std::string::npos) << hulp.second;
    AnswerNo();   // no profit from an enterprise in 2011
    AnswerYes();  // a pension accrual in 2011
    TypeTab("300");
    ExpectF1Explains("JRHULP.I02",
                     {"voor de jaarruimte 2012 de inkomsten van 2011", "niet het brutoloon"});
    Type("38000");
    Picture("jaarruimte-2012");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(hulp.first));

    // The second row: the room of 2010 that was not used, typed.
    Tab();
    Press(Key::kEnd);  // 2011
    Press(Key::kUp);   // 2010
    Tab();
    ExpectF1Explains("INKVRZ.I02", {"alleen de niet-gebruikte jaarruimte van dat jaar",
                                    "Vul niet de premies in"});
    Type("1500");
    Picture("jaarruimte-2010");

    // Verder goes on without a box.
    Press(Key::kReturn);
    const auto box = AwaitPopupUnless(
        [&] { return Title().find("Lijfrentepremies") == std::string::npos; }, 10s);
    ASSERT_FALSE(box.first) << box.second << " " << Picture("waarschuwing");
    ASSERT_TRUE(AwaitTitle("Aanmerkelijk belang")) << Title();

    // By hand, 2012 parameters. The room of 2012: 38,000 - 11,829 = 26,171 x 17% = 4,449.07,
    // rounded up 4,450, less 7.5 x 300 = 2,250: 2,200. Premiums 3,000. An earlier year deducts
    // first, at most the smallest of the norm amount 4,450, the premiums 3,000 and 6,989 (under
    // 56): the 1,500 of 2010 whole. The 2012 room deducts at most the premiums left, 3,000 -
    // 1,500 = 1,500, of its 2,200. Together 3,000, all premiums; box 1: 40,000 - 3,000 = 37,000.
    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(1, "aangifte",
                                          {{"Betaalde lijfrentepremies", "3.000"},
                                           {"Jaarruimte 2012", "2.200"},
                                           {"Aftrekbaar van de jaarruimte 2012", "1.500"},
                                           {"Niet-gebruikte jaarruimte 2010", "1.500"},
                                           {"Aftrekbaar van de jaarruimte 2010", "1.500"},
                                           {"Aftrek lijfrentepremies en andere premies", "3.000"},
                                           {"Belastbaar inkomen uit werk en woning", "37.000"}}));
    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(2, "berekening",
                                          {{"Inkomsten uit werk en woning", "37.000"},
                                           {"Belastbaar inkomen uit werk en woning", "37.000"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string v = "aangever.box1.inkVoorziening.";
    EXPECT_EQ(Double(Value(v + "betaaldeLijfrente.Bedrag()")), 3000.0);
    EXPECT_EQ(Text(v + "blokJaarruimte.regels(0).jaar.sAntwoord"), "2012");
    EXPECT_EQ(Double(Value(v + "blokJaarruimte.regels(0).HLPJaarruimte()")), 2200.0);
    EXPECT_EQ(Text(v + "blokJaarruimte.regels(1).jaar.sAntwoord"), "2010");
    EXPECT_EQ(Double(Value(v + "blokJaarruimte.regels(1).jaarruimteInvoer.wBedrag")), 1500.0);
    EXPECT_EQ(Double(Value(v + "Totaal()")), 3000.0);
}

}  // namespace
}  // namespace realwalk
