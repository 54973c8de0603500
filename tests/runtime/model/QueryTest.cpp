// Path queries, reads and writes by ids, and validation through the model root.

#include <string>

#include "tests/runtime/model/ModelFixture.h"

namespace {

struct Resolved {
    int result = -2;
    int object = -2;
    int member = -2;
    GomRefType kind = static_cast<GomRefType>(-2);
};

Resolved Resolve(const std::string& path, int start = -1) {
    Resolved r;
    r.result = CGOM::Query(path.c_str(), &r.object, &r.member, start, &r.kind);
    return r;
}

}  // namespace

class PathQueryTest : public ModelTest {
protected:
    int GegevensOf(const TPersoon* person) const { return person->gegevens(0)->Item(); }
    int Digest() const { return Aangever()->gegevens(0)->MethodID("sDigest"); }
};

TEST_F(PathQueryTest, AangifteAndAnderFollowTheSelectedPerson) {
    for (bool partner : {false, true}) {
        host.partnerSelected = partner;
        const TPersoon* selected = partner ? Partner() : Aangever();
        const TPersoon* other = partner ? Aangever() : Partner();

        Resolved r = Resolve("/aangifte.gegevens.sDigest");
        EXPECT_EQ(r.object, GegevensOf(selected)) << partner;
        EXPECT_EQ(r.member, Digest());
        EXPECT_EQ(r.result, Digest());
        EXPECT_EQ(r.kind, GRT_SAVED);

        r = Resolve("/ander.gegevens.sUrl");
        EXPECT_EQ(r.object, GegevensOf(other)) << partner;
        EXPECT_EQ(r.kind, GRT_TRANSIENT);

        // Alone, "aangifte" gives the person as result but names no object.
        r = Resolve("aangifte");
        EXPECT_EQ(r.result, selected->Item());
        EXPECT_EQ(r.object, -1);
        EXPECT_EQ(r.member, -1);
        EXPECT_EQ(r.kind, GRT_NONE);

        // A missing middle name: nothing found, but the result is still the person.
        r = Resolve("aangifte.bestaatniet.sDigest");
        EXPECT_EQ(r.result, selected->Item());
        EXPECT_EQ(r.object, -1);
        EXPECT_EQ(r.member, -1);
        EXPECT_EQ(r.kind, GRT_NONE);
    }
}

TEST_F(PathQueryTest, PathsAndWhatTheyName) {
    const int aangever = Aangever()->Item();
    const int gegevens = GegevensOf(Aangever());
    const int bedrag = Aangever()->MethodID("wBedrag");
    const int dubbel = Aangever()->MethodID("Dubbel", GRT_RULE);
    const int detail = Id("wBedrag", aangever);
    const int dagen = root->MethodID("FiscaleDagenInAangifteJaar", GRT_RULE);
    ASSERT_GE(detail, 0);
    ASSERT_GE(dagen, 0);

    struct Case {
        std::string path;
        int start;  // -1: the root; -3: the declarant's gegevens
        int result, object, member;
        GomRefType kind;
    };
    const Case cases[] = {
        {"aangever", -1, aangever, aangever, -1, GRT_OBJECT},
        {"/aangever.gegevens.sDigest", -3, Digest(), gegevens, Digest(), GRT_SAVED},
        {"aangever..gegevens.", -1, gegevens, gegevens, -1, GRT_OBJECT},  // empty names skipped
        {"aangever.Dubbel()", -1, dubbel, aangever, dubbel, GRT_RULE},
        {"/FiscaleDagenInAangifteJaar()", -3, dagen, RootId(), dagen, GRT_RULE},
        // Without "()" only value members are sought, then a child of that name.
        {"aangever.Dubbel", -1, -1, -1, -1, GRT_NONE},
        // A value name is not found as a rule; the name without "()" may still be a child.
        {"aangever.sNaam()", -1, -1, -1, -1, GRT_NONE},
        {"aangever.wBedrag()", -1, detail, detail, -1, GRT_OBJECT},
        // A member wins over a child of the same name; in the middle of a path the child counts.
        {"aangever.wBedrag", -1, bedrag, aangever, bedrag, GRT_SAVED},
        {"aangever.wBedrag.sDigest", -1, Digest(), detail, Digest(), GRT_SAVED},
        // "()" alone is no rule.
        {"aangever.()", -1, -1, -1, -1, GRT_NONE},
        // Below the root, "aangifte" is an ordinary (here unknown) name.
        {"aangifte.gegevens", aangever, -1, -1, -1, GRT_NONE},
        {"", -1, -1, -1, -1, GRT_NONE},
        {"/", -1, -1, -1, -1, GRT_NONE},
        {"...", -1, -1, -1, -1, GRT_NONE},
        {"gegevens.sDigest", aangever, Digest(), gegevens, Digest(), GRT_SAVED},
        {"sDigest", 99999, -1, -1, -1, GRT_NONE},  // a start outside the index is the root
    };
    for (const Case& c : cases) {
        const int start = c.start == -3 ? gegevens : c.start;
        const Resolved r = Resolve(c.path, start);
        EXPECT_EQ(r.result, c.result) << c.path;
        EXPECT_EQ(r.object, c.object) << c.path;
        EXPECT_EQ(r.member, c.member) << c.path;
        EXPECT_EQ(r.kind, c.kind) << c.path;
    }
}

