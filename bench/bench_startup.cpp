// Start-up time of the installed program: from process start until its main window with the
// task menu is shown on the X display, measured from a fresh copy of the install tree with an
// empty HOME for every run. Each run then ends the program.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

long PidOf(Display* d, Window w) {
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
    if (pidAtom == None) return -1;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

// The viewable top-level window of the process; 0 when there is none yet.
Window WindowOf(Display* d, pid_t pid) {
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr, found = 0;
    unsigned count = 0;
    XSync(d, False);
    if (!XQueryTree(d, root, &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(d, children[i], &attributes) &&
            attributes.map_state == IsViewable && PidOf(d, children[i]) == pid)
            found = children[i];
    }
    if (children) XFree(children);
    return found;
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
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("HOME", home.c_str(), 1);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        Window window = 0;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!window && std::chrono::steady_clock::now() < limit) {
            window = WindowOf(display, pid);
            if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        state.PauseTiming();
        if (!window) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            state.SkipWithError("the main window did not appear");
            break;
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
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
