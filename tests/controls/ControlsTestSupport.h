#pragma once

#include <map>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "platform/WxPlatformControl.h"
#include "platform/api/PlatformHost.h"
#include "tests/editing/EngineNumericRules.h"

// A stand-in for a view of the screen engine. The platform sees it only as a BaseView pointer
// and reaches it through ControlsHost. It keeps its control and records what the platform
// asks of it.
struct FakeView {
    bool visible = true;
    bool enabled = true;
    PlatformControl* control = nullptr;
    // Numeric views: digits before the comma, decimals, negatives.
    EngineNumericRules numeric{9, 0, true};
    std::string valuta = "EUR";
    // A text view: the display form is the typed form.
    bool plain = false;
    std::string text;
    std::vector<std::string> saved;
    bool refuseSave = false;
    int clicks = 0;
    int acts = 0;
    std::vector<int> arrows;
    std::vector<char> keys;

    BaseView* view() { return reinterpret_cast<BaseView*>(this); }
    static FakeView& of(const BaseView* view) {
        return *reinterpret_cast<FakeView*>(const_cast<BaseView*>(view));
    }
};

// Records what the platform asks of the engine; installed for the life of the object. The
// views format amounts as the screen engine does: display with "." grouping, typed without.
class ControlsHost : public PlatformHost {
public:
    ControlsHost() { PlatformHost::install(this); }
    ~ControlsHost() override { PlatformHost::install(nullptr); }
    ControlsHost(const ControlsHost&) = delete;
    ControlsHost& operator=(const ControlsHost&) = delete;

    const char* GetMelding(int number, bool* found) override {
        const auto it = texts.find(number);
        if (found) *found = it != texts.end();
        return it != texts.end() ? it->second.c_str() : nullptr;
    }
    int ShowMessage(eMsgSeverity severity, const char* text, eMsgStyle style, const char*,
                    int) override {
        shown.push_back(text ? text : "");
        return eMsgReplyOk;
    }
    void QueueMessage(eMsgSeverity, const char* text, eMsgStyle, const char*, int) override {
        queued.push_back(text ? text : "");
    }
    void ClearMessages() override { queued.clear(); }
    int MessageCount() override { return static_cast<int>(queued.size()); }

    bool ViewVisible(BaseView* view) override { return view && FakeView::of(view).visible; }
    bool ViewEnabled(BaseView* view) override {
        return view && FakeView::of(view).visible && FakeView::of(view).enabled;
    }
    bool ViewClicked(BaseView* view) override {
        ++FakeView::of(view).clicks;
        order.push_back("clicked");
        return true;
    }
    bool ViewAct(BaseView* view) override {
        ++FakeView::of(view).acts;
        return true;
    }
    bool ViewArrow(BaseView* view, int direction) override {
        FakeView::of(view).arrows.push_back(direction);
        return true;
    }
    bool ViewKeyPressed(BaseView* view, char key) override {
        FakeView::of(view).keys.push_back(key);
        return true;
    }
    const char* ViewText(BaseView* view) override { return FakeView::of(view).text.c_str(); }
    bool ViewSaveModification(BaseView* view) override {
        FakeView& fake = FakeView::of(view);
        if (!fake.control || !fake.control->IsModified()) return true;
        if (fake.refuseSave) {
            queued.push_back("refused");
            return false;
        }
        fake.saved.push_back(fake.control->GetText());
        fake.control->SetDirty(false);
        return true;
    }
    void ViewFormatDisplay(BaseView* view, std::string& text) override {
        if (!FakeView::of(view).plain) text = FakeView::of(view).numeric.FormatEdit(text);
    }
    void ViewUnformatDisplay(BaseView* view, std::string& text) override {
        if (FakeView::of(view).plain) return;
        std::string plain;
        for (char c : text)
            if (c != '.') plain += c;
        text = plain;
    }
    std::string ViewValutaSoort(BaseView* view) override { return FakeView::of(view).valuta; }
    void NumericFormatEdit(BaseView* view, std::string& text) override {
        text = FakeView::of(view).numeric.FormatEdit(text);
    }
    bool NumericDigitFits(BaseView* view, const std::string& text, int position) override {
        return FakeView::of(view).numeric.DigitFits(text, position);
    }
    int NumericDigits(BaseView* view) override { return FakeView::of(view).numeric.digits_; }
    int NumericDecimals(BaseView* view) override { return FakeView::of(view).numeric.decimals_; }

    std::map<int, std::string> texts;
    std::vector<std::string> shown;
    std::vector<std::string> queued;
    std::vector<std::string> order;
};

// A plain panel as the platform's parent control, so that controls are made inside it as a
// screen would hold them.
class ParentPanel : public wxPanel, public WxPlatformControl {
public:
    ParentPanel() : WxPlatformControl(this, false) {}
};

// Each test: the factory, a frame with a parent panel set as the pen's parent, and the host.
class WxControlRadio;
class WxControlRadioGroup;

// A yes/no question as a screen makes it: a radio group with its two radios side by side.
struct YesNoGroup {
    FakeView groupView;
    FakeView yesView;
    FakeView noView;
    WxControlRadioGroup* group = nullptr;
    WxControlRadio* yes = nullptr;
    WxControlRadio* no = nullptr;
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes a control for the view at the pen position (row, column) and shows it.
    template <class F>
    PlatformControl* Make(FakeView& view, int x, int y, F&& create) {
        SetPen(x, y);
        PlatformControl* control = create();
        view.control = control;
        if (control) control->Show();
        return control;
    }
    void SetPen(int x, int y);
    // Makes the group at (10, 10) of the panel with its radios at (0, 0) and (100, 0) of the
    // group; the pen then draws on the panel again.
    void MakeYesNo(YesNoGroup& question);
    // Runs the toolkit's events for the given time.
    static void Pump(int milliseconds);
    // Types on the focused window as the toolkit would: key down, then the character, then
    // (when both pass) the text change of an editable text control. key: a character or one
    // of the WXK_ codes.
    static void Type(wxWindow* window, int key, bool control = false);
    static void TypeText(wxWindow* window, const std::string& text);

    ControlsHost host;
    wxFrame* frame = nullptr;
    ParentPanel* panel = nullptr;
};
