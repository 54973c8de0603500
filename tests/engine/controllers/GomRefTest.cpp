// Model references: sharing by path, the negating companion, visibility conditions, the write
// road, notification of the screen, release from the tree, values by value and the text tests.

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>

#include "runtime/model/Transaction.h"
#include "tests/engine/controllers/ControllerFixtures.h"

namespace {

using GomRefTest = ControllerTest;

TEST_F(GomRefTest, ElementsNamingOneMemberShareOneReference) {
    Element* a = Add("a");
    Element* b = Add("b");
    a->SetGomDataRef("aangifte.wBedrag");  // relative to the scope: the model root
    b->SetGomDataRef("/aangifte.wBedrag");
    ASSERT_NE(a->GetGomDataRef(), nullptr);
    EXPECT_EQ(a->GetGomDataRef(), b->GetGomDataRef());
    EXPECT_EQ(a->GetGomDataRef()->GetUserCount(), 2);
    EXPECT_EQ(a->GetGomDataRef()->GetObjectID(), aangever->Item());
    EXPECT_EQ(a->GetGomDataRef()->GetType(), GRT_SAVED);
    EXPECT_EQ(tree->GetDataRoot(), a->GetGomDataRef());

    // With a scope, a bare name starts there.
    ASSERT_FALSE(GOMREF::SetScope("/aangever"));
    EXPECT_EQ(GOMREF::GetRootFullName(), "aangever");
    Element* c = Add("c");
    c->SetGomDataRef("wBedrag");
    EXPECT_EQ(c->GetGomDataRef(), a->GetGomDataRef());

    // "." starts at the object of the nearest bound ancestor.
    GOMREF::SetScope(nullptr);
    Group* sectie = AddGroup("sectie");
    sectie->SetGomDataRef("/aangever.sectie");
    Element* waarde = Add("waarde", AddGroup("row", sectie));
    waarde->SetGomDataRef(".wWaarde");
    EXPECT_EQ(waarde->GetGomDataRef()->GetObjectID(), aangever->sectie(0)->Item());
    EXPECT_EQ(waarde->GetGomDataRef()->GetFullName(), "aangever.sectie.wWaarde");

    // A rule binding makes the element read-only; the other references are their own trees.
    Element* dubbel = Add("dubbel");
    dubbel->SetGomDataRef("aangifte.Dubbel()");
    EXPECT_TRUE(dubbel->IsReadOnly());
    EXPECT_FALSE(a->IsReadOnly());
    a->SetGomVisibilityRef("aangifte.wBedrag");
    EXPECT_NE(a->GetGomVisibilityRef(), a->GetGomDataRef());
    EXPECT_EQ(tree->GetVisibilityRoot(), a->GetGomVisibilityRef());
}

TEST_F(GomRefTest, AnUnresolvedPathStaysOutOfTheTreeAndRecalculationStillWorks) {
    Element* lost = Add("lost");
    lost->SetGomDataRef("/geenObject.wBedrag");
    GOMREF* ref = lost->GetGomDataRef();
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->GetObjectID(), -1);
    EXPECT_EQ(ref->GetType(), GRT_NONE);
    EXPECT_FALSE(ref->IsValid());
    EXPECT_FALSE(ref->HasValue());
    EXPECT_EQ(ref->GetTree(), nullptr);
    EXPECT_EQ(tree->GetDataRoot(), nullptr);
    EXPECT_FALSE(ref->SetValue("5", lost));

    // Its ids (-1, -1) are those of the recalculation reference, which must stay a rule.
    Element* text = Add("text");
    text->SetText("Bedrag: @@/aangifte.wBedrag");
    ASSERT_NE(text->GetGomDynTextRef(), nullptr);
    EXPECT_EQ(text->GetGomDynTextRef()->GetType(), GRT_RULE);
    EXPECT_NE(text->GetGomDynTextRef(), ref);
    Log().clear();
    tree->Recalc();
    EXPECT_EQ(Log(), std::vector<std::string>{"update:text"});

    Show();
    EXPECT_FALSE(lost->View()->Visible());
}

