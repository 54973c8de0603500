/*
 * Checks the operations that work on whole components: emptying them, copying them with their
 * children, and validating entered text. Reset and copy go through the accessors, so the tests
 * also watch notifications, undo and the order of visits in gLog. The validation tests look at the
 * messages the host recorded and at how often the object's own Validate ran, which shows at which
 * stage a text was refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runtime/components/TestModel.h"

namespace {

// Writes raw, so a row beyond the person's row count is filled too, and without notifications that
// would disturb later counts.
void Fill(TRegel* row, int amount, const char* text, const char* note) {
    row->Bedrag(EVariant(amount), true);
    row->Omschrijving(EVariant(text), true);
    row->detail(0)->Notitie(EVariant(note), true);
}

TEST_F(ModelTest, ResetDataEmptiesValueMembersThroughTheirAccessors) {
    TRegel* row = A()->regels(0);
    Fill(row, 10, "een", "d0");
    row->Pin(EVariant("1234"));
    row->Done(EVariant(true));

    CTransaction::Start();
    // Counts value members of the class and its base; the rules Dubbel and IsLeeg are left out.
    EXPECT_EQ(row->ResetData(false), 4);  // wBedrag, sOmschrijving, sPin, bDone
    EXPECT_EQ(row->Bedrag().Type(), AD_WAARDE) << "emptied in the member's own kind";
    EXPECT_TRUE(row->Bedrag().IsNil());
    EXPECT_TRUE(row->Omschrijving().IsNil());
    EXPECT_FALSE(Bool(row->Done()));
    EXPECT_EQ(host.notified.size(), 4u) << "every reset is announced";
    EXPECT_TRUE(gLog.inits.empty());
    EXPECT_EQ(row->detail(0)->Notitie().Get(), "d0") << "ResetData leaves the children alone";

    CTransaction::End(false);  // every reset was logged for undo
    EXPECT_EQ(Int(row->Bedrag()), 10);
    EXPECT_EQ(row->Pin().Get(), "1234");

    A()->Aantal(EVariant(3));
    A()->ResetData(true);
    // The reset empties the 3, then InitData puts in the starting count of 1.
    EXPECT_EQ(Int(A()->Aantal()), 1) << "InitData runs after the reset";
}

TEST_F(ModelTest, ResetVisitsSharedSectionsThenTheSubtreeInDescendingOrder) {
    A()->Aantal(EVariant(3));
    Fill(A()->regels(2), 30, "drie", "d2");
    Box3()->Vermogen(EVariant(1000));
    P()->regels(0)->Bedrag(EVariant(5), true);

    EXPECT_EQ(A()->Reset(), 10);
    // Shared components go first, 2 to 0, then the person's own range, 10 to 4. Children are
    // numbered after their owner, so descending order empties them before it.
    EXPECT_EQ(gLog.resets, (std::vector<int>{2, 1, 0, 10, 9, 8, 7, 6, 5, 4}));
    EXPECT_EQ(gLog.inits, gLog.resets);
    // Read raw, because the reset put the row count back to 1 and row 2 no longer applies; a plain
    // read would be empty whatever was stored.
    EXPECT_TRUE(A()->regels(2)->Bedrag(EVariant::NULLVariant, true).IsNil());
    EXPECT_TRUE(Box3()->Vermogen().IsNil());
    EXPECT_EQ(Int(P()->regels(0)->Bedrag(EVariant::NULLVariant, true)), 5) << "partner untouched";

    gLog.resets.clear();
    EXPECT_EQ(P()->Reset(), 10);
    EXPECT_EQ(gLog.resets, (std::vector<int>{2, 1, 0, 17, 16, 15, 14, 13, 12, 11}));

    gLog.resets.clear();
    EXPECT_EQ(Box3()->Reset(), 3);
    EXPECT_EQ(gLog.resets, (std::vector<int>{2, 1, 0}));

    gLog.resets.clear();
    EXPECT_EQ(A()->regels(0)->detail(0)->Reset(), 1);
    EXPECT_EQ(gLog.resets, (std::vector<int>{10}));
}

TEST_F(ModelTest, CopyMovesARowWithItsChildren) {
    A()->Aantal(EVariant(3));
    Fill(A()->regels(0), 10, "een", "d0");
    Fill(A()->regels(1), 20, "twee", "d1");
    Fill(A()->regels(2), 30, "drie", "d2");

    // Shift rows 1 and 2 up, as a block removes row 0.
    EXPECT_EQ(A()->regels(0)->Copy(A()->regels(1)), 2);
    EXPECT_EQ(A()->regels(1)->Copy(A()->regels(2)), 2);
    // The last row is only a source, so rows 1 and 2 both end with its values.
    const char* notes[] = {"d1", "d2", "d2"};
    const int amounts[] = {20, 30, 30};
    for (unsigned short i = 0; i < 3; ++i) {
        EXPECT_EQ(Int(A()->regels(i)->Bedrag()), amounts[i]) << "row " << i;
        EXPECT_EQ(A()->regels(i)->detail(0)->Notitie().Get(), std::string(notes[i]));
    }
    EXPECT_EQ(A()->regels(1)->Omschrijving().Get(), std::string("drie"));

    // Between the persons: the same shape at another place.
    EXPECT_EQ(P()->regels(0)->Copy(A()->regels(0)), 2);
    EXPECT_EQ(P()->regels(0)->detail(0)->Notitie().Get(), std::string("d1"));
    // CopyData counts the four value members of the row and does not go into the detail.
    EXPECT_EQ(A()->regels(0)->CopyData(A()->regels(2)), 4);
}

class ValidateTest : public ModelTest {
protected:
    // Serves only as a recognisable address to compare with the focus of a message. There is no
    // controller behind it, so it must never be dereferenced.
    BaseController* field = reinterpret_cast<BaseController*>(&anchor);
    int anchor = 0;
};

TEST_F(ValidateTest, TextIsCheckedInTheMembersKindBeforeTheObjectSeesIt) {
    const int naam = A()->MethodID("sNaam");
    const int aantal = A()->MethodID("aAantal");
    const int geboorte = A()->MethodID("dGeboorte");
    // Empty or blank text passes without asking the object. Text that does not convert is refused
    // with a message, also before Validate. "Fout" converts and is refused by the object itself,
    // which leaves no message, and an unknown member is refused silently.
    struct Case {
        int member;
        const char* text;
        bool ok;
        int validateCalls;
        const char* message;
    } cases[] = {
        {geboorte, "", true, 0, nullptr},
        {geboorte, "31-02-2012", false, 0, "M16331"},  // a day its month does not have
        {geboorte, "3102201", false, 0, "M1001"},      // not a date in any form
        {geboorte, "15-03-1970", true, 1, nullptr},
        {aantal, "99999999999999", false, 0, "M1013"},
        {aantal, "12", true, 1, nullptr},
        {naam, "Fout", false, 1, nullptr},
        {naam, "Jansen", true, 1, nullptr},
        {naam, "   ", true, 0, nullptr},
        {99, "x", false, 0, nullptr},
    };
    for (const Case& c : cases) {
        // Counter and messages add up across calls, so each case starts from nothing.
        gLog.validateCalls = 0;
        host.messages.clear();
        EXPECT_EQ(A()->QueryValidate(c.member, c.text, field), c.ok) << c.text;
        EXPECT_EQ(gLog.validateCalls, c.validateCalls) << c.text;
        if (c.message) {
            ASSERT_EQ(host.messages.size(), 1u) << c.text;
            EXPECT_EQ(host.messages[0].text, c.message);
            EXPECT_EQ(host.messages[0].severity, 3);
            EXPECT_EQ(host.messages[0].style, 0);
            EXPECT_EQ(host.messages[0].focus, field);
        } else {
            EXPECT_TRUE(host.messages.empty()) << c.text;
        }
    }
}

// For a rule the computed amount decides, not the text: "1" is refused at 1e14 and accepted at 12.
// The refusal carries no focus and comes before Validate.
TEST_F(ValidateTest, ARuleWhoseAmountIsTooLargeIsRefused) {
    const int rule = A()->MethodID("BDRTotaal");
    A()->totaal = 1e14;
    EXPECT_FALSE(A()->QueryValidate(rule, "1", field));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "M2410M2411M2412");
    EXPECT_EQ(host.messages[0].focus, nullptr);
    EXPECT_EQ(gLog.validateCalls, 0);

    A()->totaal = 12;
    host.messages.clear();
    EXPECT_TRUE(A()->QueryValidate(rule, "1", field));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(gLog.validateCalls, 1);
}

}  // namespace
