// A new return filled in on the installed program with the keyboard alone: a single employee
// who owns the home he lives in, has savings and gave to charity. Every question on the way is
// answered with Enter: the question whether to keep a screen's changes (after Vorige and when
// the window is closed) keeps them, and the closing question keeps the program open. The
// figures are printed and the saved return holds every value. On the way: an amount with more
// digits than its field takes is refused with a message, the explanation panel opens and closes
// with F1 and Escape, and popups and boxes open centred on the main window. A send that reaches
// no service says so and what to check.

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class KeyboardOnlyWalk : public RealWalk {
protected:
    // The question box that comes now, answered with Enter; its title ("" when none came).
    std::string AnswerWithEnter(std::chrono::milliseconds limit = 10s) {
        const auto box = AwaitPopup(limit);
        if (!box.first) return "";
        ExpectCentredOnMain(box.first, "vraag");
        Press(Key::kReturn);
        AwaitGone(box.first);
        return box.second;
    }
    // The connection preferences name an address where nothing answers (the loopback service's
    // signing files and certificates stay).
    void UseAnAddressWithoutService() {
        ASSERT_NO_FATAL_FAILURE(UseLoopbackService());
        ASSERT_NO_FATAL_FAILURE(WriteConnectionPrefs("https://127.0.0.1:1/aangifte"));
    }
    // A window of the program whose title is that text is open.
    bool WindowOpen(const std::string& title) {
        for (const auto& found : program->Windows(x))
            if (found.second == title) return true;
        return false;
    }
};