TEST_F(GomRefTest, TheNegatingCompanionReadsAndWritesTheOpposite) {
    Element* plain = Add("plain");
    Element* negated = Add("negated");
    plain->SetGomDataRef("aangifte.bVlag");
    negated->SetGomDataRef("!aangifte.bVlag");
    GOMREF* target = plain->GetGomDataRef();
    ASSERT_NE(negated->GetGomDataRef(), target);
    EXPECT_EQ(negated->GetGomDataRef()->GetInverse(), target);
    EXPECT_EQ(target->GetUserCount(), 2);

    EXPECT_FALSE(plain->GetGomDataRef()->GetValueBool());
    EXPECT_TRUE(negated->GetGomDataRef()->GetValueBool());
    EXPECT_TRUE(negated->SetGomDataRefValue(true, false));  // stores false: no change
    EXPECT_FALSE(Bool(aangever->Vlag()));
    EXPECT_TRUE(negated->SetGomDataRefValue(false, false));
    EXPECT_TRUE(Bool(aangever->Vlag()));
    EXPECT_FALSE(negated->GetGomDataRef()->GetValueBool());

    // The users are the target's: the companion goes with the last of them.
    negated->ReleaseGomRefs();
    EXPECT_EQ(target->GetUserCount(), 1);
    plain->ReleaseGomRefs();
    EXPECT_EQ(tree->GetDataRoot(), nullptr);

    // "!" alone names nothing.
    EXPECT_EQ(GOMREF::GetGOMDataRef(negated, "!"), nullptr);
}

TEST_F(GomRefTest, AVisibilityConditionOnAValueShowsWhileItHasOne) {
    Element* amount = Add("amount");
    Element* text = Add("text");
    amount->SetGomVisibilityRef("aangifte.wBedrag");
    text->SetGomVisibilityRef("aangifte.sOmschrijving");
    Element* bound = Add("bound");
    bound->SetGomDataRef("aangifte.wBedrag");
    Show();
    EXPECT_FALSE(amount->View()->Visible());
    EXPECT_FALSE(text->View()->Visible());

    aangever->Bedrag(EVariant(0));
    aangever->Omschrijving(EVariant("x"));
    Show();
    EXPECT_TRUE(amount->View()->Visible());  // an amount of 0 is a value
    EXPECT_TRUE(text->View()->Visible());
    EXPECT_FALSE(bound->GetGomDataRef()->GetValueBool());  // a plain reading of 0 is false

    aangever->Omschrijving(EVariant(""));
    Show();
    EXPECT_FALSE(text->View()->Visible());
}

TEST_F(GomRefTest, TheWriteRoadRunsInOrder) {
    Element* a = Add("a");
    Element* b = Add("b");
    Element* dubbel = Add("dubbel");
    Element* text = Add("text");
    Element* other = Add("other");
    a->SetGomDataRef("aangifte.wBedrag");
    b->SetGomDataRef("/aangever.wBedrag");
    dubbel->SetGomDataRef("aangifte.Dubbel()");
    text->SetText("@@/aangifte.Dubbel()");
    other->SetGomDataRef("aangifte.sOmschrijving");
    Log().clear();

    EXPECT_TRUE(a->SetGomDataRefValue("12", true));
    EXPECT_EQ(Int(aangever->Bedrag()), 12);
    EXPECT_EQ(Int(aangever->Dubbel()), 24);
    const std::vector<std::string> log = Log();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "before:");
    EXPECT_EQ(log[1], "after:12");
    EXPECT_EQ(log[2], "update:b");  // the other users of the member; not the writer
    EXPECT_EQ(log[3], "recalc");
    // Every element bound to a rule, and every dynamic text, is refreshed by the recalculation.
    const std::multiset<std::string> recalculated(log.begin() + 4, log.end() - 2);
    EXPECT_EQ(recalculated, (std::multiset<std::string>{"update:dubbel", "update:text"}));
    EXPECT_EQ(log[log.size() - 2], "uncheck");  // the active task is no longer done
    EXPECT_EQ(log.back(), "act");               // the change climbs to the screen

    // Setting what the model holds changes nothing: no event after the write, no updates.
    Log().clear();
    EXPECT_FALSE(a->GetGomDataRef()->SetValue("12", a));
    EXPECT_EQ(Log(), (std::vector<std::string>{"before:12", "after:12"}));

    // A text the model already holds is still a success for the field.
    EXPECT_TRUE(other->SetGomDataRefValue("abc", false));
    EXPECT_TRUE(other->SetGomDataRefValue("abc", false));
    EXPECT_FALSE(other->GetGomDataRef()->SetValue(nullptr, other));
}

