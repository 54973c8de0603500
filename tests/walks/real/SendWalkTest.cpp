// Signing and sending in the installed program, and a sent return changed afterwards. The return
// of the computation's single employee (personal data, civil status, work and wage, filled in
// through the views in this process and saved) is opened by the program at its start; the rest
// is keys: the remaining screens confirmed, the PIN typed twice (differently first), the return
// sent to the loopback service and sent again without PINs, the signing still marked done; after
// a new start a change of the sent return asks first, and declining leaves nothing to keep;
// accepting makes the return one to send again.

#include <string>
#include <vector>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class SendWalk : public RealWalk {
protected:
    // Changes the place of residence on the personal data screen; the question a sent return
    // asks first is answered: its focus starts on "Nee", Shift+Tab moves it to "Ja". The title
    // of the question ("" when none came).
    std::string ChangePlaats(const char* plaats, bool yes) {
        EnterPlaats();
        TypeTab(plaats);
        const auto box = AwaitPopup(5s);
        if (!box.first) return "";
        if (yes) BackTab();
        Press(Key::kSpace);
        AwaitGone(box.first);
        return box.second;
    }
    // Closes the main window: the first question (keep the open screen's changes?) is answered
    // "Nee", one Tab from "Ja" where its focus starts, the closing question "Ja", one Shift+Tab
    // from "Nee" where its focus starts.
    void QuitThrowingAway() {
        x.Close(window);
        for (bool first = true; program->Running(); first = false) {
            const auto box = AwaitPopup(10s);
            if (!box.first) break;
            if (first)
                Tab();
            else
                BackTab();
            Press(Key::kSpace);
            AwaitGone(box.first, 10s);
        }
        EXPECT_EQ(program->Wait(30s), 0) << program->Err();
    }
    // The declarant's send time in the header of the saved return, which the list of
    // "Aangifte openen" shows as the return's status ("" while in progress).
    std::string SendTimeOfTheSavedReturn() {
        for (const auto& entry : fs::directory_iterator(DataDir())) {
            if (!entry.is_regular_file() || entry.path().extension() == ".tmp") continue;
            char name[73], number[10], partnerName[73], partnerNumber[10], time[36],
                partnerTime[36], type[2];
            int year = 0;
            int productType = 0;
            if (appl->IsAangifte(entry.path().c_str(), name, number, partnerName, partnerNumber,
                                 year, productType, time, partnerTime, type))
                return time;
        }
        ADD_FAILURE() << "no saved return";
        return "";
    }
    // F5 "Bestanden", its first choice "Een bestaande aangifte openen" (Space) and OK: the file
    // manager, pictured, then closed.
    void LookAtTheReturns(const std::string& picture) {
        ASSERT_TRUE(ChooseInBestanden(0));
        const auto manager = AwaitPopup();
        EXPECT_NE(manager.first, 0u) << Picture(picture + "-geen");
        Picture(picture);
        x.Close(manager.first);
        AwaitGone(manager.first);
    }
};

