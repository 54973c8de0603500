// The rows of a popup that come and go with its answers show as the answers say, at once, laid
// out and drawn: in "Afdrukken" the row "Naam van het bestand" (its label beside its field) is
// there only once "Naar een bestand" is chosen, by keys and by clicks; in the debts help the
// loan's next question is drawn as soon as its question before it is answered "Nee". What a
// walk answers is checked to be shown in the popup's picture (the focused field's edge inside the
// popup, of a size to be read, and the text of its label beside it), not only to take keys.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

// A picture of a window's inside as the screen shows it.
struct Shot {
    xdrive::Area area;
    std::vector<unsigned char> rgb;
    int R(int x, int y) const { return rgb[(static_cast<size_t>(y) * area.width + x) * 3]; }
    int G(int x, int y) const { return rgb[(static_cast<size_t>(y) * area.width + x) * 3 + 1]; }
    int B(int x, int y) const { return rgb[(static_cast<size_t>(y) * area.width + x) * 3 + 2]; }
    // The blue of a focused field's or button's edge.
    bool FocusBlue(int x, int y) const {
        return B(x, y) >= 170 && R(x, y) <= 110 && B(x, y) - R(x, y) >= 90;
    }
    // Ink of text: black or the dark blue of the program's texts (not the lighter blue of a
    // ticked box or a focused field's edge).
    bool Ink(int x, int y) const { return R(x, y) <= 80 && G(x, y) <= 80 && B(x, y) <= 170; }
};

