// Box 3's household amounts and shares typed on the installed program by a user who follows
// only the words on the screens and what F1 opens on each amount: a couple (fiscal partners the
// whole year) who each own a third of a holiday home and hold an investment together, and a
// single employee who owns half of a home on leased land and half of a home let under rent
// protection. The printouts' figures are checked against hand computations with the 2012
// parameters: a yield of 4 % of the yield base, rounded down, taxed at 30 %; a tax-free capital
// of 21,139 a person, 42,278 for fiscal partners the whole year.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class HouseholdSharesWalk : public RealWalk {
protected:
    // The installed text of an explanation.
    std::string Explanation(const std::string& entry) { return Entry(entry, "TOP"); }
    // From the first question of "Sparen en beleggen": assets above the tax-free capital, a
    // second home or other real estate and, if so, other investments; no bank account, nothing
    // else. Waits for the next screen: "Beleggingen" with other investments, else "Onroerende
    // zaken (box 3)", its first field focused.
    void AnswerBox3ToRealEstate(bool investments) {
        AnswerYes();  // assets
        AnswerYes();  // above the tax-free capital
        AnswerNo();   // no social investments or venture capital
        if (investments)
            AnswerYes();
        else
            AnswerNo();
        AnswerYes();      // a second home or other real estate
        AnswerNo();       // no other assets
        AnswerNo(false);  // no debts
        ASSERT_TRUE(Confirm("Bankrekeningen")) << Title();
        Tab(7);           // past the two empty rows and "Rekening toevoegen"
        AnswerNo(false);  // no accounts abroad
        ASSERT_TRUE(Confirm(investments ? "Beleggingen" : "Onroerende zaken (box 3)")) << Title();
    }
    // The calculation aid of the row whose "Gegevens invullen" has the focus, opened.
    std::pair<WindowId, std::string> OpenAid() {
        Press(Key::kSpace);
        return AwaitPopup(10s);
    }
};

TEST_F(HouseholdSharesWalk, ACouplesHolidayHomeAndInvestmentAreTheHouseholds) {
    ASSERT_NO_FATAL_FAILURE(StartOnASavedJointCouple("Sparen en beleggen"));
    ASSERT_NO_FATAL_FAILURE(AnswerBox3ToRealEstate(true));

    // The fund is held by the two of them together: its explanation says that an investment of
    // both is typed once, whole.
    TypeTab("Beleggingsfonds");
    Tab();  // no account number
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting B3BELEG.I03") << Picture("belegging");
    EXPECT_NE(Explanation("B3BELEG.I03").find("keer in, met de hele waarde"), std::string::npos);
    Type("100000");
    ASSERT_TRUE(Confirm("Onroerende zaken (box 3)")) << Title();

    // Each owns a third of the holiday home: the words ask what was of the two of them together,
    // in whole percents, and the explanation of the share says that two thirds is 67. The field
    // takes whole percents only: a comma is refused with a box.
    TypeTab("Vakantiehuis Zeeland");
    const auto hulp = OpenAid();
    ASSERT_EQ(hulp.second, "Gegevens onroerende zaak") << Picture("geen-hulp");
    AnswerNo();  // not abroad
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting B3ONRHLP.I01") << Picture("woz");
    EXPECT_NE(Explanation("B3ONRHLP.I01").find("de WOZ-waarde van de hele woning"),
              std::string::npos);
    TypeTab("300000");
    AnswerNo();  // not the only owners
    Picture("deel-echtpaar");
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting B3ONRHLP.I03") << Picture("deel");
    EXPECT_NE(Explanation("B3ONRHLP.I03").find("vul 67 in"), std::string::npos);
    Type("66,");
    const auto komma = AwaitPopupUnless([] { return false; }, 10s, {hulp.first});
    EXPECT_EQ(komma.second, "Let op!") << Picture("komma");
    if (komma.first) {
        Press(Key::kReturn);
        AwaitGone(komma.first);
    }
    Press(Key::kHome);
    Press(Key::kEnd, xdrive::kShift);
    TypeTab("67");
    AnswerNo(false);  // no ground lease
    Picture("ingevuld-echtpaar");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(hulp.first)) << Picture("hulp-blijft");
    BackTab();
    ASSERT_TRUE(Leave("Onroerende zaken (box 3)")) << Title();

    // By hand: the holiday home 300,000 x 67 % = 201,000 and the fund 100,000 are 301,000; less
    // the couple's tax-free capital 42,278 a base of 258,722, whose 4 % is 10,348.88, so 10,348.
    // Divided 160,000 and 98,722: 4 % of each is 6,400 and 3,948.88, so 3,948; taxed at 30 %:
    // 1,920 and 1,184.40, so 1,184.
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Verdeling tussen u en uw partner"));
    TypeTab("160000");
    Type("98722");
    ASSERT_TRUE(Leave("Verdeling")) << Title();
    std::string aangever;
    ASSERT_NO_FATAL_FAILURE(
        aangever = ExpectPrinted(1, "aangifte",
                                 {{"Beleggingsfonds", "100.000"},
                                  {"Vakantiehuis Zeeland", "201.000"},
                                  {"Totaal onroerende zaken", "201.000"},
                                  {"Rendementsgrondslag", "301.000"},
                                  {"Heffingvrij vermogen", "42.278"},
                                  {"Grondslag sparen en beleggen", "258.722"},
                                  {"Voordeel uit sparen en beleggen", "10.348"},
                                  {"Uw deel van de grondslag sparen en beleggen", "160.000"},
                                  {"Belastbaar inkomen uit sparen en beleggen (box 3)", "6.400"},
                                  {"Belasting over box 3", "1.920"}}));
    // The partner's printout: the partner's own part, not the household's sections.
    std::string partner;
    ASSERT_NO_FATAL_FAILURE(
        partner = ExpectPrinted(3, "aangifte-partner",
                                {{"Uw deel van de grondslag sparen en beleggen", "98.722"},
                                 {"Belastbaar inkomen uit sparen en beleggen (box 3)", "3.948"},
                                 {"Belasting over box 3", "1.184"}}));
    EXPECT_EQ(partner.find("Vakantiehuis Zeeland"), std::string::npos) << partner;

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string hulpPad = "aangever.box3.onrzaken.tweedeWoningen.regels(0).rekenhulp.";
    EXPECT_EQ(Double(Value(hulpPad + "blkWoningInNederland.wWozWaarde")), 300000.0);
    EXPECT_EQ(Double(Value(hulpPad + "blkWoningInNederland."
                                     "percentageEigendomWoningGeenHoofdverblijf.pcWaarde")),
              67.0);
    EXPECT_EQ(Double(Value("aangever.box3.GrondslagVoordeelSparenBeleggen()")), 258722.0);
    EXPECT_EQ(Double(Value("aangever.box3.Totaal()")), 10348.0);
}

