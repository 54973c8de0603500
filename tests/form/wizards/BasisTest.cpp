// The property and occupancy bases on a small model: a block of two properties whose situation
// rows give their period as a wizard row does.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "form/prefill/OnroerendeZakenBasis.h"
#include "runtime/model/Cache.h"
#include "runtime/model/Transaction.h"
#include "tests/support/ModelRoot.h"
#include "tests/support/RecordingHost.h"

namespace {

// A situation row with its period stored, as the wizard's and the pre-filled rows give it.
class TSituatie : public ZQCRegelOZSituatie {
public:
    GOM_MEMBERS(TSituatie, ZQCRegelOZSituatie);
    // The names dmBegin and dmEind are what Zet looks up to store a period, so they must match the
    // strings used in Situatie.
    GOM_SAVED(dmBegin, Begin, AD_DAGMND);
    GOM_SAVED(dmEind, Eind, AD_DAGMND);
    GOM_END_MEMBERS();
    // The base class asks for its period through these four rules. The day-and-month form and the
    // date form both return the stored value, so a test controls the whole period with two
    // members.
    GOM_OVERRIDE(BERBeginDagMnd) { return Begin(); }
    GOM_OVERRIDE(BEREindDagMnd) { return Eind(); }
    GOM_OVERRIDE(BERBeginDatum) { return Begin(); }
    GOM_OVERRIDE(BEREindDatum) { return Eind(); }
};

class TSituaties : public ZQCBlokOZSituatie {
public:
    using ZQCBlokOZSituatie::ZQCBlokOZSituatie;
    // Calls CBlok::Create directly and passes over the Create of ZQCBlokOZSituatie, so the rows
    // are the TSituatie rows made here. TPanden does the same with TPand.
    void Create() override {
        MaakRegels<TSituatie>();
        CBlok::Create();
    }
};

class TPand : public ZQCRegelOnroerendeZaken {
public:
    void Create() override { situatie.Create<TSituaties>(this, "situatie", 1, 1, 2); }
};

// The block stops applying when switched off.
class TPanden : public ZQCBlokOnroerendeZaken {
public:
    using ZQCBlokOnroerendeZaken::ZQCBlokOnroerendeZaken;
    void Create() override {
        MaakRegels<TPand>();
        CBlok::Create();
    }
    // The switch is a plain member that the model does not watch, so after changing it a test must
    // reset the cache itself.
    bool Valid() override { return aan && ZQCBlokOnroerendeZaken::Valid(); }
    bool aan = true;
};

class TRoot : public Component {
public:
    // Runs StaticsOff before the constructor, and so before the member panden is constructed. A
    // call in the constructor body would come after that.
    static void* operator new(std::size_t size) {
        ComponentArray::StaticsOff();
        return ::operator new(size);
    }
    static void operator delete(void* p) { ::operator delete(p); }
    ComponentArrayOf<TPanden> panden;
    void Create() override { panden.Create(this, "panden", 1, 1, 2); }
};

class WizardBasis : public ::testing::Test {
protected:
    void SetUp() override {
        // Checks that the previous test left no components behind, because the tree built next is
        // expected to start from none.
        ASSERT_EQ(Component::Count(), 0);
        tree.emplace(1000);
        ASSERT_EQ(tree->InitResult(), 0);
        root = tree->get();
    }
    void TearDown() override {
        tree.reset();
        root = nullptr;
    }
    // Finds the member by name and stores the value through its method number. A misspelled name
    // fails here and ends only this helper, not the calling test. The reset afterwards makes the
    // next read see the new value.
    static void Zet(Component* c, const char* member, const EVariant& value) {
        const int m = c->MethodID(member);
        ASSERT_GE(m, 0) << member;
        c->Method(m, value, true);
        Cache::Reset();
    }
    TPanden* Panden() const { return root->panden(0); }
    ZQCRegelOnroerendeZaken* Pand(unsigned short i) const { return Panden()->regels(i); }
    ZQCBlokOZSituatie* Situaties(unsigned short pand) const { return Pand(pand)->situatie(0); }
    // Fills one row, with periods as day and month: EVariant(30, 6) is 30 June. It does not make
    // the row apply; for that TweeSituaties has to run first.
    void Situatie(unsigned short pand, unsigned short i, int code, EVariant begin, EVariant eind) {
        ZQCRegelOZSituatie* s = Situaties(pand)->regels(i);
        Zet(s, "wBewoning", EVariant(code));
        Zet(s, "dmBegin", begin);
        Zet(s, "dmEind", eind);
    }
    // A situation applies within a property that applies, below its block's visible count.
    void TweeSituaties() {
        VulPand(0);
        Zet(Situaties(0), "iAantalZichtbareRegels", EVariant(2));
    }
    void VulPand(unsigned short i, bool adres = true) {
        Zet(Pand(i), "wWozWaarde", EVariant(250000));
        if (adres) Zet(Pand(i), "sWozAdres", EVariant("Dorpsstraat 1"));
        Zet(Pand(i), "sGemeenteNaam", EVariant("Ergens"));
    }

