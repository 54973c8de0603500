// The keyboard's focus on the installed program can always be seen: an unticked "Ja" or "Nee"
// shows it as plainly as a ticked one (the toolkit drew only a faint dotted ring around it);
// the print options, opened after the file manager was closed with Escape, start on their first
// choice with the focus on it, and Space there does not close them.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class FocusShownWalk : public RealWalk {
protected:
    std::vector<unsigned char> Screen() const { return x.Grab(x.AreaOf(window)); }
    // The largest change of one colour of one pixel between two pictures of the main window.
    static int LargestChange(const std::vector<unsigned char>& a,
                             const std::vector<unsigned char>& b) {
        int largest = 0;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
        return largest;
    }
};

// On three screens of a return the focus opens on an unticked "Ja" and Tab moves it to the "Nee"
// beside it: the two boxes change plainly (half the range of a colour at least), as the focus
// leaves the one and enters the other.
TEST_F(FocusShownWalk, AnUntickedBoxShowsTheFocus) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    for (const char* title : {"Heffingskortingen", "Voorlopige aanslag 2013", "Ondertekenen"}) {
        ASSERT_NO_FATAL_FAILURE(ConfirmUntil(title));
        const std::vector<unsigned char> before = Screen();
        Tab();
        EXPECT_GE(LargestChange(before, Screen()), 128) << title << " " << Picture(title);
        BackTab();
    }
}

// F5, "Een bestaande aangifte openen" (Space, Enter), the file manager closed with Escape, then
// F7: the print options open with the focus on their first choice (pictured), where Space opens
// the list's choices and leaves the window open.
TEST_F(FocusShownWalk, ThePrintOptionsAfterTheFileManagerStartOnTheirFirstChoice) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_TRUE(ChooseInBestanden(0));
    const auto manager = AwaitPopup();
    ASSERT_EQ(manager.second, "Aangifte openen");
    Press(Key::kEscape);
    ASSERT_TRUE(AwaitGone(manager.first));
    Press(Key::kF7);
    const auto popup = AwaitPopup();
    ASSERT_EQ(popup.second, "Afdrukken");
    Picture("afdrukken");
    Press(Key::kSpace);
    EXPECT_TRUE(Shows(popup.first))
        << "Space closed the print options " << Picture("afdrukken-spatie");
    Press(Key::kEscape);  // the list's choices close
    if (Shows(popup.first)) Press(Key::kEscape);
    ASSERT_TRUE(AwaitGone(popup.first));
    EXPECT_NE(Title().find("Uw persoonlijke gegevens"), std::string::npos) << Title();
}

}  // namespace
}  // namespace realwalk
