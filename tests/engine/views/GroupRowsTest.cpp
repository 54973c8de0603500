// Where the rows of a screen script get their controls: a plain group has no control of its own,
// so every row inside it, the second and later ones too, is placed in the panel like the rows
// outside the group, one below the other, and never inside the row made before it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controllers/GroupControllers.h"
#include "engine/controllers/ParserController.h"
#include "engine/gomref/GomRef.h"
#include "engine/script/ScriptParser.h"
#include "engine/views/BaseView.h"
#include "tests/support/TestPlatformFactory.h"

namespace {

// A content root whose panel is its only child.
class Root : public ParserController {
public:
    Root() {
        mPanel = new PanelController;
        AddSubController(mPanel, true);
    }
    void SetScope(const char*) override {}
    void SetButtons(unsigned int) override {}
    BaseController* GetPanel() override { return mPanel; }
    void EndScope() override {}

private:
    PanelController* mPanel;
};

// The row controllers below `c`, in script order.
void CollectRows(BaseController* c, std::vector<RowController*>& rows) {
    if (auto* row = dynamic_cast<RowController*>(c)) rows.push_back(row);
    if (!c->HasSubControllers()) return;
    for (BaseController* child : *c->GetSubControllers())
        CollectRows(child, rows);
}

struct RowsCase {
    const char* name;
    const char* script;
    int rows;  // row controllers the script makes
};

class GroupRowsTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(GroupRowsTest, EveryRowIsPlacedInThePanel) {
    const RowsCase& c = GetParam();
    TestPlatformFactory factory;
    Root root;
    GOMREF::SetActiveTree(root.GetGomRefTree());
    const bool parsed = ScriptParser::Parse(c.script, &root, true);
    GOMREF::SetActiveTree(nullptr);
    ASSERT_TRUE(parsed);
    BaseController* panel = root.GetPanel();
    root.CreateView();
    PlatformControl* panelControl = panel->View()->GetOwnControl();
    ASSERT_NE(panelControl, nullptr);

    std::vector<RowController*> rows;
    CollectRows(panel, rows);
    ASSERT_EQ(static_cast<int>(rows.size()), c.rows);
    // A row gets its control when first shown with something in it (a visibility pass shows
    // the elements before their row); an empty line ("(+)" before a group) gets none.
    for (RowController* row : rows) {
        if (row->HasSubControllers())
            for (BaseController* element : *row->GetSubControllers())
                if (element->View()) element->View()->Show();
        row->View()->Show();
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        auto* control = static_cast<TestPlatformControl*>(rows[i]->View()->GetOwnControl());
        if (!rows[i]->HasSubControllers()) {
            EXPECT_EQ(control, nullptr);
            continue;
        }
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->kind, "Row");
        EXPECT_EQ(control->parent, panelControl) << "the row is not placed in the panel";
        EXPECT_EQ(control->col, 0);
    }
}

// clang-format off
const RowsCase kScripts[] = {
    {"RowsOutsideGroups", "ok { \"a\" (+) \"b\" (+) \"c\" }", 3},
    {"TwoRowsInAGroup", "ok { \"a\" (+) { \"b\" (+) \"c\" } }", 4},
    {"ThreeRowsInAConditionalGroup",
     "ok { \"a\" (+) [x] { \"b\" (+) \"c\" (+) \"d\" } (+) \"e\" }", 6},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Scripts, GroupRowsTest, ::testing::ValuesIn(kScripts),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