TEST_F(HouseholdSharesWalk, HalfAHomeOnLeasedLandAndHalfALetHomeTakeTheSharesPart) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Sparen en beleggen"));
    ASSERT_NO_FATAL_FAILURE(AnswerBox3ToRealEstate(false));

    // Half of a home whose ground rent is 2,000 a year for the whole home: the words ask the
    // ground rent of the half, 1,000.
    TypeTab("Woning Haarlem");
    const auto woning = OpenAid();
    ASSERT_EQ(woning.second, "Gegevens onroerende zaak") << Picture("geen-hulp");
    AnswerNo();  // not abroad
    TypeTab("200000");
    AnswerNo();  // not the only owner
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting B3ONRHLP.I03") << Picture("deel");
    TypeTab("50");
    AnswerYes();  // ground lease
    Picture("canon-deel");
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting B3ONRHLP.I04") << Picture("canon");
    EXPECT_NE(Explanation("B3ONRHLP.I04").find("vul dan 1.000 in"), std::string::npos);
    Type("1000");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(woning.first)) << Picture("hulp-blijft");

    // Half of a home let to a tenant with rent protection for 4,000 a year: the words ask the
    // rent of the half, 2,000.
    Tab(4);  // past the empty second row and "Woning toevoegen" to the other real estate
    TypeTab("Verhuurde woning Leiden");
    const auto verhuurd = OpenAid();
    ASSERT_EQ(verhuurd.second, "Gegevens onroerende zaak") << Picture("geen-hulp-verhuurd");
    AnswerYes();  // a home
    AnswerNo();   // not abroad
    TypeTab("200000");
    AnswerNo();  // not the only owner
    TypeTab("50");
    AnswerNo();   // no ground lease
    AnswerYes();  // let
    AnswerYes();  // rent protection
    Picture("huur-deel");
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting B3ONRHLP.I05") << Picture("huur");
    EXPECT_NE(Explanation("B3ONRHLP.I05").find("bij de helft van de woning de helft van de huur"),
              std::string::npos);
    TypeTab("2000");
    AnswerNo(false);  // the rent at arm's length
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(verhuurd.first)) << Picture("hulp-verhuurd-blijft");
    BackTab();
    ASSERT_TRUE(Leave("Onroerende zaken (box 3)")) << Title();

    // By hand: half of 200,000 is 100,000, less 17 x 1,000 = 17,000 for the ground lease: 83,000
    // (with the whole ground rent typed, 66,000). The let half: 100,000, rent 2,000 is 2 % of it,
    // the band up to 2 % keeps 58 %: 58,000 (with the whole rent, 4 %, the band up to 4 % would
    // have kept 76,000). Together 141,000; less the tax-free capital 21,139 a base of 119,861,
    // 4 % of it 4,794.44, so 4,794; taxed at 30 %: 1,438.20, so 1,438.
    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(1, "aangifte",
                                          {{"Woning Haarlem", "83.000"},
                                           {"Verhuurde woning Leiden", "58.000"},
                                           {"Totaal onroerende zaken", "141.000"},
                                           {"Rendementsgrondslag", "141.000"},
                                           {"Heffingvrij vermogen", "21.139"},
                                           {"Grondslag sparen en beleggen", "119.861"},
                                           {"Voordeel uit sparen en beleggen", "4.794"},
                                           {"Belasting over box 3", "1.438"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string onr = "aangever.box3.onrzaken.";
    EXPECT_EQ(Double(Value(onr + "tweedeWoningen.regels(0).rekenhulp.blkWoningInNederland."
                                 "erfpachtcanon.wBedrag")),
              1000.0);
    EXPECT_EQ(Double(Value(onr + "overigeOnroerendeZaken.regels(0).rekenhulp."
                                 "blkWoningInNederland.jaarHuur.wBedrag")),
              2000.0);
    EXPECT_EQ(Double(Value(onr + "Totaal()")), 141000.0);
}

}  // namespace
}  // namespace realwalk
