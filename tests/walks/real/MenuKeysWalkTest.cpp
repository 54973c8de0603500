// The task menu by keys on the installed program: after F6 the menu shows plainly which task has
// the keyboard's focus, apart from the bar of the current task; Enter on a focused task opens that
// task, as Space and a click do, and leaves the done mark of the screen it came from as it was
// (Enter ran the screen's Verder, which confirmed the screen and marked it done, or refused an
// unanswered one). Enter in a field still confirms the screen.

#include <string>
#include <vector>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using MenuKeysWalk = RealWalk;

// The saved employee's return on "Andere inkomsten", which asks nothing that must be answered and
// is not done. F6 twice (past the buttons below the screen) enters the menu on the current task;
// Up moves the focus to the task before it, which then wears a frame as wide as the menu (a run
// of at least 100 changed pixels on one line) and opens nothing. Enter opens that task; Enter in
// its field confirms it and the program goes on to "Andere inkomsten" again. That screen was
// never confirmed: its done mark stays off in the saved return.
TEST_F(MenuKeysWalk, EnterOnAFocusedTaskOpensItAndLeavesTheScreenAsItWas) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Andere inkomsten"));

    Press(Key::kF6);
    Press(Key::kF6);
    const std::vector<unsigned char> onTheCurrentTask = MainWindowPixels();
    Picture("focus-op-huidige-taak");
    Press(Key::kUp);
    const std::vector<unsigned char> onTheTaskBefore = MainWindowPixels();
    Picture("focus-op-werk-en-woning");
    EXPECT_GE(LongestChangedRun(onTheCurrentTask, onTheTaskBefore), 100)
        << Picture("focus-niet-te-zien");
    EXPECT_NE(Title().find("Andere inkomsten"), std::string::npos) << Title();

    Press(Key::kReturn);
    ASSERT_TRUE(AwaitTitle("Werk en woning")) << Title() << Picture("enter-opent-geen-taak");
    // Enter in the screen's field is the screen's Verder.
    ASSERT_TRUE(Confirm("Andere inkomsten")) << Title();

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_FALSE(Bool(Value("aangever.box1.andereInkomsten.bDone")));
    EXPECT_TRUE(Bool(Value("aangever.box1.werk.bDone")));
}

}  // namespace
}  // namespace realwalk
