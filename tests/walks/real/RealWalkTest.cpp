// Returns filled in on the installed program with the keyboard alone (Tab, digits, Space, Enter,
// the function keys), as a user without a mouse does it: a single employee and a married couple
// filing jointly, from the first screen to the amount due in the printed computation, the
// return signed and sent to the loopback service; quitting asks to keep the changes and a new
// start brings every value back. The figures are those of the hand-worked households of
// tests/form/endtoend/.

#include <string>
#include <vector>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

// A column where the screen draws the bands of the section headings with the rows of the address
// heading and of the refund account's heading (new return, personal data).
constexpr int kBandX = 700;
constexpr int kAdresBandY = 123;
constexpr int kRekeningBandY = 269;

class KeyboardWalk : public RealWalk {
protected:
};

// The return of the computation's single employee, saved (filled in through the views in this
// process), is opened by the program at its start as the last return. A change of the open
// screen is kept when quitting asks and the user answers yes, and the saved return holds it with
// every other value.
TEST_F(KeyboardWalk, QuittingAsksToKeepTheOpenScreensChangeAndTheReturnHoldsIt) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    // The place of residence: clicked (where the screen shows the field), left with Shift+Tab and
    // entered again with Tab, which selects its text, so that typing replaces it.
    EnterPlaats();
    TypeTab("Velmora-Noord");

    const std::vector<std::string> asked = QuitAnsweringYes();
    EXPECT_EQ(asked, (std::vector<std::string>{"Let op!", "Let op!"}));
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora-Noord");
    EXPECT_EQ(Text("aangever.sNaam"), "J. de Vries");
    EXPECT_EQ(Text("aangever.persoon.sAdres"), "Dorpsstraat 1");
    EXPECT_EQ(Double(Value("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).wLoon")),
              40000.0);
    EXPECT_TRUE(Bool(Value("aangever.box1.loon.binnenland.bDone")));
}

