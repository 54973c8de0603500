// Lines of a screen that are hidden when it opens get their controls when first shown.

#include "engine/controllers/ElementControllers.h"
#include "engine/controllers/GroupControllers.h"
#include "tests/engine/screens/ScreensFixture.h"

namespace {

// "Plaats" is asked only once "Verberg" is set; its note "vooraf ingevuld" only once "Twee" is.
const char* const kLateMenu = R"(ok
{
    taak LAAT "Laat" <aangifte.bEen>
}
)";
const char* const kLate = R"(ok "Laat"
{
    (+) 10 "Naam" (, 12) itekst 20 <aangifte.sVoornaam> 20
    (+) 10 "Plaats" [aangifte.bVerberg] (, 12) itekst 20 <aangifte.sPlaats> 20 [aangifte.bVerberg]
        error "Plaats ontbreekt"
    (, 40) 20 "vooraf ingevuld" [aangifte.bTwee]
    (+) 10 "Extra" (, 12) itekst 20 <aangifte.sExtra> 20
}
)";

// A table's line per possible entry, as the overview of pre-filled data has them: the outer line
// is shown by its condition ("Een"), its inner line only when its entry applies ("Verberg").
const char* const kEmptyLine = R"(ok "Leeg"
{
    (+) 10 "Naam" (, 12) itekst 20 <aangifte.sVoornaam> 20
    (+) [aangifte.bEen]
    {
        (+, 2) 10 "Plaats" [aangifte.bVerberg] (, 12) itekst 20 <aangifte.sPlaats> 20 [aangifte.bVerberg]
    }
    (+) 10 "Extra" (, 12) itekst 20 <aangifte.sExtra> 20
}
)";

}  // namespace

class LateRowTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        appl.archive["SCR/LAATMENU.SCR"] = kLateMenu;
        appl.archive["SCR/LAAT.SCR"] = kLate;
        appl.archive["SCR/LEEG.SCR"] = kEmptyLine;
    }
    static ParserController* Content() {
        return ScreenController::getScreenController()->getContent();
    }
    // The input fields of the screen in script order: "Naam", "Plaats", "Extra".
    static BaseController* FieldOf(const char* label) {
        const std::string labels[] = {"Naam", "Plaats", "Extra"};
        int wanted = 0;
        while (labels[wanted] != label)
            ++wanted;
        BaseController* found = nullptr;
        int seen = 0;
        auto visit = [&](auto& self, BaseController* c) -> void {
            if (dynamic_cast<ITextController*>(c) && seen++ == wanted) found = c;
            BaseControllerList* children = c->GetSubControllers();
            for (int i = 0; children && i < children->Count() && !found; ++i)
                self(self, children->GetItem(i));
        };
        visit(visit, Content());
        return found;
    }
    static TestPlatformControl* ControlOf(BaseController* c) {
        return c && c->View() ? static_cast<TestPlatformControl*>(c->View()->GetOwnControl())
                              : nullptr;
    }
    static TestPlatformControl* RowOf(const char* label) {
        return ControlOf(FieldOf(label)->GetParent());
    }
    // The line of the field, made late at its place (before the line of "Extra", in the same
    // window) and shown; null when it has no control.
    static TestPlatformControl* MadeAtItsPlace(const char* label) {
        TestPlatformControl* row = RowOf(label);
        EXPECT_NE(row, nullptr);
        if (!row) return nullptr;
        EXPECT_TRUE(row->placed);
        EXPECT_EQ(row->placedBefore, RowOf("Extra"));
        EXPECT_EQ(row->parent, RowOf("Extra")->parent);
        EXPECT_TRUE(row->shown);
        return row;
    }
    static void Recalc() {
        Content()->SetDirty();
        bool hasData = false;
        Content()->CalcVisibility(&hasData, nullptr);
    }
    // Tab from the field; the field that has the focus then.
    BaseController* TabFrom(const char* label) {
        BaseController* field = FieldOf(label);
        EXPECT_TRUE(field->View()->SetFocus());
        field->SetNextFocus(nullptr);
        BaseView* active = BaseView::GetCurrentActiveView();
        return active ? active->GetController() : nullptr;
    }
};

