#include "tests/support_x/XDriver.h"

#include <zlib.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

// Xlib last: its macros (None, Bool, Status) clash with names of other headers.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/syscall.h>

#include "tests/support/ProgramProcess.h"

namespace xdrive {

using Clock = std::chrono::steady_clock;

bool WaitUntil(const std::function<bool()>& done, milliseconds limit, milliseconds poll) {
    const auto end = Clock::now() + limit;
    for (;;) {
        if (done()) return true;
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(poll);
    }
}

bool WritePng(const std::string& path, int width, int height,
              const std::vector<unsigned char>& rgb) {
    if (width <= 0 || height <= 0 ||
        rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3)
        return false;
    const size_t stride = static_cast<size_t>(width) * 3;
    std::vector<unsigned char> raw;
    raw.reserve((stride + 1) * static_cast<size_t>(height));
    for (int row = 0; row < height; ++row) {
        raw.push_back(0);  // no filter
        const auto begin = rgb.begin() + static_cast<long>(stride) * row;
        raw.insert(raw.end(), begin, begin + static_cast<long>(stride));
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) !=
        Z_OK)
        return false;
    packed.resize(packedSize);

    std::string out = "\x89PNG\r\n\x1a\n";
    const auto u32 = [](std::string& to, uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            to.push_back(static_cast<char>((value >> shift) & 0xff));
    };
    const auto chunk = [&](const char* type, const std::string& data) {
        u32(out, static_cast<uint32_t>(data.size()));
        const std::string body = std::string(type, 4) + data;
        out += body;
        u32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                             static_cast<uInt>(body.size()))));
    };
    std::string header;
    u32(header, static_cast<uint32_t>(width));
    u32(header, static_cast<uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, no interlace
    chunk("IHDR", header);
    chunk("IDAT", std::string(packed.begin(), packed.end()));
    chunk("IEND", "");
    std::ofstream file(path, std::ios::binary);
    file << out;
    return static_cast<bool>(file);
}

class ScreenCopy;

struct XDriver::Impl {
    ~Impl();
    Display* d = nullptr;
    std::unique_ptr<ScreenCopy> screen;  // made by the first settle
    bool xtest = false;
    Atom wmProtocols = 0;
    Atom ping = 0;
    long pings = 1000;

    void Hold(unsigned modifiers, bool down) {
        const std::pair<unsigned, KeySym> keys[] = {
            {kShift, XK_Shift_L}, {kControl, XK_Control_L}, {kAlt, XK_Alt_L}};
        for (const auto& [mask, key] : keys)
            if (modifiers & mask)
                XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), down ? True : False, CurrentTime);
    }
    void PressSym(KeySym key, unsigned modifiers) {
        const KeyCode code = XKeysymToKeycode(d, key);
        if (!code) return;
        Hold(modifiers, true);
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        XTestFakeKeyEvent(d, code, False, CurrentTime);
        Hold(modifiers, false);
        XFlush(d);
    }
    bool Ping(Window window, milliseconds limit) {
        const long token = ++pings;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = wmProtocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(ping);
        event.xclient.data.l[1] = token;
        event.xclient.data.l[2] = static_cast<long>(window);
        if (!XSendEvent(d, window, False, NoEventMask, &event)) return false;
        XFlush(d);
        const auto end = Clock::now() + limit;
        for (int round = 1; Clock::now() < end; ++round) {
            while (XPending(d)) {
                XEvent reply{};
                XNextEvent(d, &reply);
                if (reply.type == ClientMessage && reply.xclient.message_type == wmProtocols &&
                    static_cast<Atom>(reply.xclient.data.l[0]) == ping &&
                    reply.xclient.data.l[1] == token)
                    return true;
            }
            // A window that went meanwhile (the program closing) never answers.
            XWindowAttributes attributes{};
            if (round % 10 == 0 && !XGetWindowAttributes(d, window, &attributes)) return false;
            std::this_thread::sleep_for(milliseconds(10));
        }
        return false;
    }
};

// A window can go between the moment it is found and the moment it is asked about (a message
// box closed by the program): such errors are expected and ignored, where Xlib's own handler
// would end the test.
static int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