TEST_F(KeyboardWalk, ASingleEmployeeFromTheFirstScreenToTheSentReturn) {
    ASSERT_NO_FATAL_FAILURE(UseLoopbackService());
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    // Enter on the empty screen: its checks refuse it with a box, and it stays open.
    Press(Key::kReturn);
    EXPECT_NE(CloseBox(), "") << "the empty screen is not refused";
    EXPECT_NE(Title().find("Uw persoonlijke gegevens"), std::string::npos) << Title();
    ClickName();
    TypeDeclarant("01061960");
    ASSERT_TRUE(Confirm("Burgerlijke staat"));
    AnswerNo();       // not married
    AnswerNo(false);  // not living together
    ASSERT_TRUE(Confirm("Werk en woning"));
    x.Press(Key::kSpace);  // a wage from an employer in the Netherlands
    ASSERT_TRUE(Confirm("Loon en uitkeringen"));
    TypeWage("Bakkerij Jansen", "40000", "12000", "1611");
    ASSERT_TRUE(Confirm("Andere inkomsten"));

    // Born 1960, a wage of 40,000 with 12,000 wage tax: 4,557 tax over the brackets and 10,548
    // premiums, 3,644 credits (general 2,033, labour 1,611): 539 to get back.
    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(1, "berekening",
                                          {{"Belastbaar inkomen uit werk en woning", "40.000"},
                                           {"Belasting over box 1", "4.557"},
                                           {"Premie volksverzekeringen", "10.548"},
                                           {"Totaal belasting en premie", "15.105"},
                                           {"Min: heffingskortingen", "3.644"},
                                           {"Min: ingehouden loonheffing", "12.000"},
                                           {"Terug te krijgen", "539"}}));

    // The overview of the computation (the second option) shows the brackets: 369 in the first
    // and 2,577 in the third.
    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(2, "overzicht",
                                          {{"Eerste schijf", "369"},
                                           {"Derde schijf", "2.577"},
                                           {"Belasting over box 1", "4.557"},
                                           {"Terug te krijgen", "539"}}));

    // Back to the wage (Alt+Left, Vorige); Tab from the employer into the wage selects its text,
    // and 30,000 typed over it gives 10,907 tax and premiums, less the same credits and 12,000
    // withheld: 4,737 back.
    Press(Key::kLeft, xdrive::kAlt);
    ASSERT_TRUE(AwaitTitle("Loon en uitkeringen"));
    Tab();
    TypeTab("30000");
    ASSERT_TRUE(Confirm("Andere inkomsten"));
    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(1, "berekening",
                                          {{"Belastbaar inkomen uit werk en woning", "30.000"},
                                           {"Totaal belasting en premie", "10.907"},
                                           {"Min: ingehouden loonheffing", "12.000"},
                                           {"Terug te krijgen", "4.737"}}));

    // Signed with the PIN and sent: one signed request for this citizen number, without the PIN;
    // the browser is sent to the page where the signing is finished.
    // The tax credits ask about a child under 12 on their screen's first field: no.
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Heffingskortingen"));
    AnswerNo(false);
    // The computation screen has no field: its Verder has the focus and Enter takes it.
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Berekening"));
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Ondertekenen"));
    // Every task on the way was confirmed, the task groups of box 1 too: the return is complete
    // and is sent without the question about parts that are not ready.
    const std::vector<RecordedRequest> requests = SignAndSend();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].body.find(">111222333<"), std::string::npos);
    EXPECT_TRUE(xdrive::WaitUntil([&] { return !BrowserLog().empty(); }, 10s));
    EXPECT_EQ(BrowserLog(), "https://ondertekenen.korvandel.example/teken?berichtID=BER-0001\n");

    // Quitting asks whether to keep the changes; yes keeps them. A new start opens the return
    // with every value.
    const std::vector<std::string> asked = QuitAnsweringYes();
    EXPECT_FALSE(asked.empty());
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    // The printout of the whole return (the first option once the personal data are done).
    const auto whole = PrintToFile(1, "aangifte");
    ASSERT_TRUE(whole) << "no printout";
    EXPECT_EQ(QuitAnsweringYes().size(), 1u);  // only the closing question: nothing changed

    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.sNaam"), "J. de Vries");
    EXPECT_EQ(Text("aangever.soFi.sNr"), "111222333");
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");
    const std::string row = "aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).";
    EXPECT_EQ(Text(row + "sWerkgever"), "Bakkerij Jansen");
    EXPECT_EQ(Double(Value(row + "wLoon")), 30000.0);
    EXPECT_EQ(Double(Value(row + "wLoonheffing")), 12000.0);
    EXPECT_EQ(Double(Value(row + "wArbeidskorting")), 1611.0);
    EXPECT_TRUE(Bool(Value("aangever.bDone")));
    EXPECT_TRUE(Bool(Value("aangever.persoon.bDone")));
    EXPECT_TRUE(Bool(Value("aangever.box1.loon.binnenland.bDone")));
    EXPECT_FALSE(Bool(Value("HeeftFiscalePartner()")));
    // The send status is saved: sent, with its time, the signing address and the digest.
    EXPECT_EQ(Value("aangever.verzend.bDone"), EVariant(true));
    EXPECT_EQ(Value("aangever.verzend.bVerzendOk"), EVariant(true));
    EXPECT_EQ(Text("aangever.verzend.cVerzendType"), "U");
    EXPECT_EQ(Text("aangever.verzend.sUrl"),
              "https://ondertekenen.korvandel.example/teken?berichtID=BER-0001");
    const std::string tijd = Text("aangever.verzend.sVerzendTijdstip");
    EXPECT_EQ(tijd.size(), 19u) << tijd;
    const std::string kenmerk = Text("aangever.verzend.Kenmerk()");
    EXPECT_EQ(kenmerk, Text("aangever.verzend.sDigest").substr(0, 8));
    EXPECT_EQ(Text("aangever.verzend.handtekening.sPin1"), "");
    // The printed return, with the send time and the reference as placeholders, is the
    // expected text.
    EXPECT_EQ(whole->find(kPin), std::string::npos);
    ExpectExpectedText(*whole, "aangifte-aangever.txt", "aangever");
}