TEST_F(LateRowTest, AHiddenLineIsMadeWhenFirstShownAtItsPlaceWithItsStateAndItsCheck) {
    Start("LAATMENU");
    ASSERT_NE(RowOf("Naam"), nullptr);
    ASSERT_NE(RowOf("Extra"), nullptr);
    EXPECT_EQ(RowOf("Plaats"), nullptr);
    EXPECT_EQ(ControlOf(FieldOf("Plaats")), nullptr);
    EXPECT_EQ(TabFrom("Naam"), FieldOf("Extra"));
    // While hidden the line's check is not asked.
    EXPECT_FALSE(Content()->CalcChecks());

    aangever->Verberg(EVariant(true));
    Recalc();
    TestPlatformControl* row = MadeAtItsPlace("Plaats");
    ASSERT_NE(row, nullptr);
    TestPlatformControl* field = ControlOf(FieldOf("Plaats"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->parent, row);
    EXPECT_TRUE(field->shown);
    EXPECT_TRUE(field->enabled);
    // The label has its text; the note whose condition is not met stays hidden.
    auto* label = First<LabelController>(FieldOf("Plaats")->GetParent());
    ASSERT_NE(ControlOf(label), nullptr);
    EXPECT_EQ(ControlOf(label)->text, "Plaats");
    EXPECT_TRUE(ControlOf(label)->shown);
    BaseController* note = nullptr;
    BaseControllerList* members = FieldOf("Plaats")->GetParent()->GetSubControllers();
    for (int i = 0; i < members->Count(); ++i)
        if (std::string(members->GetItem(i)->GetText()) == "vooraf ingevuld")
            note = members->GetItem(i);
    ASSERT_NE(ControlOf(note), nullptr);
    EXPECT_EQ(ControlOf(note)->parent, row);
    EXPECT_FALSE(ControlOf(note)->shown);

    EXPECT_EQ(TabFrom("Naam"), FieldOf("Plaats"));
    EXPECT_EQ(TabFrom("Plaats"), FieldOf("Extra"));
    // Its check holds the screen and puts the focus on it.
    EXPECT_FALSE(main->doOk());
    EXPECT_EQ(factory.messages().back().text, "Plaats ontbreekt");
    EXPECT_EQ(factory.focused(), field);

    // Hidden again and shown again: the same control.
    aangever->Verberg(EVariant(false));
    Recalc();
    EXPECT_FALSE(field->shown);
    aangever->Verberg(EVariant(true));
    Recalc();
    EXPECT_EQ(ControlOf(FieldOf("Plaats")), field);
    EXPECT_TRUE(field->shown);
}

// A shown line that shows nothing would be a window of no size: an empty line (the overview of
// pre-filled data has one per possible entry of its tables, hundreds in all) gets no control.
TEST_F(LateRowTest, ALineThatShowsNothingGetsNoControlUntilItWould) {
    appl.archive["SCR/LAATMENU.SCR"] = R"(ok
{
    taak LEEG "Leeg" <aangifte.bEen>
}
)";
    aangever->Een(EVariant(true));
    Start("LAATMENU");
    // The empty line that ends the line of "Naam" ("(+)" before the condition).
    BaseController* naam = FieldOf("Naam")->GetParent();
    BaseControllerList* lines = naam->GetParent()->GetSubControllers();
    BaseController* empty = nullptr;
    for (int i = 0; i + 1 < lines->Count(); ++i)
        if (lines->GetItem(i) == naam) empty = lines->GetItem(i + 1);
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(dynamic_cast<RowController*>(empty), nullptr);
    ASSERT_FALSE(empty->HasSubControllers());
    EXPECT_TRUE(empty->View()->Visible());
    EXPECT_EQ(ControlOf(empty), nullptr);
    ASSERT_NE(RowOf("Naam"), nullptr);
    ASSERT_NE(RowOf("Extra"), nullptr);
    EXPECT_EQ(RowOf("Plaats"), nullptr);
    EXPECT_EQ(TabFrom("Naam"), FieldOf("Extra"));

    // The entry's line shows once its elements do, at its place; the empty line stays as it is.
    aangever->Verberg(EVariant(true));
    Recalc();
    ASSERT_NE(MadeAtItsPlace("Plaats"), nullptr);
    ASSERT_NE(ControlOf(FieldOf("Plaats")), nullptr);
    EXPECT_TRUE(ControlOf(FieldOf("Plaats"))->shown);
    EXPECT_EQ(TabFrom("Naam"), FieldOf("Plaats"));
    EXPECT_EQ(ControlOf(empty), nullptr);
    EXPECT_TRUE(empty->View()->Visible());
}
