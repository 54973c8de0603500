#include <gtest/gtest.h>

#include "tests/runtime/components/TestModel.h"

namespace {

// A fresh table with room for `room` more slots, the cache off.
class CacheTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        while (Cache::IsOn())
            Cache::Off();
        Fresh(100);
    }
    void TearDown() override {
        while (Cache::IsOn())
            Cache::Off();
        Cache::Delete();
        ModelTest::TearDown();
    }
    static void Fresh(unsigned room) {
        Cache::Delete();
        Cache::Create(Cache::LastSlot() + room);
    }
};

TEST_F(CacheTest, ARuleKeepsOneSlotPerComponentChainedFromItsHandle) {
    Component* a = A()->regels(0);
    Component* b = A()->regels(1);
    Component* c = A()->regels(2);
    Cache::On();
    const unsigned handle = Cache::New(a);
    EXPECT_EQ(Cache::GetSlot(handle, a), handle) << "the first slot belongs to the first caller";
    const unsigned sb = Cache::GetSlot(handle, b);
    const unsigned sc = Cache::GetSlot(handle, c);
    EXPECT_EQ(sb, handle + 1);
    EXPECT_EQ(sc, handle + 2);
    EXPECT_EQ(Cache::GetSlot(handle, b), sb);
    EXPECT_EQ(Cache::GetSlot(handle, c), sc);
    EXPECT_EQ(Cache::LastSlot(), handle + 3);

    EXPECT_FALSE(Cache::IsValid(sb));
    EXPECT_TRUE(Cache::SetValue(sb, EVariant(7)));
    EXPECT_TRUE(Cache::IsValid(sb));
    EXPECT_EQ(Int(Cache::GetValue(sb)), 7);
    Cache::Reset();
    EXPECT_FALSE(Cache::IsValid(sb));
    EXPECT_EQ(Cache::GetSlot(handle, b), sb) << "slots outlive Reset";
}

TEST_F(CacheTest, MemoisedRuleComputesOncePerPassAndComponent) {
    A()->Aantal(EVariant(3));
    for (unsigned short i = 0; i < 3; ++i)
        A()->regels(i)->Bedrag(EVariant(10 * (i + 1)));

    auto evaluateAll = [&] {
        int sum = 0;
        for (unsigned short i = 0; i < 3; ++i)
            sum += Int(A()->regels(i)->Dubbel());
        return sum;
    };
    Cache::On();
    EXPECT_EQ(evaluateAll(), 120);
    EXPECT_EQ(gLog.dubbelCalls, 3);
    EXPECT_EQ(evaluateAll(), 120);
    EXPECT_EQ(gLog.dubbelCalls, 3) << "remembered for each component";

    A()->regels(1)->Bedrag(EVariant(50));
    Cache::Reset();  // what every write through the model root does
    EXPECT_EQ(evaluateAll(), 180);
    EXPECT_EQ(gLog.dubbelCalls, 6);
    EXPECT_EQ(evaluateAll(), 180);
    EXPECT_EQ(gLog.dubbelCalls, 6);
}

TEST_F(CacheTest, OffOrFullMeansComputedEveryTime) {
    // Off: nothing is remembered.
    A()->regels(0)->Bedrag(EVariant(4));
    EXPECT_EQ(Int(A()->regels(0)->Dubbel()), 8);
    EXPECT_EQ(Int(A()->regels(0)->Dubbel()), 8);
    EXPECT_EQ(gLog.dubbelCalls, 2);
    const unsigned handle = Cache::New(A());
    EXPECT_EQ(Cache::GetSlot(handle, A()), Cache::MaxSlots());
    EXPECT_FALSE(Cache::SetValue(handle, EVariant(1)));

    // Full: the pair that finds no slot is computed on every call.
    Fresh(2);
    Cache::On();
    const unsigned h = Cache::New(A());
    EXPECT_EQ(Cache::GetSlot(h, P()), h + 1);
    EXPECT_EQ(Cache::GetSlot(h, gom), Cache::MaxSlots());
    EXPECT_FALSE(Cache::IsValid(Cache::MaxSlots()));
    EXPECT_FALSE(Cache::SetValue(Cache::MaxSlots(), EVariant(1)));
    EXPECT_TRUE(Cache::GetValue(Cache::MaxSlots() + 5).IsNone());
    EXPECT_EQ(Cache::New(A()), Cache::MaxSlots()) << "numbers beyond the table are handed out";

    gLog.dubbelCalls = 0;
    A()->regels(0)->Dubbel();
    A()->regels(0)->Dubbel();
    EXPECT_EQ(gLog.dubbelCalls, 2);
}

TEST_F(CacheTest, SwitchingOnFromLevelZeroStartsANewPass) {
    Cache::On();
    const unsigned slot = Cache::New(A());
    Cache::SetValue(slot, EVariant(true));
    Cache::On();  // nested: keeps the pass
    EXPECT_TRUE(Cache::IsValid(slot));
    Cache::Off();
    Cache::Off();
    EXPECT_FALSE(Cache::IsOn());
    EXPECT_FALSE(Cache::IsValid(slot));
    Cache::On();
    EXPECT_FALSE(Cache::IsValid(slot));

    // Create leaves an existing table alone; Delete keeps the slot numbering.
    const unsigned size = Cache::MaxSlots();
    Cache::Create(size + 50);
    EXPECT_EQ(Cache::MaxSlots(), size);
    const unsigned last = Cache::LastSlot();
    Cache::Delete();
    EXPECT_EQ(Cache::MaxSlots(), 0u);
    EXPECT_EQ(Cache::LastSlot(), last);
    EXPECT_FALSE(Cache::IsSlotNr(0));
}

TEST_F(CacheTest, MemoConvertsToTheRulesResultType) {
    int calls = 0;
    auto rule = [&](const Component* c) {
        return Cache::Memo(c, [&] {
            ++calls;
            return true;
        });
    };
    Cache::On();
    EXPECT_TRUE(rule(A()));
    EXPECT_TRUE(rule(A()));
    EXPECT_TRUE(rule(P()));
    EXPECT_EQ(calls, 2);
}

// A rule that asks itself for the same component while it computes is a cycle: a debug build
// stops there. The same rule asked for another component meanwhile is no cycle.
struct Kring {
    static bool Regel(const Component* c, const Component* ook, bool* gevraagd) {
        return Cache::Memo(c, [&] {
            if (ook && !*gevraagd) {
                *gevraagd = true;
                return !Regel(ook, ook == c ? ook : nullptr, gevraagd);
            }
            return true;
        });
    }
};

TEST_F(CacheTest, ARuleOfAnotherComponentMayBeAskedWhileOneComputes) {
    Cache::On();
    bool gevraagd = false;
    EXPECT_FALSE(Kring::Regel(A(), P(), &gevraagd));
    gevraagd = false;
    Cache::Reset();
    EXPECT_FALSE(Kring::Regel(A(), P(), &gevraagd)) << "nothing is left registered";
}

#ifndef NDEBUG
TEST_F(CacheTest, ARuleAskedAgainForTheSameComponentWhileItComputesStops) {
    for (bool aan : {true, false}) {
        if (aan) Cache::On();
        bool gevraagd = false;
        EXPECT_DEATH(Kring::Regel(A(), A(), &gevraagd), "asked again while it computes");
        while (Cache::IsOn())
            Cache::Off();
    }
}
#endif

}  // namespace
