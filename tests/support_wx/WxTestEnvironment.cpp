#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cerrno>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>

// One toolkit application for the whole test process of every toolkit test executable (linked in
// from velmora_testsupport_wx), started before the first test and ended after the last. The tests
// need a display (they run in a virtual X server); no event loop runs unless a test pumps pending
// events itself.
//
// A warning or critical error that the desktop libraries under the toolkit report (a window given
// a size below its least one, a signal or property that does not exist) fails the test during
// which it came, naming it; one that comes outside every test fails the run. The messages still
// go to stderr as before.

namespace {

// The desktop libraries' logging interface, as their headers declare it (they are not part of
// the build); its functions are looked up in the process, where the toolkit has loaded them.
struct LogField {
    const char* key;
    const void* value;
    std::ptrdiff_t length;  // -1: a nul-terminated text
};
using LogWriter = int (*)(int level, const LogField* fields, std::size_t count, void* data);
using SetLogWriter = void (*)(LogWriter writer, void* data, void (*release)(void*));
constexpr int kLevelError = 1 << 2;
constexpr int kLevelCritical = 1 << 3;
constexpr int kLevelWarning = 1 << 4;

// What the libraries reported since it was last taken.
class Complaints {
public:
    static Complaints& Get() {
        static Complaints complaints;
        return complaints;
    }
    void Add(std::string text) {
        std::lock_guard<std::mutex> lock(mutex_);
        texts_.push_back(std::move(text));
    }
    std::vector<std::string> Take() {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::exchange(texts_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> texts_;
};

std::string_view FieldText(const LogField& field) {
    if (!field.value) return {};
    const auto* text = static_cast<const char*>(field.value);
    return field.length < 0 ? std::string_view(text)
                            : std::string_view(text, static_cast<std::size_t>(field.length));
}

LogWriter gDefaultWriter = nullptr;

int RecordingWriter(int level, const LogField* fields, std::size_t count, void* data) {
    if (level & (kLevelError | kLevelCritical | kLevelWarning)) {
        std::string_view domain;
        std::string_view message;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view key = fields[i].key ? fields[i].key : "";
            if (key == "GLIB_DOMAIN") domain = FieldText(fields[i]);
            if (key == "MESSAGE") message = FieldText(fields[i]);
        }
        if (domain == "Gtk" || domain == "Gdk" || domain == "GLib" || domain == "GLib-GObject") {
            const char* kind = level & kLevelWarning ? "-WARNING: " : "-CRITICAL: ";
            Complaints::Get().Add(std::string(domain) + kind + std::string(message));
        }
    }
    return gDefaultWriter ? gDefaultWriter(level, fields, count, data) : 0;
}

std::string Listed(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& text : texts)
        out += "\n  " + text;
    return out;
}

// Fails each test during which the desktop libraries complained.
class ComplaintCheck : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        const std::vector<std::string> texts = Complaints::Get().Take();
        outside_.insert(outside_.end(), texts.begin(), texts.end());
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        const std::vector<std::string> texts = Complaints::Get().Take();
        EXPECT_TRUE(texts.empty()) << "the desktop libraries complained:" << Listed(texts);
    }

public:
    // What came between tests (the start of the application, a test suite's set-up).
    std::vector<std::string> outside_;
};

ComplaintCheck* gCheck = nullptr;

class WxAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Installed before the toolkit starts, so that its start is watched too.
        const auto setWriter =
            reinterpret_cast<SetLogWriter>(::dlsym(RTLD_DEFAULT, "g_log_set_writer_func"));
        gDefaultWriter = reinterpret_cast<LogWriter>(::dlsym(RTLD_DEFAULT, "g_log_writer_default"));
        ASSERT_TRUE(setWriter && gDefaultWriter) << "the toolkit's logging is not in the process";
        setWriter(&RecordingWriter, nullptr, nullptr);
        gCheck = new ComplaintCheck;
        ::testing::UnitTest::GetInstance()->listeners().Append(gCheck);
        // The application takes its name from the test executable.
        static char* argv[] = {program_invocation_short_name, nullptr};
        int argc = 1;
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "no display: run the tests under xvfb-run";
        ASSERT_TRUE(wxTheApp->CallOnInit());
    }
    void TearDown() override {
        if (wxTheApp) wxTheApp->OnExit();
        wxEntryCleanup();
        std::vector<std::string> texts = Complaints::Get().Take();
        if (gCheck) texts.insert(texts.begin(), gCheck->outside_.begin(), gCheck->outside_.end());
        EXPECT_TRUE(texts.empty())
            << "the desktop libraries complained outside the tests:" << Listed(texts);
    }
};

[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new WxAppEnvironment);

}  // namespace
