// Declining to leave: the main window closed with Alt+F4, the screen's changes given up ("Nee" to
// keeping them), then "Nee" to closing the program. The user stays on the screen, which still
// shows what was typed and ticked, and holds it: Verder takes the screen as it shows and goes on
// without a box, and the saved return holds it. On a new return's personal data and on box 3 of
// a couple (whose closing question is the joint return's).

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class StayingWalk : public RealWalk {
protected:
    // Alt+F4, "Nee" to keeping the screen's changes (one Tab from "Ja"), "Nee" to closing the
    // program (which has the focus): the program goes on, on the same screen.
    void QuitGivingUpAndStay() {
        const std::string title = Title();
        const auto keep = AskToQuit();
        ASSERT_NE(keep.first, 0u) << Picture("geen-vraag-bewaren");
        ASSERT_TRUE(AnswerBox(keep.first, 1)) << Picture("vraag-bewaren-blijft");
        const auto close = AwaitPopup();
        ASSERT_NE(close.first, 0u) << Picture("geen-vraag-afsluiten");
        Picture("vraag-afsluiten");
        ASSERT_TRUE(AnswerBox(close.first, 0)) << Picture("vraag-afsluiten-blijft");
        EXPECT_TRUE(program->Running());
        EXPECT_EQ(Title(), title);
        Picture("gebleven");
    }
    // Enter (Verder): the screen is taken as it shows, without a box, and the next screen opens.
    void ExpectVerderGoesOn(const std::string& from) {
        Press(Key::kReturn);
        const auto box =
            AwaitPopupUnless([&] { return Title().find(from) == std::string::npos; }, 10s);
        ASSERT_EQ(box.first, 0u) << box.second << Picture("verder-geweigerd");
        EXPECT_EQ(Title().find(from), std::string::npos) << Title();
        Picture("verder");
    }
};

TEST_F(StayingWalk, OnANewReturnsPersonalDataVerderTakesWhatTheScreenShows) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    ClickName();
    for (const char* text :
         {"J. de Vries", "111222333", "12-04-1970", "Dorpsstraat 1", "1234AB", "Velmora"})
        TypeTab(text);
    Tab();             // no telephone number
    Tab();             // no tax adviser
    AnswerYes();       // a letter that showed the account number
    AnswerYes(false);  // the refund on that account
    ASSERT_NO_FATAL_FAILURE(QuitGivingUpAndStay());
    ASSERT_NO_FATAL_FAILURE(ExpectVerderGoesOn("Uw persoonlijke gegevens"));
    EXPECT_TRUE(AwaitTitle("Burgerlijke staat")) << Title();
    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.sNaam"), "J. de Vries");
    EXPECT_EQ(Text("aangever.soFi.sNr"), "111222333");
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");
    EXPECT_EQ(Text("aangever.persoon.berichtKorvandelVraag.cAntwoord"), "J");
    EXPECT_EQ(Text("aangever.persoon.rekVraag.cAntwoord"), "J");
    EXPECT_TRUE(Bool(Value("aangever.bDone")));
}

// Spouses filing jointly, their wages confirmed in this process; started on that return, the
// box-3 questions answered by keys: possessions on 1 January, not above the tax-free capital, no
// social investments.
TEST_F(StayingWalk, OnACouplesBox3VerderTakesTheAnswersShown) {
    ASSERT_NO_FATAL_FAILURE(FillJointCouple());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Sparen en beleggen"));
    AnswerYes();      // possessions on 1 January
    AnswerNo();       // not above the tax-free capital
    AnswerNo(false);  // no social investments
    ASSERT_NO_FATAL_FAILURE(QuitGivingUpAndStay());
    ASSERT_NO_FATAL_FAILURE(ExpectVerderGoesOn("Sparen en beleggen"));
    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.box3.bezittingenVraag.cAntwoord"), "J");
    EXPECT_EQ(Text("aangever.box3.vrijstellingBox3Vraag.cAntwoord"), "N");
    EXPECT_EQ(Text("aangever.box3.belegMetVrijstellingVraag.cAntwoord"), "N");
    EXPECT_TRUE(Bool(Value("aangever.box3.bDone")));
}

}  // namespace
}  // namespace realwalk
