// The explanation window and the task menu, on the installed program by keys. The explanation
// (F1) opens over the task menu, beside the screen it explains; the keys that take the focus into
// the menu (F6 past the buttons, Shift+F6) close it first, so that the focused task is seen and
// Up, Down and Enter act on what is seen. The print options' tick box for a preview on the screen
// can be used only when printing to the printer; while it cannot, it is drawn greyed, unlike the
// choices that can be used.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class ExplanationMenuWalk : public RealWalk {
protected:
    // The explanation's window, 0 when none shows.
    WindowId Explanation() {
        for (const auto& [id, title] : program->Windows(x))
            if (title == "Toelichting") return id;
        return 0;
    }
    // The program's windows that stand over the main window's left quarter (the task menu).
    std::vector<std::string> OverTheMenu() {
        const xdrive::Area main = x.AreaOf(window);
        std::vector<std::string> over;
        for (const auto& [id, title] : program->Windows(x)) {
            if (id == window) continue;
            const xdrive::Area area = x.AreaOf(id);
            if (area.x < main.x + main.width / 4 && area.x + area.width > main.x &&
                area.y < main.y + main.height && area.y + area.height > main.y)
                over.push_back(title);
        }
        return over;
    }
    // The lowest run of neighbouring lines of two pictures of one width in which some pixel
    // differs: its first line and the line after its last; {0, 0} when none does.
    static std::pair<int, int> LowestChangedBand(const std::vector<unsigned char>& a,
                                                 const std::vector<unsigned char>& b, int width) {
        if (width <= 0 || a.size() != b.size()) return {0, 0};
        const int lines = static_cast<int>(a.size() / 3 / static_cast<std::size_t>(width));
        const auto changed = [&](int line) {
            const std::size_t from = 3 * static_cast<std::size_t>(line) * width;
            return !std::equal(a.begin() + from, a.begin() + from + 3 * width, b.begin() + from);
        };
        int bottom = lines;
        while (bottom > 0 && !changed(bottom - 1))
            --bottom;
        int top = bottom;
        while (top > 0 && changed(top - 1))
            --top;
        return {top, bottom};
    }
    // The least luminance (0 black to 255 white) of the picture's lines from top to bottom.
    static int Darkest(const std::vector<unsigned char>& picture, int width, int top, int bottom) {
        int darkest = 255;
        for (std::size_t p = 3 * static_cast<std::size_t>(top) * width;
             p + 2 < picture.size() && p < 3 * static_cast<std::size_t>(bottom) * width; p += 3)
            darkest = std::min(
                darkest, (299 * picture[p] + 587 * picture[p + 1] + 114 * picture[p + 2]) / 1000);
        return darkest;
    }
};

// The saved employee's return on "Andere inkomsten", F1 on its first tick box: the explanation
// opens over the menu. F6 goes to the buttons (the explanation stays), F6 again into the menu on
// the current task: the explanation is gone and nothing of the program stands over the menu. Up
// moves the focus frame to the task before, which is seen changing (a run of at least 100
// changed pixels on one line, the frame as wide as the menu); Enter opens that task, "Werk en
// woning". Then, on that screen, F1 and Shift+F6 straight into the menu: the explanation closes
// the same way, and Down and Enter open the task drawn below it, "Loon en uitkeringen" (the
// current task's sub-task, shown under it).
TEST_F(ExplanationMenuWalk, F6IntoTheMenuShowsTheFocusedTaskUncovered) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Andere inkomsten"));

    ASSERT_EQ(PressF1(), "Toelichting VBOX12.I01") << Picture("geen-toelichting");
    const WindowId note = Explanation();
    ASSERT_NE(note, 0u);
    Picture("toelichting-open");
    // The premise: the explanation stands over the menu.
    EXPECT_EQ(OverTheMenu(), std::vector<std::string>{"Toelichting"}) << Picture("waar");

    Press(Key::kF6);  // to the buttons below the screen
    EXPECT_TRUE(Shows(note)) << Picture("toelichting-weg-bij-knoppen");
    Press(Key::kF6);  // into the menu
    EXPECT_TRUE(AwaitGone(note, 10s)) << Picture("toelichting-over-menu");
    EXPECT_TRUE(OverTheMenu().empty()) << ::testing::PrintToString(OverTheMenu());
    const std::vector<unsigned char> onTheCurrentTask = MainWindowPixels();
    Picture("menu-huidige-taak");
    Press(Key::kUp);
    Picture("menu-taak-ervoor");
    EXPECT_GE(LongestChangedRun(onTheCurrentTask, MainWindowPixels()), 100)
        << Picture("focus-niet-te-zien");
    EXPECT_NE(Title().find("Andere inkomsten"), std::string::npos) << Title();
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitTitle("Werk en woning")) << Title() << Picture("enter-opent-andere-taak");

    // Shift+F6 goes from the screen into the menu at once.
    ASSERT_EQ(PressF1(), "Toelichting VBOX11.I01") << Picture("geen-toelichting-werk");
    const WindowId again = Explanation();
    ASSERT_NE(again, 0u);
    Press(Key::kF6, xdrive::kShift);
    EXPECT_TRUE(AwaitGone(again, 10s)) << Picture("toelichting-over-menu-shift");
    const std::vector<unsigned char> onWerk = MainWindowPixels();
    Press(Key::kDown);
    Picture("menu-taak-erna");
    EXPECT_GE(LongestChangedRun(onWerk, MainWindowPixels()), 100)
        << Picture("focus-niet-te-zien-shift");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitTitle("Loon en uitkeringen")) << Title() << Picture("enter-opent-ander");
}

// "Afdrukken" (F7) opens with neither "Naar de printer" nor "Naar een bestand" chosen, so the
// preview cannot be used yet: its tick box is drawn faded. Tab and Space choose "Naar de printer":
// the preview can be used now and is drawn as the others. Between the two pictures of the window
// the lowest band of changed lines is the preview's line; its darkest pixel was light before
// (luminance above 90: faded text), and is as dark as text after (below 60).
TEST_F(ExplanationMenuWalk, ThePreviewThatCannotBeUsedIsGreyed) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    Press(Key::kF7);
    const auto popup = AwaitPopup();
    ASSERT_EQ(popup.second, "Afdrukken");
    const xdrive::Area area = x.AreaOf(popup.first);
    const std::vector<unsigned char> unusable = x.Grab(area);
    Picture("voorbeeld-grijs");
    Tab();  // from the list to "Naar de printer"
    Press(Key::kSpace);
    const std::vector<unsigned char> usable = x.Grab(area);
    Picture("voorbeeld-te-gebruiken");

    const auto [top, bottom] = LowestChangedBand(unusable, usable, area.width);
    ASSERT_GT(bottom, top) << "nothing changed";
    EXPECT_GT(Darkest(unusable, area.width, top, bottom), 90)
        << "lines " << top << "-" << bottom << " " << Picture("voorbeeld-niet-grijs");
    EXPECT_LT(Darkest(usable, area.width, top, bottom), 60)
        << "lines " << top << "-" << bottom << " " << Picture("voorbeeld-blijft-grijs");

    Press(Key::kEscape);
    EXPECT_TRUE(AwaitGone(popup.first));
}

}  // namespace
}  // namespace realwalk
