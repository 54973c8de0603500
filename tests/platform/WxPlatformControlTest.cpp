#include <gtest/gtest.h>

#include <deque>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/validate.h>

#include "platform/FocusHandler.h"
#include "platform/TextConv.h"
#include "platform/WxColors.h"
#include "platform/WxControlLabelBase.h"
#include "platform/WxFactory.h"
#include "platform/WxPen.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

// Controls made as the platform's own controls are: the toolkit window first, the platform part
// second, the window created under the pen's parent at the pen's position.
wxWindow* penParent(wxWindow* fallback) {
    auto* parent = dynamic_cast<WxPlatformControl*>(WxFactory::pen->GetParentWindow());
    return parent ? parent->getWxHandle() : fallback;
}

class PanelControl : public wxPanel, public WxPlatformControl {
public:
    PanelControl() : WxPlatformControl(this, false) {}
    void Create(ControlListener* view, wxWindow* fallback, const char* name = "panel") {
        wxPanel::Create(penParent(fallback), GetId(),
                        wxPoint(WxFactory::pen->GetX(), WxFactory::pen->GetY()), wxSize(40, 20),
                        wxTAB_TRAVERSAL, name);
        SetupFonts();
        SetView(view);
    }
};

// A container whose sizer holds its registered children.
class ContainerControl : public PanelControl {
public:
    wxSizer* InitializeSizer() override {
        if (!sizer_) {
            sizer_ = new wxBoxSizer(wxVERTICAL);
            SetSizer(sizer_);
            PopulateSizer();
        }
        return sizer_;
    }
    void AddToSizer(WxPlatformControl* child) override {
        sizer_->Add(child->getWxHandle(), 0, wxALL, child->GetBorder());
    }

private:
    wxSizer* sizer_ = nullptr;
};

class LabelControl : public wxStaticText, public WxControlLabelBase {
public:
    LabelControl() : WxControlLabelBase(this, false) {}
    void Create(ControlListener* view, wxWindow* fallback) {
        wxStaticText::Create(penParent(fallback), GetId(), wxString());
        SetView(view);
    }
};

// A control without a window of its own.
class WindowlessControl : public WxPlatformControl {
public:
    WindowlessControl() : WxPlatformControl(nullptr, false) {}
};

class Refusing : public wxValidator {
public:
    wxObject* Clone() const override { return new Refusing; }
    bool Validate(wxWindow*) override { return false; }
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }
};

class WxPlatformControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        factory = WxFactory::CreatePlatformFactory();
        frame = new wxFrame(nullptr, wxID_ANY, "Velmora");
        root = Make<ContainerControl>(rootView);
        WxFactory::pen->SetParentWindow(root);
    }
    void TearDown() override {
        WxPlatformControl::SetHooks({});
        delete frame;
        factory->DeletePlatformFactory();
    }

    template <typename T>
    T* Make(FakeView& view) {
        auto* control = new T;
        control->Create(view.view(), frame);
        return control;
    }

    // Views live as long as the fixture: the frame ends the remaining controls after the test.
    FakeView& NewView() { return views.emplace_back(); }

    PlatformRecordingHost host;
    std::deque<FakeView> views;
    WxFactory* factory = nullptr;
    wxFrame* frame = nullptr;
    FakeView rootView;
    ContainerControl* root = nullptr;
};

TEST_F(WxPlatformControlTest, IsMadeUnderThePenAndRegisteredByItsWindowId) {
    WxFactory::pen->SetPos(1, 2);
    FakeView& view = NewView();
    PanelControl* control = Make<PanelControl>(view);

    EXPECT_EQ(control->GetParent(), root->getWxHandle());
    EXPECT_EQ(control->GetPosition(), wxPoint(WxFactory::pen->GetX(), WxFactory::pen->GetY()));
    EXPECT_EQ(WxPlatformControl::getHandle(control->GetId()), control);
    EXPECT_EQ(WxPlatformControl::getHandle(static_cast<wxWindow*>(control)), control);
    EXPECT_EQ(control->getParent(), root);
    EXPECT_EQ(control->GetView(), view.view());
    EXPECT_NE(control->GetId(), root->GetId());
    EXPECT_EQ(WxPlatformControl::getHandle(static_cast<wxWindow*>(nullptr)), nullptr);
    EXPECT_EQ(WxPlatformControl::getHandle(frame), nullptr);  // not a control
}

