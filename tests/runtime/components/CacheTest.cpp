#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/runtime/components/TestModel.h"

namespace {

// A fresh table with room for `room` pairs, the cache off.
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
        Cache::Create(room);
    }
    // Every component of the model.
    static std::vector<Component*> Alle() {
        std::vector<Component*> alle;
        for (int i = 0; i < Component::Count(); ++i)
            if (Component* c = Component::Index(i)) alle.push_back(c);
        return alle;
    }
};

// Rule N of a component: twice its index plus N, counted in calls[N] when computed.
int calls[8];
template <int N>
int Regel(const Component* c) {
    return Cache::Memo(c, [&] {
        ++calls[N];
        return 2 * c->Item() + N;
    });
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

TEST_F(CacheTest, OffOrWithoutATableEveryCallComputes) {
    for (bool table : {true, false}) {
        if (!table) {
            Cache::Delete();
            Cache::On();
        }
        gLog.dubbelCalls = 0;
        A()->regels(0)->Bedrag(EVariant(4));
        EXPECT_EQ(Int(A()->regels(0)->Dubbel()), 8);
        EXPECT_EQ(Int(A()->regels(0)->Dubbel()), 8);
        EXPECT_EQ(gLog.dubbelCalls, 2) << (table ? "off" : "no table");
        EXPECT_EQ(Cache::Pairs(), 0u);
    }
    EXPECT_EQ(Cache::MaxSlots(), 0u);
}

// A table far too small for a pass makes room: every pair of the pass is remembered. Pairs that
// later passes no longer ask for (the components of a closed return) give their room back, so
// the table grows only to what one pass needs.
TEST_F(CacheTest, AFullTableMakesRoomAndKeepsOnlyWhatThePassAsks) {
    Fresh(4);
    Cache::On();
    const std::vector<Component*> alle = Alle();
    const auto n = static_cast<int>(alle.size());
    ASSERT_GT(n, 8);
    const auto pass = [&](auto regel, int N) {
        calls[N] = 0;
        for (int ronde = 0; ronde < 2; ++ronde)
            for (Component* c : alle)
                EXPECT_EQ(regel(c), 2 * c->Item() + N);
        EXPECT_EQ(calls[N], n) << "rule " << N << ": computed once per component";
    };
    pass(Regel<0>, 0);
    EXPECT_GE(Cache::MaxSlots(), static_cast<unsigned>(n));
    // Five more passes, each over another rule: five times the pairs, the room of one pass.
    using RegelFn = int (*)(const Component*);
    const std::pair<RegelFn, int> verder[] = {
        {&Regel<1>, 1}, {&Regel<2>, 2}, {&Regel<3>, 3}, {&Regel<4>, 4}, {&Regel<5>, 5}};
    for (const auto& [regel, N] : verder) {
        Cache::Reset();
        pass(regel, N);
    }
    EXPECT_LE(Cache::MaxSlots(), 4u * static_cast<unsigned>(n));
    EXPECT_LE(Cache::Pairs(), 2u * static_cast<unsigned>(n));
}

// A rule whose computation makes the table rebuild (its own pair moves) still stores its value
// with its own pair, and the pairs it read keep theirs.
TEST_F(CacheTest, ARuleStoresItsValueRightWhenTheTableIsRebuiltWhileItComputes) {
    Fresh(2);
    Cache::On();
    const std::vector<Component*> alle = Alle();
    int buiten = 0;
    const auto som = [&] {
        return Cache::Memo(A(), [&] {
            ++buiten;
            int totaal = 0;
            for (Component* c : alle)
                totaal += Regel<6>(c);
            return totaal;
        });
    };
    calls[6] = 0;
    const int eerst = som();
    EXPECT_EQ(som(), eerst);
    EXPECT_EQ(buiten, 1);
    for (Component* c : alle)
        EXPECT_EQ(Regel<6>(c), 2 * c->Item() + 6);
    EXPECT_EQ(calls[6], static_cast<int>(alle.size()));
}

TEST_F(CacheTest, SwitchingOnFromLevelZeroStartsANewPass) {
    calls[7] = 0;
    Cache::On();
    Regel<7>(A());
    Cache::On();  // nested: keeps the pass
    Regel<7>(A());
    EXPECT_EQ(calls[7], 1);
    Cache::Off();
    Cache::Off();
    EXPECT_FALSE(Cache::IsOn());
    Cache::On();
    Regel<7>(A());
    EXPECT_EQ(calls[7], 2) << "a new pass after the cache was off";

    // Create leaves an existing table alone.
    const unsigned size = Cache::MaxSlots();
    Cache::Create(size + 50);
    EXPECT_EQ(Cache::MaxSlots(), size);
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
