#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// The main function of every test executable (velmora_test). Besides running the tests, it names
// what did not run, because CTest counts the executable as passed all the same:
// - each skipped test, with its reason ("[  SKIPPED ] Suite.Name: reason"; gtest's brief output
//   gives the reason without the name);
// - each test switched off with gtest's DISABLED_ prefix that the filter would otherwise run
//   ("switched off: Suite.DISABLED_Name").
// With VELMORA_TEST_NOTES naming a file, the same lines are appended to it, one a line, for
// tools/test.sh's closing note after CTest's summary.

namespace {

std::string Name(const testing::TestInfo& test) {
    return std::string(test.test_suite_name()) + "." + test.name();
}

bool StartsWith(const char* text, const char* prefix) {
    return std::string(text).rfind(prefix, 0) == 0;
}

class WhatDidNotRun : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& unit) override {
        for (int s = 0; s < unit.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *unit.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                // is_reportable: the filter and the shard take the test; it does not run only
                // because it is switched off.
                if (test.is_reportable() && !test.should_run() &&
                    (StartsWith(test.test_suite_name(), "DISABLED_") ||
                     StartsWith(test.name(), "DISABLED_")))
                    Note("switched off: " + Name(test));
            }
        }
    }
    void OnTestEnd(const testing::TestInfo& test) override {
        const testing::TestResult& result = *test.result();
        if (!result.Skipped()) return;
        std::string reason;
        for (int i = 0; i < result.total_part_count(); ++i) {
            const testing::TestPartResult& part = result.GetTestPartResult(i);
            if (part.skipped() && *part.message()) reason = part.message();
        }
        for (char& c : reason)
            if (c == '\n') c = ' ';
        Note("[  SKIPPED ] " + Name(test) + (reason.empty() ? "" : ": " + reason));
    }

    static void Note(const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        const char* notes = std::getenv("VELMORA_TEST_NOTES");
        if (!notes || !*notes) return;
        // One short line per append: the test processes that CTest runs side by side do not
        // interleave within a line.
        if (FILE* file = std::fopen(notes, "a")) {
            std::fprintf(file, "%s\n", line.c_str());
            std::fclose(file);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new WhatDidNotRun);
    return RUN_ALL_TESTS();
}