// Threshold income 32,800 (box 1: wage 40,000, rental value 1,800, interest 9,000) plus box 3's
// 1,200 (51,139 savings less the tax-free 21,139 at 4 %) is 34,000; the gift of 1,000 less 1 %
// of it (340) leaves 660 off box 1: 32,140. Tax 18,945 x 1.95 % = 369.43 and 13,195 x 10.8 % =
// 1,425.06, each bracket rounded down: 1,794; premiums 32,140 x 31.15 % = 10,011.61: 10,011;
// box 3 1,200 x 30 % = 360. 12,165 less 3,644 credits (2,033 general, 1,611 labour) and 12,000
// withheld: 3,479 back.
TEST_F(KeyboardOnlyWalk, AHomeOwnerWithSavingsAndAGiftAnswersEveryQuestionWithEnter) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    // The first screen of a new return opens with its first field, the name, focused.
    TypeDeclarant("01061960");
    ASSERT_TRUE(Confirm("Burgerlijke staat")) << Title();
    AnswerNo();
    AnswerNo(false);
    ASSERT_TRUE(Confirm("Werk en woning")) << Title();
    x.Press(Key::kSpace);  // a wage from an employer in the Netherlands
    Tab(5);                // past pensions, lump sums, foreign wages and travel
    Press(Key::kSpace);    // the own home
    ASSERT_TRUE(Confirm("Loon en uitkeringen")) << Title();

    // An amount of twelve digits in a field of ten: the eleventh is refused and the user is told
    // why (a warning, closed with Enter); the field holds the ten digits typed before it.
    TypeTab("Bakkerij Jansen");
    Type("123456789012");
    const auto refused = AwaitPopup(10s);
    ASSERT_NE(refused.first, 0u) << "no word about the refused digits " << Picture("geen-melding");
    EXPECT_EQ(refused.second, "Let op!");
    Press(Key::kReturn);
    AwaitGone(refused.first);
    // Back in the field, whose text is selected: the wage typed over it.
    Press(Key::kHome);
    Press(Key::kEnd, xdrive::kShift);
    TypeTab("40000");
    TypeTab("11000");  // withheld wage tax, changed below
    Type("1611");

    // Vorige (Alt+Left) with the wage typed: the question to keep the changes, Enter keeps them.
    Press(Key::kLeft, xdrive::kAlt);
    EXPECT_EQ(AnswerWithEnter(), "Let op!");
    ASSERT_TRUE(AwaitTitle("Werk en woning")) << Title();
    ASSERT_TRUE(Confirm("Loon en uitkeringen")) << Title();
    // The wage kept; the withheld tax changed and confirmed (Verder).
    Tab(2);
    Type("12000");
    ASSERT_TRUE(Confirm("Eigen woning")) << Title();

    // The own home; F1 on the mortgage's link opens the explanation beside it, Escape closes it,
    // F1 opens it and F1 again closes it.
    AnswerTheHomeOfTheYear();
    Tab();       // no rental income
    Tab();       // no capital-insurance income
    AnswerNo();  // no exempt capital insurance
    Tab();       // no ground rent
    Picture("link-met-focus");
    Press(Key::kF1);
    EXPECT_TRUE(xdrive::WaitUntil([&] { return WindowOpen("Toelichting"); }, 5s))
        << Picture("geen-toelichting");
    Press(Key::kEscape);
    EXPECT_TRUE(xdrive::WaitUntil([&] { return !WindowOpen("Toelichting"); }, 5s))
        << Picture("toelichting-blijft-na-escape");
    EXPECT_NE(Title().find("Eigen woning"), std::string::npos) << Title();
    Press(Key::kF1);
    EXPECT_TRUE(xdrive::WaitUntil([&] { return WindowOpen("Toelichting"); }, 5s));
    Press(Key::kF1);
    EXPECT_TRUE(xdrive::WaitUntil([&] { return !WindowOpen("Toelichting"); }, 5s))
        << Picture("toelichting-blijft-na-f1");
    // The mortgage's window opens centred on the main window.
    Press(Key::kSpace);
    const auto hypotheek = AwaitPopup(10s);
    ASSERT_EQ(hypotheek.second, "Hypotheken en kosten");
    ExpectCentredOnMain(hypotheek.first, "hypotheken");
    for (const char* text : {"Hypotheek", "NL91ABNA0417164300", "200000", "9000"})
        TypeTab(text);
    ASSERT_TRUE(ConfirmWindow(hypotheek.first)) << Title();
    BackTab();  // back from the link to the ground rent, where Enter confirms the screen

    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Sparen en beleggen"));
    TypeTheSavings("Spaarrekening", "51139");
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Aftrekposten"));
    Tab();  // past healthcare costs to the gifts
    Press(Key::kSpace);
    ASSERT_TRUE(Confirm("Giften")) << Title();
    TypeTheGift();
    // The window closed with the gift typed: Enter keeps it, and Enter on the closing question
    // keeps the program open (its default is Nee).
    x.Close(window);
    EXPECT_EQ(AnswerWithEnter(), "Let op!");  // keep the changes: Ja
    EXPECT_EQ(AnswerWithEnter(), "Let op!");  // close the program: Nee
    ASSERT_TRUE(program->Running());
    ASSERT_TRUE(Leave("Giften")) << Title();

    // The print options and "Bestanden" open centred on the main window; Escape closes them.
    Press(Key::kF5);
    const auto bestanden = AwaitPopup();
    EXPECT_EQ(bestanden.second, "Bestanden");
    if (bestanden.first) {
        ExpectCentredOnMain(bestanden.first, "bestanden");
        Press(Key::kEscape);
        AwaitGone(bestanden.first);
    }
    ASSERT_NO_FATAL_FAILURE(
        ExpectPrinted(1, "berekening",
                      {{"Belastbaar inkomen uit werk en woning", "32.140"},
                       {"Belastbaar inkomen uit sparen en beleggen (box 3)", "1.200"},
                       {"Aftrek giften", "660"},
                       {"Belasting over box 3", "360"},
                       {"Terug te krijgen", "3.479"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.sNaam"), "J. de Vries");
    const std::string loon = "aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).";
    EXPECT_EQ(Double(Value(loon + "wLoon")), 40000.0);
    EXPECT_EQ(Double(Value(loon + "wLoonheffing")), 12000.0);
    EXPECT_EQ(Double(Value("aangever.box1.eigenwoningen.Totaal()")), -7200.0);
    EXPECT_EQ(Double(Value(loon + "wArbeidskorting")), 1611.0);
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtPGA.PersoonsgebondenAftrek()")), 660.0);
    const std::string gift = "aangever.aftrek.giften.gewoneGiften.rekenhulpOverig.blok.regels(0).";
    EXPECT_EQ(Double(Value(gift + "wBedrag")), 1000.0);
}

// A send that reaches no service: the progress window comes, then a box titled "Verzenden niet
// gelukt" (its Dutch text says what to check, the technical detail below it), closed with
// Enter; the return is not marked sent and the send screen stays.
TEST_F(KeyboardOnlyWalk, ASendThatReachesNoServiceSaysWhatToCheck) {
    ASSERT_NO_FATAL_FAILURE(UseAnAddressWithoutService());
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Ondertekenen"));
    Sign(kPin);
    ASSERT_TRUE(Confirm("Aangifte verzenden")) << Title();
    Press(Key::kSpace);
    CloseBox(5s);  // the PIN signature explained
    Press(Key::kReturn);
    std::vector<std::string> titles;
    for (int i = 0; i < 4; ++i) {
        const auto box = AwaitPopup(30s);
        if (!box.first) break;
        titles.push_back(box.second);
        if (box.second == "Uw aangifte wordt verzonden") {
            AwaitGone(box.first, 60s);
            continue;
        }
        Picture("verzenden-niet-gelukt");
        ExpectCentredOnMain(box.first, "verzenden-niet-gelukt");
        Press(Key::kReturn);
        AwaitGone(box.first);
        break;
    }
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles.back(), "Verzenden niet gelukt") << ::testing::PrintToString(titles);
    EXPECT_NE(Title().find("Aangifte verzenden"), std::string::npos) << Title();
    EXPECT_TRUE(loopback->Requests().empty());
    QuitAnsweringYes();
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Value("aangever.verzend.bVerzendOk"), EVariant(false));
}

}  // namespace
}  // namespace realwalk
