// A typed value until it is on the screen, through the real views: the program itself (its
// toolkit application with the whole start-up, over the installed resources) runs in this process
// on the X display of the run with a married couple filing jointly; the declarant's wage screen is
// open, its first wage field ("Loon" of the first employer) holds 32.000 and has the focus.
//
// Each iteration types one digit at the end of the field as a real key: the press and release go
// to the X server (XTest, on a connection of their own, as a keyboard's would) and the clock
// starts as they are sent. The key part ends when the field shows the digit, the event loop is
// idle and the frame that draws the change has been painted and carried out by the X server. The
// field saves what was typed on a timer one second after the last key; the benchmark hands the
// field that timer's event once the key is on the screen, so the fixed delay is not counted, only
// the work: the save part runs from that event until the value is stored in the model, every
// bound field of the open screen holds its new text, the menu's done marks are refreshed and the
// frame that draws all of it has been painted. Between iterations, untimed, Backspace takes the
// digit off again. Where the field refuses digits from the keyboard, a letter is typed into the
// employer's name of the same row instead (saved as when the field is left); the label says so.
//
// Drawing is counted: the toolkit paints at its next frame (GDK's frame clock of the main window,
// whose "after-paint" is watched), and a part ends only once no frame has come for a while after
// its work, at the end of the last frame it caused, after a round trip that lets the X server
// finish the drawing. The caret does not blink during the run (a blink is a frame of its own), and
// each part starts at least that quiet while after the last frame, so that no frame of the part
// before holds the next one back. The event loop is waited on, not polled, so that the waiting
// takes no processor from the X server.
//
// Reported, in milliseconds: a keystroke (key part plus save part) at the median, 90th and 99th
// percentile and the worst; the same for each part; and the median CPU time of this process per
// keystroke (the X server's share is not in it), and the frames painted per keystroke. Last, a
// warning box is shown over the open return and the process's resident memory is read while it
// is on the screen (rss_box_mb: the program and the benchmark's own small share).
// VELMORA_BENCH_KEYS sets the number of keystrokes (500).

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <time.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/controllers/BaseController.h"
#include "engine/controllers/TaskControllers.h"
#include "engine/main/MainController.h"
#include "engine/messages/MessageStack.h"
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
    return count > 0 ? count : 500;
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

// The frames in which the toolkit paints the main window: GDK's frame clock of the top-level
// window reports the end of each frame's painting ("after-paint"); at that moment a round trip to
// the X server lets it finish the drawing, and the time is taken. The toolkit's functions are
// found in the process (its headers are not part of the build).
class FrameWatch {
public:
    explicit FrameWatch(wxWindow* top) {
        using WidgetWindow = void* (*)(void*);
        using FrameClock = void* (*)(void*);
        using Connect = unsigned long (*)(void*, const char*, void (*)(), void*, void*, int);
        const auto widgetWindow =
            reinterpret_cast<WidgetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
        const auto frameClock =
            reinterpret_cast<FrameClock>(dlsym(RTLD_DEFAULT, "gdk_window_get_frame_clock"));
        const auto connect =
            reinterpret_cast<Connect>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
        disconnect_ =
            reinterpret_cast<Disconnect>(dlsym(RTLD_DEFAULT, "g_signal_handler_disconnect"));
        sync_ = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
        display_ = reinterpret_cast<void* (*)()>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
        void* window = top && widgetWindow ? widgetWindow(top->GetHandle()) : nullptr;
        clock_ = window && frameClock ? frameClock(window) : nullptr;
        if (clock_ && connect && disconnect_ && sync_ && display_)
            handler_ = connect(clock_, "after-paint", reinterpret_cast<void (*)()>(&AfterPaint),
                               this, nullptr, 0);
    }
    ~FrameWatch() {
        if (handler_) disconnect_(clock_, handler_);
    }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    bool Watching() const { return handler_ != 0; }
    unsigned long Frames() const { return frames_; }
    Clock::time_point LastFrame() const { return last_; }

private:
    using Disconnect = void (*)(void*, unsigned long);
    using Sync = void (*)(void*);
    static void AfterPaint(void*, void* self) {
        auto* watch = static_cast<FrameWatch*>(self);
        watch->sync_(watch->display_());
        ++watch->frames_;
        watch->last_ = Clock::now();
    }

    void* clock_ = nullptr;
    unsigned long handler_ = 0;
    Disconnect disconnect_ = nullptr;
    Sync sync_ = nullptr;
    void* (*display_)() = nullptr;
    unsigned long frames_ = 0;
    Clock::time_point last_{};
};

// Longer than several frames of 60 a second, even on a machine with other work: no frame in this
// long means the toolkit has nothing left to draw.
constexpr std::chrono::milliseconds kQuiet(60);

// Runs the event loop until no frame has been painted for kQuiet.
void RunUntilNoFrames(const FrameWatch& frames) {
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    unsigned long seen = frames.Frames();
    auto since = Clock::now();
    while (Clock::now() - since < kQuiet) {
        if (wxTheApp->HasPendingEvents())
            wxTheApp->ProcessPendingEvents();
        else
            loop->DispatchTimeout(1);
        if (frames.Frames() != seen) {
            seen = frames.Frames();
            since = Clock::now();
        }
    }
    RunUntilIdle();
}