XDriver::XDriver() : impl_(std::make_unique<Impl>()) {
    XSetErrorHandler(&IgnoreXError);
    Display* d = XOpenDisplay(nullptr);
    impl_->d = d;
    if (!d) return;
    int event = 0, error = 0, major = 0, minor = 0;
    impl_->xtest = XTestQueryExtension(d, &event, &error, &major, &minor);
    impl_->wmProtocols = XInternAtom(d, "WM_PROTOCOLS", False);
    impl_->ping = XInternAtom(d, "_NET_WM_PING", False);
    // The answers to pings come to the root window: listen there.
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
}

XDriver::~XDriver() {
    impl_->screen.reset();
    if (impl_->d) XCloseDisplay(impl_->d);
}

bool XDriver::ok() const {
    return impl_->d && impl_->xtest;
}

// A property of 32-bit values of a window (empty when it has none).
static std::vector<unsigned long> ValuesOf(Display* d, Window window, const char* name, Atom kind) {
    std::vector<unsigned long> values;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, window, XInternAtom(d, name, False), 0, 16, False, kind, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return values;
}

bool XDriver::WindowManagerRunning() const {
    Display* d = impl_->d;
    return d && !ValuesOf(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

void XDriver::Press(Key key, unsigned modifiers) {
    static const KeySym kSyms[] = {
        XK_Tab, XK_space, XK_Return, XK_Escape, XK_BackSpace, XK_Delete, XK_Home,  XK_End,
        XK_Up,  XK_Down,  XK_Left,   XK_Right,  XK_F1,        XK_F2,     XK_F3,    XK_F4,
        XK_F5,  XK_F6,    XK_F7,     XK_F8,     XK_F9,        XK_F10,    XK_Prior, XK_Next,
    };
    impl_->PressSym(kSyms[static_cast<int>(key)], modifiers);
}

void XDriver::Type(const std::string& text) {
    Display* d = impl_->d;
    for (const char c : text) {
        const KeySym key = c == ' ' ? XK_space : static_cast<KeySym>(static_cast<unsigned char>(c));
        const KeyCode code = XKeysymToKeycode(d, key);
        if (!code) continue;
        const bool shifted =
            XkbKeycodeToKeysym(d, code, 0, 0) != key && XkbKeycodeToKeysym(d, code, 0, 1) == key;
        impl_->PressSym(key, shifted ? unsigned{kShift} : 0u);
    }
}

void XDriver::PressChar(char c, unsigned modifiers) {
    impl_->PressSym(static_cast<KeySym>(static_cast<unsigned char>(c)), modifiers);
}

void XDriver::Move(int x, int y) {
    XTestFakeMotionEvent(impl_->d, -1, x, y, CurrentTime);
    XFlush(impl_->d);
}

void XDriver::Click(int x, int y, unsigned button) {
    Display* d = impl_->d;
    Move(x, y);
    XTestFakeButtonEvent(d, button, True, CurrentTime);
    XTestFakeButtonEvent(d, button, False, CurrentTime);
    XFlush(d);
}

struct ClipboardText::Impl {
    std::string text;
    Display* d = nullptr;
    Window owner = 0;
    bool owned = false;
    std::atomic<bool> stop{false};
    std::atomic<int> given{0};
    std::thread serving;

    // One request for the selection answered: the text as UTF-8 or Latin-1 (it is ASCII), or
    // the list of those forms; any other form refused.
    void Answer(const XSelectionRequestEvent& request) {
        const Atom targets = XInternAtom(d, "TARGETS", False);
        const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
        const Atom textAtom = XInternAtom(d, "TEXT", False);
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.display = request.display;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        reply.property = request.property != 0 ? request.property : request.target;
        if (request.target == targets) {
            const Atom offered[] = {targets, utf8, XA_STRING, textAtom};
            XChangeProperty(d, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 4);
        } else if (request.target == utf8 || request.target == XA_STRING ||
                   request.target == textAtom) {
            const Atom type = request.target == XA_STRING ? XA_STRING : utf8;
            XChangeProperty(d, request.requestor, reply.property, type, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
            ++given;
        } else {
            reply.property = 0;
        }
        XSendEvent(d, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
        XFlush(d);
    }
    void Serve() {
        while (!stop) {
            while (XPending(d)) {
                XEvent event{};
                XNextEvent(d, &event);
                if (event.type == SelectionRequest) Answer(event.xselectionrequest);
            }
            std::this_thread::sleep_for(milliseconds(5));
        }
    }
};

ClipboardText::ClipboardText(std::string text) : impl_(std::make_unique<Impl>()) {
    impl_->text = std::move(text);
    Display* d = XOpenDisplay(nullptr);
    impl_->d = d;
    if (!d) return;
    impl_->owner = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    XSetSelectionOwner(d, clipboard, impl_->owner, CurrentTime);
    impl_->owned = XGetSelectionOwner(d, clipboard) == impl_->owner;
    XFlush(d);
    impl_->serving = std::thread([impl = impl_.get()] { impl->Serve(); });
}

ClipboardText::~ClipboardText() {
    impl_->stop = true;
    if (impl_->serving.joinable()) impl_->serving.join();
    if (impl_->d) {
        if (impl_->owner) XDestroyWindow(impl_->d, impl_->owner);
        XCloseDisplay(impl_->d);
    }
}

bool ClipboardText::ok() const {
    return impl_->owned;
}

int ClipboardText::Given() const {
    return impl_->given;
}

bool XDriver::Sync(WindowId window, milliseconds limit) {
    return impl_->Ping(window, limit) && impl_->Ping(window, limit);
}

// The screen's pixels as the server holds them, unconverted: enough to tell whether anything
// changed (converting every pixel of a full screen costs seconds of CPU in an unoptimised,
// sanitised test build, and a walk settles hundreds of times). The server writes them into
// memory it shares with the test (MIT-SHM) where it can: sent through the socket, each copy of
// the screen cost milliseconds of system time on both sides, twice or more a settle. Two such
// pictures take turns, so that a new one is compared with the one before where the server put
// it, never copied (a copy of the screen cost more than the server's taking it).
class ScreenCopy {
public:
    explicit ScreenCopy(Display* d) : d_(d) {
        XWindowAttributes root{};
        XGetWindowAttributes(d, DefaultRootWindow(d), &root);
        width_ = static_cast<unsigned>(root.width);
        height_ = static_cast<unsigned>(root.height);
        if (!XShmQueryExtension(d)) return;
        bool both = true;
        for (Shared& picture : shared_)
            both = both && Attach(root, picture);
        if (!both) Release();
    }
    ~ScreenCopy() { Release(); }
    ScreenCopy(const ScreenCopy&) = delete;
    ScreenCopy& operator=(const ScreenCopy&) = delete;

    // Forgets the pictures taken: the next take is the first of a new comparison.
    void Forget() { taken_[0] = taken_[1] = false; }
    // Takes the whole screen now; whether it is the same picture as the take before (never for
    // the first take after Forget, nor when a take failed).
    bool TakeSame() {
        const int now = next_;
        const int before = 1 - now;
        next_ = before;
        taken_[now] = false;
        if (Attached()) {
            XImage* image = shared_[now].image;
            if (!XShmGetImage(d_, DefaultRootWindow(d_), image, 0, 0, AllPlanes)) return false;
            taken_[now] = true;
            const size_t size =
                static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(image->height);
            return taken_[before] &&
                   std::memcmp(image->data, shared_[before].image->data, size) == 0;
        }
        XImage* image =
            XGetImage(d_, DefaultRootWindow(d_), 0, 0, width_, height_, AllPlanes, ZPixmap);
        if (!image) return false;
        copies_[now].assign(image->data, static_cast<size_t>(image->bytes_per_line) *
                                             static_cast<size_t>(image->height));
        XDestroyImage(image);
        taken_[now] = true;
        return taken_[before] && copies_[now] == copies_[before];
    }

private:
    struct Shared {
        XShmSegmentInfo shm{};
        XImage* image = nullptr;
        bool attached = false;
    };
    bool Attach(const XWindowAttributes& root, Shared& picture) {
        picture.image = XShmCreateImage(d_, root.visual, static_cast<unsigned>(root.depth), ZPixmap,
                                        nullptr, &picture.shm, width_, height_);
        if (!picture.image) return false;
        const size_t size = static_cast<size_t>(picture.image->bytes_per_line) *
                            static_cast<size_t>(picture.image->height);
        picture.shm.shmid = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
        if (picture.shm.shmid < 0) return false;
        void* at = shmat(picture.shm.shmid, nullptr, 0);
        if (at != reinterpret_cast<void*>(-1)) {
            picture.shm.shmaddr = picture.image->data = static_cast<char*>(at);
            picture.shm.readOnly = False;
            picture.attached = XShmAttach(d_, &picture.shm) && XSync(d_, False);
        }
        // Freed as soon as both sides let go of it, also when the test ends abruptly.
        shmctl(picture.shm.shmid, IPC_RMID, nullptr);
        return picture.attached;
    }
    void Release() {
        for (Shared& picture : shared_) {
            if (picture.attached) {
                XShmDetach(d_, &picture.shm);
                XSync(d_, False);
                picture.attached = false;
            }
            if (picture.shm.shmaddr) shmdt(picture.shm.shmaddr);
            picture.shm.shmaddr = nullptr;
            if (picture.image) {
                picture.image->data = nullptr;  // the segment is not the image's to free
                XDestroyImage(picture.image);
                picture.image = nullptr;
            }
        }
    }
    // Both pictures are shared with the server (else the screen is copied through the socket).
    bool Attached() const { return shared_[0].attached && shared_[1].attached; }

    Display* d_;
    unsigned width_ = 0;
    unsigned height_ = 0;
    Shared shared_[2];
    std::string copies_[2];  // without shared memory
    bool taken_[2] = {false, false};
    int next_ = 0;
};

XDriver::Impl::~Impl() = default;

bool XDriver::AwaitRest(milliseconds limit) {
    const auto end = Clock::now() + limit;
    if (!impl_->screen) impl_->screen = std::make_unique<ScreenCopy>(impl_->d);
    ScreenCopy& screen = *impl_->screen;
    screen.Forget();
    screen.TakeSame();
    while (Clock::now() < end) {
        std::this_thread::sleep_for(milliseconds(100));
        if (screen.TakeSame()) return true;
    }
    return false;
}

void XDriver::Activate(WindowId window) {
    Display* d = impl_->d;
    if (WindowManagerRunning()) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;  // a pager's request: always honoured
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, DefaultRootWindow(d), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        XRaiseWindow(d, window);
        XSetInputFocus(d, window, RevertToParent, CurrentTime);
    }
    XFlush(d);
}

bool XDriver::HasFocus(WindowId window) const {
    Display* d = impl_->d;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    const Window root = DefaultRootWindow(d);
    while (focus != 0 && focus != PointerRoot && focus != root) {
        if (focus == window) return true;
        Window parent = 0, top = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(d, focus, &top, &parent, &children, &count)) return false;
        if (children) XFree(children);
        focus = parent;
    }
    return false;
}

void XDriver::Close(WindowId window) {
    Display* d = impl_->d;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = impl_->wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, window, False, NoEventMask, &event);
    XFlush(d);
}

Area XDriver::AreaOf(WindowId window) const {
    Display* d = impl_->d;
    XWindowAttributes attributes{};
    Area area;
    if (!XGetWindowAttributes(d, window, &attributes)) return area;
    Window child = 0;
    XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &area.x, &area.y, &child);
    area.width = attributes.width;
    area.height = attributes.height;
    return area;
}

