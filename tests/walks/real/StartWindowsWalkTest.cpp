// The windows the program shows by itself at its start stand centred on the main window from the
// moment they show, on a machine whose every core is busy: the offer to take last year's return
// over ("Gegevens van vorig jaar", a new return with last year's in its folder) and the overview
// of pre-filled data ("Vooraf ingevulde gegevens", a pre-filled file named on the command line
// or lying in the returns folder). Each start is watched from its first window on; the program is
// ended after each, and the next start finds the folders as the first did.

#include <chrono>
#include <string>
#include <vector>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class StartWindowsWalk : public RealWalk {
protected:
    // How a start comes to show its window by itself.
    struct Opening {
        const char* what;               // for the pictures and messages
        const char* title;              // of the window it shows
        const char* lastYear;           // last year's return placed (a fixture), or none
        const char* prefilledArgument;  // a pre-filled file named with -o, or none
        const char* prefilledInFolder;  // a pre-filled file placed in the returns folder, or none
    };

    // The folders as the start finds them: the returns folder empty but for the pre-filled
    // file, last year's folder holding the fixture's return or nothing.
    void PrepareFolders(const Opening& opening) {
        const fs::path data = DataDir();
        const fs::path lastYear = data.parent_path().parent_path() / "zq2011";
        std::error_code ignored;
        fs::create_directories(data);
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.is_regular_file()) fs::remove(entry.path(), ignored);
        fs::remove_all(lastYear, ignored);
        if (opening.lastYear) {
            fs::create_directories(lastYear);
            fs::copy_file(fs::path(VELMORA_LASTYEAR_FIXTURES) / opening.lastYear,
                          lastYear / "11122233.ZQD");
        }
        if (opening.prefilledInFolder)
            fs::copy_file(fs::path(VELMORA_PREFILL_FIXTURES) / opening.prefilledInFolder,
                          data / opening.prefilledInFolder);
    }

    // Starts the program and watches the window it shows by itself from the moment the window
    // manager maps it: for half a second, its centre against the main window's at each look.
    // Fails where it stood elsewhere, or when no such window came.
    void StartAndWatch(const Opening& opening, const std::string& what) {
        std::vector<std::string> args;
        if (opening.prefilledArgument)
            args = {"-o",
                    (fs::path(VELMORA_PREFILL_FIXTURES) / opening.prefilledArgument).string()};
        ASSERT_NO_FATAL_FAILURE(Launch(args));
        WindowId shown = 0;
        std::string title;
        const bool came = xdrive::WaitUntil(
            [&] {
                for (const auto& [id, named] : program->Windows(x)) {
                    if (named.rfind("Velmora 2012", 0) == 0) {
                        window = id;
                    } else if (!named.empty()) {
                        shown = id;
                        title = named;
                    }
                }
                return window && shown;
            },
            60s, 1ms);
        ASSERT_TRUE(came) << what << ": " << program->Describe(x) << Picture("geen-" + what);
        EXPECT_EQ(title, opening.title) << what;
        const auto watched = std::chrono::steady_clock::now() + 500ms;
        bool centred = true;
        while (centred && std::chrono::steady_clock::now() < watched) {
            centred = CentredOnMain(shown);
            if (centred) std::this_thread::sleep_for(2ms);
        }
        ExpectCentredOnMain(shown, what);  // where it stood when it was elsewhere
        const auto focused = AwaitFocused({shown, title});
        ExpectCentredOnMain(focused.first, what + "-rust");
    }

    // Ended without a word: the next start finds nothing of this one.
    void End() {
        program.reset();
        window = 0;
    }
};

// The offer of last year's return, and the overview of pre-filled data from the command line and
// from the returns folder: two starts each on a busy machine, each window centred throughout.
TEST_F(StartWindowsWalk, TheWindowsOfTheStartStandCentredFromTheMomentTheyShow) {
    const Opening openings[] = {
        {"aanbod", "Gegevens van vorig jaar", "alleenstaande.ZQD", nullptr, nullptr},
        {"overzicht-o", "Vooraf ingevulde gegevens", nullptr, "echtpaar.ZQV2012", nullptr},
        {"overzicht-map", "Vooraf ingevulde gegevens", nullptr, nullptr, "echtpaar.ZQV2012"},
    };
    CpuLoad load;
    for (int start = 1; start <= 2; ++start) {
        for (const Opening& opening : openings) {
            const std::string what = std::string(opening.what) + "-" + std::to_string(start);
            ASSERT_NO_FATAL_FAILURE(PrepareFolders(opening));
            ASSERT_NO_FATAL_FAILURE(StartAndWatch(opening, what));
            End();
        }
    }
}

}  // namespace
}  // namespace realwalk
