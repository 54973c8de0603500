// The printed return and the return message of the end-to-end households agree amount by amount:
// every amount printed on a person's return is found in that person's message under the element
// of its row, and every amount of the message is printed on a row of its element
// (tests/submission/PrintedAndSent.h).

#include <gtest/gtest-spi.h>

#include <string>
#include <vector>

#include "tests/submission/PrintedAndSent.h"
#include "tests/support/PrintedHouseholds.h"
#include "tests/support/WalkFixture.h"

namespace {

// The printout as the print to a file writes it here: every line followed by an empty line.
// Taken back to one line a line, with one empty line between the blocks.
std::string EenRegelPerRegel(const std::string& tekst) {
    std::vector<std::string> regels;
    for (std::size_t begin = 0; begin < tekst.size();) {
        std::size_t eind = tekst.find('\n', begin);
        if (eind == std::string::npos) eind = tekst.size();
        regels.push_back(tekst.substr(begin, eind - begin));
        begin = eind + 1;
    }
    for (std::size_t i = 0; i + 1 < regels.size(); ++i)
        if (!regels[i].empty() && !regels[i + 1].empty()) return tekst;  // already so
    std::string uit;
    for (std::size_t i = 0; i < regels.size(); ++i) {
        uit += regels[i] + "\n";
        if (!regels[i].empty() && i + 1 < regels.size()) ++i;
    }
    return uit;
}

class PrintAndMessageTest : public WalkFixture {
protected:
    // The person's printout ('A' the declarant, 'P' the partner) against the person's message.
    void Vergelijk(char afdruk) {
        const std::string tekst = EenRegelPerRegel(PrintedText(afdruk));
        ASSERT_FALSE(tekst.empty());
        ASSERT_TRUE(afdruk == 'P' ? CAppl::GOM::SelectPartner() : CAppl::GOM::SelectAangever());
        printedandsent::ExpectSameAmounts(tekst, messageshape::ReturnMessage(), afdruk == 'P');
        CAppl::GOM::SelectAangever();
    }
};

// Born 01-06-1960, single, a wage of 40,000 with 12,000 wage tax and 1,611 labour credit.
TEST_F(PrintAndMessageTest, SingleEmployee) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    Vergelijk('A');
}

// Born 01-01-1940, single, a pension of 19,945 with 2,500 wage tax withheld.
TEST_F(PrintAndMessageTest, PensionerOver65) {
    ASSERT_NO_FATAL_FAILURE(FillSinglePensioner());
    Vergelijk('A');
}

// Spouses filing jointly with a wage each (32,000 and 28,000): each person's printout against
// that person's message.
TEST_F(PrintAndMessageTest, JointCouple) {
    ASSERT_NO_FATAL_FAILURE(FillJointCouple());
    Vergelijk('A');
    Vergelijk('P');
}

// The households of the printout tests (tests/support/PrintedHouseholds.h): the single employee
// with relief in boxes 2 and 3, a loss credit, a Zvw assessment and travel; with source, dividend
// and gambling tax; the pensioner with healthcare costs, gifts and weekend visits; the couple with
// alimony divided. The rows that show how a block adds up carry no element; every other printed
// amount is in the message under its element.
TEST_F(PrintAndMessageTest, SingleEmployeeWithReliefsCreditsAndTravel) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    printedhouseholds::AddReliefsCreditsAndTravel();
    Vergelijk('A');
}

TEST_F(PrintAndMessageTest, JointCoupleWithEveryExplainedBlock) {
    ASSERT_NO_FATAL_FAILURE(FillJointCouple());
    printedhouseholds::AddEveryExplainedBlock();
    Vergelijk('A');
    Vergelijk('P');
}

TEST_F(PrintAndMessageTest, SingleEmployeeWithSourceDividendAndGamblingTax) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    printedhouseholds::AddSourceDividendAndGamblingTax();
    Vergelijk('A');
}

TEST_F(PrintAndMessageTest, PensionerWithDeductions) {
    ASSERT_NO_FATAL_FAILURE(FillSinglePensioner());
    printedhouseholds::AddDeductions();
    Vergelijk('A');
}

TEST_F(PrintAndMessageTest, JointCoupleWithAlimony) {
    ASSERT_NO_FATAL_FAILURE(FillJointCouple());
    printedhouseholds::AddAlimony();
    Vergelijk('A');
    Vergelijk('P');
}

// The check itself, on a small printout and message: a printed amount missing from its element,
// an amount of the message that is printed under another element's row, and a printed row the
// table does not know are each found.
TEST(PrintedAndSent, FindsEachDisagreement) {
    const std::string afdruk =
        "Loon van werkgevers in Nederland\n"
        "Werkgever                     Loon           Loonheffing    Arbeidskorting\n"
        "Bakkerij Jansen               e      32.000  e       7.500  e       1.400\n"
        "Totaal loon                                                 e      32.000\n"
        "\n"
        "Berekening\n"
        "Verzamelinkomen                                     e      32.000\n";
    auto bericht = [](const std::string& loonheffing, const std::string& extra) {
        return "<b><ib:A><ib:Box1><ib:LoonWerkgever><ib:Loon>32000</ib:Loon><ib:Loonheffing>" +
               loonheffing +
               "</ib:Loonheffing><ib:Arbeidskorting>1400</ib:Arbeidskorting></ib:LoonWerkgever>"
               "<ib:TotaalLoon>32000</ib:TotaalLoon></ib:Box1><ib:Aanslag><ib:Verzamelinkomen>"
               "32000</ib:Verzamelinkomen>" +
               extra + "</ib:Aanslag></ib:A></b>";
    };
    printedandsent::ExpectSameAmounts(afdruk, bericht("7500", ""));
    const struct {
        std::string printout;
        std::string message;
    } gevallen[] = {
        {afdruk, bericht("7501", "")},  // the wage tax differs: both directions
        {afdruk, bericht("7500", "<ib:BelastingBox1>12</ib:BelastingBox1>")},  // not printed
        {afdruk + "Onbekende regel                                     e          12\n",
         bericht("7500", "")},  // a printed row without element
    };
    for (const auto& g : gevallen) {
        ::testing::TestPartResultArray fouten;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &fouten);
            printedandsent::ExpectSameAmounts(g.printout, g.message);
        }
        EXPECT_GT(fouten.size(), 0) << g.message;
    }
}

}  // namespace
