// Start-up time of the installed program until a user can type: from process start until a
// window of the program holds the X server's keyboard focus and the program has gone idle (no
// thread of it ran for kIdle), each run from a fresh copy of the install tree with an empty HOME;
// the figure ends at the last moment the program ran, not when the idleness was noticed. Beside
// it, in the same run and the same way, the floor: `velmora --help` until it has ended (loading
// the program and its libraries, the static initialisers and the toolkit's base). And the start
// with a pre-filled file on the command line (`velmora -o <file>`), until the same point: the
// window that then has the focus (the offer to take the data over) waits for the user.
//
// Reported per benchmark: the time of the repetitions (mean, median, spread; VELMORA_BENCH_RUNS of
// them, 7), and for the starts the moment the main window appeared (window_ms) and the start's
// time over that of a --help run made right before it (floor_ratio) as counters. Each run then
// ends the program.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ProgramProcess.h"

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
        fs::copy(VELMORA_INSTALL_TREE, path + "/install", fs::copy_options::recursive);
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

// Starts the program with the arguments and times it until a user can type: its window shown,
// the keyboard focus in one of its windows and the program idle. Seconds to the last moment it
// ran, and to the window, in shown; false with the reason in the state when it does not get there.
bool TimeToTyping(benchmark::State& state, const Tree& tree, const std::vector<std::string>& args,
                  double& seconds, double& shown) {
    Display* display = TheDisplay();
    const std::string home = tree.Home();
    const auto start = Clock::now();
    // Its output goes to /dev/null; the process is ended when the object goes.
    std::optional<Program> program(std::in_place, tree.Exe(), home, "", args);
    const pid_t pid = program->pid();
    const auto limit = start + std::chrono::seconds(60);
    Clock::time_point window{}, ran = start, focused{};
    long long last = 0;
    while (Clock::now() < limit) {
        const long long now = RunTime(pid);
        const auto at = Clock::now();
        if (now < 0 || !program->Running()) break;
        if (now != last) {
            last = now;
            ran = at;
        }
        if (window == Clock::time_point{} && !WindowsOf(display, pid).empty()) window = at;
        if (window != Clock::time_point{} && focused == Clock::time_point{} &&
            FocusedIn(display, pid))
            focused = at;
        if (focused != Clock::time_point{} && at - ran >= kIdle) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    program.reset();
    if (focused == Clock::time_point{}) {
        state.SkipWithError(window == Clock::time_point{}
                                ? "no window of the program appeared"
                                : "no window of the program got the keyboard focus");
        return false;
    }
    seconds = std::chrono::duration<double>(std::max(ran, focused) - start).count();
    shown = std::chrono::duration<double>(window - start).count();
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

}  // namespace
