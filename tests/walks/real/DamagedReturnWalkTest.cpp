// A damaged return file (cut short, or with a byte changed so that its check sum no longer holds)
// through the installed program: named in the history, it is reported when the program starts,
// which goes on with a new return; picked in "Bestanden" it is refused with its read error, also
// once the new return has the same citizen number; a save never writes over it, and offers to
// keep it under another name beside the return, so that the save can go ahead. Temporary copies
// that killed saves left in the returns folder are removed when the program starts, and nothing
// else is.

#include <cctype>
#include <string>
#include <vector>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

// The ways a return file gets damaged: cut short, or one character of a record changed.
enum class Damage { kCut, kChanged };

// The file's bytes damaged. Cut: its first half. Changed: one letter or digit of a record in
// the middle of the file made another, so that the records still read and only the check sum
// fails (the bytes are scrambled with the key that follows the header text's end 0x1A: a byte
// holds its character's two halves exchanged, exclusive-or the key).
std::string Damaged(std::string bytes, Damage damage) {
    if (damage == Damage::kCut) return bytes.substr(0, bytes.size() / 2);
    const std::size_t end = bytes.find('\x1a');
    if (end == std::string::npos || end + 1 >= bytes.size()) return bytes;
    const unsigned char key = static_cast<unsigned char>(bytes[end + 1]);
    const auto swap = [](unsigned char c) {
        return static_cast<unsigned char>((c << 4) | (c >> 4));
    };
    for (std::size_t at = bytes.size() / 2; at < bytes.size(); ++at) {
        const unsigned char plain = swap(static_cast<unsigned char>(bytes[at]) ^ key);
        if (!std::isalnum(plain)) continue;
        const unsigned char other = plain == 'A' ? 'B' : 'A';
        bytes[at] = static_cast<char>(swap(other) ^ key);
        return bytes;
    }
    return bytes;
}

class DamagedReturnWalk : public RealWalk {
protected:
    // F5 "Bestanden", its first choice "Een bestaande aangifte openen" (Enter), the first row of
    // the file manager clicked and opened (Enter). The title of the box that then came (closed
    // with Enter), or "" when none came; the file manager, open again after the box, is
    // cancelled (Escape).
    std::string OpenFirstRowThroughBestanden() {
        Press(Key::kF5);
        const auto bestanden = AwaitPopup();
        EXPECT_EQ(bestanden.second, "Bestanden");
        Press(Key::kReturn);
        AwaitGone(bestanden.first);
        const auto manager = AwaitPopup();
        if (!manager.first) return "no file manager";
        const xdrive::Area area = x.AreaOf(manager.first);
        x.Click(area.x + area.width * 3 / 5, area.y + 34);
        Settle();
        Press(Key::kReturn);
        const auto box =
            AwaitPopupUnless([&] { return !Shows(manager.first); }, 10s, {manager.first});
        if (box.first) {
            Press(Key::kReturn);
            AwaitGone(box.first);
        }
        if (Shows(manager.first)) {
            Press(Key::kEscape);
            AwaitGone(manager.first);
        }
        return box.second;
    }
};