TEST_F(GomRefTest, TheSentReturnGuardAsksBeforeASavedMemberChanges) {
    Element* a = Add("a");
    Element* b = Add("b");
    Element* tijdelijk = Add("tijdelijk");
    a->SetGomDataRef("aangifte.wBedrag");
    b->SetGomDataRef("aangifte.wBedrag");
    tijdelijk->SetGomDataRef("aangifte.bTijdelijk");
    aangever->verzend(0)->Done(EVariant(true));
    CAppl::AcceptValue(true, true);
    CAppl::TxBeginGom();

    factory.ScriptReplies({eMsgReplyNo});
    Log().clear();
    EXPECT_FALSE(a->SetGomDataRefValue("5", true));
    EXPECT_TRUE(aangever->Bedrag().IsNil());
    EXPECT_EQ(Log(), (std::vector<std::string>{"before:", "after:"}));
    ASSERT_EQ(factory.messages().size(), 1u);

    // A transient value never asks and does not touch the active task.
    Log().clear();
    EXPECT_TRUE(tijdelijk->SetGomDataRefValue(true, false));
    EXPECT_EQ(factory.messages().size(), 1u);
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "uncheck"), 0);

    factory.ScriptReplies({eMsgReplyYes});
    EXPECT_TRUE(a->SetGomDataRefValue("5", true));
    EXPECT_EQ(Int(aangever->Bedrag()), 5);
    EXPECT_EQ(factory.messages().size(), 2u);
    EXPECT_TRUE(a->GetGomDataRef()->IsModified());
    // The guard is off now: the next change does not ask.
    EXPECT_TRUE(b->SetGomDataRefValue("6", true));
    EXPECT_EQ(factory.messages().size(), 2u);
}

TEST_F(GomRefTest, AModelChangeWithNotificationUpdatesTheContentScreen) {
    Element* a = Add("a");
    Element* b = Add("b");
    Element* bedrag = Add("bedrag");
    a->SetGomDataRef("aangifte.sOmschrijving");
    b->SetGomDataRef("/aangever.sOmschrijving");
    bedrag->SetGomDataRef("aangifte.wBedrag");
    Log().clear();

    aangever->Omschrijving(EVariant("nieuw"), false, true);
    EXPECT_EQ(Log(), (std::vector<std::string>{"update:b", "update:a"}));  // last user first

    // Without a content screen nothing is updated.
    screens.tree = nullptr;
    Log().clear();
    aangever->Omschrijving(EVariant("weer"), false, true);
    EXPECT_TRUE(Log().empty());
}

// The references of the tree in key order, checking the links on the way.
void CheckTree(const GOMREF* node, const GOMREF* parent, std::vector<unsigned>& keys) {
    if (!node) return;
    ASSERT_EQ(node->GetParent(), parent);
    CheckTree(node->GetLeft(), node, keys);
    keys.push_back(node->_getuid());
    CheckTree(node->GetRight(), node, keys);
}