TEST_F(WxPlatformControlTest, ShowHideEnableCarryTheExtraLabel) {
    FakeView& view = NewView();
    PanelControl* control = Make<PanelControl>(view);
    LabelControl* label = Make<LabelControl>(view);
    LabelControl* second = Make<LabelControl>(view);
    control->SetExtraLabel(label);
    control->SetExtraLabel(second);
    EXPECT_EQ(control->GetExtraLabel(), label);

    // Showing a shown control does nothing, also to its label.
    label->wxStaticText::Hide();
    static_cast<PlatformControl*>(control)->Show();
    EXPECT_FALSE(label->IsShown());

    static_cast<PlatformControl*>(control)->Hide();
    EXPECT_FALSE(control->IsShown());
    static_cast<PlatformControl*>(control)->Show();
    EXPECT_TRUE(control->IsShown());
    EXPECT_TRUE(label->IsShown());
    static_cast<PlatformControl*>(control)->Hide();
    EXPECT_FALSE(control->IsShown());
    EXPECT_FALSE(label->IsShown());

    static_cast<PlatformControl*>(control)->Disable();
    EXPECT_FALSE(control->IsEnabled());
    EXPECT_FALSE(label->IsEnabled());
    static_cast<PlatformControl*>(control)->Enable();
    EXPECT_TRUE(control->IsEnabled());
    EXPECT_TRUE(label->IsEnabled());
}

// The model's text is shown whole (Windows-1252: accented letters, 0x80 the euro sign) and read
// back as it was.
TEST_F(WxPlatformControlTest, TextIsShownWholeAndReadBack) {
    FakeView& view = NewView();
    PanelControl* control = Make<PanelControl>(view);
    control->SetText("Caf\xE9 \x80 5");
    EXPECT_EQ(control->GetLabel(), wxString(L"Caf\u00e9 \u20ac 5"));
    EXPECT_STREQ(control->GetText(), "Caf\xE9 \x80 5");

    // With an extra label the text lives on the label.
    LabelControl* label = Make<LabelControl>(view);
    control->SetExtraLabel(label);
    control->SetText("Naam");
    EXPECT_EQ(label->GetLabel(), "Naam");
    EXPECT_EQ(control->GetLabel(), wxString(L"Caf\u00e9 \u20ac 5"));
    EXPECT_STREQ(control->GetText(), "Naam");

    // A control without a window leaves the shared buffer as the last call left it.
    auto* windowless = new WindowlessControl;
    EXPECT_STREQ(windowless->GetText(), "Naam");
    EXPECT_TRUE(windowless->IsValid());
    windowless->DestroyControl();
}

TEST_F(WxPlatformControlTest, ModifiedFlagAndValidator) {
    FakeView& view = NewView();
    PanelControl* control = Make<PanelControl>(view);
    EXPECT_FALSE(control->SetDirty(true));
    EXPECT_TRUE(control->IsModified());
    EXPECT_TRUE(control->SetDirty(false));
    EXPECT_FALSE(control->IsModified());

    EXPECT_TRUE(control->IsValid());
    control->SetValidator(Refusing());
    EXPECT_FALSE(control->IsValid());
}