TEST_F(KeyboardWalk, AJointCoupleFromTheFirstScreenToTheSentReturns) {
    ASSERT_NO_FATAL_FAILURE(UseLoopbackService());
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    TypeDeclarant("15031960");
    ASSERT_TRUE(Confirm("Burgerlijke staat"));
    AnswerYes();       // married
    AnswerYes(false);  // the whole year
    ASSERT_TRUE(Confirm("Gegevens van uw partner"));
    TypeTab("A. de Vries-Bakker");
    TypeTab("123456782");
    // A date that does not exist is refused with a word and the field keeps the focus, with the
    // refused text to correct: selected (Home, Shift+End) and typed over.
    TypeTab("31021962");
    EXPECT_EQ(CloseBox(), "Fout!") << "31-02 is not refused";
    Press(Key::kHome);
    Press(Key::kEnd, xdrive::kShift);
    TypeTab("20051962");
    AnswerNo();       // no letter with an account number
    AnswerYes();      // the partner files a return
    AnswerYes();      // jointly
    AnswerNo(false);  // no other account
    ASSERT_TRUE(Confirm("Werk en woning"));
    // The household had a wage; the household's tick alone is refused (whose wage was it?) and
    // the focus goes to the declarant's tick: it was the declarant's (the partner had no income).
    Press(Key::kSpace);
    Press(Key::kReturn);
    EXPECT_NE(CloseBox(), "") << "the household's tick alone is not refused";
    EXPECT_NE(Title().find("Werk en woning"), std::string::npos) << Title();
    Press(Key::kSpace);
    ASSERT_TRUE(Confirm("Loon en uitkeringen"));
    TypeWage("Bakkerij Jansen", "40000", "9000", "1611");
    ASSERT_TRUE(Confirm("Andere inkomsten"));

    // The declarant: 15,105 tax and premiums, 3,644 credits, 9,000 withheld: 2,461 to pay. The
    // partner without income gets the general credit of 2,033 paid out.
    std::string declarant;
    ASSERT_NO_FATAL_FAILURE(declarant = ExpectPrinted(1, "berekening-aangever",
                                                      {{"Belasting over box 1", "4.557"},
                                                       {"Totaal belasting en premie", "15.105"},
                                                       {"Min: heffingskortingen", "3.644"},
                                                       {"Min: ingehouden loonheffing", "9.000"},
                                                       {"Te betalen", "2.461"}}));
    std::string partner;
    ASSERT_NO_FATAL_FAILURE(partner = ExpectPrinted(3, "berekening-partner",
                                                    {{"Min: heffingskortingen", "2.033"},
                                                     {"Terug te krijgen", "2.033"}}));
    // The declarant's whole return names the fiscal partner; the partner's is the partner's own.
    EXPECT_NE(declarant.find("A. de Vries-Bakker"), std::string::npos) << declarant;
    EXPECT_NE(declarant.find("Bakkerij Jansen"), std::string::npos) << declarant;
    EXPECT_NE(partner.find("Aangifte inkomstenbelasting 2012 van A. de Vries-Bakker"),
              std::string::npos)
        << partner;
    EXPECT_EQ(partner.find("Bakkerij Jansen"), std::string::npos) << partner;

    // The tax credits ask about a child under 12 on their screen's first field: no.
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Heffingskortingen"));
    AnswerNo(false);
    // The computation screen has no field: its Verder has the focus and Enter takes it.
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Berekening"));
    // Both sign on their own screen; one send files both returns.
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Ondertekenen door"));
    const std::vector<RecordedRequest> requests = SignBothAndSend();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[1].body.find(">123456782<"), std::string::npos);
    // The browser is sent to the page where both sign, naming both messages.
    EXPECT_TRUE(xdrive::WaitUntil([&] { return !BrowserLog().empty(); }, 10s));
    EXPECT_EQ(BrowserLog(),
              "https://ondertekenen.korvandel.example/teken"
              "?berichtID=BER-0001&bericht2ID=BER-0002\n");

    const std::vector<std::string> asked = QuitAnsweringYes();
    EXPECT_FALSE(asked.empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_TRUE(Bool(Value("HeleJaarFiscalePartner()")));
    EXPECT_TRUE(Bool(Value("aangever.GezamenlijkeAangifte()")));
    // Whole-year partners with nothing joint have nothing to divide.
    EXPECT_FALSE(Bool(Value("IetsTeVerdelen()")));
    EXPECT_EQ(Text("partner.sNaam"), "A. de Vries-Bakker");
    EXPECT_EQ(Text("partner.soFi.sNr"), "123456782");
    EXPECT_EQ(Double(Value("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).wLoon")),
              40000.0);
    EXPECT_TRUE(Bool(Value("partner.bDone")));
    EXPECT_EQ(Value("partner.verzend.bVerzendOk"), EVariant(true));
    // Each return was sent with a digest of its own.
    const std::string digest = Text("aangever.verzend.sDigest");
    EXPECT_EQ(digest.size(), 28u);
    EXPECT_EQ(Text("partner.verzend.sDigest").size(), 28u);
    EXPECT_NE(Text("partner.verzend.sDigest"), digest);
}