TEST_F(SendWalk, SignSendAndChangeASentReturn) {
    ASSERT_NO_FATAL_FAILURE(UseLoopbackService());
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Ondertekenen"));

    // Two different PINs are refused: the box says so and the signing screen stays; the second
    // PIN, which has the focus again, is typed over.
    AnswerYes();
    TypeTab(kPin);
    Type("97532");
    Press(Key::kReturn);
    EXPECT_NE(CloseBox(), "") << "two different PINs are not refused";
    EXPECT_NE(Title().find("Ondertekenen"), std::string::npos) << Title();
    Press(Key::kHome);
    Press(Key::kEnd, xdrive::kShift);
    Type(kPin);
    // Signed, the task is done: back (Vorige, the changes kept) to the screen before it, and
    // Verder passes the signing by.
    Press(Key::kLeft, xdrive::kAlt);
    if (const auto keep = AwaitPopupUnless(
            [&] { return Title().find("Voorlopige aanslag 2013") != std::string::npos; }, 5s);
        keep.first) {
        AnswerBoxYes(keep.first);
    }
    ASSERT_TRUE(AwaitTitle("Voorlopige aanslag 2013"));
    ASSERT_TRUE(Confirm("Aangifte verzenden")) << "the signed task is not done";

    // Every task was confirmed: the return is sent without a question.
    ASSERT_EQ(SendAnswered(1).size(), 1u);

    // Sending again needs the PINs again: the send cleared them, and Verzenden is refused.
    Press(Key::kSpace);
    CloseBox(5s);  // the PIN signature explained
    Press(Key::kReturn);
    EXPECT_NE(CloseBox(), "") << "sending without PINs is not refused";
    EXPECT_NE(Title().find("Aangifte verzenden"), std::string::npos) << Title();
    EXPECT_EQ(loopback->Requests().size(), 1u);
    // The signing keeps its mark although the send cleared the PINs: back (Vorige, the refused
    // screen left) to the screen before it, Verder passes the signing by.
    Press(Key::kLeft, xdrive::kAlt);
    if (const auto leave = AwaitPopupUnless(
            [&] { return Title().find("Voorlopige aanslag 2013") != std::string::npos; }, 5s);
        leave.first) {
        AnswerBoxYes(leave.first);
    }
    ASSERT_TRUE(AwaitTitle("Voorlopige aanslag 2013")) << Title();
    EXPECT_TRUE(Confirm("Aangifte verzenden")) << "the signing lost its mark: " << Title();
    QuitAnsweringYes();

    // Opened again, a change of the sent return asks first. "Nee" keeps the value it was sent
    // with and leaves the screen unchanged: quitting asks nothing but whether to close.
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    EXPECT_NE(ChangePlaats("Velmora-Noord", false), "") << "the sent return does not ask";
    EXPECT_EQ(QuitAnsweringYes().size(), 1u);
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");
    EXPECT_EQ(Value("aangever.verzend.bDone"), EVariant(true));
    EXPECT_EQ(Value("aangever.verzend.bVerzendOk"), EVariant(true));

    // "Ja" and then the screen's changes thrown away (quitting, "Nee" to keeping them): the
    // return is still the one sent, and a new start asks again.
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    EXPECT_NE(ChangePlaats("Velmora-Noord", true), "") << "the sent return does not ask";
    QuitThrowingAway();
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    // "Ja" changes it, and the return is one to send again: the next change asks nothing.
    EXPECT_NE(ChangePlaats("Velmora-Noord", true), "") << "the sent return does not ask again";
    EXPECT_EQ(ChangePlaats("Velmora-Zuid", false), "") << "a return no longer sent asks";
    QuitAnsweringYes();
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora-Zuid");
    EXPECT_EQ(Value("aangever.verzend.bDone"), EVariant(false));
    EXPECT_EQ(Value("aangever.verzend.bVerzendOk"), EVariant(false));
}

// Sent while no browser can be started: the screen says so and gives the address (pictured).
// After "Geen ontvangstbevestiging" the advice says to sign again first (pictured) and the
// signing task lost its mark, as Verzenden asks for the PIN first. A change answered "Ja" makes
// the saved return one in progress in the list of returns.
TEST_F(SendWalk, SendAgainAfterNoReceiptAndAfterAChange) {
    ASSERT_NO_FATAL_FAILURE(UseLoopbackService());
    fs::remove(Tree() / "path/xdg-open");  // no browser on the program's path
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Ondertekenen"));
    ASSERT_EQ(SignAndSend().size(), 1u);
    EXPECT_EQ(BrowserLog(), "");
    Picture("zonder-browser");

    // "Geen ontvangstbevestiging" (three Shift+Tabs from Verzenden, which has the focus, past
    // Vorige and the signature's choice; Space): the advice says to sign first, and the signing
    // lost its mark.
    BackTab(3);
    Press(Key::kSpace);
    Picture("geen-ontvangstbevestiging");
    // Back (Vorige) to the screen before the signing; Verder no longer passes the signing by.
    for (int step = 0; step < 3 && Title().find("Voorlopige aanslag 2013") == std::string::npos;
         ++step) {
        const std::string from = Title();
        Press(Key::kLeft, xdrive::kAlt);
        if (const auto leave = AwaitPopupUnless([&] { return Title() != from; }, 5s); leave.first) {
            AnswerBoxYes(leave.first);
        }
    }
    ASSERT_TRUE(AwaitTitle("Voorlopige aanslag 2013")) << Title();
    ASSERT_TRUE(Confirm("Ondertekenen")) << "the signing kept its mark: " << Title();
    Picture("ondertekenen-opnieuw");
    QuitAnsweringYes();
    EXPECT_NE(SendTimeOfTheSavedReturn(), "");

    // A change answered "Ja": the saved return is no longer the one sent.
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    EXPECT_NE(ChangePlaats("Velmora-Noord", true), "") << "the sent return does not ask";
    QuitAnsweringYes();
    EXPECT_EQ(SendTimeOfTheSavedReturn(), "") << "still listed as sent";
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(LookAtTheReturns("aangifte-openen"));
    QuitAnsweringYes();
}

}  // namespace
}  // namespace realwalk
