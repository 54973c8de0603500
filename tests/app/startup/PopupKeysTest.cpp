// The engine's popups answered with the keyboard in the program itself (its toolkit
// application with the whole start-up, over the installed resources): Tab to a choice, then
// Space, must store the choice in the model exactly as a click does.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/AppController.h"
#include "engine/appl/Appl.h"
#include "engine/controllers/ButtonController.h"
#include "engine/screens/ScreenController.h"
#include "engine/views/BaseView.h"
#include "platform/WxPlatformControl.h"
#include "platform/controls/WxControlMessage.h"
#include "platform/controls/WxFileManager.h"
#include "tests/support/ModelPath.h"
#include "tests/support/Skip.h"
#include "tests/support/TestFiles.h"
#include "tests/support_wx/ProgramRun.h"

namespace {

struct Case {
    const char* popup;     // the script of the popup
    const char* label;     // part of the label of the box the keys tick
    const char* path;      // the model member the box stands for
    const char* expected;  // "" for a tick box: the opposite of what it held
    bool ok;               // then Tab to OK and Space: the popup carries the choice out
};

// What the run found for a case.
struct Found {
    bool shown = false;
    bool focused = false;
    bool ticked = false;
    std::string before;
    std::string after;
    std::string left;
    bool okFocused = false;
    bool fileManager = false;  // the file manager opened after OK
    bool closed = false;       // the popup was gone after OK
};

const Case kCases[] = {
    {"BESTAND", "vorig jaar", "beheer.keuze", "M", false},
    {"SETTINGS", "Hulpteksten", "settings.bTooltip", "", false},
    {"BESTAND", "nieuwe, lege aangifte", "beheer.keuze", "Z", true},
};
std::vector<Found> gFound(std::size(kCases));

// The shown check box (or radio) of an open window whose label holds the text.
wxCheckBox* FindBox(wxWindow* window, const wxString& text) {
    if (auto* box = dynamic_cast<wxCheckBox*>(window);
        box && box->IsShown() && box->GetLabel().Contains(text))
        return box;
    for (wxWindow* child : window->GetChildren())
        if (wxCheckBox* found = FindBox(child, text)) return found;
    return nullptr;
}

wxCheckBox* FindBox(const wxString& text) {
    for (wxWindow* top : wxTopLevelWindows)
        if (top->IsShown())
            if (wxCheckBox* found = FindBox(top, text)) return found;
    return nullptr;
}

// Per case: open the popup (unless it is open), Tab until the box has the focus, Space, read
// the model; the popup is cancelled before a case with another popup.
class KeysDriver : public wxTimer {
public:
    void Notify() override {
        if (index_ >= gFound.size()) return Finish();
        const Case& c = kCases[index_];
        Found& f = gFound[index_];
        switch (phase_) {
            case kOpen:
                if (!open_ || open_ != c.popup) {
                    if (open_) ScreenController::StopPopup(true);
                    open_ = c.popup;
                    if (std::string(c.popup) == "BESTAND" && ClickFilesButton()) break;
                    ScreenController::StartPopup(c.popup, nullptr);
                }
                phase_ = kFind;
                tabs_ = 0;
                break;
            case kFind:
                box_ = FindBox(wxString::FromUTF8(c.label));
                if (!box_ && Waiting()) return void(StartOnce(kPoll));
                f.shown = box_ != nullptr;
                if (!box_) return Next();
                f.before = modelpath::Text(c.path);
                phase_ = kTab;
                [[fallthrough]];
            case kTab:
                if (wxWindow::FindFocus() == box_) {
                    f.focused = true;
                    keys_.Char(' ');
                    phase_ = kRead;
                    break;
                }
                // A Tab sent is followed until the focus has moved before the next one.
                if (tabs_ > 0 && wxWindow::FindFocus() == beforeTab_ && Waiting())
                    return void(StartOnce(kPoll));
                if (++tabs_ > 12) return Next();
                beforeTab_ = wxWindow::FindFocus();
                keys_.Char(WXK_TAB);
                break;
            case kRead:
                if (modelpath::Text(c.path) == f.before && Waiting()) return void(StartOnce(kPoll));
                f.ticked = box_->GetValue();
                f.after = modelpath::Text(c.path);
                // Leaving the box (as on the way to OK) keeps the choice.
                keys_.Char(WXK_TAB);
                phase_ = kLeave;
                break;
            case kLeave:
                if (wxWindow::FindFocus() == box_ && Waiting()) return void(StartOnce(kPoll));
                f.left = modelpath::Text(c.path);
                if (!c.ok) return Next();
                phase_ = kToOk;
                tabs_ = 0;
                [[fallthrough]];
            case kToOk:
                if (FocusIsOk()) {
                    f.okFocused = true;
                    keys_.Char(' ');
                    phase_ = kAfterOk;
                    break;
                }
                if (tabs_ > 0 && wxWindow::FindFocus() == beforeTab_ && Waiting())
                    return void(StartOnce(kPoll));
                if (++tabs_ > 12) return Next();
                beforeTab_ = wxWindow::FindFocus();
                keys_.Char(WXK_TAB);
                break;
            case kAfterOk:
                if (ScreenController::getScreenController() !=
                        ScreenController::getMainController() &&
                    !FileManagerShown() && Waiting())
                    return void(StartOnce(kPoll));
                for (wxWindow* top : wxTopLevelWindows)
                    if (auto* dialog = dynamic_cast<WxFileManagerDialog*>(top);
                        dialog && dialog->IsShown()) {
                        f.fileManager = true;
                        if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
                    }
                f.closed = ScreenController::getScreenController() ==
                           ScreenController::getMainController();
                if (f.closed) open_ = nullptr;
                return Next();
        }
        waiting_.reset();
        StartOnce(kPause);
    }

private:
    using Clock = std::chrono::steady_clock;
    enum Phase { kOpen, kFind, kTab, kRead, kLeave, kToOk, kAfterOk };
    static constexpr int kPause = 300;  // milliseconds for the toolkit to handle the keys
    static constexpr int kPoll = 100;   // between two looks for the effect of keys
    // The longest wait for keys to show their effect: generous for a machine whose every core
    // is busy.
    static constexpr std::chrono::seconds kLimit{30};