TEST_F(PathQueryTest, OnlyTheFirst255CharactersCount) {
    std::string path = "aangever.gegevens";
    path.resize(255 - 7, '.');
    path += "sDigest";
    const Resolved cut = Resolve(path + "XYZ.more");
    EXPECT_EQ(cut.object, GegevensOf(Aangever()));
    EXPECT_EQ(cut.member, Digest());
    // Outputs may be left out.
    EXPECT_EQ(CGOM::Query(path.c_str(), nullptr, nullptr, -1, nullptr), Digest());
}

TEST_F(ModelTest, ReadsAndWritesByIds) {
    const int aangever = Aangever()->Item();
    const int bedrag = Aangever()->MethodID("wBedrag");
    bool changed = false;
    CGOM::Query(aangever, bedrag, EVariant(250), false, &changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(Int(CGOM::Query(aangever, bedrag, EVariant::NULLVariant, false, nullptr)), 250);
    CGOM::Query(aangever, bedrag, EVariant(250), false, &changed);
    EXPECT_FALSE(changed);

    // A negative member answers the object's applicability; an unknown object the none value.
    TRoot::fiscalePartner = false;
    const EVariant valid = CGOM::Query(aangever, -1, EVariant(7), false, nullptr);
    EXPECT_EQ(valid.Type(), AD_BOOLEAN);
    EXPECT_TRUE(Bool(valid));
    EXPECT_EQ(Int(Aangever()->Bedrag()), 250);
    EXPECT_TRUE(CGOM::Query(-1, bedrag, EVariant::NULLVariant, false, nullptr).IsNone());
    EXPECT_TRUE(CGOM::Query(Component::Count() + 5, 0, EVariant(1), false, nullptr).IsNone());
    TRoot::fiscalePartner = true;
}

TEST_F(ModelTest, AReadSwitchesTheCacheOnAndEveryWriteResetsIt) {
    const int aangever = Aangever()->Item();
    const int bedrag = Aangever()->MethodID("wBedrag");
    const int dubbel = Aangever()->MethodID("Dubbel", GRT_RULE);
    CGOM::Query(aangever, bedrag, EVariant(21), false, nullptr);
    EXPECT_EQ(Int(CGOM::Query(aangever, dubbel, EVariant::NULLVariant, false, nullptr)), 42);
    EXPECT_TRUE(Cache::IsOn());
    CGOM::Query(aangever, dubbel, EVariant::NULLVariant, false, nullptr);
    EXPECT_EQ(gLog.dubbelCalls, 1);

    // The same value again still drops every remembered result.
    CGOM::Query(aangever, bedrag, EVariant(21), false, nullptr);
    CGOM::Query(aangever, dubbel, EVariant::NULLVariant, false, nullptr);
    EXPECT_EQ(gLog.dubbelCalls, 2);
}

TEST_F(ModelTest, ValidationAndValueEventsGoToTheObject) {
    const int aangever = Aangever()->Item();
    const int bedrag = Aangever()->MethodID("wBedrag");
    EXPECT_TRUE(CGOM::ExternalValidate(aangever, bedrag, "12", nullptr));
    EXPECT_FALSE(CGOM::ExternalValidate(aangever, bedrag, "13", nullptr));
    EXPECT_EQ(gLog.validateCalls, 2);
    EXPECT_FALSE(CGOM::ExternalValidate(-1, bedrag, "12", nullptr));
    EXPECT_TRUE(CGOM::QueryValidateValue(aangever, bedrag, "12"));
    EXPECT_FALSE(CGOM::QueryValidateValue(-1, bedrag, "12"));
    CGOM::evtValueSet(true, -1, bedrag);  // unknown object: nothing
}
