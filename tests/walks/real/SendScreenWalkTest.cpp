// The send screen of the installed program says what is true. A signing address that is not a
// well-formed https address is opened nowhere: an error box says so, and so does the screen
// (pictured), where it said before that the browser had opened the page. After "Geen
// ontvangstbevestiging" the advice to sign again stands until the signing is done again; then
// the screen no longer gives it (both pictured).

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using SendScreenWalk = RealWalk;

TEST_F(SendScreenWalk, AnInvalidSigningAddressIsOpenedNowhere) {
    ASSERT_NO_FATAL_FAILURE(UseLoopbackService());
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Ondertekenen"));
    Sign(kPin);
    ASSERT_TRUE(Confirm("Aangifte verzenden")) << Title();
    TremloReplyFields fields;
    fields.url = "http://ondertekenen.korvandel.example/teken";
    loopback->Script({TremloReply(fields)});
    Send(1);
    ASSERT_EQ(loopback->Requests().size(), 1u);
    EXPECT_NE(CloseBox(), "") << "no word about the address " << Picture("geen-melding");
    EXPECT_EQ(BrowserLog(), "");
    Picture("ongeldig-adres");
}

TEST_F(SendScreenWalk, TheAdviceToSignAgainGoesOnceFollowed) {
    ASSERT_NO_FATAL_FAILURE(UseLoopbackService());
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Ondertekenen"));
    ASSERT_EQ(SignAndSend().size(), 1u);
    // "Geen ontvangstbevestiging" (three Shift+Tabs from Verzenden, past Vorige and the
    // signature's choice; Space): the advice to sign again.
    BackTab(3);
    Press(Key::kSpace);
    Picture("advies");
    // Back to the screen before the signing, signed again, on to the send screen: no advice.
    for (int step = 0; step < 3 && Title().find("Voorlopige aanslag 2013") == std::string::npos;
         ++step) {
        const std::string from = Title();
        Press(Key::kLeft, xdrive::kAlt);
        if (const auto leave = AwaitPopupUnless([&] { return Title() != from; }, 5s); leave.first)
            AnswerBoxYes(leave.first);
    }
    ASSERT_TRUE(AwaitTitle("Voorlopige aanslag 2013")) << Title();
    ASSERT_TRUE(Confirm("Ondertekenen")) << Title();
    Sign(kPin);
    ASSERT_TRUE(Confirm("Aangifte verzenden")) << Title();
    Picture("advies-gevolgd");
}

}  // namespace
}  // namespace realwalk
