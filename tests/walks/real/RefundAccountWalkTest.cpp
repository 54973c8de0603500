// The refund account of a pre-filled couple's return, answered the other way than the other
// walks answer it. "Nee" to "Is het rekeningnummer uit uw vooraf ingevulde gegevens juist?"
// brings up the field for the right number with its notice; Verder refuses the number called
// wrong, takes a new one, and that one is saved and put into the message. On the partner's screen
// (the partner's own pre-filled data hold no account) the partner's account typed after a letter
// answered yes and "Nee" to its account leaves the joint return and its tasks as they were, and
// the typed number is the partner's refund account in her message.

#include <string>

#include "tests/submission/MessageShape.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

// The value at the path below the return element of the selected person's message ("" when
// the message has none there).
std::string Sent(const std::string& path) {
    const auto message = messageshape::Parse(messageshape::ReturnMessage());
    return message ? messageshape::ValueAt(*message, path) : "(not well-formed)";
}

class RefundAccountWalk : public RealWalk {
protected:
    // The personal data of the pre-filled file, from its birth date on: the address typed
    // (street, postcode, place), past the telephone number onto the pre-filled account's
    // question.
    void TypeTheAddress() {
        Tab();
        TypeTab("Dorpsstraat 1");
        TypeTab("1234AB");
        TypeTab("Zwolle");
        Tab();
    }
    // Married all year, from the civil status's first question; the partner's screen opens.
    void MarriedAllYear() {
        ASSERT_TRUE(Confirm("Burgerlijke staat")) << Title();
        AnswerYes();       // married
        AnswerYes(false);  // all year
        ASSERT_TRUE(Confirm("Gegevens van uw partner")) << Title();
    }
    // Closes the program keeping what was typed and opens the saved return as the program left it.
    void SaveAndOpen() {
        EXPECT_FALSE(QuitAnsweringYes().empty());
        ASSERT_NO_FATAL_FAILURE(OpenSaved());
        ASSERT_NO_FATAL_FAILURE(OpenMain());
    }
};

TEST_F(RefundAccountWalk, ANoToThePrefilledAccountAsksForTheRightOne) {
    ASSERT_NO_FATAL_FAILURE(StartOnThePrefilled("echtpaar.ZQV2012"));
    TypeTheAddress();
    AnswerNo();  // the pre-filled account 987654321 is not right: into the field that shows
    Picture("nee-rekeningnummer");
    // The field holds the number called wrong: Verder refuses it.
    Press(Key::kReturn);
    const auto refused = AwaitPopup(10s);
    ASSERT_NE(refused.first, 0u) << "the account called wrong is taken: " << Title()
                                 << Picture("nee-geen-weigering");
    EXPECT_EQ(refused.second, "Fout!");
    Picture("nee-geweigerd");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(refused.first));
    EXPECT_NE(Title().find("Uw persoonlijke gegevens"), std::string::npos) << Title();
    // The field has the focus again: the right number typed over the wrong one.
    Press(Key::kHome);
    Press(Key::kEnd, xdrive::kShift);
    Type("123456789");
    Picture("nee-nieuw-nummer");
    ASSERT_NO_FATAL_FAILURE(MarriedAllYear());
    Tab();
    AnswerNo();       // no letter with the partner's account
    AnswerYes();      // the partner files too
    AnswerYes();      // together
    AnswerNo(false);  // no other account
    ASSERT_TRUE(Confirm("Gegevens overnemen")) << Title();

    ASSERT_NO_FATAL_FAILURE(SaveAndOpen());
    EXPECT_EQ(Text("aangever.persoon.rekOvixVraag.cAntwoord"), "N");
    EXPECT_EQ(Text("aangever.persoon.sRekeningNummer"), "123456789");
    EXPECT_EQ(Sent("Belastingplichtige/Rekeningnummer"), "123456789");
    EXPECT_EQ(Sent("Belastingplichtige/RekeningnummerVooringevuldJuist"), "N");
}

TEST_F(RefundAccountWalk, ThePartnersTypedAccountKeepsTheJointReturn) {
    ASSERT_NO_FATAL_FAILURE(StartOnThePrefilled("beide-hulpen.ZQV2012"));
    TypeTheAddress();
    AnswerYes(false);  // the pre-filled account is right
    ASSERT_NO_FATAL_FAILURE(MarriedAllYear());
    Tab();        // past her pre-filled data
    AnswerYes();  // a letter with her account (so she files too)
    AnswerYes();  // together
    AnswerNo();   // not on the letter's account: into the field that shows
    Type("444555666");
    Tab();  // onto Vorige: the screen takes the number in
    Picture("partner-rekening-getypt");
    BackTab();  // back into the field, where Enter confirms the screen
    ASSERT_TRUE(Confirm("Gegevens overnemen")) << Title();
    Picture("partner-bevestigd");

    ASSERT_NO_FATAL_FAILURE(SaveAndOpen());
    EXPECT_EQ(Text("aangever.gezamenlijkeAangifteVraag.cAntwoord"), "J");
    EXPECT_TRUE(Bool(Value("aangever.GezamenlijkeAangifte()")));
    EXPECT_FALSE(Bool(Value("partner.VISOvixRekNr()")));
    EXPECT_EQ(Text("partner.persoon.rekVraag.cAntwoord"), "N");
    EXPECT_EQ(Text("partner.persoon.sRekeningNummer"), "444555666");
    // The partner's tasks of the joint return are in the menu.
    for (const char* script : {"KORTING", "BEREKEN", "VERZEPIN"}) {
        TaskController* task = Task(script, false);
        ASSERT_NE(task, nullptr) << script;
        EXPECT_TRUE(task->IsAvailable()) << script;
    }
    // The declarant's message names the partner; the partner's own message carries her typed
    // account.
    EXPECT_EQ(Sent("Partner/BSN"), "123456782");
    EXPECT_EQ(Sent("Belastingplichtige/Rekeningnummer"), "123456789");
    ASSERT_TRUE(CAppl::GOM::SelectPartner());
    EXPECT_EQ(Sent("Belastingplichtige/BSN"), "123456782");
    EXPECT_EQ(Sent("Belastingplichtige/Rekeningnummer"), "444555666");
    EXPECT_EQ(Sent("Partner/BSN"), "111222333");
    CAppl::GOM::SelectAangever();
}

}  // namespace
}  // namespace realwalk