// The caret of the text fields stops blinking (each blink is a frame of its own).
void StopCaretBlink() {
    using Settings = void* (*)();
    using Set = void (*)(void*, const char*, ...);
    const auto settings =
        reinterpret_cast<Settings>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    const auto set = reinterpret_cast<Set>(dlsym(RTLD_DEFAULT, "g_object_set"));
    if (void* object = settings && set ? settings() : nullptr)
        set(object, "gtk-cursor-blink", 0, static_cast<void*>(nullptr));
}

// The resident memory of this process (VmRSS), in megabytes.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// The percentile p (0 to 1) of the values, by the nearest rank.
double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::min(values.size() - 1, rank > 0 ? rank - 1 : 0)];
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
        frames_.reset();  // before the main window goes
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

    // The end of a part that began with frames frames painted and whose work was done at done:
    // once no frame has come for a while, the end of the last frame it caused, or done when it
    // caused none.
    Clock::time_point Drawn(unsigned long frames, Clock::time_point done) {
        RunUntilNoFrames(*frames_);
        return frames_->Frames() != frames ? std::max(done, frames_->LastFrame()) : done;
    }

    // The resident memory of the process, in megabytes, while a warning of the program is on
    // the screen over the open return (the box shown, painted and idle, then answered).
    double ResidentWithABox() {
        double megabytes = 0;
        WxMessageDialog::SetModalHook([&](WxMessageDialog& box) {
            box.Show();
            RunUntilIdle();
            RunUntilNoFrames(*frames_);
            megabytes = ResidentMegabytes();
            box.Hide();
            return box.ButtonById(wxID_YES) ? wxID_YES : wxID_OK;
        });
        MessageStack::ShowMessage(eMsgWarning, "Het geheugen van het programma wordt gemeten.",
                                  nullptr, eMsgStyleOk, nullptr);
        WxMessageDialog::SetModalHook(
            [](WxMessageDialog& box) { return box.ButtonById(wxID_YES) ? wxID_YES : wxID_OK; });
        RunUntilIdle();
        return megabytes;
    }

    void Run(benchmark::State& state) {
        if (!OpenWageScreen(state)) return;
        StopCaretBlink();
        frames_ = std::make_unique<FrameWatch>(wxGetTopLevelParent(WindowOf(ShownField(kTotal))));
        if (!frames_->Watching()) return (void)Fail(state, "the main window's frames are not seen");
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
        RunUntilNoFrames(*frames_);

        std::vector<double> total;
        std::vector<double> keyPart;
        std::vector<double> savePart;
        std::vector<double> cpu;
        int count = 0;
        unsigned long painted = 0;
        for (auto _ : state) {
            const char typed = static_cast<char>(first + count++ % 9);
            const double cpu0 = ProcessCpuSeconds();
            unsigned long frames = frames_->Frames();
            const auto t0 = Clock::now();
            const bool arrived = Key(KeyOf(typed));
            const auto t1 = Drawn(frames, Clock::now());
            painted += frames_->Frames() - frames;
            frames = frames_->Frames();
            const auto t2 = Clock::now();
            Save();
            const auto t3 = Drawn(frames, Clock::now());
            painted += frames_->Frames() - frames;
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
            const double save = std::chrono::duration<double>(t3 - t2).count();
            state.SetIterationTime(key + save);
            total.push_back(key + save);
            keyPart.push_back(key);
            savePart.push_back(save);
            cpu.push_back(cpu2 - cpu0);

            // Untimed: Backspace takes the key off again.
            state.PauseTiming();
            const bool back = Key(XK_BackSpace);
            Save();
            RunUntilNoFrames(*frames_);
            state.ResumeTiming();
            if (!back || modelpath::Text(path) != start) {
                state.SkipWithError("Backspace did not restore the field");
                break;
            }
        }
        if (total.empty()) return;
        const auto report = [&state](const std::string& name, const std::vector<double>& v) {
            state.counters[name + "p50_ms"] = Percentile(v, 0.50) * 1e3;
            state.counters[name + "p90_ms"] = Percentile(v, 0.90) * 1e3;
            state.counters[name + "p99_ms"] = Percentile(v, 0.99) * 1e3;
            state.counters[name + "worst_ms"] = Percentile(v, 1.0) * 1e3;
        };
        report("", total);
        report("key_", keyPart);
        report("save_", savePart);
        state.counters["rss_box_mb"] = ResidentWithABox();
        state.counters["keys"] = static_cast<double>(total.size());
        state.counters["frames_per_key"] =
            static_cast<double>(painted) / static_cast<double>(total.size());
        state.counters["cpu_p50_ms"] = Percentile(cpu, 0.50) * 1e3;
    }

    wxTextCtrl* field_ = nullptr;
    BaseView* view_ = nullptr;
    bool amount_ = true;
    Keyboard keys_;
    std::unique_ptr<FrameWatch> frames_;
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
