// Help on every screen and window, on the installed program with the keys alone. F1 on each
// screen of a couple's return, reached task by task through the menu (Shift+F6, Down, Space),
// opens that screen's own explanation: the note's window names the explanation it shows by its
// role (its entry, as "VERLIEZ.I01"), whose script is the screen's. F1 in "Bestanden",
// "Instellingen" and "Afdrukken" opens their pages of the help book, and in the box that refuses
// a share of ownership the page it names. Escape over an explanation in a popup closes the
// explanation and leaves the popup open. The help book's tabs are reached with the keys.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class HelpWalk : public RealWalk {
protected:
    // The window of that title, 0 when none shows.
    WindowId WindowTitled(const std::string& title) {
        for (const auto& [id, shown] : program->Windows(x))
            if (shown == title) return id;
        return 0;
    }
    // Escape, and the wait until the window of that title is gone.
    bool EscapeCloses(const std::string& title) {
        const WindowId open = WindowTitled(title);
        if (!open) return false;
        Press(Key::kEscape);
        return AwaitGone(open, 10s);
    }
    // The scripts of the screens whose title (without the parts filled in by the program) the
    // main window's title holds.
    std::set<std::string> ScriptsTitled(const std::string& title) {
        std::set<std::string> scripts;
        for (const std::string& name : ScriptNames()) {
            const std::string text = Entry(name + ".SCR", "SCR");
            // The header: the first quoted text after the comments.
            size_t at = 0;
            while ((at = text.find_first_of("/\"", at)) != std::string::npos &&
                   text.compare(at, 2, "/*") == 0)
                at = text.find("*/", at) + 2;
            if (at == std::string::npos || text[at] != '"') continue;
            std::string header = text.substr(at + 1, text.find('"', at + 1) - at - 1);
            header = header.substr(0, header.find("@@"));
            while (!header.empty() && header.back() == ' ')
                header.pop_back();
            if (!header.empty() && title.find(" - " + header) != std::string::npos)
                scripts.insert(name);
        }
        return scripts;
    }
    // A couple filing jointly, with wages, whose return asks every amount to set off and every
    // special situation of both: those screens are in the menu.
    void FillTheCouplesSituations() {
        ASSERT_NO_FATAL_FAILURE(FillJointCouple());
        ASSERT_NO_FATAL_FAILURE(OkTot("TEVERREK"));
        for (const char* question :
             {"dividendbelasting", "verliezen", "bronheffing", "voorlopigeAanslagTeruggaafZQPV"}) {
            const std::string path = std::string("teVerrekenenBedragen.") + question;
            EXPECT_TRUE(Tick("aangever." + path + "Vraag"));
            if (std::string(question) == "dividendbelasting") continue;
            EXPECT_TRUE(Tick("aangever." + path + "Check"));
            EXPECT_TRUE(Tick("partner." + path + "Check"));
        }
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_NO_FATAL_FAILURE(OkTot("BIJZSIT"));
        // Revision interest is asked here only after low lump sums or foreign pensions; its
        // screen's explanation is checked with the scripts (ScreenWalk).
        for (const char* question : {"apv", "teConserverenInkomen"}) {
            const std::string path = std::string("bijzondereSituaties.") + question;
            EXPECT_TRUE(Tick("aangever." + path + "Vraag"));
            EXPECT_TRUE(Tick("aangever." + path + "Check"));
            EXPECT_TRUE(Tick("partner." + path + "Check"));
        }
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    }
};

