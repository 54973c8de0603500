// Start-up time of the installed program until a user can type: from process start until a
// window of the program holds the X server's keyboard focus and the program has gone idle (no
// thread of it ran for kIdle), each run from a fresh copy of the install tree with an empty HOME;
// the figure ends at the last moment the program ran, not when the idleness was noticed. Beside
// it, in the same run and the same way, the floor: `velmora --help` until it has ended (loading
// the program and its libraries, the static initialisers and the toolkit's base). And the start
// with a pre-filled file on the command line (`velmora -o <file>`), until the same point: the
// window that then has the focus (the offer to take the data over) waits for the user. And the
// opening of a saved return through the file manager, driven with keys and a click as the user
// does (BM_OpenSavedReturn), from the OK in the file manager until the same point.
//
// Reported per benchmark: the time of the repetitions (mean, median, spread; VELMORA_BENCH_RUNS of
// them, 7), and for the starts the moment the main window appeared (window_ms) and the start's
// time over that of a --help run made right before it (floor_ratio) as counters; for the open,
// the start made right before it (start_ms), the open's time over it (start_ratio) and the
// program's resident memory with that return open and a message box shown (rss_box_mb). Each run
// then ends the program. VELMORA_BENCH_TREE names another install tree to time (an older build
// beside this one).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ProgramProcess.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// No thread of the program running this long after it showed a window: it waits for the user.
constexpr std::chrono::milliseconds kIdle(300);

// One connection for the whole run, kept open: the X server of a test run resets when its last
// client leaves (the program is ended after every repetition), and a connection opened during
// that reset is refused.
Display* TheDisplay() {
    static Display* const display = XOpenDisplay(nullptr);
    return display;
}

// The processor time all threads of the process have had so far, in nanoseconds (the
// scheduler's statistics); -1 once the process is gone.
long long RunTime(pid_t pid) {
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    long long total = 0;
    bool any = false;
    for (const auto& task : fs::directory_iterator(tasks, error)) {
        std::ifstream in(task.path() / "schedstat");
        long long ran = 0;
        if (in >> ran) {
            total += ran;
            any = true;
        }
    }
    return any ? total : -1;
}

// Whether the keyboard focus of the X server is in a window of the process.
bool FocusedIn(Display* d, pid_t pid) {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    const auto previous = XSetErrorHandler(&IgnoreVanishedWindow);
    bool ours = false;
    for (Window w = focus; w && w != PointerRoot && !ours;) {
        ours = PidOf(d, w) == pid;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &count)) break;
        if (children) XFree(children);
        w = parent == root ? 0 : parent;
    }
    XSync(d, False);
    XSetErrorHandler(previous);
    return ours;
}

// A fresh copy of the install tree for the benchmark, removed afterwards.
struct Tree {
    Tree() {
        char pattern[] = "/tmp/velmora-bench-XXXXXX";
        path = ::mkdtemp(pattern);
        const char* tree = std::getenv("VELMORA_BENCH_TREE");
        fs::copy(tree && *tree ? tree : VELMORA_INSTALL_TREE, path + "/install",
                 fs::copy_options::recursive);
    }
    ~Tree() { fs::remove_all(path); }
    std::string Exe() const { return path + "/install/bin/velmora"; }
    // An empty HOME.
    std::string Home() const {
        fs::remove_all(path + "/home");
        fs::create_directories(path + "/home");
        return path + "/home";
    }
    std::string path;
};

