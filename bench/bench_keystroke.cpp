// A typed value until every bound field of the open screen is updated, through the real views:
// the program itself (its toolkit application with the whole start-up, over the installed
// resources) runs in this process on the X display of the run with a married couple filing
// jointly; the declarant's wage screen is open, its first wage field ("Loon" of the first
// employer) holds 32.000 and has the focus.
//
// Each iteration types one digit at the end of the field as a real key: the press and release go
// to the X server (XTest, on a connection of their own, as a keyboard's would) and the clock
// starts as they are sent. It stops when the event loop is idle twice: once after the key (the
// X server delivered it, the toolkit inserted the digit and the field re-formatted it) and once
// after the field's save-while-typing (the value stored in the model, every bound field of the
// open screen holding its new text and the menu's done marks refreshed). That save runs on a
// timer one second after the last key; the benchmark hands the field that timer's event as soon
// as the key is done, so the fixed delay is not counted, only the work. Between iterations,
// untimed, Backspace takes the digit off again. Where the field refuses digits from the
// keyboard, a letter is typed into the employer's name of the same row instead (saved as when
// the field is left); the label of the result says so.
//
// In the figure: the X server's delivery of the key, the toolkit's key handling, the field's
// edit, the save with the model's checks and recomputation, and the refresh of every bound
// field. Not in it: the save's one-second delay, and the drawing of the changed fields on the
// screen, which the toolkit does at its next frame (at most one frame, 16 ms, later). The event
// loop is waited on, not polled, so that the waiting takes no processor from the X server.
//
// Reported: the mean (Time), and as counters the median and the worst keystroke, each also
// split into the key and the save part, and the median CPU time of this process per keystroke,
// also split (the X server's share is not in it). VELMORA_BENCH_KEYS sets the number of
// keystrokes (50).

#include <benchmark/benchmark.h>
#include <time.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/controllers/BaseController.h"
#include "engine/controllers/TaskControllers.h"
#include "engine/main/MainController.h"
#include "engine/screens/ScreenController.h"
#include "engine/views/BaseView.h"
#include "platform/FocusHandler.h"
#include "platform/WxPlatformControl.h"
#include "platform/controls/WxControlIText.h"
#include "platform/controls/WxControlMessage.h"
#include "tests/support/JointCouple.h"
#include "tests/support/ModelPath.h"
#include "tests/support/ShownField.h"
#include "tests/support_wx/ProgramRun.h"

// Last: the X headers define words (None, Bool, Status) that other headers use, and their
// Cursor is renamed while they are read (the screen engine has a class of that name).
#define Cursor XCursor
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef Cursor