    // True while the phase is to look again after kPoll: the limit has not passed since it
    // first looked. What shows is noted once it is there or the limit has passed.
    bool Waiting() {
        const auto now = Clock::now();
        if (!waiting_) waiting_ = now;
        return now - *waiting_ < kLimit;
    }

    static bool FileManagerShown() {
        for (wxWindow* top : wxTopLevelWindows)
            if (dynamic_cast<WxFileManagerDialog*>(top) && top->IsShown()) return true;
        return false;
    }

    static bool FocusIsOk() {
        WxPlatformControl* control = WxPlatformControl::getHandle(wxWindow::FindFocus());
        auto* view = control ? dynamic_cast<BaseView*>(control->GetView()) : nullptr;
        auto* button = view ? dynamic_cast<ButtonController*>(view->GetController()) : nullptr;
        return button && button->GetType() == eButtonOk;
    }

    // "Bestanden" is opened as the user does: a click on its toolbar button.
    bool ClickFilesButton() {
        ScreenController* main = ScreenController::getScreenController();
        ToolbarController* bar = main ? main->getToolbar() : nullptr;
        ButtonController* files = bar ? bar->GetFilesButton() : nullptr;
        BaseView* view = files ? files->View() : nullptr;
        auto* control =
            view ? dynamic_cast<WxPlatformControl*>(view->GetPlatformControl()) : nullptr;
        wxWindow* window = control ? control->getWxHandle() : nullptr;
        if (!window || !window->IsShownOnScreen()) return false;
        const wxRect rect = window->GetScreenRect();
        keys_.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
        keys_.MouseClick();
        return true;
    }

    void Next() {
        waiting_.reset();
        ++index_;
        phase_ = kOpen;
        StartOnce(kPause);
    }
    void Finish() {
        if (open_) ScreenController::StopPopup(true);
        LeaveWithoutSaving();
    }

    size_t index_ = 0;
    Phase phase_ = kOpen;
    int tabs_ = 0;
    wxWindow* beforeTab_ = nullptr;             // the focus before the last Tab
    std::optional<Clock::time_point> waiting_;  // since when the phase looks for keys to show
    const char* open_ = nullptr;
    wxCheckBox* box_ = nullptr;
    wxUIActionSimulator keys_;
};

TEST(PopupKeys, TabAndSpaceOnAChoiceOfAPopupStoreItInTheModel) {
    ASSERT_TRUE(RunProgram<KeysDriver>(
        [](WxMessageDialog& box) { return box.ButtonById(wxID_YES) ? wxID_YES : wxID_OK; }));
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const Case& c = kCases[i];
        const Found& f = gFound[i];
        SCOPED_TRACE(std::string(c.popup) + " " + c.label);
        ASSERT_TRUE(f.shown);
        if (!f.focused) SKIP_OUTSIDE_CI("the X server delivers no synthetic keys");
        // A tick box stores the opposite of what it held.
        const std::string expected = *c.expected ? c.expected : (f.before == "J" ? "N" : "J");
        EXPECT_EQ(f.ticked, expected != "N");
        EXPECT_NE(f.before, expected);
        EXPECT_EQ(f.after, expected) << "before: " << f.before;
        EXPECT_EQ(f.left, expected);
        if (!c.ok) continue;
        ASSERT_TRUE(f.okFocused);
        // A new empty return is begun: the popup is gone and no file manager opened.
        EXPECT_TRUE(f.closed);
        EXPECT_FALSE(f.fileManager);
    }
}

}  // namespace