TEST_F(GomRefTest, ReleasingAReferenceKeepsTheOthersReachable) {
    // Every member and rule of the model that a path names gets an element of its own.
    std::vector<std::string> paths;
    for (int object = 0; object < Component::Count(); ++object) {
        for (int member = 0; member < 8; ++member) {
            GomRefType kind = GRT_NONE;
            const char* name = nullptr;
            if (!QueryInfo(object, member, &kind, &name)) continue;
            if (kind != GRT_SAVED && kind != GRT_TRANSIENT && kind != GRT_RULE) continue;
            paths.push_back(std::string("/") + CAppl::QueryFullName(object, member));
        }
    }
    ASSERT_GE(paths.size(), 30u);
    std::mt19937 random(2012);
    std::shuffle(paths.begin(), paths.end(), random);

    std::vector<Element*> elements;
    for (const std::string& path : paths) {
        Element* element = Add(path, nullptr, false);
        element->SetGomDataRef(path.c_str());
        ASSERT_NE(element->GetGomDataRef()->GetTree(), nullptr) << path;
        elements.push_back(element);
    }
    Element* recalc = Add("recalc", nullptr, false);
    recalc->SetText("@@x");  // no view: only the recalculation reference

    std::shuffle(elements.begin(), elements.end(), random);
    int withTwoChildren = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        GOMREF* gone = elements[i]->GetGomDataRef();
        if (gone->GetLeft() && gone->GetRight()) ++withTwoChildren;
        elements[i]->ReleaseGomRefs();

        std::vector<unsigned> keys;
        CheckTree(tree->GetDataRoot(), nullptr, keys);
        ASSERT_TRUE(std::is_sorted(keys.begin(), keys.end()));
        EXPECT_EQ(keys.size(), elements.size() - i);  // the rest and the recalculation
        int rules = 0;
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            GOMREF* ref = elements[j]->GetGomDataRef();
            EXPECT_EQ(tree->Find(ref->GetObjectID(), ref->GetMemberID()), ref);
            if (ref->GetType() == GRT_RULE) ++rules;
        }
        // The recalculation still reaches every rule reference and the "RECALC" one.
        Log().clear();
        tree->Recalc();
        EXPECT_EQ(Log().size(), static_cast<std::size_t>(rules + 1));
    }
    EXPECT_GT(withTwoChildren, 0);

    // References that outlive their tree forget it.
    Element* late = Add("late", nullptr, false);
    late->SetGomDataRef("aangifte.wBedrag");
    tree.reset();
    screens.tree = nullptr;
    EXPECT_EQ(late->GetGomDataRef()->GetTree(), nullptr);
    late->ReleaseGomRefs();
    recalc->ReleaseGomRefs();
}

TEST_F(GomRefTest, AControllerThatIsNoUserReleasesNothing) {
    Element* a = Add("a");
    Element* b = Add("b");
    a->SetGomDataRef("aangifte.wBedrag");
    GOMREF* ref = a->GetGomDataRef();
    ref->Release(b);
    EXPECT_EQ(ref->GetUserCount(), 1);
    EXPECT_EQ(tree->GetDataRoot(), ref);
}

TEST_F(GomRefTest, ValuesComeBackByValueWithTheirKind) {
    Element* bedrag = Add("bedrag");
    Element* omschrijving = Add("omschrijving");
    Element* vlag = Add("vlag");
    bedrag->SetGomDataRef("aangifte.wBedrag");
    omschrijving->SetGomDataRef("aangifte.sOmschrijving");
    vlag->SetGomDataRef("aangifte.bVlag");
    aangever->Bedrag(EVariant(1234));
    aangever->Omschrijving(EVariant("huur"));

    eFormat format = eFormatNone;
    char currency[4] = "xxx";
    const std::string amount = bedrag->GetGomDataRef()->GetValue(&format, currency);
    EXPECT_EQ(format, eFormatBedrag);
    EXPECT_STREQ(currency, "EUR");
    const std::string text = omschrijving->GetGomDataRef()->GetValue(&format);
    EXPECT_EQ(format, eFormatTekst);
    EXPECT_EQ(amount, "1234,0000");  // still intact after the second read
    EXPECT_EQ(text, "huur");
    vlag->GetGomDataRef()->GetValue(&format);
    EXPECT_EQ(format, eFormatBoolean);

    EXPECT_EQ(omschrijving->GetInputLength(), 20);
    EXPECT_EQ(bedrag->GetInputLength(), 0);
    EXPECT_TRUE(bedrag->GomHasValue());
    aangever->Bedrag(EVariant(WS_BEDRAG));
    EXPECT_FALSE(bedrag->GomHasValue());
    EXPECT_EQ(bedrag->GetGomDataRef()->GetValue(&format), "");
    EXPECT_EQ(format, eFormatBedrag);
}

