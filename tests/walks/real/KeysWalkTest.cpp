// The keys the program names, used on the installed program without a mouse: the task menu (F6
// and Control+Tab between the menu and the screen, the arrows from task to task, Space opens
// one), "Aangifte openen" (Tab reaches the folder tree and the list, the arrows select a return,
// Enter opens it) and the help window (the focus in its contents at once, the arrows move
// through them, Escape closes it).

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class KeysWalk : public RealWalk {
protected:
    // The question that may come when a changed screen is left, answered with Enter (keep).
    void KeepChangesIfAsked() {
        const auto asked = AwaitPopup(5s);
        if (!asked.first) return;
        Press(Key::kReturn);
        AwaitGone(asked.first);
    }
};

TEST_F(KeysWalk, TheTaskMenuWithF6ControlTabTheArrowsAndSpace) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    // F6 goes round the parts of the window: from the screen to the buttons below it, then into
    // the menu, on the current task. Down moves the focus frame to "Burgerlijke staat" and opens
    // nothing.
    Press(Key::kF6);
    Press(Key::kF6);
    Press(Key::kDown);
    Picture("focus-burgerlijke-staat");
    EXPECT_NE(Title().find("Uw persoonlijke gegevens"), std::string::npos) << Title();
    // F6: back into the screen, in the name field it was left from; the name typed over.
    Press(Key::kF6);
    Press(Key::kHome);
    Press(Key::kEnd, xdrive::kShift);
    Type("Jan Jansen");
    // Shift+F6 straight into the menu; Down twice and Space open "Werk en woning".
    Press(Key::kF6, xdrive::kShift);
    Press(Key::kDown);
    Press(Key::kDown);
    Press(Key::kSpace);
    KeepChangesIfAsked();
    ASSERT_TRUE(AwaitTitle("Werk en woning")) << Title() << Picture("geen-werk-en-woning");
    // Control+Tab likewise (past the buttons), into the menu on "Werk en woning"; Up and Space
    // open "Burgerlijke staat".
    Press(Key::kTab, xdrive::kControl);
    Press(Key::kTab, xdrive::kControl);
    Press(Key::kUp);
    Picture("focus-burgerlijke-staat-na-control-tab");
    Press(Key::kSpace);
    KeepChangesIfAsked();
    ASSERT_TRUE(AwaitTitle("Burgerlijke staat")) << Title() << Picture("geen-burgerlijke-staat");
    // The name typed after F6 went into the screen's field and was kept.
    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.sNaam"), "Jan Jansen");
}

TEST_F(KeysWalk, AangifteOpenenWithTheKeysAlone) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    // F5 "Bestanden", its first choice: the file manager, with the focus on Annuleren (no return
    // is selected yet, so OK cannot be used).
    Press(Key::kF5);
    const auto bestanden = AwaitPopup();
    ASSERT_EQ(bestanden.second, "Bestanden");
    Press(Key::kReturn);
    AwaitGone(bestanden.first);
    const auto manager = AwaitPopup();
    ASSERT_EQ(manager.second, "Aangifte openen") << Picture("geen-bestandsbeheer");
    // Tab: the folder tree, where Up goes to the folder above the data folder (no returns there)
    // and Down back to it.
    Tab();
    Press(Key::kUp);
    Picture("map-erboven");
    Press(Key::kDown);
    // Tab: the list, where Down selects the return: Delete says that the open return cannot be
    // deleted.
    Tab();
    Press(Key::kDown);
    Picture("aangifte-gekozen");
    Press(Key::kDelete);
    const auto kept = program->AwaitWindow(x, 10s, {window, manager.first});
    ASSERT_NE(kept.first, 0u) << "no row selected " << Picture("geen-rij-gekozen");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(kept.first));
    ASSERT_TRUE(Shows(manager.first));
    // Enter opens the selected return: the file manager closes.
    Press(Key::kReturn);
    EXPECT_TRUE(AwaitGone(manager.first)) << Picture("bestandsbeheer-blijft");
    KeepChangesIfAsked();
    EXPECT_NE(Title().find("Uw persoonlijke gegevens"), std::string::npos) << Title();
}

TEST_F(KeysWalk, TheHelpWindowByKeyboard) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    // F1 on the buttons below the screen (F6 goes there): the help window on its contents.
    Press(Key::kF6);
    Press(Key::kF1);
    const auto help = AwaitPopup();
    ASSERT_EQ(help.second, "Help: Velmora 2012") << Picture("geen-help");
    Picture("help");
    // The focus is in the contents: Down goes to the first chapter and the next, each shown.
    Press(Key::kDown);
    EXPECT_TRUE(xdrive::WaitUntil(
        [&] { return x.TitleOf(help.first) == "Help: Het programma bedienen"; }, 5s))
        << x.TitleOf(help.first) << Picture("help-pijl");
    Press(Key::kDown);
    EXPECT_TRUE(xdrive::WaitUntil([&] { return x.TitleOf(help.first) == "Help: Bestanden"; }, 5s))
        << x.TitleOf(help.first);
    // Escape closes it; the program goes on.
    Press(Key::kEscape);
    EXPECT_TRUE(AwaitGone(help.first, 5s)) << Picture("help-blijft");
    EXPECT_NE(Title().find("Uw persoonlijke gegevens"), std::string::npos) << Title();
}

}  // namespace
}  // namespace realwalk
