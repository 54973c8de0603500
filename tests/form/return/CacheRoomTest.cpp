// A model test after a walk of the whole program in the same process: the walk's application
// object made the rules' table and deleted it again, and the slot numbers it handed out stay
// handed out. The return fixture's table must still remember the rules' values.

#include <gtest/gtest.h>

#include "runtime/model/Cache.h"
#include "tests/support/ReturnFixture.h"

namespace {

class CacheAfterAWalk : public ReturnModelTest<> {
protected:
    static void SetUpTestSuite() {
        // As a walk leaves it: no table, more numbers handed out than a model test's table holds.
        Cache::Delete();
        while (Cache::LastSlot() < 50000)
            Cache::New(nullptr);
        ReturnModelTest<>::SetUpTestSuite();
    }
};

TEST_F(CacheAfterAWalk, ARuleOfTheModelIsComputedOnceAndRemembered) {
    int computed = 0;
    const auto rule = [&] {
        return Cache::Memo(root, [&] {
            ++computed;
            return 7;
        });
    };
    EXPECT_EQ(rule(), 7);
    EXPECT_EQ(rule(), 7);
    EXPECT_EQ(computed, 1);
}

}  // namespace