namespace {

using Clock = std::chrono::steady_clock;

const std::string kRow = "aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).";
const std::string kTotal = "aangever.box1.loon.binnenland.loonTegenwoordig.Totaal()";

int KeyCount() {
    const char* keys = std::getenv("VELMORA_BENCH_KEYS");
    const int count = keys ? std::atoi(keys) : 0;
    return count > 0 ? count : 50;
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

wxWindow* WindowOf(BaseController* field) {
    BaseView* view = field ? field->View() : nullptr;
    auto* control = view ? dynamic_cast<WxPlatformControl*>(view->GetPlatformControl()) : nullptr;
    return control ? control->getWxHandle() : nullptr;
}
// The text the control of the field bound to the path shows.
std::string Shows(const std::string& path) {
    BaseController* field = ShownField(path);
    PlatformControl* control = field ? field->View()->GetPlatformControl() : nullptr;
    return control ? std::string(control->GetText()) : std::string("?");
}

// The digits of a shown amount ("320.001" gives "320001").
std::string Digits(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

// Runs the event loop until nothing is left to do: no event of the X server or the desktop
// libraries pending, no queued event of the toolkit, no idle handler asking for more.
void RunUntilIdle() {
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    for (int round = 0; round < 10000; ++round) {
        bool busy = false;
        while (loop->Pending()) {
            loop->Dispatch();
            busy = true;
        }
        if (wxTheApp->HasPendingEvents()) {
            wxTheApp->ProcessPendingEvents();
            busy = true;
        }
        if (loop->ProcessIdle()) busy = true;
        if (!busy) return;
    }
}

// Runs the event loop until the condition holds; false when it does not within the limit. With
// nothing to do it waits for the next event (a millisecond at most) instead of polling.
template <class Condition>
bool RunUntil(Condition condition, std::chrono::milliseconds limit) {
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    const auto end = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > end) return false;
        if (wxTheApp->HasPendingEvents())
            wxTheApp->ProcessPendingEvents();
        else
            loop->DispatchTimeout(1);
    }
    return true;
}

// The keyboard: keys pressed and released through the X server's test extension, on a
// connection of its own.
class Keyboard {
public:
    Keyboard() : display_(XOpenDisplay(nullptr)) {}
    ~Keyboard() {
        if (display_) XCloseDisplay(display_);
    }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Sends the press and release of the key; false when there is no display or no such key.
    bool Type(KeySym key) {
        if (!display_) return false;
        const KeyCode code = XKeysymToKeycode(display_, key);
        if (code == 0) return false;
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        XFlush(display_);
        return true;
    }

private:
    Display* display_;
};

// The key of a digit or lower-case letter (their key symbols are their codes).
KeySym KeyOf(char c) {
    return static_cast<KeySym>(static_cast<unsigned char>(c));
}

benchmark::State* gState = nullptr;

class KeystrokeDriver : public wxTimer {
public:
    void Notify() override {
        Run(*gState);
        LeaveWithoutSaving();
    }

private:
    // The joint couple, with wages from Dutch employers for both, and the declarant's wage
    // screen opened; false with the reason in the state when that fails.
    static bool OpenWageScreen(benchmark::State& state) {
        auto* main = dynamic_cast<MainController*>(ScreenController::getScreenController());
        if (!main) return Fail(state, "the main screen is not open");
        for (const auto& [path, value] : JointCoupleAnswers(EVariant(12, 3, 1975)))
            if (!modelpath::Set(path, value)) return Fail(state, "not in the model: " + path);
        for (const char* tick :
             {"aangever.box1.binnenlandVraag.bGeselecteerd",
              "aangever.box1.loonCheck.bGeselecteerd", "partner.box1.loonCheck.bGeselecteerd"})
            if (!modelpath::Set(tick, EVariant(true)))
                return Fail(state, std::string("not in the model: ") + tick);
        TaskController* wages = nullptr;
        for (TaskController* task : MenuController::getTaskControllers())
            if (std::string(task->GetScriptName()) == "INKWERK" && task->IsAangeverTask())
                wages = task;
        if (!wages || !wages->IsAvailable()) return Fail(state, "the menu offers no wage screen");
        // What the first screen changed is kept without its checks, as a click on a task of the
        // menu keeps it after they pass.
        const TaskController* open = TaskController::ActiveTask();
        main->CommitTransaction(false);
        main->StartTransaction(open ? open->GetScriptName() : "", false);
        BaseView::SetCurrentActiveView(nullptr);
        if (!main->doTask(wages) || TaskController::ActiveTask() != wages)
            return Fail(state, "the wage screen did not open");
        RunUntilIdle();
        return true;
    }

    static bool Fail(benchmark::State& state, const std::string& why) {
        state.SkipWithError(why.c_str());
        return false;
    }

    // One real key into the focused field, then the event loop until the field shows a text
    // other than before and the queue is idle; false when the key does not arrive.
    bool Key(KeySym key) {
        const wxString before = field_->GetValue();
        if (!keys_.Type(key)) return false;
        const bool arrived =
            RunUntil([&] { return field_->GetValue() != before; }, std::chrono::seconds(5));
        RunUntilIdle();
        return arrived;
    }

    // The field's save of what was typed, then the event loop until the queue is idle. An amount
    // field gets the event of its own save-while-typing timer now instead of after its delay; a
    // text field has no such timer and saves as when it is left.
    void Save() {
        if (amount_) {
            wxTimer trigger(field_, WxControlIText::kTimerId);
            wxTimerEvent event(trigger);
            field_->GetEventHandler()->ProcessEvent(event);
        } else {
            view_->SaveModification();
        }
        RunUntilIdle();
    }

    // Gives the field of the path the focus and types the text into it, then saves; false when
    // the field is not shown, gets no focus or refuses the first key.
    bool Prepare(const std::string& path, const char* text, bool amount, std::string& why) {
        BaseController* controller = ShownField(path);
        field_ = dynamic_cast<wxTextCtrl*>(WindowOf(controller));
        if (!field_) {
            why = "not shown: " + path;
            return false;
        }
        view_ = controller->View();
        amount_ = amount;
        auto* control = dynamic_cast<WxPlatformControl*>(view_->GetPlatformControl());
        if (wxWindow* top = wxGetTopLevelParent(field_)) top->Raise();
        FocusHandler::SetFocus(control, false);
        if (!RunUntil([&] { return wxWindow::FindFocus() == field_; }, std::chrono::seconds(5))) {
            why = "the X server gives the field no focus: " + path;
            return false;
        }
        RunUntilIdle();
        field_->SetInsertionPointEnd();
        for (const char* c = text; *c; ++c)
            if (!Key(KeyOf(*c))) {
                why = "the field takes no key from the keyboard: " + path;
                return false;
            }
        Save();
        if (modelpath::Text(path) != text) {
            why = "typed text not in the model: " + path + " holds " + modelpath::Text(path);
            return false;
        }
        return true;
    }