TEST_F(HelpWalk, F1OnEveryScreenOfACouplesReturnOpensItsOwnExplanation) {
    ASSERT_NO_FATAL_FAILURE(FillTheCouplesSituations());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    // Each task of the menu in turn, to the last one ("Aangifte verzenden").
    std::vector<std::pair<std::string, std::string>> screens;  // title, what F1 opened
    for (int step = 0; step < 80; ++step) {
        const std::string title = Title();
        const std::string opened = PressF1();
        screens.emplace_back(title, opened);
        if (opened.rfind("Toelichting", 0) == 0) {
            // A picture of each explanation that the screen did not have before.
            for (const char* added :
                 {"DIVIDEND", "VERLIEZ", "BRONHEF", "VAVT", "APV", "TECONS", "VERZEPIN"})
                if (opened.find(std::string(" ") + added + ".") != std::string::npos)
                    Picture("toelichting-" + std::to_string(step) + "-" + added);
            EXPECT_TRUE(EscapeCloses("Toelichting")) << title << Picture("toelichting-blijft");
        } else if (!opened.empty()) {
            Picture("geen-toelichting-" + std::to_string(step));
            EXPECT_TRUE(EscapeCloses(opened)) << title;
        }
        if (title.find("Aangifte verzenden") != std::string::npos) break;
        // Into the menu on the current task, to the next one, opened.
        Press(Key::kF6, xdrive::kShift);
        Press(Key::kDown);
        Press(Key::kSpace);
        // A box on the way (a question whether to keep changes, a notice of the screen that
        // opened) is answered with Enter.
        const WindowId top = Top();
        if (top != window) {
            Press(Key::kReturn);
            AwaitGone(top, 10s);
        }
    }
    ASSERT_NE(screens.back().first.find("Aangifte verzenden"), std::string::npos)
        << "the menu's last task was not reached";
    for (const auto& [title, opened] : screens)
        std::cout << title << ": " << opened << "\n";
    std::set<std::string> explained;
    for (const auto& [title, opened] : screens) {
        SCOPED_TRACE(title);
        ASSERT_EQ(opened.rfind("Toelichting ", 0), 0u)
            << "F1 opened " << (opened.empty() ? "nothing" : opened);
        const std::string entry = opened.substr(std::string("Toelichting ").size());
        const std::string script = entry.substr(0, entry.find('.'));
        explained.insert(script);
        EXPECT_TRUE(ScriptsTitled(title).count(script))
            << "the explanation " << entry << " is not this screen's";
        // The explanation is there: not the note that says its entry is missing.
        EXPECT_FALSE(Entry(entry, "TOP").empty()) << entry;
    }
    // The signing screen explains signing to the person whose task it is.
    for (const auto& [title, opened] : screens) {
        if (title.find("Ondertekenen door u") != std::string::npos) {
            EXPECT_EQ(opened, "Toelichting VERZEPIN.I01") << title;
        }
        if (title.find("Ondertekenen door A. de Vries-Bakker") != std::string::npos) {
            EXPECT_EQ(opened, "Toelichting VERZEPIN.I02") << title;
        }
    }
    // The screens that opened only the help book's front page before.
    for (const char* script :
         {"DIVIDEND", "VERLIEZ", "BRONHEF", "VAVT", "APV", "TECONS", "VERZEPIN", "BEREKEN"})
        EXPECT_TRUE(explained.count(script)) << script << " was not reached";
}

// The windows without explanations open their own pages of the help book.
TEST_F(HelpWalk, F1InTheProgramsWindowsOpensTheirPagesOfTheHelpBook) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    const std::pair<Key, const char*> windows[] = {
        {Key::kF5, "Help: Bestanden"},
        {Key::kF2, "Help: Instellingen"},
        {Key::kF7, "Help: Afdrukken voor eigen gebruik"},
    };
    for (const auto& [key, page] : windows) {
        Press(key);
        const auto popup = AwaitPopup(10s);
        ASSERT_NE(popup.first, 0u) << page;
        EXPECT_EQ(PressF1(), page) << popup.second << Picture("help-" + popup.second);
        Picture("help-" + popup.second);
        EXPECT_TRUE(EscapeCloses(page)) << page;
        // The window is still open after its help closed; Escape closes it too.
        EXPECT_TRUE(Shows(popup.first)) << popup.second;
        Press(Key::kEscape);
        EXPECT_TRUE(AwaitGone(popup.first, 10s)) << popup.second << Picture("venster-blijft");
    }
}