std::string XDriver::TitleOf(WindowId window) const {
    return ::TitleOf(impl_->d, window);
}

std::string XDriver::RoleOf(WindowId window) const {
    Display* d = impl_->d;
    const Atom role = XInternAtom(d, "WM_WINDOW_ROLE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(d, window, role, 0, 256, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 8)
        text.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    return text;
}

std::vector<unsigned char> XDriver::Grab(Area area) const {
    Display* d = impl_->d;
    XWindowAttributes root{};
    XGetWindowAttributes(d, DefaultRootWindow(d), &root);
    if (area.width <= 0 || area.height <= 0) area = {0, 0, root.width, root.height};
    std::vector<unsigned char> rgb;
    XImage* image =
        XGetImage(d, DefaultRootWindow(d), area.x, area.y, static_cast<unsigned>(area.width),
                  static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (!image) return rgb;
    rgb.resize(static_cast<size_t>(area.width) * static_cast<size_t>(area.height) * 3);
    unsigned char* to = rgb.data();
    // The server's usual layout (four bytes a pixel, blue first) read byte by byte: XGetPixel
    // for each pixel of a whole screen costs about a second in an unoptimised, sanitised build.
    const bool bgrx = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                      image->red_mask == 0xff0000 && image->green_mask == 0xff00 &&
                      image->blue_mask == 0xff;
    for (int y = 0; y < area.height; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(image->data) +
                          static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(y);
        for (int x = 0; x < area.width; ++x, to += 3) {
            if (bgrx) {
                const unsigned char* pixel = row + static_cast<size_t>(x) * 4;
                to[0] = pixel[2];
                to[1] = pixel[1];
                to[2] = pixel[0];
                continue;
            }
            const unsigned long pixel = XGetPixel(image, x, y);
            to[0] = static_cast<unsigned char>((pixel & image->red_mask) >> 16);
            to[1] = static_cast<unsigned char>((pixel & image->green_mask) >> 8);
            to[2] = static_cast<unsigned char>(pixel & image->blue_mask);
        }
    }
    XDestroyImage(image);
    return rgb;
}

bool XDriver::SavePng(const std::string& path) const {
    Display* d = impl_->d;
    XWindowAttributes root{};
    XGetWindowAttributes(d, DefaultRootWindow(d), &root);
    return WritePng(path, root.width, root.height, Grab());
}

struct ProgramRun::Impl {
    Impl(const std::string& exe, const std::string& home, const std::string& out,
         std::vector<std::string> args,
         const std::vector<std::pair<std::string, std::string>>& environment)
        : program(exe, home, out, std::move(args), environment) {}
    Program program;
};

ProgramRun::ProgramRun(const std::string& exe, const std::string& home, const std::string& out,
                       std::vector<std::string> args,
                       const std::vector<std::pair<std::string, std::string>>& environment)
    : impl_(std::make_unique<Impl>(exe, home, out, std::move(args), environment)) {}

ProgramRun::~ProgramRun() = default;

int ProgramRun::pid() const {
    return impl_->program.pid();
}
bool ProgramRun::Running() {
    return impl_->program.Running();
}
int ProgramRun::Wait(milliseconds limit) {
    return impl_->program.Wait(limit);
}
std::string ProgramRun::Out() const {
    return impl_->program.Out();
}
std::string ProgramRun::Err() const {
    return impl_->program.Err();
}

// The state of a thread (/proc/<pid>/task/<id>): the letter of the third field of its stat (R
// running, S asleep, Z ended, ...); 0 when it cannot be read (the thread is gone).
static char StateOf(const std::string& task) {
    std::ifstream stat(task + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return 0;
    const size_t name = line.rfind(") ");  // the name in brackets may hold spaces
    return name == std::string::npos || name + 2 >= line.size() ? 0 : line[name + 2];
}

// The event loop waits in poll() for the X connection and its own wake-up descriptor at least,
// with a timeout that is not 0 (it polls with 0 while work of idle time is ready); a wait for one
// reply of the X server polls one descriptor. The kernel shows of the main thread its state (the
// third field of stat: S while it sleeps, Z once the program ended) and the system call it
// sleeps in: the number, then the arguments in hexadecimal (for poll the descriptors, their
// count and the timeout). Nothing is left to wait for once the program has ended.
static bool WaitsInTheEventLoop(pid_t pid) {
    const std::string task = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid);
    const char state = StateOf(task);
    if (state == 0 || state == 'Z' || state == 'X') return true;
    if (state != 'S') return false;
    std::ifstream call(task + "/syscall");
    long number = -1;
    std::string fds, count, timeout;
    if (!(call >> number >> fds >> count >> timeout)) return false;  // "running"
#ifdef SYS_poll
    return number == SYS_poll && std::strtoul(count.c_str(), nullptr, 16) >= 2 &&
           std::strtoul(timeout.c_str(), nullptr, 16) != 0;
#else
    return number == SYS_ppoll && std::strtoul(count.c_str(), nullptr, 16) >= 2;
#endif
}

bool ProgramRun::AwaitIdle(milliseconds limit) const {
    const pid_t pid = impl_->program.pid();
    return WaitUntil([pid] { return WaitsInTheEventLoop(pid); }, limit, milliseconds(10));
}

std::vector<std::pair<WindowId, std::string>> ProgramRun::Windows(const XDriver& x) const {
    std::vector<std::pair<WindowId, std::string>> found;
    for (const auto& [window, title] : WindowsOf(x.impl_->d, impl_->program.pid()))
        found.emplace_back(window, title);
    return found;
}

// The program's windows anywhere in the tree, shown or not, with their map state, the window
// they sit in (a window the manager never took in sits on the root) and the manager's marks on
// them: the frame extents it answers a window's request for them with (the toolkit shows a
// window only once they came), and the state it gives a window it manages.
static void DescribeWindowsOf(Display* d, pid_t pid, std::ostringstream& out) {
    const Window root = DefaultRootWindow(d);
    VisitWindowsOf(d, root, pid, 3, false,
                   [&](Window window, Window parent, const XWindowAttributes& attributes) {
                       static const char* const kStates[] = {"unmapped", "unviewable", "viewable"};
                       const int state = attributes.map_state;
                       out << "  window 0x" << std::hex << window << " in 0x" << parent << std::dec
                           << (parent == root ? " (the root)" : "") << ": "
                           << (state >= 0 && state <= 2 ? kStates[state] : "?") << ", "
                           << attributes.width << "x" << attributes.height << ", \""
                           << TitleOf(d, window) << "\"";
                       const auto extents = ValuesOf(d, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
                       out << (extents.empty() ? ", no frame extents" : ", frame extents");
                       const auto wmState = ValuesOf(d, window, "WM_STATE", AnyPropertyType);
                       if (!wmState.empty()) out << ", WM_STATE " << wmState[0];
                       out << "\n";
                   });
}

// Each thread of a process: its state, where in the kernel it sleeps and the system call.
static void DescribeProcess(pid_t pid, std::ostringstream& out) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const auto& task :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        const auto read = [&](const char* name) {
            std::ifstream in(task.path() / name);
            std::string line;
            std::getline(in, line);
            return line;
        };
        const char state = StateOf(task.path().string());
        out << "  thread " << task.path().filename().string() << " " << read("comm") << ": "
            << (state ? state : '?') << ", in " << read("wchan") << ", call " << read("syscall")
            << "\n";
    }
    if (error) out << "  gone (" << error.message() << ")\n";
}

std::string ProgramRun::Describe(const XDriver& x) const {
    std::ostringstream out;
    const pid_t pid = impl_->program.pid();
    out << "program " << pid << ":\n";
    DescribeProcess(pid, out);
    Display* d = x.impl_->d;
    if (!d) return out.str();
    XSync(d, False);
    const auto previous = XSetErrorHandler(&IgnoreVanishedWindow);
    DescribeWindowsOf(d, pid, out);
    // The manager's check window is its own: it goes when the manager goes, though the root's
    // property naming it stays. Openbox names its process on the root.
    const auto check = ValuesOf(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    XWindowAttributes attributes{};
    out << "window manager: "
        << (check.empty()                                    ? "none named"
            : XGetWindowAttributes(d, check[0], &attributes) ? "its check window is there"
                                                             : "its check window is gone")
        << "\n";
    const auto manager = ValuesOf(d, DefaultRootWindow(d), "_OPENBOX_PID", XA_CARDINAL);
    if (!manager.empty()) DescribeProcess(static_cast<pid_t>(manager[0]), out);
    XSync(d, False);
    XSetErrorHandler(previous);
    return out.str();
}

std::pair<WindowId, std::string> ProgramRun::AwaitWindow(const XDriver& x, milliseconds limit,
                                                         const std::vector<WindowId>& known) {
    std::vector<Window> windows(known.begin(), known.end());
    const auto found = impl_->program.AwaitWindow(x.impl_->d, limit, windows);
    return {found.first, found.second};
}

}  // namespace xdrive