TEST_F(WxPlatformControlTest, MousePressReachesOnlyAnEnabledVisibleView) {
    FakeView& view = NewView();
    PanelControl* control = Make<PanelControl>(view);
    struct Case {
        bool visible, enabled, answer;
        bool result;
        int calls;
    } cases[] = {
        {true, false, true, false, 0},
        {false, true, true, false, 0},
        {true, true, false, false, 1},
        {true, true, true, true, 1},
    };
    for (const Case& c : cases) {
        view.visible = c.visible;
        view.enabled = c.enabled;
        view.ldClicked = c.answer;
        view.ldClicks = 0;
        EXPECT_EQ(control->HandleDown(), c.result);
        EXPECT_EQ(view.ldClicks, c.calls);
    }
    auto* windowless = new WindowlessControl;
    EXPECT_FALSE(windowless->HandleDown());
    EXPECT_FALSE(windowless->IsVisible());
    windowless->DestroyControl();
}

TEST_F(WxPlatformControlTest, ContextNameAndInfo) {
    FakeView& view = NewView();
    view.hasAccLabel = true;
    view.accLabel = "  ";
    PanelControl* control = Make<PanelControl>(view);
    control->SetLabel("Eigen &woning");
    // A blank accessibility label: the window's label, not its name ("panel").
    EXPECT_EQ(control->GetContextName(), "Eigen woning");

    // Without a label of its own: the control's text, here that of its extra label.
    control->SetLabel("");
    LabelControl* label = Make<LabelControl>(view);
    control->SetExtraLabel(label);
    label->SetLabel("Partner");
    EXPECT_EQ(control->GetContextName(), "Partner");

    view.accLabel = "Naam van @@naam ";
    EXPECT_EQ(control->GetContextName(), "Naam van Jansen");

    EXPECT_EQ(control->GetContextInfo(), "");
    control->SetToolTip("Vul het bedrag in");
    EXPECT_EQ(control->GetContextInfo(), "Vul het bedrag in");
    EXPECT_EQ(WxPlatformControl::GetContextHelp(control), "Naam van Jansen\nVul het bedrag in");
    EXPECT_EQ(WxPlatformControl::GetContextHelp(nullptr), "");

    EXPECT_EQ(WxPlatformControl::GetLabelFromText("&Opslaan\tCtrl+S"), "Opslaan");
}

TEST_F(WxPlatformControlTest, ForegroundColourFromThePalette) {
    FakeView& view = NewView();
    PanelControl* control = Make<PanelControl>(view);
    const wxColour before = control->GetForegroundColour();
    control->WxPlatformControl::SetForegroundColour(eColoredItemNone);
    EXPECT_EQ(control->GetForegroundColourItem(), eColoredItemNone);
    EXPECT_EQ(control->GetForegroundColour(), before);

    control->WxPlatformControl::SetForegroundColour(static_cast<eColoredItems>(19));
    EXPECT_EQ(control->GetForegroundColourItem(), 19);
    EXPECT_EQ(control->GetForegroundColour(), wxColour(0, 0, 102));
}

TEST_F(WxPlatformControlTest, DestroyControlEndsWindowRegistrationAndView) {
    FakeView& view = NewView();
    PanelControl* control = Make<PanelControl>(view);
    const int id = control->GetId();
    control->DestroyControl();
    EXPECT_EQ(WxPlatformControl::getHandle(id), nullptr);
    EXPECT_EQ(view.releases, 1);
    EXPECT_TRUE(root->GetChildren().empty());
}

TEST_F(WxPlatformControlTest, ControlsEndWithTheirParentWindow) {
    FakeView& panelView = NewView();
    FakeView& childView = NewView();
    FakeView& labelView = NewView();
    WxFactory::pen->SetParentWindow(root);
    PanelControl* panel = Make<PanelControl>(panelView);
    WxFactory::pen->SetParentWindow(panel);
    // The label is made first, so the toolkit ends it before the control it belongs to.
    LabelControl* label = Make<LabelControl>(labelView);
    PanelControl* child = Make<PanelControl>(childView);
    child->SetExtraLabel(label);
    const int childId = child->GetId();
    WxFactory::pen->SetParentWindow(root);

    panel->DestroyControl();
    EXPECT_EQ(WxPlatformControl::getHandle(childId), nullptr);
    EXPECT_EQ(childView.releases, 1);
    EXPECT_EQ(labelView.releases, 1);
    EXPECT_EQ(panelView.releases, 1);
}