// The own home's share of ownership out of range: the box that refuses it ("Kies Help voor meer
// uitleg. Druk op F1 voor meer informatie.") opens the page it names with F1 and stays open.
// Before it, the explanation of the popup "Bijzondere situaties" closes with Escape and the popup
// stays.
TEST_F(HelpWalk, EscapeClosesAPopupsExplanationFirstAndTheOwnershipBoxGivesItsHelp) {
    ASSERT_NO_FATAL_FAILURE(OpenTheOwnHome(false));  // not the only owner
    // The popup of the special situations, its explanation with F1.
    Press(Key::kSpace);  // "Bijzondere situaties invullen"
    const auto bijz = AwaitPopup(10s);
    ASSERT_EQ(bijz.second, "Bijzondere situaties") << Picture("geen-bijzondere-situaties");
    EXPECT_EQ(PressF1(), "Toelichting WONBIJZ.I01") << Picture("geen-toelichting-popup");
    Picture("toelichting-popup");
    Press(Key::kEscape);
    EXPECT_TRUE(xdrive::WaitUntil([&] { return !WindowTitled("Toelichting"); }, 10s))
        << Picture("toelichting-blijft");
    EXPECT_TRUE(Shows(bijz.first)) << "Escape closed the popup with its explanation";
    // The next Escape is the popup's own: it closes (nothing was changed).
    Press(Key::kEscape);
    ASSERT_TRUE(AwaitGone(bijz.first, 10s)) << Picture("popup-blijft");
    EXPECT_FALSE(WindowTitled("Toelichting"));

    // Opened again, a situation ticked and its explanation shown, the popup left by its button
    // "Annuleren" (the mouse): the question whether to leave it and lose the change answered
    // "Ok" (Shift+Tab from its focused "Annuleren", Space); the popup goes and its explanation
    // with it.
    Press(Key::kSpace);
    const auto again = AwaitPopup(10s);
    ASSERT_EQ(again.second, "Bijzondere situaties");
    Press(Key::kSpace);
    EXPECT_EQ(PressF1(), "Toelichting WONBIJZ.I01");
    const WindowId note = WindowTitled("Toelichting");
    const xdrive::Area popupArea = x.AreaOf(again.first);
    x.Click(popupArea.x + 50, popupArea.y + popupArea.height - 18);
    Settle();
    Picture("annuleren-met-toelichting");
    if (const auto asked =
            AwaitPopupUnless([&] { return !Shows(again.first); }, 10s, {again.first, note});
        asked.first) {
        BackTab();
        Press(Key::kSpace);
        AwaitGone(asked.first, 10s);
    }
    EXPECT_TRUE(AwaitGone(again.first, 10s)) << Picture("popup-blijft-na-annuleren");
    EXPECT_TRUE(xdrive::WaitUntil([&] { return !WindowTitled("Toelichting"); }, 10s))
        << Picture("toelichting-blijft-na-annuleren");

    // The period with a share of 150 %, left with Tab: the box refuses it.
    Tab();
    for (const char* text : {"1234AB 1", "0101", "3112", "300000"})
        TypeTab(text);
    Type("150");
    x.Press(Key::kTab);
    const auto box = AwaitPopup(10s);
    ASSERT_EQ(box.second, "Fout!") << Picture("geen-fout");
    Picture("eigendom-fout");
    EXPECT_EQ(PressF1(), "Help: Eigen woning") << Picture("geen-help-eigendom");
    Picture("help-eigendom");
    EXPECT_TRUE(Shows(box.first)) << "the box went with its help";
    EXPECT_TRUE(EscapeCloses("Help: Eigen woning")) << Picture("help-blijft");
    ASSERT_TRUE(Shows(box.first));
    // Its button "Help" does the same (MessageBoxTest.ABoxThatOffersHelpGivesIt).
    x.Activate(box.first);
    Press(Key::kReturn);
    EXPECT_TRUE(AwaitGone(box.first, 10s)) << Picture("fout-blijft");
}