    // Declared before tree, so it is destroyed later and is still there while the components are
    // being taken down.
    RecordingHost host;
    std::optional<ScopedComponentTree<TRoot>> tree;
    TRoot* root = nullptr;
};

TEST_F(WizardBasis, APropertyAppliesWhenValueAddressAndMunicipalityAreGivenAndItsBlockApplies) {
    EXPECT_TRUE(Pand(0)->IsLeeg());
    EXPECT_FALSE(Pand(0)->Valid());
    VulPand(0, false);  // no address: neither full nor empty
    EXPECT_FALSE(Pand(0)->IsVol());
    EXPECT_FALSE(Pand(0)->IsLeeg());
    EXPECT_FALSE(Pand(0)->Valid());
    VulPand(1);  // the second row applies on its own content
    EXPECT_TRUE(Pand(1)->Valid());
    // Applying and being full are separate: with the block off the property no longer applies, but
    // IsVol stays true because it looks at the property's own content.
    Panden()->aan = false;
    Cache::Reset();
    EXPECT_FALSE(Pand(1)->Valid());
    EXPECT_TRUE(Pand(1)->IsVol());
}

TEST_F(WizardBasis, APropertyWithOnlyASituationIsNotEmpty) {
    // Only the second situation row is filled and the property's own fields stay blank. One filled
    // row at any place is enough to make the property not empty, but not to make it full.
    Situatie(0, 1, 2, EVariant(1, 1), EVariant(31, 12));
    EXPECT_FALSE(Pand(0)->IsLeeg());
    EXPECT_FALSE(Pand(0)->IsVol());
}

TEST_F(WizardBasis, EachOccupancyRuleHoldsForItsOwnCodeOnly) {
    using Regel = EVariant (ZQCRegelOZSituatie::*)(const EVariant&, bool, bool);
    // The order matters: the rule at index r belongs to code r + 1, which the loop below relies
    // on. Codes 0 and 6 lie just outside that range and must match no rule.
    const Regel regels[] = {&ZQCRegelOZSituatie::WoningHoofdverblijf,
                            &ZQCRegelOZSituatie::WoningOnbewoond,
                            &ZQCRegelOZSituatie::WoningBewoondAnder,
                            &ZQCRegelOZSituatie::WoningGeen, &ZQCRegelOZSituatie::WoningTerrein};
    ZQCRegelOZSituatie* s = Situaties(0)->regels(0);
    TweeSituaties();
    for (int code = 0; code <= 6; ++code) {
        Situatie(0, 0, code, EVariant(1, 1), EVariant(31, 12));
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(Bool((s->*regels[r])(EVariant::NULLVariant, false, false)), code == r + 1)
                << "code " << code << ", rule " << r;
    }
    // An empty code: the row is empty and no rule holds.
    s->ResetData(true);
    Cache::Reset();
    EXPECT_TRUE(s->IsLeeg());
    EXPECT_FALSE(Bool(s->WoningHoofdverblijf()));
    // Within a property that does not apply no situation applies.
    Situatie(0, 0, 1, EVariant(1, 1), EVariant(31, 12));
    // Clearing the address makes the property incomplete. The row keeps code 1 and its period, yet
    // its rule no longer holds and even the count over every code drops to 0.
    Zet(Pand(0), "sWozAdres", EVariant(AD_STRING));
    EXPECT_FALSE(Pand(0)->Valid());
    EXPECT_FALSE(Bool(s->WoningHoofdverblijf()));
    EXPECT_EQ(Situaties(0)->AantalWoning(eBewoning::kAlle), 0);
}

TEST_F(WizardBasis, CountsAndPeriodBoundsOverTheApplicableSituations) {
    struct Geval {
        const char* naam;
        int code0, code1;  // 0: the row stays empty
        EVariant begin0, eind0, begin1, eind1;
        eBewoning vraag;
        int aantal;
        EVariant begin, eind;
    };
    const EVariant geen(AD_DAGMND);
    // The bounds are the earliest begin and the latest end among the rows with the code asked for,
    // whatever their order. In "out of order" the begins are 1 September and 2 January and the
    // ends 31 December and 31 March, which gives 2 January to 31 December. A row without a period
    // still adds to the count.
    const Geval gevallen[] = {
        {"none", 0, 0, geen, geen, geen, geen, eBewoning::kHoofdverblijf, 0, geen, geen},
        // Every situation counts that applies, empty or not; empty ones give no period.
        {"none, every code", 0, 0, geen, geen, geen, geen, eBewoning::kAlle, 2, geen, geen},
        {"one whole year", 1, 0, EVariant(1, 1), EVariant(31, 12), geen, geen,
         eBewoning::kHoofdverblijf, 1, EVariant(1, 1), EVariant(31, 12)},
        {"two, every code", 1, 2, EVariant(1, 1), EVariant(30, 6), EVariant(1, 7), EVariant(31, 12),
         eBewoning::kAlle, 2, EVariant(1, 1), EVariant(31, 12)},
        {"two, one of the code", 1, 2, EVariant(1, 1), EVariant(30, 6), EVariant(1, 7),
         EVariant(31, 12), eBewoning::kOnbewoond, 1, EVariant(1, 7), EVariant(31, 12)},
        {"the code absent", 1, 2, EVariant(1, 1), EVariant(30, 6), EVariant(1, 7), EVariant(31, 12),
         eBewoning::kTerrein, 0, geen, geen},
        {"second row only", 0, 3, geen, geen, EVariant(1, 3), EVariant(31, 5),
         eBewoning::kBewoondAnder, 1, EVariant(1, 3), EVariant(31, 5)},
        {"out of order", 3, 3, EVariant(1, 9), EVariant(31, 12), EVariant(2, 1), EVariant(31, 3),
         eBewoning::kBewoondAnder, 2, EVariant(2, 1), EVariant(31, 12)},
        {"without a period", 1, 0, geen, geen, geen, geen, eBewoning::kHoofdverblijf, 1, geen,
         geen},
    };
    TweeSituaties();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Situaties(0)->regels(0)->ResetData(true);
        Situaties(0)->regels(1)->ResetData(true);
        Cache::Reset();
        if (g.code0) Situatie(0, 0, g.code0, g.begin0, g.eind0);
        if (g.code1) Situatie(0, 1, g.code1, g.begin1, g.eind1);
        EXPECT_EQ(Situaties(0)->AantalWoning(g.vraag), g.aantal);
        EXPECT_EQ(Situaties(0)->BeginPeriode(g.vraag).Get(), g.begin.Get());
        EXPECT_EQ(Situaties(0)->EindPeriode(g.vraag).Get(), g.eind.Get());
        // Compares nil apart from the text, so that a begin that is absent cannot pass for one
        // that merely reads the same.
        EXPECT_EQ(Situaties(0)->BeginPeriode(g.vraag).IsNil(), g.begin.IsNil());
    }
}