// Waits until a user can type into the started program: a window of it shown, the keyboard focus
// in one of its windows and the program idle. The moments of the window, of the focus and of the
// last time it ran go into the arguments; with a window that is to go (gone), only once it has
// gone. False with the reason in the state when it does not
// get there within a minute.
bool AwaitTyping(benchmark::State& state, Program& program, Clock::time_point start,
                 Clock::time_point& window, Clock::time_point& ready, Window gone = 0) {
    Display* display = TheDisplay();
    const pid_t pid = program.pid();
    const auto limit = Clock::now() + std::chrono::seconds(60);
    Clock::time_point ran = start, focused{};
    window = {};
    long long last = RunTime(pid);
    while (Clock::now() < limit) {
        const long long now = RunTime(pid);
        const auto at = Clock::now();
        if (now < 0 || !program.Running()) break;
        if (now != last) {
            last = now;
            ran = at;
        }
        if (window == Clock::time_point{}) {
            const auto windows = WindowsOf(display, pid);
            const bool still = std::any_of(windows.begin(), windows.end(),
                                           [&](const auto& w) { return w.first == gone; });
            if (!windows.empty() && !still) window = at;
        }
        if (window != Clock::time_point{} && focused == Clock::time_point{} &&
            FocusedIn(display, pid))
            focused = at;
        if (focused != Clock::time_point{} && at - ran >= kIdle) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (focused == Clock::time_point{}) {
        state.SkipWithError(window == Clock::time_point{}
                                ? "no window of the program appeared"
                                : "no window of the program got the keyboard focus");
        return false;
    }
    ready = std::max(ran, focused);
    return true;
}

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Starts the program with the arguments and times it until a user can type. Seconds to the last
// moment it ran, and to the window, in shown; false with the reason in the state when it does not
// get there.
bool TimeToTyping(benchmark::State& state, const Tree& tree, const std::vector<std::string>& args,
                  double& seconds, double& shown) {
    const std::string home = tree.Home();
    const auto start = Clock::now();
    // Its output goes to /dev/null; the process is ended when the object goes.
    Program program(tree.Exe(), home, "", args);
    Clock::time_point window, ready;
    if (!AwaitTyping(state, program, start, window, ready)) return false;
    seconds = Seconds(start, ready);
    shown = Seconds(start, window);
    return true;
}

// Seconds of `velmora --help` until it has ended (waited on by the millisecond); negative when
// it does not end with status 0.
double HelpSeconds(const Tree& tree) {
    const std::string home = tree.Home();
    const auto start = Clock::now();
    Program program(tree.Exe(), home, "", {"--help"});
    const auto limit = start + std::chrono::seconds(60);
    while (program.Running() && Clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return program.Wait(std::chrono::milliseconds(0)) == 0 ? seconds : -1;
}

// A key pressed and released as the user does (the X server's test extension); it goes to the
// window that has the keyboard focus.
void Press(KeySym key) {
    Display* d = TheDisplay();
    const KeyCode code = XKeysymToKeycode(d, key);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    XFlush(d);
}

// A click at the point of the window (window coordinates).
void Click(Window window, int x, int y) {
    Display* d = TheDisplay();
    Window child = 0;
    int rootX = 0, rootY = 0;
    XTranslateCoordinates(d, window, DefaultRootWindow(d), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(d, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
}

// Waits until no thread of the program has run for kIdle; false when it ended or ten seconds
// passed first.
bool AwaitQuiet(Program& program) {
    const auto limit = Clock::now() + std::chrono::seconds(10);
    long long last = RunTime(program.pid());
    auto ran = Clock::now();
    while (Clock::now() < limit && program.Running()) {
        const long long now = RunTime(program.pid());
        if (now < 0) return false;
        if (now != last) {
            last = now;
            ran = Clock::now();
        } else if (Clock::now() - ran >= kIdle) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Gives a top-level window the keyboard focus (no window manager runs on the benchmark's display
// to do it for a window that opens).
void Activate(Window window) {
    Display* d = TheDisplay();
    const auto previous = XSetErrorHandler(&IgnoreVanishedWindow);
    XRaiseWindow(d, window);
    XSetInputFocus(d, window, RevertToParent, CurrentTime);
    XSync(d, False);
    XSetErrorHandler(previous);
}

// Asks a top-level window to close, as the close button of a window manager does.
void Close(Window window) {
    Display* d = TheDisplay();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, window, False, NoEventMask, &event);
    XFlush(d);
}

// A saved return to open: the program started on the pre-filled file imports it into a new
// return; its overview confirmed (Enter) and the program closed, every question answered with
// Enter (keep the changes), it writes that return into its data directory (under HOME). The
// file is kept in the tree for the runs; empty with the reason in the state when none came.
std::string MakeSavedReturn(benchmark::State& state, const Tree& tree) {
    Display* display = TheDisplay();
    const std::string home = tree.Home();
    const fs::path saved = fs::path(tree.path) / "saved";
    {
        Program program(tree.Exe(), home, "", {"-o", VELMORA_PREFILL_FILE});
        Clock::time_point window, ready;
        if (!AwaitTyping(state, program, Clock::now(), window, ready)) return "";
        Press(XK_Return);
        AwaitQuiet(program);
        const auto windows = WindowsOf(display, program.pid());
        for (const auto& w : windows)
            Close(w.first);
        for (int i = 0; i < 8 && program.Running(); ++i) {
            AwaitQuiet(program);
            if (!program.Running()) break;
            const auto now = WindowsOf(display, program.pid());
            if (!now.empty()) Activate(now.back().first);
            Press(XK_Return);
        }
        program.Wait(std::chrono::seconds(10));
    }
    // The return is named after the citizen number, with the extension of returns (".ZQD").
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(home, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".ZQD") continue;
        const fs::path copy = saved / fs::relative(entry.path(), home);
        fs::create_directories(copy.parent_path());
        fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing);
        return fs::relative(entry.path(), home).string();
    }
    state.SkipWithError("the program saved no return from the pre-filled file");
    return "";
}

// The resident memory of the process (VmRSS), in megabytes; 0 when it cannot be read.
double ResidentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// VELMORA_BENCH_MAPS names a file that gets the shared libraries the program has mapped at that
// moment, one a line, sorted (which libraries a change keeps out of the process), and <file>.smaps
// the process's memory map with the resident size of each part (where the megabytes are).
void WriteLibraries(pid_t pid) {
    const char* file = std::getenv("VELMORA_BENCH_MAPS");
    if (!file) return;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libraries;
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            libraries.insert(line.substr(slash));
    }
    std::ofstream out(file);
    for (const auto& library : libraries)
        out << library << '\n';
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    std::ofstream(std::string(file) + ".smaps") << smaps.rdbuf();
}

// The resident memory of the program, in megabytes, while a message box of it is on the screen:
// its main window asked to close (as the window manager's close button does), the box that asks
// whether to leave shown and the program idle. 0 when no box came.
double ResidentWithABox(Program& program, std::vector<Window> known) {
    Display* display = TheDisplay();
    for (const auto& w : WindowsOf(display, program.pid()))
        if (w.second.rfind("Velmora 2012", 0) == 0) Close(w.first);
    for (const auto& w : WindowsOf(display, program.pid()))
        known.push_back(w.first);
    const auto box = program.AwaitWindow(display, std::chrono::seconds(20), known);
    if (!box.first || !AwaitQuiet(program)) return 0;
    WriteLibraries(program.pid());
    return ResidentMegabytes(program.pid());
}

// Opening a saved return as the user does, on a program started with the return in its data
// directory and no return open yet: F5 ("Bestanden"), Enter on its first choice ("Een bestaande
// aangifte openen"), the file manager opens on the data directory; the return's row (the only
// one) clicked, then Enter (OK). Timed from that Enter until the file manager is gone, a window
// of the program has the keyboard focus and the program is idle: the return read, its first
// screen built and shown. False with the reason in the state when a step does not come. Then,
// with the return open, the resident memory with a message box shown goes into megabytes.
bool TimeOpen(benchmark::State& state, const Tree& tree, const std::string& saved, double& seconds,
              double& megabytes) {
    Display* display = TheDisplay();
    const std::string home = tree.Home();
    const fs::path in = fs::path(home) / saved;
    fs::create_directories(in.parent_path());
    fs::copy_file(fs::path(tree.path) / "saved" / saved, in);
    Program program(tree.Exe(), home, "", {});
    Clock::time_point window, ready;
    if (!AwaitTyping(state, program, Clock::now(), window, ready)) return false;
    const auto windows = WindowsOf(display, program.pid());
    std::vector<Window> known;
    for (const auto& w : windows)
        known.push_back(w.first);
    Press(XK_F5);
    const auto box = program.AwaitWindow(display, std::chrono::seconds(20), known);
    if (box.second != "Bestanden" || !AwaitQuiet(program)) {
        state.SkipWithError("F5 did not open \"Bestanden\"");
        return false;
    }
    known.push_back(box.first);
    Activate(box.first);
    Press(XK_Return);
    const auto manager = program.AwaitWindow(display, std::chrono::seconds(20), known);
    if (!manager.first || !AwaitQuiet(program)) {
        state.SkipWithError("the file manager did not open");
        return false;
    }
    Activate(manager.first);
    XWindowAttributes area{};
    XGetWindowAttributes(display, manager.first, &area);
    Click(manager.first, area.width * 3 / 5, 34);
    if (!AwaitQuiet(program)) {
        state.SkipWithError("the program did not come to rest after the click on the row");
        return false;
    }
    const auto start = Clock::now();
    Press(XK_Return);
    if (!AwaitTyping(state, program, start, window, ready, manager.first)) return false;
    seconds = Seconds(start, ready);
    megabytes = ResidentWithABox(program, known);
    return true;
}

// Each repetition also times the floor right before the start, under the same load: the ratio
// of the two is reported (floor_ratio).
void Starts(benchmark::State& state, const std::vector<std::string>& args) {
    if (!TheDisplay()) {
        state.SkipWithError("no X display");
        return;
    }
    Tree tree;
    double shown = 0;
    double ratio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double floor = HelpSeconds(tree);
        state.ResumeTiming();
        double seconds = 0;
        if (!TimeToTyping(state, tree, args, seconds, shown)) break;
        state.SetIterationTime(seconds);
        if (floor > 0) ratio = seconds / floor;
    }
    state.counters["window_ms"] = shown * 1e3;
    state.counters["floor_ratio"] = ratio;
}

void BM_HelpFloor(benchmark::State& state) {
    Tree tree;
    for (auto _ : state) {
        const double seconds = HelpSeconds(tree);
        if (seconds < 0) {
            state.SkipWithError("velmora --help did not end with status 0");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartupToTyping(benchmark::State& state) {
    Starts(state, {});
}

void BM_StartupWithPrefilledFile(benchmark::State& state) {
    Starts(state, {"-o", VELMORA_PREFILL_FILE});
}

// Each repetition also times the start right before (start_ms, the window that becomes the
// open's screen) under the same load: the open's time over it is reported (start_ratio).
void BM_OpenSavedReturn(benchmark::State& state) {
    if (!TheDisplay()) {
        state.SkipWithError("no X display");
        return;
    }
    Tree tree;
    const std::string saved = MakeSavedReturn(state, tree);
    if (saved.empty()) return;
    double ratio = 0, started = 0, megabytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        double shown = 0;
        if (!TimeToTyping(state, tree, {}, started, shown)) break;
        state.ResumeTiming();
        double seconds = 0;
        if (!TimeOpen(state, tree, saved, seconds, megabytes)) break;
        state.SetIterationTime(seconds);
        ratio = seconds / started;
    }
    state.counters["start_ms"] = started * 1e3;
    state.counters["start_ratio"] = ratio;
    state.counters["rss_box_mb"] = megabytes;
}

// The repetitions of each benchmark (VELMORA_BENCH_RUNS, 7); the smoke run makes one.
int Runs() {
    const char* runs = std::getenv("VELMORA_BENCH_RUNS");
    const int count = runs ? std::atoi(runs) : 0;
    return count > 0 ? count : 7;
}

BENCHMARK(BM_HelpFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(Runs())
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StartupToTyping)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(Runs())
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StartupWithPrefilledFile)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(Runs())
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenSavedReturn)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(Runs())
    ->ReportAggregatesOnly(true);

}  // namespace