// Where a thing stands in a picture, from its top left; empty when it is nowhere.
struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    void Add(int x, int y) {
        if (Empty()) {
            left = right = x;
            top = bottom = y;
            return;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

class PopupRowsWalk : public RealWalk {
protected:
    // The height of a popup's bar of buttons at its bottom.
    static constexpr int kButtonsBar = 34;
    // The popup's inside as the screen shows it, once the program is at rest.
    Shot ShotOf(WindowId popup) {
        Settle();
        Shot shot;
        shot.area = x.AreaOf(popup);
        shot.rgb = x.Grab(shot.area);
        if (shot.rgb.size() < static_cast<size_t>(shot.area.width) * shot.area.height * 3)
            shot.area = {};
        return shot;
    }
    // The focused field: the blue edge the toolkit draws around it, found by its top, the
    // highest line with a run of that blue as long as a short field (a ticked box, blue too, is
    // far narrower), down to the last line below where the edge's left side is still blue.
    static Box FocusedField(const Shot& shot) {
        Box box;
        for (int y = 0; y < shot.area.height && box.Empty(); ++y) {
            int run = 0;
            for (int x0 = 0; x0 < shot.area.width; ++x0) {
                run = shot.FocusBlue(x0, y) ? run + 1 : 0;
                if (run >= 60) {
                    box.Add(x0 - run + 1, y);
                    box.Add(x0, y);
                }
            }
        }
        if (box.Empty()) return box;
        for (int y = box.top + 1; y < std::min(shot.area.height, box.top + 60); ++y)
            if (shot.FocusBlue(box.left, y) || shot.FocusBlue(box.left + 1, y))
                box.Add(box.left, y);
        return box;
    }
    // The text beside a field: the ink on the field's lines left of it.
    static Box TextBeside(const Shot& shot, const Box& field) {
        Box text;
        for (int y = field.top + 3; y <= field.bottom - 3; ++y)
            for (int x0 = 4; x0 < field.left - 2; ++x0)
                if (shot.Ink(x0, y)) text.Add(x0, y);
        return text;
    }
    // The lines of text (runs of lines with ink) in the popup's part left of the given width,
    // where its labels and questions begin, above its buttons' bar. A line shorter than a
    // letter is none.
    static std::vector<Box> TextLines(const Shot& shot, int width) {
        std::vector<Box> lines;
        Box line;
        const int bottom = std::max(0, shot.area.height - kButtonsBar);
        for (int y = 0; y <= bottom; ++y) {
            Box ink;
            for (int x0 = 4; y < bottom && x0 < std::min(width, shot.area.width); ++x0)
                if (shot.Ink(x0, y)) ink.Add(x0, y);
            if (!ink.Empty()) {
                line.Add(ink.left, y);
                line.Add(ink.right, y);
                continue;
            }
            if (!line.Empty() && line.Height() >= 5) lines.push_back(line);
            line = Box();
        }
        return lines;
    }
    static std::string Describe(const std::vector<Box>& lines) {
        std::string text;
        for (const Box& line : lines)
            text += std::to_string(line.left) + "," + std::to_string(line.top) + " " +
                    std::to_string(line.Width()) + "x" + std::to_string(line.Height()) + "; ";
        return text;
    }
    // The file's name row shown as it should be: the focused field inside the popup, of a size
    // to be read, its label's text beside it on its line, and one line of text more in the popup
    // than before the row came.
    void ExpectTheFileRowShown(WindowId popup, const std::vector<Box>& before,
                               const std::string& what) {
        const Shot shot = ShotOf(popup);
        ASSERT_GT(shot.area.width, 0) << what;
        const Box field = FocusedField(shot);
        ASSERT_FALSE(field.Empty()) << what << ": no focused field " << Picture(what);
        EXPECT_GE(field.Width(), 150) << what << " " << Picture(what);
        EXPECT_GE(field.Height(), 16) << what << " " << Picture(what);
        EXPECT_LE(field.right, shot.area.width - 1) << what;
        const Box label = TextBeside(shot, field);
        EXPECT_FALSE(label.Empty()) << what << ": the field's label is not shown " << Picture(what);
        EXPECT_GE(label.Width(), 80) << what << ": the field's label is cut " << Picture(what);
        const auto lines = TextLines(shot, field.left);
        EXPECT_EQ(lines.size(), before.size() + 1)
            << what << ": " << Describe(before) << " | " << Describe(lines) << Picture(what);
    }
};

// "Afdrukken" (F7) by keys, then by clicks: before a file is chosen as the destination, the
// label of the file's name does not show; "Naar een bestand" brings it, its label beside its field,
// and the field takes the focus and the name; "Naar de printer" takes the row away again. By
// clicks: "Naar een bestand", the field, the name typed and OK print to that file.
TEST_F(PopupRowsWalk, ThePrintOptionsShowTheFileNameBesideItsFieldOnlyForAFile) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    Press(Key::kF7);
    const auto popup = AwaitPopup();
    ASSERT_EQ(popup.second, "Afdrukken");
    const Shot first = ShotOf(popup.first);
    // "Wat wilt u afdrukken?", "Waarheen?" and the two destinations; the preview, which cannot
    // be used before the printer is chosen, is greyed: no ink of text.
    const auto before = TextLines(first, first.area.width / 3);
    ASSERT_GE(before.size(), 3u) << Describe(before) << Picture("afdrukken-eerst");
    const Box& printer = before[before.size() - 2];
    const Box& file = before[before.size() - 1];
    // By keys.
    Tab(2);
    Press(Key::kSpace);
    Tab();
    ASSERT_NO_FATAL_FAILURE(ExpectTheFileRowShown(popup.first, before, "afdrukken-toetsen"));
    // "Naar de printer" (back to it, Space): the file's row goes, and the preview, usable now,
    // is no longer greyed.
    BackTab();
    Press(Key::kLeft);
    Press(Key::kSpace);
    {
        const Shot shot = ShotOf(popup.first);
        const auto lines = TextLines(shot, shot.area.width / 3);
        EXPECT_EQ(lines.size(), before.size() + 1)
            << Describe(lines) << Picture("afdrukken-printer");
    }
    // By clicks: "Naar een bestand" (its box, below that of the printer, as far as the rows
    // stand apart), the field as it shows, the name, OK (the right one of the buttons' bar).
    const xdrive::Area area = x.AreaOf(popup.first);
    const int boxX = area.x + printer.left - 10;
    x.Click(boxX, area.y + file.top + file.Height() / 2);
    Settle();
    const Shot chosen = ShotOf(popup.first);
    const auto lines = TextLines(chosen, chosen.area.width / 3);
    ASSERT_EQ(lines.size(), before.size() + 1) << Describe(lines) << Picture("afdrukken-klik");
    // The new line (the last with ink: the preview below it is greyed) is the label's; its field
    // stands to the right of it, on its line.
    const Box& label = lines.back();
    x.Click(area.x + label.right + 60, area.y + label.top + label.Height() / 2);
    Settle();
    ASSERT_NO_FATAL_FAILURE(ExpectTheFileRowShown(popup.first, before, "afdrukken-klikken"));
    const fs::path printed = fs::path(DataDir()) / "geklikt.txt";
    Type("geklikt.txt");
    x.Click(area.x + area.width - 68, area.y + area.height - 17);
    EXPECT_TRUE(AwaitFile(printed)) << Picture("afdrukken-geen-bestand");
    const auto told = AwaitFocused(program->AwaitWindow(x, 10s, {window, popup.first}));
    EXPECT_EQ(told.second, "Info");
    if (told.first) {
        Press(Key::kReturn);
        AwaitGone(told.first);
    }
    EXPECT_TRUE(AwaitGone(popup.first));
}

// The debts help of a couple (the pre-filled file that splits its debts): the loan's window
// ("Lening", its "Specificeren" two debts on), its first question answered "Nee" by keys: the
// question whether the loan went partly to consumption is drawn at once (one line of text more,
// or more, in the popup's picture); "Ja" to that draws the questions that follow it.
TEST_F(PopupRowsWalk, TheLoansNextQuestionIsDrawnAsSoonAsItsQuestionIsAnswered) {
    ASSERT_NO_FATAL_FAILURE(
        ImportTheCouple("schulden-delen.ZQV2012", "Kerkstraat 5", "1234AB", "Zwolle"));
    ASSERT_NO_FATAL_FAILURE(ConfirmTheHelpComesFirst());
    ClickMenu(171);
    ASSERT_TRUE(AwaitTitle("(Hypotheek)schulden")) << Title() << Picture("geen-schulden");
    Tab(4);  // past the help's "Nee", the mortgage's buttons, to the loan's "Specificeren"
    Press(Key::kSpace);
    const auto lening = AwaitPopup(10s);
    ASSERT_EQ(lening.second, "Lening") << Title() << Picture("geen-lening");
    const Shot asked = ShotOf(lening.first);
    const auto first = TextLines(asked, asked.area.width / 2);
    x.Press(Key::kTab);
    Press(Key::kSpace);  // "Nee": not wholly for consumption
    const Shot no = ShotOf(lening.first);
    const auto afterNo = TextLines(no, no.area.width / 2);
    EXPECT_GT(afterNo.size(), first.size()) << "the next question is not drawn: " << Describe(first)
                                            << " | " << Describe(afterNo) << Picture("lening-nee");
    Tab();
    Press(Key::kSpace);  // "Ja": partly for consumption
    const Shot yes = ShotOf(lening.first);
    const auto afterYes = TextLines(yes, yes.area.width / 2);
    EXPECT_GT(afterYes.size(), afterNo.size())
        << "the questions after it are not drawn: " << Describe(afterNo) << " | "
        << Describe(afterYes) << Picture("lening-ja");
    Picture("lening");
}

// Boxes that a start shows by itself, watched from the moment the window manager maps them.
class BoxesFromTheirFirstFrameWalk : public RealWalk {
protected:
    // Watches the new box (a window titled so, other than the known ones) from the moment it
    // is mapped, for half a second: the size it first shows with is its size throughout, and it
    // stands centred on the main window throughout. Fails where it did not, or when no box came
    // within the limit. The box, for closing.
    WindowId WatchBox(const std::string& title, const std::string& what,
                      const std::vector<WindowId>& known) {
        WindowId box = 0;
        const bool came = xdrive::WaitUntil(
            [&] {
                for (const auto& [id, named] : program->Windows(x)) {
                    if (named.rfind("Velmora 2012", 0) == 0) {
                        window = id;
                    } else if (named == title &&
                               std::find(known.begin(), known.end(), id) == known.end()) {
                        box = id;
                    }
                }
                return window && box;
            },
            60s, 1ms);
        EXPECT_TRUE(came) << what << ": no box " << program->Describe(x) << Picture("geen-" + what);
        if (!came) return 0;
        const xdrive::Area first = x.AreaOf(box);
        const auto watched = std::chrono::steady_clock::now() + 500ms;
        bool steady = true;
        xdrive::Area seen = first;
        while (steady && std::chrono::steady_clock::now() < watched) {
            seen = x.AreaOf(box);
            steady = seen.width == first.width && seen.height == first.height && CentredOnMain(box);
            if (steady) std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(steady) << what << ": first " << first.x << "," << first.y << " " << first.width
                            << "x" << first.height << ", then " << seen.x << "," << seen.y << " "
                            << seen.width << "x" << seen.height << " "
                            << Picture("verschoven-" + what);
        return box;
    }
};

// The box that says the last return of the history cannot be read ("Fout!"), on five starts of
// a busy machine: it shows with its final size, centred on the main window, from its first frame.
TEST_F(BoxesFromTheirFirstFrameWalk, TheDamagedReturnsBoxAtTheStartShowsCentredAtItsSize) {
    FillSingleEmployee();
    ASSERT_TRUE(appl->WriteGom());
    const std::string saved = CGOM::getGOM()->CurrentFileName();
    const std::string whole = ReadText(saved);
    CloseMain();
    StopAppl();
    StartAppl();
    // The settings as the first start finds them (the history naming the return), for each.
    std::vector<std::pair<fs::path, std::string>> settings;
    for (const auto& entry : fs::recursive_directory_iterator(homeDir.path()))
        if (entry.is_regular_file() && entry.path() != fs::path(saved))
            settings.emplace_back(entry.path(), ReadText(entry.path()));
    CpuLoad load;
    for (int start = 1; start <= 5; ++start) {
        const std::string what = "start-" + std::to_string(start);
        for (const auto& [path, text] : settings)
            std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        std::ofstream(saved, std::ios::binary | std::ios::trunc)
            << whole.substr(0, whole.size() / 2);
        ASSERT_NO_FATAL_FAILURE(Launch());
        const WindowId box = WatchBox("Fout!", what, {});
        ASSERT_NE(box, 0u) << what;
        program.reset();
        window = 0;
    }
}

// The box that refuses an amount (a share of the own home above 100), six times: it shows with
// its final size, centred on the main window, from its first frame.
TEST_F(BoxesFromTheirFirstFrameWalk, TheRefusedAmountsBoxShowsCentredAtItsSize) {
    ASSERT_NO_FATAL_FAILURE(OpenTheOwnHome(false));  // not the only owner
    Tab();
    for (const char* text : {"1234AB 1", "0101", "3112", "300000"})
        TypeTab(text);
    CpuLoad load;
    for (int time = 1; time <= 6; ++time) {
        const std::string what = "geweigerd-" + std::to_string(time);
        Type("150");
        x.Press(Key::kTab);
        const WindowId box = WatchBox("Fout!", what, {});
        ASSERT_NE(box, 0u) << what;
        AwaitFocused({box, "Fout!"});
        Press(Key::kEscape);
        ASSERT_TRUE(AwaitGone(box, 10s)) << Picture("blijft-" + what);
    }
}

}  // namespace
}  // namespace realwalk
