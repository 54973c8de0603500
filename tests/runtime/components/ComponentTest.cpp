/*
 * Checks the component index and the answers drawn from it: names and numbers, lookup by name,
 * member ids, dotted paths, the mirror between the two persons, containment, and the accessors
 * that read and write members. The fixture tests run on a freshly built model of 19 components
 * with the root at 3 and the shared sections below it, so expected numbers follow from position.
 * Name lookup is held against a plain scan written out here, and containment against the count
 * that a reset returns. The member list and the component limit need no model and use small
 * classes declared beside their tests.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeinfo>

#include "tests/runtime/components/TestModel.h"

namespace {

// Gives an empty text for a missing component or a null name, since building a std::string from a
// null pointer is undefined.
std::string NameAt(int i) {
    const Component* c = Component::Index(i);
    return c && c->Name() ? c->Name() : "";
}

TEST_F(ModelTest, IndexPutsSharedSectionsFirstThenRootThenConstructionOrder) {
    // Three shared components, the root, seven for each person (itself, three rows, three details)
    // and the text component: 3 + 1 + 2 * 7 + 1 = 19.
    ASSERT_EQ(Component::Count(), 19);
    EXPECT_EQ(Component::RootIndex(), 3);
    EXPECT_TRUE(Component::IsOnLine());

    const char* expected[] = {"box3",      "posten(0)", "posten(1)", "GOM",       "aangever",
                              "regels(0)", "regels(1)", "regels(2)", "detail",    "detail",
                              "detail",    "partner",   "regels(0)", "regels(1)", "regels(2)",
                              "detail",    "detail",    "detail",    "txt"};
    for (int i = 0; i < Component::Count(); ++i) {
        EXPECT_EQ(NameAt(i), expected[i]) << "index " << i;
        EXPECT_EQ(Component::Index(i)->Item(), i);
        EXPECT_EQ(Component::IsStaticObject(i), i < 3) << "index " << i;
    }
    EXPECT_EQ(gom->Item(), Component::RootIndex());
    EXPECT_EQ(gom->Base(), gom);
    EXPECT_EQ(Box3()->Base(), A()) << "the first person registered the shared section";

    // Rows are created last to first: the child of regels(1) is numbered before that of (0).
    EXPECT_LT(A()->regels(1)->detail(0)->Item(), A()->regels(0)->detail(0)->Item());
    // Both sides of the valid range 0 to 18 give null instead of reading outside the index.
    EXPECT_EQ(Component::Index(-1), nullptr);
    EXPECT_EQ(Component::Index(19), nullptr);
}

// An array of one gives its element the bare name, while a larger one adds the number in brackets.
// Item numbers past the end fall back to the last element: 5 in an array of three gives row 2.
// MakeName only forms a text, so it accepts 12 for the same array.
TEST_F(ModelTest, ArraysNameTheirElementsAndClampItem) {
    EXPECT_STREQ(gom->txt(0)->Name(), "txt");
    EXPECT_STREQ(A()->regels(2)->Name(), "regels(2)");
    EXPECT_EQ(A()->regels.Count(), 3);
    EXPECT_EQ(A()->regels(5), A()->regels(2));
    EXPECT_EQ(gom->txt(7), gom->txt(0));
    EXPECT_EQ(A()->regels(1)->Base(), A());
    EXPECT_STREQ(TAangifte::box3.MakeName("box3", 4), "box3");
    EXPECT_STREQ(A()->regels.MakeName("regels", 12), "regels(12)");
    // Names are kept whole, also beyond 31 characters (the model has children of 32 and more).
    const std::string longName(40, 'x');
    EXPECT_EQ(A()->regels.MakeName(longName.c_str(), 1), longName + "(1)");
    EXPECT_EQ(TAangifte::box3.MakeName(longName.c_str(), 0), longName);
}

TEST_F(ModelTest, InitReportsArraysNeverCreated) {
    // The fixture's model has to go first, because the new root builds the same shared section and
    // index again. TearDown deletes the replacement through the same pointer.
    delete gom;
    TGOM::skipTxt = true;
    gom = new TGOM;
    // Init answers with the number of arrays left uncreated, here just txt.
    EXPECT_EQ(gom->Init(), 1);
    // The flag is static and outlives this test. Left on, it would make Init return 1 in the SetUp
    // of the next test, which asserts 0. The check above is an EXPECT, so a failure there still
    // reaches this line.
    TGOM::skipTxt = false;
    for (int i = 0; i < Component::Count(); ++i) {
        EXPECT_NE(Component::Index(i), gom) << "the index was not filled";
    }
}

TEST_F(ModelTest, ObjectIdFindsChildrenAndSharedSectionsFromEitherPerson) {
    const int root = Component::RootIndex();
    EXPECT_EQ(Id("aangever", root), A()->Item());
    EXPECT_EQ(Id("partner", root), P()->Item());
    EXPECT_EQ(Id("txt", root), gom->txt(0)->Item());
    EXPECT_EQ(Id("regels(1)", A()->Item()), A()->regels(1)->Item());
    EXPECT_EQ(Id("regels(1)", P()->Item()), P()->regels(1)->Item());
    EXPECT_EQ(Id("detail", P()->regels(0)->Item()), P()->regels(0)->detail(0)->Item());

    // The shared section is found by name from both persons; its children from itself.
    EXPECT_EQ(Id("box3", A()->Item()), Box3()->Item());
    EXPECT_EQ(Id("box3", P()->Item()), Box3()->Item());
    EXPECT_EQ(Id("posten(1)", Box3()->Item()), Box3()->posten(1)->Item());
    EXPECT_EQ(Id("posten(1)", A()->Item()), -1) << "a grandchild is not a child";

    EXPECT_EQ(Id("regels(3)", A()->Item()), -1);
    EXPECT_EQ(Id("Regels(1)", A()->Item()), -1) << "names are case-sensitive";
    EXPECT_EQ(Id("aangever", A()->Item()), -1);
    EXPECT_EQ(Id("aangever", -1), -1);
}

// The name scan ObjectID is defined by, written out plainly: from the parent onwards to the end
// of the index, then through the shared sections, where the top of one matches by name alone.
int ScanObjectID(const char* name, int parent) {
    const int count = Component::Count();
    const int root = Component::RootIndex();
    // Gives the number of the component's owner, or -1 when there is no component or no owner.
    auto owner = [](int i) {
        const Component* c = Component::Index(i);
        return c && c->Base() ? c->Base()->Item() : -1;
    };
    // Up to the end of the index a component matches only if the parent itself owns it.
    int expected = parent;
    int i = parent + 1;
    // At most one step for each component, so the scan ends even when it never meets the root.
    for (int steps = 0; steps < count; ++steps) {
        // Past the last component the scan goes on at 0 with the shared sections. With the root at
        // 0 there are none, and the search is over.
        if (i >= count) {
            if (root == 0) break;
            i = 0;
            expected = owner(0);
        }
        // The root closes the shared range. A parent inside that range, such as box3 at 0, stops
        // here after looking at 1 and 2 and never reaches the persons.
        if (i == root) break;
        const Component* c = Component::Index(i);
        if (c) {
            const Component* o = c->Base();
            // The top of a shared section is owned by a component that is not shared. Taking that
            // owner as the expected one lets the name alone decide: "box3" asked under partner
            // (11) wraps to 0, expected becomes 4, the owner of box3, and 0 is returned. For
            // posten(1) the owner is box3, which is shared, so expected stays 4 and the scan ends
            // at the root with -1.
            if (i < root && o && !o->IsStatic() && o->Item() != root) expected = o->Item();
            if (o && o->Item() == expected && std::string(c->Name() ? c->Name() : "") == name) {
                return i;
            }
        }
        ++i;
    }
    return -1;
}

// The indexed lookup answers exactly as the scan for every name under every parent, and a reset
// reaches exactly what the component contains.
TEST_F(ModelTest, IndexedLookupsAnswerAsTheScan) {
    // Starts with a name that no component has, so the miss is compared under every parent too.
    // Repeated names such as "detail" stay in the list and are merely asked again.
    std::vector<std::string> names = {"bestaatNiet"};
    for (int i = 0; i < Component::Count(); ++i) {
        if (const Component* c = Component::Index(i))
            names.emplace_back(c->Name() ? c->Name() : "");
    }
    for (int parent = 0; parent < Component::Count(); ++parent) {
        for (const std::string& name : names) {
            ASSERT_EQ(Id(name.c_str(), parent), ScanObjectID(name.c_str(), parent))
                << name << " under " << Component::FullName(parent, -1);
        }
    }

    for (int outer = 0; outer < Component::Count(); ++outer) {
        int contained = 0;
        for (int i = 0; i < Component::Count(); ++i)
            contained += Component::ContainsObject(outer, i) ? 1 : 0;
        // Reset counts the component itself besides what it contains. For aangever that is three
        // rows, three details and the three shared components, plus one: 10.
        EXPECT_EQ(Component::Index(outer)->Reset(), contained + 1)
            << Component::FullName(outer, -1);
    }
}

// Ids run through the class's own table and then on into that of its base, so adding a member to
// TRegel moves the ids of bDone and IsLeeg. A kind given with the name only filters and does not
// renumber.
TEST_F(ModelTest, MethodIdCountsOwnTableFirstAndFiltersByKind) {
    TRegel* row = A()->regels(0);
    // Own table: wBedrag 0, sOmschrijving 1, sPin 2, Dubbel 3; then bDone 4, IsLeeg 5.
    EXPECT_EQ(row->MethodID("wBedrag"), 0);
    EXPECT_EQ(row->MethodID("Dubbel"), 3);
    EXPECT_EQ(row->MethodID("bDone"), 4);
    EXPECT_EQ(row->MethodID("IsLeeg"), 5);
    EXPECT_EQ(row->MethodID("Bedrag"), -1) << "a member is named by its field";

    // Asking for GRT_SAVED also finds the transient sPin, while GRT_RULE finds rules alone.
    // GRT_OBJECT and GRT_NONE match no member, so the name gives -1.
    struct Case {
        const char* name;
        GomRefType kind;
        int id;
    } cases[] = {
        {"wBedrag", GRT_SAVED, 0}, {"sPin", GRT_SAVED, 2},    {"sPin", GRT_TRANSIENT, 2},
        {"bDone", GRT_SAVED, 4},   {"Dubbel", GRT_RULE, 3},   {"IsLeeg", GRT_RULE, 5},
        {"wBedrag", GRT_RULE, -1}, {"Dubbel", GRT_SAVED, -1}, {"wBedrag", GRT_OBJECT, -1},
        {"wBedrag", GRT_NONE, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(row->MethodID(c.name, c.kind), c.id) << c.name << " kind " << c.kind;
    }

    GomRefType kind = GRT_NONE;
    const char* name = nullptr;
    // MemberInfo reports the exact kind, so sPin comes back as transient although the saved filter
    // finds it as well.
    EXPECT_TRUE(Component::MemberInfo(row, 2, &kind, &name));
    EXPECT_EQ(kind, GRT_TRANSIENT);
    EXPECT_STREQ(name, "sPin");
    // The chain has six members, 0 to 5, which makes 6 the first id outside it.
    EXPECT_FALSE(Component::MemberInfo(row, 6, &kind, &name));
    EXPECT_STREQ(name, "sPin") << "nothing written outside the chain";

    // Member -1 asks about the component itself: the kind is GRT_OBJECT and the name is its own.
    // The name pointer may be null when only the kind is wanted.
    EXPECT_TRUE(QueryInfo(row->Item(), -1, &kind, &name));
    EXPECT_EQ(kind, GRT_OBJECT);
    EXPECT_STREQ(name, "regels(0)");
    EXPECT_TRUE(QueryInfo(row->Item(), 3, &kind, nullptr));
    EXPECT_EQ(kind, GRT_RULE);
}

// Two classes with the same members: one lists them line by line, the other takes a run of them
// from a member list. Their tables hold the same names, kinds and order.
#define LIJST_TEST_LEDEN(GOM_SAVED, GOM_RULE) \
    GOM_SAVED(sTweede, Tweede, TextKind(12))  \
    GOM_SAVED(wDerde, Derde, AD_WAARDE)       \
    GOM_RULE(Vierde)

class CRegels : public Component {
public:
    GOM_MEMBERS(CRegels, Component);
    GOM_SAVED(bEerste, Eerste, AD_BOOLEAN);
    GOM_SAVED(sTweede, Tweede, TextKind(12));
    GOM_SAVED(wDerde, Derde, AD_WAARDE);
    GOM_RULE(Vierde);
    GOM_RULE(Vijfde);
    GOM_END_MEMBERS();
    void Create() override {}
};

class CLijst : public Component {
public:
    GOM_MEMBERS(CLijst, Component);
    GOM_SAVED(bEerste, Eerste, AD_BOOLEAN);
    // Takes entries 1, 2 and 3, between bEerste at 0 and Vijfde at 4, which are the places the
    // single lines take in CRegels.
    GOM_LIST(LIJST_TEST_LEDEN);
    GOM_RULE(Vijfde);
    GOM_END_MEMBERS();
    void Create() override {}
};

// The member macros only declare a rule, so each class defines its own here. The test compares
// tables and does not call these bodies.
EVariant CRegels::Vierde(const EVariant&, bool, bool) {
    return EVariant(4);
}
EVariant CRegels::Vijfde(const EVariant&, bool, bool) {
    return EVariant(5);
}
EVariant CLijst::Vierde(const EVariant&, bool, bool) {
    return EVariant(4);
}
EVariant CLijst::Vijfde(const EVariant&, bool, bool) {
    return EVariant(5);
}

// Reads the tables from the classes themselves, so no model is built. The counts are asserted
// before the loop because it indexes both tables with one bound.
TEST(MemberList, ARunFromAListEntersTheTableInPlaceAndInOrder) {
    const MemberTable& regels = CRegels::_classmembers();
    const MemberTable& lijst = CLijst::_classmembers();
    ASSERT_EQ(lijst.count, 5);
    ASSERT_EQ(lijst.count, regels.count);
    for (int i = 0; i < regels.count; ++i) {
        EXPECT_STREQ(lijst.entries[i].name, regels.entries[i].name) << i;
        EXPECT_EQ(lijst.entries[i].kind, regels.entries[i].kind) << i;
    }
    // Equal names could still lead to the wrong function, so one value member and one rule from
    // the list are checked by their pointers.
    EXPECT_TRUE(lijst.entries[2].fn == static_cast<MemberFn>(&CLijst::Derde));
    EXPECT_TRUE(lijst.entries[3].fn == static_cast<MemberFn>(&CLijst::Vierde));
}

// The id of IsLeeg comes from the base table, yet the call must end in the override: with an
// amount of 5 TRegel answers false, where TRegelBasis would answer true.
TEST_F(ModelTest, MembersDispatchOnTheDynamicTypeAndCompareBySlot) {
    TRegel* row = A()->regels(0);
    const int isLeeg = row->MethodID("IsLeeg");
    row->Bedrag(EVariant(5));
    EXPECT_FALSE(Bool(row->Method(isLeeg, EVariant::NULLVariant, false)))
        << "the base class's entry reaches the override";

    EXPECT_TRUE(row->MethodCMP("IsLeeg", static_cast<MemberFn>(&TRegel::IsLeeg)));
    // A virtual rule compares equal through the derived and the base pointer alike, so either may
    // be used to name it.
    EXPECT_TRUE(row->MethodCMP("IsLeeg", static_cast<MemberFn>(&TRegelBasis::IsLeeg)));
    EXPECT_TRUE(row->Bedrag_CMP(static_cast<MemberFn>(&TRegel::Bedrag)));
    EXPECT_FALSE(row->Bedrag_CMP(static_cast<MemberFn>(&TRegel::Omschrijving)));
    EXPECT_FALSE(row->Done_CMP(static_cast<MemberFn>(&TRegel::Dubbel)));
    EXPECT_FALSE(row->MethodCMP("nothing", static_cast<MemberFn>(&TRegel::Dubbel)));

    row->evtValueSet(false, row->MethodID("wBedrag"));
    row->evtValueSet(false, row->MethodID("bDone"));
    // An id outside the table is ignored. The log holds exactly the two announced members, so the
    // plain write of 5 above added nothing to it either.
    row->evtValueSet(false, 99);
    EXPECT_EQ(gLog.afterSet, (std::vector<std::string>{"wBedrag", "bDone"}));
}

// The root adds no part to a path, a rule ends in brackets, and member -1 leaves the path at the
// component. The shared section is named under aangever, its owner, whichever person uses it.
TEST_F(ModelTest, FullNameIsTheDottedPath) {
    TRegel* row = A()->regels(1);
    EXPECT_STREQ(Component::FullName(row->Item(), -1), "aangever.regels(1)");
    EXPECT_STREQ(Component::FullName(row->Item(), row->MethodID("wBedrag")),
                 "aangever.regels(1).wBedrag");
    EXPECT_STREQ(Component::FullName(row->Item(), row->MethodID("Dubbel")),
                 "aangever.regels(1).Dubbel()");
    EXPECT_STREQ(Component::FullName(P()->regels(2)->detail(0)->Item(), 0),
                 "partner.regels(2).detail.sNotitie");
    EXPECT_STREQ(Component::FullName(Box3()->posten(0)->Item(), -1), "aangever.box3.posten(0)");
    EXPECT_STREQ(Component::FullName(gom->Item(), 0), "versieNummer");
    EXPECT_STREQ(Component::FullName(gom->Item(), gom->MethodID("PRTNaam")), "PRTNaam()");
    EXPECT_STREQ(Component::FullName(gom->Item(), -1), "");
    EXPECT_STREQ(Component::FullName(-1, 0), "");
}

TEST_F(ModelTest, AnderMapsBetweenThePersonsAndLeavesTheRestAlone) {
    EXPECT_EQ(A()->Ander(), P());
    EXPECT_EQ(P()->Ander(), A());
    EXPECT_EQ(A()->regels(2)->detail(0)->Ander(), P()->regels(2)->detail(0));
    EXPECT_EQ(P()->regels(0)->Ander(), A()->regels(0));
    EXPECT_EQ(Box3()->Ander(), Box3());
    EXPECT_EQ(Box3()->posten(1)->Ander(), Box3()->posten(1));
    EXPECT_EQ(gom->Ander(), gom);
    EXPECT_EQ(gom->txt(0)->Ander(), gom->txt(0));

    // Both persons' returns are built by the same code: the mirror holds member for member.
    for (int i = A()->Item(); i < P()->Item(); ++i) {
        // The persons stand seven places apart, so 4 to 10 mirror 11 to 17; the detail at 10
        // belongs with the one at 17.
        const Component* a = Component::Index(i);
        const Component* p = a->Ander();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(typeid(*a), typeid(*p));
        // The two persons themselves are skipped, as their names differ by design of the model:
        // aangever and partner.
        if (i != A()->Item()) {
            EXPECT_STREQ(a->Name(), p->Name());
        }
    }
}

// Containment goes down through any number of owners, and both persons contain the shared section
// although only one owns it. A component does not contain itself, and -1 on either side gives
// false.
TEST_F(ModelTest, ContainsObjectFollowsOwnersAndSharedSections) {
    const int a = A()->Item(), p = P()->Item(), box3 = Box3()->Item();
    const int post = Box3()->posten(1)->Item();
    const int rowA = A()->regels(0)->Item(), detailA = A()->regels(0)->detail(0)->Item();
    struct Case {
        int outer, inner;
        bool contained;
    } cases[] = {
        {a, rowA, true},
        {a, detailA, true},
        {rowA, detailA, true},
        {A()->regels(1)->Item(), detailA, false},
        {p, rowA, false},
        {a, box3, true},
        {p, box3, true},
        {p, post, true},
        {box3, post, true},
        {P()->regels(0)->Item(), box3, false},
        {box3, a, false},
        {gom->Item(), box3, true},
        {gom->Item(), detailA, true},
        {a, a, false},
        {-1, a, false},
        {a, -1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Component::ContainsObject(c.outer, c.inner), c.contained)
            << c.outer << " contains " << c.inner;
    }
}

TEST_F(ModelTest, AComponentThatDoesNotApplyReadsEmptyAndIgnoresWrites) {
    TRegel* row = A()->regels(1);  // the person's row count is 1
    ASSERT_FALSE(row->Valid());
    ASSERT_TRUE(A()->regels(0)->Valid());
    // The second argument asks for raw access, which stores the value even though the row does not
    // apply. A plain write here would be dropped.
    row->Bedrag(EVariant(50), true);

    const EVariant read = row->Bedrag();
    EXPECT_EQ(read.Type(), AD_WAARDE);
    EXPECT_TRUE(read.IsNil());
    EXPECT_EQ(row->Omschrijving().Type(), AD_STRING);

    // This plain write is ignored: the raw read below still finds 50, not 70.
    row->Bedrag(EVariant(70));
    EXPECT_EQ(Int(row->Bedrag(EVariant::NULLVariant, true)), 50);

    A()->Aantal(EVariant(2));
    EXPECT_EQ(Int(row->Bedrag()), 50) << "applies again once the count includes it";

    // The shared section applies on its own; the root always.
    EXPECT_TRUE(Box3()->Valid());
    EXPECT_TRUE(gom->Valid());
}

TEST_F(ModelTest, AccessorConvertsLogsAndNotifies) {
    TRegel* row = A()->regels(0);
    const int member = row->MethodID("wBedrag");
    // Writes are logged only against a running transaction, which HasChanged is asked about below.
    CTransaction::Start();

    const EVariant stored = row->Bedrag(EVariant("125"), false, true);
    EXPECT_EQ(stored.Type(), AD_WAARDE) << "a text is converted into the member's kind";
    EXPECT_EQ(Int(stored), 125);
    ASSERT_EQ(host.notified.size(), 1u);
    EXPECT_EQ(host.notified[0], std::make_pair(row->Item(), member));
    EXPECT_TRUE(CTransaction::HasChanged(row->Item(), member, false));

    row->Bedrag(EVariant(130), false, false);
    EXPECT_EQ(host.notified.size(), 1u) << "no notification without notify";

    // Method reports whether a value member changes; a rule leaves the flag alone.
    bool changed = true;
    // The member already holds 130, so the flag drops to false; writing 131 sets it again.
    row->Method(member, EVariant(130), false, &changed);
    EXPECT_FALSE(changed);
    row->Method(member, EVariant(131), false, &changed);
    EXPECT_TRUE(changed);
    changed = true;
    // The rule gives 2 * 131 = 262 and ignores the value passed in. The flag was set to true
    // beforehand to show that a rule does not clear it.
    EXPECT_EQ(Int(row->Method(row->MethodID("Dubbel"), EVariant(1), false, &changed)), 262);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(row->Method(42, EVariant(1), false).IsNone());
    CTransaction::End(true);
}

class TLoose : public TNode {
public:
    GOM_MEMBERS(TLoose, TNode);
    GOM_SAVED(xWaarde, Waarde, AD_NONE);
    GOM_END_MEMBERS();
    void Create() override {}
};

TEST_F(ModelTest, MemberWithoutKindTakesTheFirstWrittenKind) {
    // A local component, so it is gone before TearDown expects a count of zero.
    TLoose loose;
    EXPECT_TRUE(loose.Waarde().IsNone());
    EVariant amount(WS_GETAL);
    amount.SetDecimals(2);
    // The assignment replaces the value but keeps the subtype and the two decimals set before it,
    // and the member takes these over with its first write.
    amount = EVariant(1.25);
    loose.Waarde(amount);
    EXPECT_EQ(loose.Waarde().Type(), AD_WAARDE);
    EXPECT_EQ(loose.Waarde().Subtype(), WS_GETAL);
    EXPECT_EQ(loose.Waarde().Decimals(), 2);
    loose.Waarde(EVariant("7"));
    EXPECT_EQ(Int(loose.Waarde()), 7) << "later values are converted into that kind";
}

TEST(ComponentLimit, ComponentBeyondTheSixteenBitIndexIsRefusedLoudly) {
    struct TLeaf : public Component {
        void Create() override {}
    };
    // The death test runs in a child process, so the thousands of components made there never
    // enter this process's count. The loop goes one past the maximum, and that last one must stop
    // the program.
    EXPECT_DEATH(
        {
            std::vector<std::unique_ptr<TLeaf>> leaves;
            for (int i = 0; i <= Component::MAX_COMPONENTS; ++i) {
                leaves.push_back(std::make_unique<TLeaf>());
            }
        },
        "exceeds 32767 components");
}

}  // namespace