TEST_F(WxPlatformControlTest, LayoutMakesWindowsFollowTheirViews) {
    FakeView& shownView = NewView();
    FakeView& hiddenView = NewView();
    PanelControl* shown = Make<PanelControl>(shownView);
    PanelControl* hidden = Make<PanelControl>(hiddenView);
    hiddenView.visible = false;
    int refreshes = 0;
    WxPlatformControl::SetHooks(
        {nullptr, nullptr, [this] { return root; }, [&](WxPlatformControl*) { ++refreshes; }});

    shown->LayoutMe();
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(shown->IsShown());
    EXPECT_FALSE(hidden->IsShown());
    ASSERT_NE(root->GetSizer(), nullptr);
    EXPECT_TRUE(root->GetSizer()->IsShown(shown));
    EXPECT_FALSE(root->GetSizer()->IsShown(hidden));

    hiddenView.visible = true;
    shownView.visible = false;
    hidden->LayoutMe();
    EXPECT_TRUE(hidden->IsShown());
    EXPECT_FALSE(shown->IsShown());
    EXPECT_FALSE(root->GetSizer()->IsShown(shown));
}

TEST_F(WxPlatformControlTest, FocusFollowsTheFocusHandler) {
    FakeView& view = NewView();
    PanelControl* control = Make<PanelControl>(view);
    EXPECT_FALSE(control->AcceptFocus());  // no focus handler yet
    EXPECT_FALSE(control->Focus());

    FocusHandler::Create();
    EXPECT_TRUE(control->AcceptFocus());
    EXPECT_TRUE(control->Select());
    EXPECT_EQ(FocusHandler::getFocusControl(), control);
    control->DestroyControl();
    EXPECT_EQ(FocusHandler::getFocusControl(), nullptr);
    FocusHandler::Delete();
}

// A control that ends with its parent window (no DestroyControl) leaves no handler pointing at
// it: a later event or query finds no control rather than a freed one.
TEST_F(WxPlatformControlTest, HandlersForgetAControlEndedWithItsParentWindow) {
    FocusHandler::Create();
    MouseHandler::Create();
    FakeView& view = NewView();
    auto* parent = new wxPanel(frame);
    WxFactory::pen->SetParentWindow(nullptr);
    auto* control = new PanelControl;
    control->Create(view.view(), parent);
    FocusHandler::setFocusControl(control);
    FocusHandler::Monitor(control, true);
    MouseHandler::HandleMouse(control, false);
    ASSERT_EQ(FocusHandler::getFocusControl(), control);
    ASSERT_EQ(MouseHandler::GetMouseControl(), control);

    delete parent;
    EXPECT_EQ(FocusHandler::getFocusControl(), nullptr);
    EXPECT_EQ(MouseHandler::GetMouseControl(), nullptr);
    EXPECT_FALSE(FocusHandler::IsValid(control));
    // A new focus control: the old one would be told it lost the focus.
    FocusHandler::setFocusControl(root);
    FocusHandler::ReceivesFocus(root, false);
    EXPECT_EQ(FocusHandler::getFocusControl(), root);
    MouseHandler::Delete();
    FocusHandler::Delete();
}

TEST(PlatformEvents, CustomEventTypesAreDistinctAndInOrder) {
    const wxEventType types[] = {wxEVT_MY_CUSTOM_DECORATE, wxEVT_MY_CUSTOM_COMMAND,
                                 wxEVT_MY_CUSTOM_NAVIGATE, wxEVT_MY_FONT_CHANGED,
                                 wxEVT_MY_MAKE_MODAL};
    for (size_t i = 1; i < std::size(types); ++i)
        EXPECT_GT(types[i], types[i - 1]);
}

}  // namespace
