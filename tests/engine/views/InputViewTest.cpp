/*
 * Checks how input views work out their sizes and convert their text. A table of settings goes
 * through the setters and Init on views without a controller, and the getters must return the
 * derived figures. The fixture tests attach views to controllers, have the controls made by the
 * test factory, and compare the controls' arguments and text with what the views return. The
 * current active view is shared by all views and decides which text form is shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/controllers/BaseController.h"
#include "engine/views/InputViews.h"
#include "tests/support/TestPlatformFactory.h"

namespace {

struct InitCase {
    const char* name;
    std::unique_ptr<INumericView> (*make)();
    bool negative;
    int maxChars;
    unsigned decimals;
    // With 0 the width is derived; 20 is kept, but the percentage row's 2 becomes 3.
    int width;
    // Expected after Init.
    int wantMax;
    unsigned wantDigits;
    unsigned wantDecimals;
    int wantWidth;
    // Does not follow the script's width: the row with width 20 still expects 10.
    int wantPrintWidth;
};

// Gives every view class the same function signature, so a table row can hold it as a plain
// pointer.
template <class V>
std::unique_ptr<INumericView> Make() {
    return std::make_unique<V>(nullptr);
}

// In "signed with decimals", the minus and two decimals leave 10 of the 13 characters for digits.
// Three dots, the comma, the decimals and the minus bring the maximum to 17.
const InitCase kInitCases[] = {
    // name, view, negative, max, decimals, width -> max, digits, decimals, width, print width
    {"defaults", Make<IValueView>, false, 0, 0, 0, 10, 8, 0, 9, 13},
    {"signed with decimals", Make<IValueView>, true, 13, 2, 0, 17, 10, 2, 13, 17},
    {"too many decimals", Make<IValueView>, false, 0, 15, 0, 14, 1, 12, 14, 18},
    {"wide script width kept", Make<IValueView>, false, 5, 0, 20, 6, 5, 0, 20, 10},
    {"thirteen digits", Make<IValueView>, false, 13, 0, 0, 17, 13, 0, 14, 18},
    {"signed thirteen digits", Make<IValueView>, true, 13, 0, 0, 16, 12, 0, 13, 17},
    {"balance default", Make<IBalanceView>, false, 0, 2, 0, 11, 9, 0, 9, 13},
    {"balance sized", Make<IBalanceView>, false, 6, 2, 0, 7, 6, 0, 9, 10},
    {"percentage without width", Make<IPercView>, false, 0, 0, 0, 10, 8, 0, 11, 13},
    {"percentage narrow width", Make<IPercView>, false, 3, 1, 2, 5, 3, 1, 3, 9},
    // A value field has room for any amount the model holds (a minus, 13 digits grouped, the
    // decimals), whatever the digits of its script.
    {"value field", Make<ValueView>, false, 0, 0, 0, 18, 8, 0, 9, 13},
    {"value field with cents", Make<ValueView>, false, 0, 2, 0, 21, 8, 2, 11, 15},
    {"value field thirteen", Make<ValueView>, false, 13, 0, 0, 19, 13, 0, 14, 17},
};

TEST(InputViews, InitDerivesTheSizes) {
    for (const InitCase& c : kInitCases) {
        SCOPED_TRACE(c.name);
        auto view = c.make();
        view->SetNegativeValue(c.negative);
        view->setMaxInputChars(c.maxChars);
        view->SetDecimals(c.decimals);
        view->SetDisplayWidth(c.width);
        // Init reads the settings above, so it comes last; it also replaces the maximum, so the
        // same getter now returns the derived one.
        view->Init();
        EXPECT_EQ(view->getMaxInputChars(), c.wantMax);
        EXPECT_EQ(view->GetDigits(), c.wantDigits);
        EXPECT_EQ(view->GetDecimals(), c.wantDecimals);
        EXPECT_EQ(view->GetDisplayWidth(), c.wantWidth);
        EXPECT_EQ(view->GetPrintWidth(), c.wantPrintWidth);
    }
}

// A controller whose view is given by the test.
class Field : public BaseController {
public:
    using BaseController::SetView;
    template <class V>
    V* Give() {
        auto view = std::make_unique<V>(this);
        // Taken before the move, which hands the view over to the controller.
        V* raw = view.get();
        SetView(std::move(view));
        return raw;
    }
};

class ViewTest : public ::testing::Test {
protected:
    // The test's controllers and views are already gone here, so the pointer must not carry over
    // into the next test.
    void TearDown() override { BaseView::SetCurrentActiveView(nullptr); }
    TestPlatformFactory factory;
};

TEST_F(ViewTest, ControlsAreMadeWithTheDerivedSizes) {
    Field root;
    root.SetView(nullptr);
    auto* amount = new Field;
    auto* pin = new Field;
    auto* number = new Field;
    auto* multi = new Field;
    root.AddSubController(amount, true);
    root.AddSubController(pin, true);
    root.AddSubController(number, true);
    root.AddSubController(multi, true);
    IValueView* value = amount->Give<IValueView>();
    value->SetNegativeValue(true);
    value->SetDecimals(2);
    IPincodeView* code = pin->Give<IPincodeView>();
    code->SetDisplayWidth(0);
    INumberView* count = number->Give<INumberView>();
    count->setMaxInputChars(3);
    IMultiView* lines = multi->Give<IMultiView>();
    lines->SetDisplayWidth(30);
    lines->SetLines(4);
    root.CreateView();

    auto made = [&](const char* kind) {
        auto controls = factory.controls(kind);
        // A missing control gives an empty list, so the comparison fails instead of reading
        // front() of nothing.
        return controls.empty() ? std::vector<int>{} : controls.front()->args;
    };
    // 14 is a minus, 8 digits, 2 dots, a comma and 2 decimals.
    EXPECT_EQ(made("IValue"), (std::vector<int>{14, 11, 1}));
    EXPECT_EQ(made("IPincode"), (std::vector<int>{5, 10, 0}));
    EXPECT_EQ(made("INumber"), (std::vector<int>{3, 4}));
    EXPECT_EQ(made("IMulti"), (std::vector<int>{120, 30, 4}));
}

TEST_F(ViewTest, NumericTextIsShownInDisplayFormAndReadBackRaw) {
    Field field;
    IValueView* view = field.Give<IValueView>();
    view->SetNegativeValue(true);
    view->SetDecimals(2);
    view->Create();
    auto* control = factory.controls("IValue").at(0);
    view->SetText("-1234567,5000");
    EXPECT_EQ(control->text, "-1.234.567,50");
    EXPECT_STREQ(view->GetText(), "-1234567,5");
    // While the field is edited it shows the edit form.
    BaseView::SetCurrentActiveView(view);
    view->SetText("12,");
    EXPECT_EQ(control->text, "12,");
    control->text = "1.2.3,456";
    // The dots go and the decimals are cut, not rounded: 456 becomes 45.
    EXPECT_STREQ(view->GetText(), "123,45");
}

TEST_F(ViewTest, TextFieldsKeepTheirFormsAndDropTrailingSpaces) {
    Field sofi;
    ISoFiView* number = sofi.Give<ISoFiView>();
    number->Create();
    number->SetText("123456789");
    EXPECT_EQ(factory.controls("ISoFi").at(0)->text, "1234.56.789");
    EXPECT_STREQ(number->GetText(), "123456789");

    Field text;
    ITextView* plain = text.Give<ITextView>();
    plain->Create();
    factory.controls("IText").at(0)->text = "   ";
    // Spaces alone give an empty string, not null.
    EXPECT_STREQ(plain->GetText(), "");
}

}  // namespace
