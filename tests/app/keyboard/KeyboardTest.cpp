// A return filled in with the keyboard in the program itself: its toolkit application with the
// whole start-up over the installed resources, the real application host and views, and real
// keys through the X server (XTest). What the keys did is read back from the model and from the
// fields. The program runs once; each test below checks what one part of the run found.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/evtloop.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/translation.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/AppController.h"
#include "engine/appl/Appl.h"
#include "engine/controllers/ButtonController.h"
#include "engine/controllers/ElementControllers.h"
#include "engine/controllers/TaskControllers.h"
#include "engine/main/MainController.h"
#include "engine/screens/ScreenController.h"
#include "engine/views/BaseView.h"
#include "platform/TextConv.h"
#include "platform/WxPlatformControl.h"
#include "platform/controls/WxControlMessage.h"
#include "tests/support/JointCouple.h"
#include "tests/support/ModelPath.h"
#include "tests/support/Skip.h"
#include "tests/support/TestFiles.h"
#include "tests/support_wx/ProgramRun.h"
#include "tests/support_x/CapturedStderr.h"

namespace {

// What the run found.
struct Found {
    bool keysArrive = false;  // the X server delivers synthetic keys to the program
    // Whether the toolkit's catalogue was read when the first screen was ready, before any key
    // or click; the toolkit's word for "Close" after the first keys typed.
    bool catalogueAtStart = true;
    std::string toolkitClose;
    // A screen opened by its task: the field that had the focus, and what typing did.
    std::string firstFocus;
    std::string typedIntoFirst;
    // Tab from the first field of the personal data on: what had the focus after each Tab.
    std::vector<std::string> tabOrder;
    std::string shiftTabFromFirst;
    // A name of 200 characters typed into a field of 72.
    std::string nameShown;
    std::string nameStored;
    std::string nameFocus;
    bool nameModified = false;
    std::vector<std::string> boxesAtName;
    int pangoComplaints = 0;
    std::vector<int> pangoAt;  // after typing, leaving, entering backwards, entering forwards
    // Amounts typed into the wage field.
    std::string wageTyped;
    std::string wageStored;
    std::string wageRetyped;
    std::string wageRestored;
    // A 12-digit amount pasted.
    std::string pastedShown;
    std::string pastedStored;
    std::vector<std::string> boxesAtPaste;
    // Enter and F3: the task that was open before and the one open after; the done mark.
    struct Leave {
        std::string from;
        std::string to;
        bool opened = false;
        std::vector<std::string> boxes;
        std::string storedPath;  // a field typed into before the key
        std::string stored;      // what the model held of it once the key was handled
    };
    Leave enterInField;
    Leave enterOnAnswer;
    std::vector<Leave> f3;
    // The computation screen (no field to type in): what had the focus when it opened, and
    // Enter there.
    std::string computationFocus;
    Leave enterOnComputation;
    // F1 in the first field: the explanation shown in the note, and whether a help window
    // opened instead.
    std::string explanation;
    bool helpWindow = false;
    // Escape on a popup: the popup was open, and gone afterwards.
    bool popupOpen = false;
    bool popupGone = false;
};
Found gFound;
std::vector<std::string> gBoxes;

CapturedStderr gErrors;

using modelpath::Set;
using modelpath::Text;

MainController* Main() {
    return dynamic_cast<MainController*>(ScreenController::getMainController());
}

TaskController* Task(const std::string& script, bool declarant = true) {
    for (TaskController* task : MenuController::getTaskControllers())
        if (script == task->GetScriptName() && task->IsAangeverTask() == declarant) return task;
    return nullptr;
}

std::string Name(const TaskController* task) {
    if (!task) return "-";
    return std::string(task->GetScriptName()) + (task->IsAangeverTask() ? "" : " partner");
}

std::string ActiveName() {
    return Name(TaskController::ActiveTask());
}

// The shown element of the open screen bound to the path.
BaseController* Find(BaseController* c, int object, int member) {
    BaseControllerList* children = c ? c->GetSubControllers() : nullptr;
    for (int i = 0; children && i < children->Count(); ++i) {
        BaseController* child = children->GetItem(i);
        GOMREF* ref = child->GetGomDataRef();
        if (ref && child->HasGomDataRef() && ref->GetObjectID() == object &&
            ref->GetMemberID() == member && child->View() && child->View()->Visible())
            return child;
        if (BaseController* below = Find(child, object, member)) return below;
    }
    return nullptr;
}

BaseController* Field(const std::string& path) {
    int object = -1;
    int member = -1;
    CAppl::QueryIds(path.c_str(), &object, &member, -1, nullptr);
    ScreenController* screen = ScreenController::getScreenController();
    return object < 0 ? nullptr : Find(screen ? screen->getContent() : nullptr, object, member);
}

wxWindow* Window(BaseController* c) {
    BaseView* view = c ? c->View() : nullptr;
    auto* control = view ? dynamic_cast<WxPlatformControl*>(view->GetOwnControl()) : nullptr;
    return control ? control->getWxHandle() : nullptr;
}

wxTextCtrl* TextField(const std::string& path) {
    return dynamic_cast<wxTextCtrl*>(Window(Field(path)));
}

// Fields that the findings name by their path.
const char* const kKnown[] = {
    "aangever.sNaam",
    "aangever.soFi.sNr",
    "aangever.geboorte.dGeboorte",
    "aangever.persoon.sAdres",
    "aangever.persoon.sPostcode",
    "aangever.persoon.sPlaats",
    "aangever.persoon.sTelThuis",
    "aangever.persoon.berichtKorvandelVraag.cAntwoord",
    "aangever.persoon.rekNieuwVraag.cAntwoord",
    "aangever.persoon.sRekeningNummer",
};

// What the window with the toolkit focus stands for: the model path of a field, the kind of a
// button ("button 64"), or "-".
std::string Describe(wxWindow* window) {
    WxPlatformControl* control = WxPlatformControl::getHandle(window);
    auto* view = control ? dynamic_cast<BaseView*>(control->GetView()) : nullptr;
    BaseController* c = view ? view->GetController() : nullptr;
    if (!c) return "-";
    if (auto* button = dynamic_cast<ButtonController*>(c)) {
        const bool toolbar = dynamic_cast<ToolbarController*>(button->GetParent()) != nullptr;
        return std::string(toolbar ? "toolbar " : "button ") +
               std::to_string(static_cast<int>(button->GetType()));
    }
    GOMREF* ref = c->GetGomDataRef();
    if (!ref) return "other";
    std::string name =
        std::to_string(ref->GetObjectID()) + ":" + std::to_string(ref->GetMemberID());
    for (const char* path : kKnown) {
        int object = -1;
        int member = -1;
        CAppl::QueryIds(path, &object, &member, -1, nullptr);
        if (object == ref->GetObjectID() && member == ref->GetMemberID()) name = path;
    }
    if (auto* radio = dynamic_cast<RadioController*>(c))
        name += std::string(" ") + radio->GetChoice();
    return name;
}

std::string Focused() {
    return Describe(wxWindow::FindFocus());
}

// The text a field shows, as model text.
std::string Shows(const std::string& path) {
    wxTextCtrl* field = TextField(path);
    return field ? ToModelText(field->GetValue()) : "?";
}

// Opens a task as a click in the menu does; what the screen open before changed is kept.
bool Open(TaskController* task) {
    MainController* main = Main();
    if (!main || !task) return false;
    const TaskController* open = TaskController::ActiveTask();
    main->CommitTransaction(false);
    main->StartTransaction(open ? open->GetScriptName() : "", false);
    BaseView::SetCurrentActiveView(nullptr);
    return main->doTask(task) && TaskController::ActiveTask() == task;
}

void Focus(BaseController* c) {
    if (c && c->View()) c->View()->SetFocus();
}

// The answers of a married couple filing jointly, both with a wage.
void FillReturn() {
    for (const auto& [path, value] : JointCoupleAnswers(EVariant(12, 3, 1975)))
        EXPECT_TRUE(Set(path, value)) << path;
    EXPECT_TRUE(Set("aangever.box1.binnenlandVraag.bGeselecteerd", EVariant(true)));
    for (const char* person : {"aangever", "partner"})
        EXPECT_TRUE(Set(std::string(person) + ".box1.loonCheck.bGeselecteerd", EVariant(true)));
}

const char* kWage = "aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).wLoon";
const char* kEmployer = "aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever";
const char* kPartnerEmployer = "partner.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever";
const char* kWageTax = "aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).wLoonheffing";

// The run as a list of steps; each returns the pause in milliseconds before the next one.
class KeyboardDriver : public wxTimer {
public:
    KeyboardDriver() {
        // Opens the task (unless its screen is open already), runs the keys and notes which
        // screen was open before and after them.
        auto leave = [this](Found::Leave& into, const char* script, bool declarant, auto keys) {
            steps_.push_back([this, &into, script, declarant] {
                gBoxes.clear();
                TaskController* task = Task(script, declarant);
                into.opened = TaskController::ActiveTask() == task || Open(task);
                into.from = ActiveName();
                return kPause;
            });
            steps_.push_back(keys);
            steps_.push_back([this, &into] {
                // A loaded machine may take its time over the keys: wait until they show.
                if (Waiting([&into] {
                        return ActiveName() != into.from || !gBoxes.empty() ||
                               (!into.storedPath.empty() && !Text(into.storedPath).empty());
                    }))
                    return kPoll;
                into.to = ActiveName();
                into.boxes = gBoxes;
                if (!into.storedPath.empty()) into.stored = Text(into.storedPath);
                return 0;
            });
        };
        // The personal data: the screen opened by its task, and what is typed first.
        steps_.push_back([this] {
            gFound.catalogueAtStart = wxTranslations::Get() != nullptr;
            FillReturn();
            Set("aangever.sNaam", EVariant(""));
            // Without a window manager the keys go to the window under the pointer: the
            // pointer rests on the main window (away from where the note window opens).
            if (wxWindow* top = wxTheApp->GetTopWindow()) {
                const wxRect rect = top->GetScreenRect();
                sim_.MouseMove(rect.x + 20, rect.y + rect.height / 2);
            }
            Open(Task("AANGEVER"));
            return kPause;
        });
        steps_.push_back([this] {
            if (Waiting([] { return Focused() == "aangever.sNaam"; })) return kPoll;
            gFound.firstFocus = Focused();
            sim_.Text("Jan");
            return kPause;
        });
        // Whether the X server delivers the keys is decided only once they had all the time a
        // loaded machine may need to arrive.
        steps_.push_back([this] {
            if (Waiting([] { return Shows("aangever.sNaam") == "Jan"; })) return kPoll;
            gFound.typedIntoFirst = Shows("aangever.sNaam");
            gFound.toolkitClose = std::string(wxGetTranslation("Close").utf8_str());
            gFound.keysArrive = !gFound.typedIntoFirst.empty() && gFound.typedIntoFirst != "?";
            if (!gFound.keysArrive) {
                // The keys go to the field only while it has the focus: try once more.
                Focus(Field("aangever.sNaam"));
                sim_.Text("J");
            }
            return kPause;
        });
        steps_.push_back([this] {
            if (!gFound.keysArrive && Waiting([] { return Shows("aangever.sNaam") == "J"; }))
                return kPoll;
            if (!gFound.keysArrive) gFound.keysArrive = Shows("aangever.sNaam") == "J";
            if (!gFound.keysArrive) return Finish();
            sim_.Char(WXK_F1);
            return kPause;
        });
        steps_.push_back([this] {
            if (Waiting([] {
                    NoteController* note = Main()->getNote();
                    if (note && note->IsVisibleFlag()) return true;
                    for (wxWindow* top : wxTopLevelWindows)
                        if (top->IsShown() &&
                            wxString(top->GetClassInfo()->GetClassName()).Contains("Help"))
                            return true;
                    return false;
                }))
                return kPoll;
            NoteController* note = Main()->getNote();
            auto* shown = note && note->IsVisibleFlag()
                              ? dynamic_cast<InstructionController*>(note->getInstruction())
                              : nullptr;
            const char* file = shown ? shown->GetFile() : nullptr;
            gFound.explanation = file ? file : "";
            for (wxWindow* top : wxTopLevelWindows)
                if (top->IsShown() &&
                    wxString(top->GetClassInfo()->GetClassName()).Contains("Help"))
                    gFound.helpWindow = true;
            if (note) note->HideInstruction();
            return kPause;
        });
        steps_.push_back([this] {
            // A name of 200 characters into the field of 72.
            wxTextCtrl* name = TextField("aangever.sNaam");
            Focus(Field("aangever.sNaam"));
            if (name) name->SelectAll();
            gBoxes.clear();
            gErrors.Start();
            sim_.Text(std::string(200, 'a').c_str());
            return kPause;
        });
        steps_.push_back([this] {
            // The word about the characters that did not fit comes once the keys are handled:
            // wait for it (a loaded machine may take its time over 200 keys).
            if (Waiting([] { return !gBoxes.empty(); })) return kPoll;
            gFound.nameShown = Shows("aangever.sNaam");
            gFound.nameFocus = Focused();
            if (wxTextCtrl* name = TextField("aangever.sNaam"))
                gFound.nameModified = name->IsModified();
            gFound.boxesAtName = gBoxes;
            gFound.pangoAt.push_back(gErrors.Stop("Pango"));
            gErrors.Start();
            sim_.Char(WXK_TAB);
            return kPause;
        });
        steps_.push_back([this] {
            if (Waiting([] { return Focused() != "aangever.sNaam"; })) return kPoll;
            gFound.nameStored = Text("aangever.sNaam");
            gFound.pangoAt.push_back(gErrors.Stop("Pango"));
            gErrors.Start();
            // Back to the first field and in again with Tab.
            Focus(Field("aangever.sNaam"));
            sim_.Char(WXK_TAB, wxMOD_SHIFT);
            return kPause;
        });
        steps_.push_back([this] {
            if (Waiting([] { return Focused() != "aangever.sNaam"; })) return kPoll;
            gFound.pangoAt.push_back(gErrors.Stop("Pango"));
            gErrors.Start();
            sim_.Char(WXK_TAB);
            return kPause;
        });
        steps_.push_back([this] {
            if (Waiting([] { return Focused() == "aangever.sNaam"; })) return kPoll;
            gFound.pangoAt.push_back(gErrors.Stop("Pango"));
            for (int n : gFound.pangoAt)
                gFound.pangoComplaints += n;
            Set("aangever.sNaam", EVariant("J. de Vries"));
            Main()->Refresh(false, true);
            Focus(Field("aangever.sNaam"));
            sim_.Char(WXK_TAB, wxMOD_SHIFT);
            return kPause;
        });
        steps_.push_back([this] {
            if (Waiting([] { return Focused() != "aangever.sNaam"; })) return kPoll;
            gFound.shiftTabFromFirst = Focused();
            Focus(Field("aangever.sNaam"));
            return kPause;
        });
        // Tab through the whole screen and on, until the focus is back at the name.
        steps_.push_back([this] {
            if (Waiting([] { return Focused() == "aangever.sNaam"; })) return kPoll;
            return 0;
        });
        steps_.push_back([this] {
            // Each Tab is followed until the focus has moved, so that a slow Tab is not taken
            // for a field that keeps the focus.
            if (tabbed_ && Waiting([&] { return wxWindow::FindFocus() != lastFocus_; }))
                return kPoll;
            tabbed_ = false;
            const std::string now = Focused();
            if (!gFound.tabOrder.empty() && now == "aangever.sNaam") return 0;
            if (gFound.tabOrder.size() > 40) return 0;
            if (!gFound.tabOrder.empty() || now != "aangever.sNaam") gFound.tabOrder.push_back(now);
            lastFocus_ = wxWindow::FindFocus();
            tabbed_ = true;
            sim_.Char(WXK_TAB);
            again_ = true;
            return kKeyPause;
        });
        // Enter in a field confirms the screen.
        leave(gFound.enterInField, "AANGEVER", true, [this] {
            Focus(Field("aangever.sNaam"));
            sim_.Char(WXK_RETURN);
            return kPause;
        });
        // Enter on a yes/no answer confirms the screen.
        leave(gFound.enterOnAnswer, "BURGSTAT", true, [this] {
            BaseController* group = Field("aangever.burgerlijkeStaat.getrouwdVraag.cAntwoord");
            BaseControllerList* radios = group ? group->GetSubControllers() : nullptr;
            Focus(radios && radios->Count() > 0 ? radios->GetItem(0) : nullptr);
            sim_.Char(WXK_RETURN);
            return kPause;
        });
        // Amounts typed into the wage: 40000, then the amount selected and 35000 typed over it.
        steps_.push_back([this] {
            Open(Task("INKWERK"));
            Focus(Field(kWage));
            sim_.Text("40000");
            return kPause;
        });
        steps_.push_back([this] {
            if (Waiting([] { return Shows(kWage) == "40.000"; })) return kPoll;
            gFound.wageTyped = Shows(kWage);
            sim_.Char(WXK_TAB);
            return kPause;
        });
        steps_.push_back([this] {
            if (Waiting([] { return !Text(kWage).empty(); })) return kPoll;
            gFound.wageStored = Text(kWage);
            Focus(Field(kWage));
            if (wxTextCtrl* wage = TextField(kWage)) wage->SelectAll();
            sim_.Text("35000");
            return kPause;
        });
        steps_.push_back([this] {
            if (Waiting([] { return Shows(kWage) == "35.000"; })) return kPoll;
            gFound.wageRetyped = Shows(kWage);
            sim_.Char(WXK_TAB);
            return kPause;
        });
        steps_.push_back([this] {
            if (Waiting([] { return Text(kWage) == "35000"; })) return kPoll;
            gFound.wageRestored = Text(kWage);
            // A 12-digit amount pasted into the wage tax.
            Focus(Field(kWageTax));
            gBoxes.clear();
            if (wxTheClipboard->Open()) {
                wxTheClipboard->SetData(new wxTextDataObject("123456789012"));
                wxTheClipboard->Close();
            }
            sim_.Char('v', wxMOD_CONTROL);
            return kPause;
        });
        steps_.push_back([this] {
            if (Waiting([] { return !gBoxes.empty() || !Shows(kWageTax).empty(); })) return kPoll;
            gFound.pastedShown = Shows(kWageTax);
            gFound.boxesAtPaste = gBoxes;
            sim_.Char(WXK_TAB);
            return kPause;
        });
        steps_.push_back([this] {
            if (Waiting([] { return wxWindow::FindFocus() != Window(Field(kWageTax)); }))
                return kPoll;
            gFound.pastedStored = Text(kWageTax);
            // Escape closes a popup: the settings, opened with F2 from a field inside a group.
            Focus(Field(kWage));
            sim_.Char(WXK_F2);
            return kPause;
        });
        steps_.push_back([this] {
            // The popup is open once its window has the focus: Escape goes to that window.
            if (Waiting([] {
                    ScreenController* popup = ScreenController::getScreenController();
                    wxWindow* window =
                        popup != ScreenController::getMainController() ? Window(popup) : nullptr;
                    wxWindow* focus = wxWindow::FindFocus();
                    return window && focus &&
                           wxGetTopLevelParent(focus) == wxGetTopLevelParent(window);
                }))
                return kPoll;
            gFound.popupOpen =
                ScreenController::getScreenController() != ScreenController::getMainController();
            sim_.Char(WXK_ESCAPE);
            return kPause;
        });
        steps_.push_back([this] {
            if (Waiting([] {
                    return ScreenController::getScreenController() ==
                           ScreenController::getMainController();
                }))
                return kPoll;
            gFound.popupGone =
                ScreenController::getScreenController() == ScreenController::getMainController();
            return 0;
        });
        // F3 on the screens of a joint return, from a field inside a group of the screen: a
        // name typed and F3 pressed at once; the screen's OK stores the name.
        gFound.f3.resize(3);
        const auto f3 = [this](Found::Leave& into, const char* field, const char* name) {
            return [this, &into, field, name] {
                // The keys go to the field once it has the focus.
                if (wxWindow::FindFocus() != Window(Field(field))) Focus(Field(field));
                if (Waiting([field] { return wxWindow::FindFocus() == Window(Field(field)); }))
                    return kPoll;
                if (name) {
                    sim_.Text(name);
                    into.storedPath = field;
                }
                sim_.Char(WXK_F3);
                return kPause;
            };
        };
        leave(gFound.f3[0], "INKWERK", true, f3(gFound.f3[0], kEmployer, "Bakker"));
        leave(gFound.f3[1], "INKWERK", false, f3(gFound.f3[1], kPartnerEmployer, "Visser"));
        leave(gFound.f3[2], "VBOX11", true,
              f3(gFound.f3[2], "partner.box1.loonCheck.bGeselecteerd", nullptr));
        // The computation screen, reached with Enter from the tax credits: it has no field, its
        // Verder has the focus, and Enter takes it.
        steps_.push_back([this] {
            gBoxes.clear();
            gFound.enterOnComputation.opened = Open(Task("KORTING"));
            return kPause;
        });
        steps_.push_back([this] {
            if (ActiveName() != "BEREKEN" && Waiting([] { return false; })) {
                // A question the screen refuses unanswered has the focus on its "Ja": Tab to
                // "Nee", Space.
                const std::string focus = Focused();
                if (focus.size() > 2 && focus.compare(focus.size() - 2, 2, " J") == 0) {
                    sim_.Char(WXK_TAB);
                    sim_.Char(' ');
                }
                sim_.Char(WXK_RETURN);
                return kPause;
            }
            waiting_.reset();
            gFound.enterOnComputation.from = ActiveName();
            gFound.computationFocus = Focused();
            sim_.Char(WXK_RETURN);
            return kPause;
        });
        steps_.push_back([this] {
            if (Waiting([] { return ActiveName() != "BEREKEN" || !gBoxes.empty(); })) return kPoll;
            gFound.enterOnComputation.to = ActiveName();
            gFound.enterOnComputation.boxes = gBoxes;
            return 0;
        });
        steps_.push_back([this] { return Finish(); });
    }