TEST_F(WizardBasis, AWholeYearNeedsFirstJanuaryToLastDecemberAndTheTextJoinsBothDates) {
    struct Geval {
        EVariant begin, eind;
        bool heelJaar;
    };
    // One whole year, then a begin one day late, an end one day early and a begin left out. Each
    // of the last three spoils one side only, so both sides are shown to be tested.
    const Geval gevallen[] = {{EVariant(1, 1), EVariant(31, 12), true},
                              {EVariant(2, 1), EVariant(31, 12), false},
                              {EVariant(1, 1), EVariant(30, 12), false},
                              {EVariant(AD_DAGMND), EVariant(31, 12), false}};
    ZQCRegelOZSituatie* s = Situaties(0)->regels(0);
    TweeSituaties();
    for (const Geval& g : gevallen) {
        s->ResetData(true);
        Cache::Reset();
        Situatie(0, 0, 1, g.begin, g.eind);
        EXPECT_EQ(s->PeriodeIsEenJaar(), g.heelJaar) << g.begin.Get() << "-" << g.eind.Get();
    }
    // Days and months are written with two digits, so 1 March becomes "01-03". Once the row is
    // emptied, Periode gives nil and not a sentence without dates.
    Situatie(0, 0, 1, EVariant(1, 3), EVariant(31, 5));
    EXPECT_EQ(s->Periode().Get(), "van 01-03 t/m 31-05");
    s->ResetData(true);
    Cache::Reset();
    EXPECT_TRUE(s->Periode().IsNil());
}

