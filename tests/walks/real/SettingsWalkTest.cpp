// The settings of the installed program, changed with the keyboard alone and kept across a
// restart: the desktop's colours switched on, the tooltips off and another folder for the returns
// chosen through the directory chooser. With the desktop's colours every text is readable on
// the screen (the menu's tasks, the captions of Verder and OK); with tooltips off the toolbar
// shows none; the returns begun before and after the restart are saved in the chosen folder.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

// Places of the main window, from its top left: a task of the menu that is not selected
// ("Burgerlijke staat" on the first screen), the caption of Verder, and the toolbar's first
// button (Afsluiten); a stretch of the commit bar, left of Verder.
constexpr xdrive::Area kUnselectedTask{22, 40, 80, 8};
constexpr xdrive::Area kVerderCaption{708, 555, 50, 14};
constexpr std::pair<int, int> kStopButton{290, 585};
constexpr xdrive::Area kCommitBar{560, 552, 40, 10};
// The caption of OK in the settings, from the popup's top left.
constexpr xdrive::Area kOkCaption{455, 347, 45, 14};

class SettingsWalk : public RealWalk {
protected:
    // The highest contrast of a pixel of the place with the place's most frequent colour (its
    // background): 1 where it shows nothing but its background, 21 for black on white.
    double ContrastIn(WindowId of, xdrive::Area place) const {
        const std::vector<unsigned char> rgb = GrabIn(of, place);
        std::map<unsigned, int> counts;
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
            ++counts[(rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2]];
        if (counts.empty()) return 0;
        const unsigned back =
            std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                return a.second < b.second;
            })->first;
        auto luminance = [](unsigned rgb24) {
            double sum = 0;
            const double weights[] = {0.2126, 0.7152, 0.0722};
            for (int c = 0; c < 3; ++c) {
                const double s = ((rgb24 >> (16 - 8 * c)) & 0xFF) / 255.0;
                sum += weights[c] * (s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4));
            }
            return sum;
        };
        double best = 1;
        for (const auto& [colour, count] : counts) {
            const double a = luminance(colour), b = luminance(back);
            best = std::max(best, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
        }
        return best;
    }
    // Whether a tooltip comes up below the toolbar's Afsluiten while the pointer rests on it
    // (it would within a second; three are given). The pointer is put aside afterwards.
    bool ToolbarShowsATooltip() {
        const xdrive::Area area = x.AreaOf(window);
        const xdrive::Area below{area.x + kStopButton.first - 150, area.y + kStopButton.second + 12,
                                 300, 70};
        x.Move(0, 0);
        Settle();
        const std::vector<unsigned char> before = x.Grab(below);
        x.Move(area.x + kStopButton.first, area.y + kStopButton.second);
        const bool shown = xdrive::WaitUntil([&] { return x.Grab(below) != before; }, 3s);
        x.Move(0, 0);
        Settle();
        return shown;
    }
    // The files saved in the folder.
    static std::vector<std::string> FilesIn(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SettingsWalk, ColoursTooltipsAndFolderAreKeptAcrossARestart) {
    const fs::path folder = fs::path(homeDir.path()) / "aangiftes";
    fs::create_directories(folder);
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string defaultFolder = DataDir();
    EXPECT_TRUE(ToolbarShowsATooltip()) << Picture("geen-hulptekst");

    // F2: the settings. The desktop's colours on, the tooltips off, and "Andere map kiezen",
    // where the folder's name is typed into the chooser and Enter chooses it.
    Press(Key::kF2);
    const auto settings = AwaitPopup();
    ASSERT_EQ(settings.second, "Instellingen");
    Press(Key::kSpace);
    Tab();
    Press(Key::kSpace);
    Tab();
    Press(Key::kSpace);
    const auto chooser = AwaitFocused(program->AwaitWindow(x, 30s, {window, settings.first}));
    ASSERT_EQ(chooser.second, "Kies de map voor uw aangiftebestanden") << Picture("geen-kiezer");
    Type(folder.string() + "/");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(chooser.first)) << Picture("kiezer-blijft");
    Picture("gekozen");
    // No message: the folder was taken. Back on the tooltips' box, Enter confirms (OK).
    EXPECT_EQ(Top(), settings.first) << Picture("melding");
    BackTab();
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(settings.first));

    // In the desktop's colours every text shows on its background.
    Picture("systeemkleuren");
    EXPECT_GE(ContrastIn(window, kUnselectedTask), 3.0) << "task";
    EXPECT_GE(ContrastIn(window, kVerderCaption), 3.0) << "Verder";
    EXPECT_FALSE(ToolbarShowsATooltip()) << Picture("hulptekst");
    const std::vector<unsigned char> systemBar = GrabIn(window, kCommitBar);

    // A return begun now is saved in the chosen folder.
    ClickName();
    TypeDeclarant("01061960");
    ASSERT_TRUE(Confirm("Burgerlijke staat")) << Title();
    EXPECT_FALSE(QuitAnsweringYes().empty());
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"11122233.ZQD"});

    // Started again: the same colours, still no tooltips, and OK of the settings readable.
    ASSERT_NO_FATAL_FAILURE(Start());
    Picture("opnieuw");
    EXPECT_TRUE(GrabIn(window, kCommitBar) == systemBar) << "the desktop's colours are not kept";
    EXPECT_GE(ContrastIn(window, kUnselectedTask), 3.0) << "task";
    EXPECT_GE(ContrastIn(window, kVerderCaption), 3.0) << "Verder";
    EXPECT_FALSE(ToolbarShowsATooltip()) << Picture("hulptekst-na-herstart");
    Press(Key::kF2);
    const auto again = AwaitPopup();
    ASSERT_EQ(again.second, "Instellingen");
    Picture("instellingen-na-herstart");
    EXPECT_GE(ContrastIn(again.first, kOkCaption), 3.0) << "OK";
    x.Close(again.first);
    ASSERT_TRUE(AwaitGone(again.first));

    // A new return begun after the restart (F5, the second choice) is saved in the chosen
    // folder too; the program's own folder stays empty.
    ASSERT_TRUE(ChooseInBestanden(1));
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    ClickName();
    TypeTab("M. Jansen");
    TypeTab("123456782");
    TypeTab("02021970");
    TypeTab("Kerkstraat 2");
    TypeTab("1234AB");
    TypeTab("Velmora");
    Tab(2);
    AnswerNo();
    AnswerNo();
    ASSERT_TRUE(Confirm("Burgerlijke staat")) << Title() << Picture("tweede-aangifte");
    EXPECT_FALSE(QuitAnsweringYes().empty());
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"11122233.ZQD", "12345678.ZQD"}));
    EXPECT_EQ(FilesIn(defaultFolder), std::vector<std::string>{}) << defaultFolder;
}

}  // namespace
}  // namespace realwalk