// Text references read through a model reference without a controller: their paths start at
// the scope of the active tree, as the paths of the script's elements do, and they leave the
// tree as they found it.
TEST_F(GomRefTest, TextReferencesReadThroughTheActiveTree) {
    aangever->Omschrijving(EVariant("huur"));
    aangever->Bedrag(EVariant(7));
    Element* a = Add("a");
    a->SetGomDataRef("aangifte.sOmschrijving");
    GOMREF* ref = a->GetGomDataRef();

    const auto replace = [](const char* text) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%s", text);
        CAppl::ReplaceDynamicText(buffer, sizeof buffer, true);
        return std::string(buffer);
    };
    EXPECT_EQ(replace("[@@<aangifte.sOmschrijving>]"), "[huur]");
    ASSERT_FALSE(GOMREF::SetScope("/aangever"));
    EXPECT_EQ(replace("[@@<sOmschrijving>]"), "[huur]");
    EXPECT_EQ(replace("[@@</aangifte.sOmschrijving>]"), "[huur]");
    EXPECT_EQ(replace("[@@<~f%.0f~/aangever.wBedrag>]"), "[7]");
    EXPECT_EQ(replace("[@@<aangifte.sOmschrijving>]"), "[]");  // no such child of the scope

    EXPECT_EQ(ref->GetUserCount(), 1);
    EXPECT_EQ(tree->GetDataRoot(), ref);
    EXPECT_EQ(tree->Find(aangever->Item(), aangever->MethodID("wBedrag")), nullptr);

    // Without an active tree the path starts at the model root.
    GOMREF::SetActiveTree(nullptr);
    EXPECT_EQ(replace("[@@<aangifte.sOmschrijving>]"), "[huur]");
}

TEST_F(GomRefTest, ACachedReferenceTellsWhetherAValueChanged) {
    EXPECT_EQ(CachedGOMREF::Create(""), nullptr);
    EXPECT_EQ(CachedGOMREF::Create("/aangever.bTijdelijk"), nullptr);
    EXPECT_EQ(CachedGOMREF::Create("/geenObject.x"), nullptr);

    auto cached = CachedGOMREF::Create("/aangever.sectie.wWaarde");
    ASSERT_NE(cached, nullptr);
    // The section does not apply yet: nothing remembered, nothing changed.
    EXPECT_FALSE(cached->IsChanged());
    aangever->Vlag(EVariant(true));
    EXPECT_TRUE(cached->IsChanged());
    EXPECT_FALSE(cached->IsChanged());
    aangever->sectie(0)->Waarde(EVariant(3));
    EXPECT_TRUE(cached->IsChanged());
    EXPECT_FALSE(cached->IsChanged());
    aangever->Vlag(EVariant(false));
    EXPECT_TRUE(cached->IsChanged());  // once: the remembered value is dropped
    EXPECT_FALSE(cached->IsChanged());
}

TEST(GomRefTextTest, NumericDigitsAndRangeTests) {
    struct Case {
        const char* text;
        bool numeric;
        bool digits;
        bool inRange;
    };
    const Case cases[] = {
        {nullptr, true, true, true},
        {"", true, true, true},
        {"-12,50", true, false, true},
        {"12.5", true, false, true},
        {"+7", true, false, true},
        {"1-2", false, false, true},
        {"1 2", false, false, true},
        {"0123", true, true, true},
        {"9999999999999", true, true, false},
        {"9999999999998", true, true, true},
        {"-999999999999", true, false, false},
        {"-999999999998", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(GOMREF::IsStringNumeric(c.text), c.numeric);
        EXPECT_EQ(GOMREF::StringContainsOnlyDigits(c.text), c.digits);
        EXPECT_EQ(GOMREF::IsInInputRange(c.text), c.inRange);
    }
}

TEST_F(GomRefTest, APeriodEndsNoEarlierThanItStarts) {
    Element* start = Add("start");
    Element* end = Add("end");
    Show();
    start->SetText("0105");
    end->SetText("3004");
    EXPECT_FALSE(GOMREF::PeriodValid(start, end));
    end->SetText("0106");
    EXPECT_TRUE(GOMREF::PeriodValid(start, end));
    end->SetText("");
    EXPECT_TRUE(GOMREF::PeriodValid(start, end));
    EXPECT_TRUE(GOMREF::PeriodValid(nullptr, end));
}

}  // namespace