// A joint return whose persons both had a wage, filled in through the views in this process up
// to the declarant's wage and saved; the program, started on it, goes on (Verder) to the
// partner's own wage screen (through the work group, which waits for it), where the partner's
// wage of 28,000 is typed. The partner's printout
// holds it, and so does the saved return, with the partner's tasks done.
TEST_F(KeyboardWalk, ThePartnersWageIsTypedOnThePartnersOwnScreen) {
    ASSERT_NO_FATAL_FAILURE(JointReturn("12-03-1975", "28-02-1977"));
    ASSERT_EQ(ActiveScript(), "VBOX11");
    EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
    EXPECT_TRUE(Tick("aangever.box1.loonCheck"));
    EXPECT_TRUE(Tick("partner.box1.loonCheck"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    FillWage("aangever", "Bakkerij Jansen", "32000", "7500", "1400");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    // Verder goes to the first task not done: the work group, whose partner's wage is missing,
    // and from there to that wage.
    ASSERT_TRUE(Confirm("Werk en woning")) << Title();
    ASSERT_TRUE(Confirm("Loon en uitkeringen van A. de Vries-Bakker")) << Title();
    TypeWage("Gemeente Velmora", "28000", "6100", "1300");
    ASSERT_TRUE(Confirm("Andere inkomsten")) << Title();
    const auto partner = PrintToFile(3, "aangifte-partner");
    ASSERT_TRUE(partner) << "no printout";
    EXPECT_NE(partner->find("Aangifte inkomstenbelasting 2012 van A. de Vries-Bakker"),
              std::string::npos)
        << *partner;
    EXPECT_NE(partner->find("Gemeente Velmora"), std::string::npos) << *partner;
    EXPECT_NE(partner->find("28.000"), std::string::npos) << *partner;
    EXPECT_EQ(partner->find("Bakkerij Jansen"), std::string::npos) << *partner;

    QuitAnsweringYes();
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_TRUE(Bool(Value("HeleJaarFiscalePartner()")));
    EXPECT_TRUE(Bool(Value("aangever.GezamenlijkeAangifte()")));
    // Whole-year partners without a joint amount have nothing to divide.
    EXPECT_FALSE(Bool(Value("IetsTeVerdelen()")));
    EXPECT_EQ(Text("partner.sNaam"), "A. de Vries-Bakker");
    const std::string row = "partner.box1.loon.binnenland.loonTegenwoordig.regels(0).";
    EXPECT_EQ(Text(row + "sWerkgever"), "Gemeente Velmora");
    EXPECT_EQ(Double(Value(row + "wLoon")), 28000.0);
    EXPECT_EQ(Double(Value(row + "wLoonheffing")), 6100.0);
    EXPECT_TRUE(Bool(Value("partner.bDone")));
    EXPECT_TRUE(Bool(Value("partner.box1.loon.binnenland.bDone")));
}

// A new return: the personal data typed on the first screen open the sections that follow them
// (the tax adviser, the refund account), which are then drawn where the screen lays them out and
// take their turn in the Tab order, so that the screen can be confirmed with the keyboard.
TEST_F(KeyboardWalk, TypedPersonalDataBringTheRefundQuestionsOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    // Into the name field by a click: whether a new screen has a focused field is tested apart.
    ClickName();
    TypeDeclarant("01061960");
    const xdrive::Area area = x.AreaOf(window);
    // The band of the refund account's heading is drawn as the address heading's band is.
    const auto pixel = [&](int y) {
        const std::vector<unsigned char> rgb = x.Grab({area.x + kBandX, area.y + y, 1, 1});
        return rgb;
    };
    EXPECT_EQ(pixel(kRekeningBandY), pixel(kAdresBandY)) << "the refund questions are not drawn";
    // Both questions answered no with the keyboard: Verder (F3) takes the screen.
    Press(Key::kF3);
    EXPECT_TRUE(AwaitTitle("Burgerlijke staat", 10s)) << Title();
}

// The amounts to set off: a single employee ticks dividend tax and losses on the set-off screen,
// fills them in on their own screens, and the printed and the reopened return show them.
TEST_F(KeyboardWalk, ASingleEmployeeSetsOffDividendTaxAndALossOfBoxOne) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    ClickName();
    TypeDeclarant("01061960");
    ASSERT_TRUE(Confirm("Burgerlijke staat"));
    AnswerNo();       // not married
    AnswerNo(false);  // not living together
    ASSERT_TRUE(Confirm("Werk en woning"));
    x.Press(Key::kSpace);  // a wage from an employer in the Netherlands
    ASSERT_TRUE(Confirm("Loon en uitkeringen"));
    TypeWage("Bakkerij Jansen", "40000", "12000", "1611");
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Te verrekenen bedragen"));
    // Without other work the gaming-tax tick is not asked: losses follow dividend tax.
    Press(Key::kSpace);  // dividend tax
    Tab();
    Press(Key::kSpace);  // losses
    ASSERT_TRUE(Confirm("Dividend- en kansspelbelasting")) << Title();
    TypeTab("Beleggingsfonds Noord");
    TypeTab("123456789");
    Type("150");
    ASSERT_TRUE(Confirm("Verliezen")) << Title();
    Type("2500");
    ASSERT_TRUE(Confirm("Bijzondere situaties")) << Title();

    ASSERT_NO_FATAL_FAILURE(
        ExpectPrinted(1, "aangifte",
                      {{"Uw te verrekenen dividend- en kansspelbelasting", "150"},
                       {"Verliezen uit werk en woning", "2.500"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Double(Value("aangever.teVerrekenenBedragen.teVerrekenenDividendOfKansspelbelasting."
                           "dividendbelasting.regels(0).wBedrag")),
              150.0);
    EXPECT_EQ(Double(Value("aangever.teVerrekenenBedragen.teVerrekenenVerliezen.wVerliezenBox1")),
              2500.0);
    EXPECT_TRUE(Bool(Value("aangever.teVerrekenenBedragen.bDone")));
}

}  // namespace
}  // namespace realwalk
