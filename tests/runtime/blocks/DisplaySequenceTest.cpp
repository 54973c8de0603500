#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runtime/blocks/BlocksModel.h"

namespace {

TEST_F(BlocksTest, ASeriesShowsEachQuestionWhenTheNearestEarlierApplyingOneIsAnswered) {
    struct Geval {
        const char* naam;
        int nummers[3];  // sequence numbers of Q1, Q2, Q3, registered in that order
        bool aan[3];     // whether each question is switched on
        bool beantwoord[3];
        bool getoond[3];  // Valid(): switched on and displayed by the series
    } gevallen[] = {
        {"nothing answered", {1, 2, 3}, {true, true, true}, {}, {true, false, false}},
        {"Q1 answered", {1, 2, 3}, {true, true, true}, {true}, {true, true, false}},
        {"Q1 and Q2 answered", {1, 2, 3}, {true, true, true}, {true, true}, {true, true, true}},
        {"Q2 answered, Q1 not", {1, 2, 3}, {true, true, true}, {false, true}, {true, false, false}},
        {"Q2 off: Q3 follows Q1", {1, 2, 3}, {true, false, true}, {true}, {true, false, true}},
        {"Q2 off, Q1 open", {1, 2, 3}, {true, false, true}, {}, {true, false, false}},
        {"Q1 and Q2 share a number", {1, 1, 2}, {true, true, true}, {}, {true, true, false}},
        {"Q3 waits for Q2", {1, 1, 2}, {true, true, true}, {true}, {true, true, false}},
        {"Q3 follows Q2", {1, 1, 2}, {true, true, true}, {false, true}, {true, true, true}},
        {"Q3 follows Q1 when Q2 is off",
         {1, 1, 2},
         {true, false, true},
         {true},
         {true, false, true}},
        {"registration order does not matter",
         {3, 2, 1},
         {true, true, true},
         {},
         {false, false, true}},
    };
    TReeks* reeks = root->reeks(0);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        reeks->reeks.EmptyList();
        for (unsigned short i = 0; i < 3; ++i) {
            TReeksVraag* q = reeks->vraag(i);
            reeks->reeks.Add(q, g.nummers[i]);
            q->aan = g.aan[i];
            q->cAntwoord = g.beantwoord[i] ? EVariant('J') : EVariant(AD_CHAR);
        }
        Cache::Reset();
        for (unsigned short i = 0; i < 3; ++i)
            EXPECT_EQ(reeks->vraag(i)->Valid(), g.getoond[i]) << "Q" << i + 1;
    }
}

TEST_F(BlocksTest, OnlyListedQuestionsAreDisplayed) {
    TReeks* reeks = root->reeks(0);
    TReeksVraag* q1 = reeks->vraag(0);
    TReeksVraag* q2 = reeks->vraag(1);

    // Adding Q1 again with another number changes nothing.
    reeks->reeks.Add(q1, 5);
    EXPECT_TRUE(reeks->reeks.Display(q1));
    EXPECT_FALSE(reeks->reeks.Display(q2));

    EXPECT_FALSE(reeks->reeks.Display(root->vraag(0))) << "not in the list";
    reeks->reeks.EmptyList();
    EXPECT_FALSE(reeks->reeks.Display(q1));

    CDisplaySequence leeg;  // an owner whose list stays empty
}

}  // namespace