    void Notify() override {
        // The program may be inside a key of a step before (a box, a yield): wait for it.
        wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        if (!loop || loop != wxTheApp->GetMainLoop() || loop->IsYielding())
            return void(StartOnce(kKeyPause));
        if (done_ || index_ >= steps_.size()) return void(Finish());
        again_ = false;
        const int pause = steps_[index_]();
        if (done_) return;
        if (!again_) ++index_;
        StartOnce(std::max(pause, 1));
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr int kPause = 500;     // milliseconds for the toolkit to handle the keys
    static constexpr int kKeyPause = 150;  // after a single Tab
    static constexpr int kPoll = 100;      // between two looks for the effect of keys
    // The longest wait for keys to show their effect: generous for a machine whose every core
    // is busy.
    static constexpr std::chrono::seconds kLimit{30};

    // True while the step is to be run again after kPoll: what the keys sent should do does
    // not show yet and the limit has not passed since the step first looked. Whatever shows
    // is noted once it is there or the limit has passed.
    bool Waiting(const std::function<bool()>& shows) {
        if (shows()) {
            waiting_.reset();
            return false;
        }
        const auto now = Clock::now();
        if (!waiting_) waiting_ = now;
        if (now - *waiting_ >= kLimit) {
            waiting_.reset();
            return false;
        }
        again_ = true;
        return true;
    }

    int Finish() {
        if (done_) return 0;
        done_ = true;
        gErrors.Stop("");
        while (ScreenController::getScreenController() != ScreenController::getMainController())
            ScreenController::StopPopup(false);
        LeaveWithoutSaving();
        return 0;
    }

    std::vector<std::function<int()>> steps_;
    size_t index_ = 0;
    bool again_ = false;
    bool done_ = false;
    std::optional<Clock::time_point> waiting_;  // since when the step waits for keys to show
    wxWindow* lastFocus_ = nullptr;             // the focus before the last Tab
    bool tabbed_ = false;                       // a Tab was sent and its move not yet seen
    wxUIActionSimulator sim_;
};

// Runs the program once for all tests of this file.
const Found& RunOnce() {
    static bool started = false;
    static bool ran = false;
    if (!ran) {
        ran = true;
        started = RunProgram<KeyboardDriver>([](WxMessageDialog& box) {
            gBoxes.push_back(std::string(box.Text().utf8_str()));
            return box.ButtonById(wxID_YES) ? wxID_YES : wxID_OK;
        });
    }
    EXPECT_TRUE(started);
    return gFound;
}

#define REQUIRE_KEYS(found) \
    if (!(found).keysArrive) SKIP_OUTSIDE_CI("the X server delivers no synthetic keys")

// The toolkit's catalogue is read when first needed, not at the start (none of its words is on
// the first screen): its words (the help window's, the print preview's) are Dutch all the same
// once the user acts.
TEST(Keyboard, TheToolkitsOwnWordsAreDutchOnceTheUserActs) {
    const Found& f = RunOnce();
    EXPECT_FALSE(f.catalogueAtStart);
    REQUIRE_KEYS(f);
    EXPECT_EQ(f.toolkitClose, "Sluiten");
}

TEST(Keyboard, AScreenOpenedByItsTaskHasItsFirstFieldFocused) {
    const Found& f = RunOnce();
    REQUIRE_KEYS(f);
    EXPECT_EQ(f.firstFocus, "aangever.sNaam");
    EXPECT_EQ(f.typedIntoFirst, "Jan");
}

TEST(Keyboard, AmountsAreTypedDigitByDigitAndOverASelection) {
    const Found& f = RunOnce();
    REQUIRE_KEYS(f);
    EXPECT_EQ(f.wageTyped, "40.000");
    EXPECT_EQ(f.wageStored, "40000");
    EXPECT_EQ(f.wageRetyped, "35.000");
    EXPECT_EQ(f.wageRestored, "35000");
}

TEST(Keyboard, TabGoesThroughTheFieldsTheCommitButtonsAndTheToolbar) {
    const Found& f = RunOnce();
    REQUIRE_KEYS(f);
    const std::vector<std::string>& order = f.tabOrder;
    ASSERT_GE(order.size(), 3u) << ::testing::PrintToString(order);
    EXPECT_EQ(order.front(), "aangever.geboorte.dGeboorte") << ::testing::PrintToString(order);
    const auto at = [&order](const std::string& what) {
        return std::find(order.begin(), order.end(), what) - order.begin();
    };
    // Fields first, then Verder, then the toolbar's buttons; then the first field again.
    const auto verder = at("button 64");
    const auto quit = at("toolbar 4");
    const auto files = at("toolbar 512");
    EXPECT_LT(at("aangever.persoon.rekNieuwVraag.cAntwoord N"), verder);
    EXPECT_LT(verder, quit);
    EXPECT_EQ(files, static_cast<long>(order.size()) - 1) << ::testing::PrintToString(order);
    EXPECT_EQ(f.shiftTabFromFirst, "toolbar 512");
}

TEST(Keyboard, EnterInAFieldOrOnAnAnswerConfirmsTheScreen) {
    const Found& f = RunOnce();
    REQUIRE_KEYS(f);
    EXPECT_EQ(f.enterInField.from, "AANGEVER");
    EXPECT_EQ(f.enterInField.to, "BURGSTAT") << ::testing::PrintToString(f.enterInField.boxes);
    EXPECT_EQ(f.enterOnAnswer.from, "BURGSTAT");
    EXPECT_EQ(f.enterOnAnswer.to, "PARTNER partner")
        << ::testing::PrintToString(f.enterOnAnswer.boxes);
}

TEST(Keyboard, F3ConfirmsTheScreensOfAJointReturnFromAFieldInsideAGroup) {
    const Found& f = RunOnce();
    REQUIRE_KEYS(f);
    ASSERT_EQ(f.f3.size(), 3u);
    const char* names[] = {"INKWERK", "INKWERK partner", "VBOX11"};
    for (size_t i = 0; i < f.f3.size(); ++i) {
        SCOPED_TRACE(std::string(names[i]) + ": " + f.f3[i].from + " -> " + f.f3[i].to + " " +
                     ::testing::PrintToString(f.f3[i].boxes));
        EXPECT_TRUE(f.f3[i].opened);
        EXPECT_EQ(f.f3[i].from, names[i]);
        // The screen's OK ran: what was typed is stored; without a check that stops it, the
        // next screen is open.
        if (!f.f3[i].storedPath.empty()) {
            EXPECT_EQ(f.f3[i].stored, i == 0 ? "Bakker" : "Visser");
        }
    }
    EXPECT_NE(f.f3[0].to, f.f3[0].from) << ::testing::PrintToString(f.f3[0].boxes);
    EXPECT_NE(f.f3[2].to, f.f3[2].from) << ::testing::PrintToString(f.f3[2].boxes);
    // The partner's employer without a wage is a check that keeps the screen open.
    EXPECT_EQ(f.f3[1].boxes,
              (std::vector<std::string>{
                  "Vul bij deze werkgever de naam en het loon in, of maak de regel leeg."}));
}

TEST(Keyboard, TheComputationScreenWithoutFieldsIsLeftWithEnter) {
    const Found& f = RunOnce();
    REQUIRE_KEYS(f);
    EXPECT_TRUE(f.enterOnComputation.opened);
    EXPECT_EQ(f.computationFocus, "button 64");
    EXPECT_EQ(f.enterOnComputation.from, "BEREKEN");
    EXPECT_NE(f.enterOnComputation.to, "BEREKEN")
        << ::testing::PrintToString(f.enterOnComputation.boxes);
}

TEST(Keyboard, F2OpensTheSettingsAndEscapeClosesThem) {
    const Found& f = RunOnce();
    REQUIRE_KEYS(f);
    EXPECT_TRUE(f.popupOpen);
    EXPECT_TRUE(f.popupGone);
}

TEST(Keyboard, F1ShowsTheExplanationOfTheFieldsPartOfTheScreen) {
    const Found& f = RunOnce();
    REQUIRE_KEYS(f);
    EXPECT_EQ(f.explanation, "AANGEVER.i01");
    EXPECT_FALSE(f.helpWindow);
}

TEST(Keyboard, ANameLongerThanItsFieldIsLimitedWithAWordAndLeftQuietly) {
    const Found& f = RunOnce();
    REQUIRE_KEYS(f);
    EXPECT_EQ(f.nameShown, std::string(72, 'a'));
    EXPECT_EQ(f.nameStored, std::string(72, 'a'));
    EXPECT_EQ(f.boxesAtName,
              (std::vector<std::string>{"In dit veld passen ten hoogste 72 tekens. De tekens die "
                                        "er niet meer in pasten, zijn niet overgenomen."}));
    EXPECT_EQ(f.pangoComplaints, 0);
}

TEST(Keyboard, APastedAmountWithTooManyDigitsIsRefusedWithAWord) {
    const Found& f = RunOnce();
    REQUIRE_KEYS(f);
    EXPECT_EQ(f.pastedShown, "");
    EXPECT_EQ(f.pastedStored, "");
    ASSERT_EQ(f.boxesAtPaste.size(), 1u);
    EXPECT_NE(f.boxesAtPaste[0].find("ten hoogste 10 voor de komma"), std::string::npos)
        << f.boxesAtPaste[0];
}

}  // namespace
