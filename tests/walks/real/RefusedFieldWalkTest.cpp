// A field that refuses what was typed, on the installed program with the keys alone: the box that
// says why closes with Escape, and the focus is back in the field with its text selected, so that
// the amount typed next replaces the refused one instead of being added to it.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class RefusedFieldWalk : public RealWalk {};

// The own home's period with a share of 150 %, left with Tab: the box refuses it and Escape closes
// the box; 50 typed then is the share (150 is replaced, not made 15050), and Tab leaves the field
// without a box.
TEST_F(RefusedFieldWalk, ARefusedShareIsReplacedByWhatIsTypedNext) {
    ASSERT_NO_FATAL_FAILURE(OpenTheOwnHome(false));  // not the only owner
    Tab();
    for (const char* text : {"1234AB 1", "0101", "3112", "300000"})
        TypeTab(text);
    Type("150");
    x.Press(Key::kTab);
    const auto box = AwaitPopup(10s);
    ASSERT_EQ(box.second, "Fout!") << Picture("geen-fout");
    Press(Key::kEscape);
    ASSERT_TRUE(AwaitGone(box.first, 10s)) << Picture("fout-blijft-na-escape");
    Type("50");
    Picture("eigendom-50");
    x.Press(Key::kTab);
    const auto again = AwaitPopupUnless([] { return false; }, 3s);
    EXPECT_EQ(again.first, 0u) << again.second << " " << Picture("opnieuw-geweigerd");
}

}  // namespace
}  // namespace realwalk