// The overview of pre-filled data that opens over its own task: its explanation closes with
// Escape, the overview stays and is confirmed with Enter.
TEST_F(HelpWalk, EscapeClosesTheExplanationOverThePrefilledOverview) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    const char* name = "woning-hypotheek.ZQV2012";
    fs::copy_file(fs::path(VELMORA_PREFILL_FIXTURES) / name, fs::path(DataDir()) / name);
    ASSERT_TRUE(ChooseInBestanden(3));
    const auto manager = AwaitPopup();
    ASSERT_EQ(manager.second, "Bestand met vooraf ingevulde gegevens openen");
    const xdrive::Area area = x.AreaOf(manager.first);
    x.Click(area.x + area.width * 3 / 5, area.y + 34);
    Settle();
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(manager.first));
    const auto overzicht = AwaitPopup();
    ASSERT_EQ(overzicht.second, "Vooraf ingevulde gegevens") << Picture("geen-overzicht");
    const std::string opened = PressF1();
    EXPECT_EQ(opened.rfind("Toelichting OVIX", 0), 0u) << opened << Picture("geen-toelichting");
    Picture("toelichting-overzicht");
    Press(Key::kEscape);
    EXPECT_TRUE(xdrive::WaitUntil([&] { return !WindowTitled("Toelichting"); }, 10s))
        << Picture("toelichting-blijft");
    ASSERT_TRUE(Shows(overzicht.first)) << "Escape closed the overview with its explanation";
    Press(Key::kReturn);
    EXPECT_TRUE(AwaitGone(overzicht.first)) << Picture("overzicht-blijft");
}

// The help book with the keys alone: Control+PageDown and Control+Tab go from tab to tab, each
// with the focus in its page: the index's field, where a word typed and Enter open its page, and
// the search's field likewise.
TEST_F(HelpWalk, TheHelpBooksTabsByKeys) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    // F1 in "Bestanden" opens the book on its page.
    Press(Key::kF5);
    const auto bestanden = AwaitPopup(10s);
    ASSERT_EQ(bestanden.second, "Bestanden");
    ASSERT_EQ(PressF1(), "Help: Bestanden") << Picture("geen-help");
    const WindowId help = WindowTitled("Help: Bestanden");
    Press(Key::kPageDown, xdrive::kControl);  // "Index"
    Picture("help-index");
    Type("Sneltoetsen");
    Press(Key::kReturn);
    EXPECT_TRUE(
        xdrive::WaitUntil([&] { return x.TitleOf(help) == "Help: Het programma bedienen"; }, 10s))
        << x.TitleOf(help) << Picture("help-index-gezocht");
    Press(Key::kTab, xdrive::kControl);  // "Zoeken"
    Picture("help-zoeken");
    Type("ontvangstbevestiging");
    Press(Key::kReturn);
    EXPECT_TRUE(xdrive::WaitUntil(
        [&] { return x.TitleOf(help) == "Help: Verzenden met een pincode"; }, 10s))
        << x.TitleOf(help) << Picture("help-zoeken-gezocht");
    // Round to "Inhoud" and back: Control+PageDown, then Control+PageUp to "Zoeken".
    Press(Key::kPageDown, xdrive::kControl);
    Picture("help-inhoud");
    Press(Key::kPageUp, xdrive::kControl);
    Picture("help-zoeken-terug");
    Press(Key::kEscape);
    EXPECT_TRUE(AwaitGone(help, 10s)) << Picture("help-blijft");
    Press(Key::kEscape);
    EXPECT_TRUE(AwaitGone(bestanden.first, 10s)) << Picture("bestanden-blijft");
}

}  // namespace
}  // namespace realwalk