TEST_F(DamagedReturnWalk, ADamagedLastReturnIsReportedAtStartRefusedInBestandenAndNeverWritten) {
    // The single employee's return saved under its citizen number (the history names it), then
    // cut short.
    FillSingleEmployee();
    ASSERT_TRUE(appl->WriteGom());
    const std::string saved = CGOM::getGOM()->CurrentFileName();
    const std::string whole = ReadText(saved);
    std::string damaged = Damaged(whole, Damage::kCut);
    std::ofstream(saved, std::ios::binary | std::ios::trunc) << damaged;
    // What saves killed before their rename left in the returns folder, and what only looks
    // alike or lies elsewhere.
    const fs::path dir = DataDir();
    const std::vector<std::string> copies = {"11122233.ZQD.tmp-Ab12Cd", "22233344.zqd.tmp-XyZ789"};
    const std::vector<std::string> others = {"11122233.ZQD.tmp-Ab12", "brief.txt.tmp-Ab12Cd",
                                             "11122233.ZQD.tmp-Ab12Cd.txt",
                                             "11122233.ZQD.tmp-Ab.2Cd", ".ZQD.tmp-Ab12Cd"};
    for (const std::string& name : copies)
        std::ofstream(dir / name) << "half a return";
    for (const std::string& name : others)
        std::ofstream(dir / name) << "not a copy";
    fs::create_directories(dir / "map.ZQD.tmp-Ab12Cd");
    const fs::path outside = fs::path(homeDir.path()) / "elders.ZQD.tmp-Ab12Cd";
    std::ofstream(outside) << "not in the returns folder";

    // The start says that the last return cannot be read, and goes on with a new return.
    CloseMain();
    StopAppl();
    StartAppl();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(CloseBox(), "Fout!");
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    for (const std::string& name : copies)
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const std::string& name : others)
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_TRUE(fs::is_directory(dir / "map.ZQD.tmp-Ab12Cd"));
    EXPECT_TRUE(fs::exists(outside));

    // Picked in "Bestanden", cut short or with a byte changed, it is refused with its read error.
    for (Damage damage : {Damage::kCut, Damage::kChanged}) {
        SCOPED_TRACE(damage == Damage::kCut ? "cut short" : "a byte changed");
        damaged = Damaged(whole, damage);
        std::ofstream(saved, std::ios::binary | std::ios::trunc) << damaged;
        EXPECT_EQ(OpenFirstRowThroughBestanden(), "Fout!");
        EXPECT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    }

    // The same citizen number typed into the new return: the save offers to keep the damaged
    // file under another name. No: nothing is saved (a box says so), the screen stays, and the
    // file picked in "Bestanden" is still refused.
    ClickName();
    TypeDeclarant("01-06-1960");
    Press(Key::kReturn);
    const auto offer = AwaitPopup();
    EXPECT_EQ(offer.second, "Let op!");
    Settle();
    Press(Key::kSpace);  // its focused "Nee"
    AwaitGone(offer.first);
    EXPECT_EQ(CloseBox(), "Fout!");
    EXPECT_NE(Title().find("Uw persoonlijke gegevens"), std::string::npos) << Title();
    EXPECT_EQ(OpenFirstRowThroughBestanden(), "Fout!");
    EXPECT_TRUE(ReadText(saved) == damaged);

    // Verder again asks again (it never goes on without a save); yes keeps the damaged file
    // beside the return as "….beschadigd" and saves the new return.
    Press(Key::kReturn);
    const auto again = AwaitPopup();
    EXPECT_EQ(again.second, "Let op!") << Picture("geen-tweede-vraag");
    if (again.first) AnswerBoxYes(again.first);
    EXPECT_TRUE(AwaitTitle("Burgerlijke staat")) << Title();
    const std::string aside = saved + ".beschadigd";
    EXPECT_TRUE(ReadText(aside) == damaged);
    QuitAnsweringYes();
    EXPECT_TRUE(ReadText(aside) == damaged);
    StopAppl();
    StartAppl();
    ASSERT_TRUE(appl->OpenBestaandeAangifte(saved.c_str(), false));
    EXPECT_EQ(Text("aangever.soFi.sNr"), "111222333");
    EXPECT_EQ(Text("aangever.sNaam"), "J. de Vries");
}

// A folder where the last return's file was: the start says what is in the way (and goes on
// with a new return); its citizen number typed again, Verder says so too and the screen stays.
TEST_F(DamagedReturnWalk, AFolderOfTheReturnsNameIsSaidAtTheStartAndOnVerder) {
    FillSingleEmployee();
    ASSERT_TRUE(appl->WriteGom());
    const std::string saved = CGOM::getGOM()->CurrentFileName();
    fs::remove(saved);
    fs::create_directory(saved);
    CloseMain();
    StopAppl();
    StartAppl();
    ASSERT_NO_FATAL_FAILURE(Start());
    const auto told = AwaitPopup();
    EXPECT_EQ(told.second, "Fout!");
    Settle();
    Press(Key::kReturn);
    AwaitGone(told.first);
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();

    ClickName();
    TypeDeclarant("01-06-1960");
    Press(Key::kReturn);
    const auto refused = AwaitPopup();
    EXPECT_EQ(refused.second, "Fout!");
    Settle();
    Press(Key::kReturn);
    AwaitGone(refused.first);
    EXPECT_NE(Title().find("Uw persoonlijke gegevens"), std::string::npos) << Title();
    EXPECT_TRUE(fs::is_directory(saved));
}

}  // namespace
}  // namespace realwalk
