// Start-up time of the installed program: from process start until its main window with the
// task menu is shown on the X display, measured from a fresh copy of the install tree with an
// empty HOME for every run. Each run then ends the program.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/ProgramProcess.h"

namespace fs = std::filesystem;

namespace {

// The first viewable top-level window of the process; 0 when there is none yet.
Window WindowOf(Display* d, pid_t pid) {
    const auto windows = WindowsOf(d, pid);
    return windows.empty() ? 0 : windows.front().first;
}

// One connection for the whole run, kept open: the X server of a test run resets when its last
// client leaves (the program is ended after every repetition), and a connection opened during
// that reset is refused.
Display* TheDisplay() {
    static Display* const display = XOpenDisplay(nullptr);
    return display;
}

void BM_StartupToMenu(benchmark::State& state) {
    Display* display = TheDisplay();
    if (!display) {
        state.SkipWithError("no X display");
        return;
    }
    char pattern[] = "/tmp/velmora-bench-XXXXXX";
    const std::string tree = ::mkdtemp(pattern);
    fs::copy(VELMORA_INSTALL_TREE, tree + "/install", fs::copy_options::recursive);
    const std::string exe = tree + "/install/bin/velmora";
    for (auto _ : state) {
        state.PauseTiming();
        const std::string home = tree + "/home";
        fs::remove_all(home);
        fs::create_directories(home);
        state.ResumeTiming();
        // Its output goes to /dev/null; the process is ended when the object goes.
        std::optional<Program> program(std::in_place, exe, home, "");
        const pid_t pid = program->pid();
        Window window = 0;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!window && std::chrono::steady_clock::now() < limit) {
            window = WindowOf(display, pid);
            if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        state.PauseTiming();
        program.reset();
        if (!window) {
            state.SkipWithError("the main window did not appear");
            break;
        }
        state.ResumeTiming();
    }
    fs::remove_all(tree);
}
BENCHMARK(BM_StartupToMenu)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