TEST_F(WizardBasis, TwoSituationsAdjoinOrOverlap) {
    struct Geval {
        const char* naam;
        int code0, code1;
        EVariant begin0, eind0, begin1, eind1;
        bool aansluitend, overlappend;
    };
    const EVariant geen(AD_DAGMND);
    // Adjoining means that one period begins on the day after the other ends, in either row order:
    // 30 June and 1 July adjoin, a shared 30 June overlaps, and 30 June with 2 July is neither.
    // February counts 29 days here, so 28 February and 1 March leave a gap. A single full row
    // counts as adjoining, and no case expects both answers to be true.
    const Geval gevallen[] = {
        {"none full", 0, 0, geen, geen, geen, geen, false, false},
        {"one full", 1, 0, EVariant(1, 3), EVariant(31, 5), geen, geen, true, false},
        {"halves", 1, 2, EVariant(1, 1), EVariant(30, 6), EVariant(1, 7), EVariant(31, 12), true,
         false},
        {"halves, other order", 2, 1, EVariant(1, 7), EVariant(31, 12), EVariant(1, 1),
         EVariant(30, 6), true, false},
        {"touching", 1, 2, EVariant(1, 1), EVariant(30, 6), EVariant(30, 6), EVariant(31, 12),
         false, true},
        {"both the whole year", 1, 2, EVariant(1, 1), EVariant(31, 12), EVariant(1, 1),
         EVariant(31, 12), false, true},
        {"a gap", 1, 2, EVariant(1, 1), EVariant(30, 6), EVariant(2, 7), EVariant(31, 12), false,
         false},
        {"leap day", 1, 2, EVariant(1, 1), EVariant(29, 2), EVariant(1, 3), EVariant(31, 12), true,
         false},
        {"not the last of February", 1, 2, EVariant(1, 1), EVariant(28, 2), EVariant(1, 3),
         EVariant(31, 12), false, false},
        {"the later one in the first row", 1, 2, EVariant(1, 7), EVariant(31, 12), EVariant(1, 1),
         EVariant(30, 6), true, false},
        {"month end to month begin", 1, 2, EVariant(1, 1), EVariant(30, 4), EVariant(1, 5),
         EVariant(31, 12), true, false},
    };
    TweeSituaties();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Both rows are emptied before each case, since a code of 0 skips the filling below and
        // would otherwise leave the previous case's period in place.
        Situaties(0)->regels(0)->ResetData(true);
        Situaties(0)->regels(1)->ResetData(true);
        Cache::Reset();
        if (g.code0) Situatie(0, 0, g.code0, g.begin0, g.eind0);
        if (g.code1) Situatie(0, 1, g.code1, g.begin1, g.eind1);
        EXPECT_EQ(Situaties(0)->PeriodenAansluitend(), g.aansluitend);
        EXPECT_EQ(Situaties(0)->PeriodenOverlappend(), g.overlappend);
    }
}

}  // namespace