    void Run(benchmark::State& state) {
        if (!OpenWageScreen(state)) return;
        // The wage amount; while amounts cannot be typed, the employer's name of the same row.
        std::string path = kRow + "wLoon";
        std::string start = "32000";
        char first = '1';
        std::string why;
        if (!Prepare(path, start.c_str(), true, why)) {
            std::fprintf(stderr, "%s; typing into the employer's name instead\n", why.c_str());
            path = kRow + "sWerkgever";
            start = "bakkerij";  // lower case: one key each, no Shift
            first = 'a';
            if (!Prepare(path, start.c_str(), false, why)) return (void)Fail(state, why);
        }
        state.SetLabel(amount_ ? "wage amount" : "employer name (amounts refused)");

        std::vector<double> total;
        std::vector<double> keyPart;
        std::vector<double> savePart;
        std::vector<double> cpu;
        std::vector<double> keyCpu;
        std::vector<double> saveCpu;
        int count = 0;
        for (auto _ : state) {
            const char typed = static_cast<char>(first + count++ % 9);
            const double cpu0 = ProcessCpuSeconds();
            const auto t0 = Clock::now();
            const bool arrived = Key(KeyOf(typed));
            const auto t1 = Clock::now();
            const double cpu1 = ProcessCpuSeconds();
            Save();
            const auto t2 = Clock::now();
            const double cpu2 = ProcessCpuSeconds();
            const std::string expected = start + typed;
            if (!arrived || modelpath::Text(path) != expected) {
                state.SkipWithError(
                    ("the typed key did not reach the model: " + modelpath::Text(path)).c_str());
                break;
            }
            // The screen's total is a bound field computed from the wage: it shows the new
            // amount once the refresh has reached the screen.
            if (amount_ && Digits(Shows(kTotal)) != expected) {
                state.SkipWithError(("the total shows " + Shows(kTotal)).c_str());
                break;
            }
            const double key = std::chrono::duration<double>(t1 - t0).count();
            const double save = std::chrono::duration<double>(t2 - t1).count();
            state.SetIterationTime(key + save);
            total.push_back(key + save);
            keyPart.push_back(key);
            savePart.push_back(save);
            cpu.push_back(cpu2 - cpu0);
            keyCpu.push_back(cpu1 - cpu0);
            saveCpu.push_back(cpu2 - cpu1);

            // Untimed: Backspace takes the key off again.
            state.PauseTiming();
            const bool back = Key(XK_BackSpace);
            Save();
            state.ResumeTiming();
            if (!back || modelpath::Text(path) != start) {
                state.SkipWithError("Backspace did not restore the field");
                break;
            }
        }
        if (total.empty()) return;
        const auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            const size_t n = v.size();
            return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
        };
        const auto worst = [](const std::vector<double>& v) {
            return *std::max_element(v.begin(), v.end());
        };
        state.counters["median_ms"] = median(total) * 1e3;
        state.counters["worst_ms"] = worst(total) * 1e3;
        state.counters["key_median_ms"] = median(keyPart) * 1e3;
        state.counters["key_worst_ms"] = worst(keyPart) * 1e3;
        state.counters["save_median_ms"] = median(savePart) * 1e3;
        state.counters["save_worst_ms"] = worst(savePart) * 1e3;
        state.counters["cpu_median_ms"] = median(cpu) * 1e3;
        state.counters["cpu_worst_ms"] = worst(cpu) * 1e3;
        state.counters["key_cpu_median_ms"] = median(keyCpu) * 1e3;
        state.counters["save_cpu_median_ms"] = median(saveCpu) * 1e3;
    }

    wxTextCtrl* field_ = nullptr;
    BaseView* view_ = nullptr;
    bool amount_ = true;
    Keyboard keys_;
};

void BM_KeystrokeToRefresh(benchmark::State& state) {
    gState = &state;
    const bool started = RunProgram<KeystrokeDriver>(
        [](WxMessageDialog& box) { return box.ButtonById(wxID_YES) ? wxID_YES : wxID_OK; });
    gState = nullptr;
    if (!started) state.SkipWithError("the program did not start (no X display?)");
}
BENCHMARK(BM_KeystrokeToRefresh)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(KeyCount());

}  // namespace
