/*
 * Checks yes/no questions, check boxes, amounts and choice lists, above all that a part which does
 * not apply keeps its stored value but gives no answer. The tests switch a part off through its
 * aan field and then compare what the rules return with what is still stored. Choice lists are
 * read the way a screen does it, through Vul, which calls Init and then Next; the tests swap the
 * table or the filter fields of the list beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runtime/blocks/BlocksModel.h"

namespace {

TEST_F(BlocksTest, QuestionEncodings) {
    // A yes is "1" and a no is "0" in XMLAntwoordJN, and the reverse in XMLAntwoordNotJN.
    // XMLAntwoordJ and XMLAntwoordN each speak for one answer and stay empty for the other. A
    // letter other than J or N counts as unanswered everywhere.
    struct Geval {
        const char* naam;
        char antwoord;  // 0: none
        bool aan;
        bool ja, nee;
        char ediJ, ediN;  // ' ' for the empty character
        const char *xmlJ, *xmlN, *xmlJN, *xmlNotJN;
    } gevallen[] = {
        {"yes", 'J', true, true, false, 'J', ' ', "1", "", "1", "0"},
        {"no", 'N', true, false, true, ' ', 'N', "", "0", "0", "1"},
        {"unanswered", 0, true, false, false, ' ', ' ', "", "", "", ""},
        {"other letter", 'X', true, false, false, ' ', ' ', "", "", "", ""},
        {"yes, not asked", 'J', false, false, false, ' ', ' ', "", "", "", ""},
    };
    TVraag* vraag = root->vraag(0);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The answer is written while the question applies, and only then does the case's own
        // setting take effect; so the last case holds a 'J' that is not asked for.
        vraag->aan = true;
        Zet(vraag, "cAntwoord", g.antwoord ? EVariant(g.antwoord) : EVariant(AD_CHAR));
        vraag->aan = g.aan;
        Cache::Reset();
        EXPECT_EQ(vraag->Ja(), g.ja);
        EXPECT_EQ(vraag->Nee(), g.nee);
        EXPECT_EQ(vraag->Beantwoord(), g.ja || g.nee);
        EXPECT_EQ(Bool(Lees(vraag, "VISAntwoordJ")), g.ja);
        EXPECT_EQ(Bool(Lees(vraag, "VISAntwoordN")), g.nee);
        EXPECT_EQ(Bool(Lees(vraag, "VISBeantwoord")), g.ja || g.nee);
        EXPECT_EQ(Char(Lees(vraag, "EDIAntwoordJ")), g.ediJ);
        EXPECT_EQ(Char(Lees(vraag, "EDIAntwoordN")), g.ediN);
        EXPECT_EQ(Tekst(vraag, "XMLAntwoordJ"), g.xmlJ);
        EXPECT_EQ(Tekst(vraag, "XMLAntwoordN"), g.xmlN);
        EXPECT_EQ(Tekst(vraag, "XMLAntwoordJN"), g.xmlJN);
        EXPECT_EQ(Tekst(vraag, "XMLAntwoordNotJN"), g.xmlNotJN);
    }
    EXPECT_EQ(Char(vraag->Antwoord(EVariant::NULLVariant, true)), 'J') << "the letter is kept";
}

TEST_F(BlocksTest, AnswerChangesReachTheQuestionsHookOnlyWhileItApplies) {
    TVraag* vraag = root->vraag(0);
    Zet(vraag, "cAntwoord", EVariant('J'));
    EXPECT_EQ(vraag->gewijzigd, 1);
    vraag->aan = false;
    Zet(vraag, "cAntwoord", EVariant('N'));
    EXPECT_EQ(vraag->gewijzigd, 1);
}

TEST_F(BlocksTest, CheckBoxesAndAmountsThatDoNotApply) {
    Aan<CBool>* vink = root->vink(0);
    Zet(vink, "bGeselecteerd", EVariant(true));
    EXPECT_TRUE(vink->Ja());
    EXPECT_EQ(Char(Lees(vink, "EDIGeselecteerdJ")), 'J');
    vink->aan = false;
    EXPECT_FALSE(vink->Ja());
    EXPECT_TRUE(Lees(vink, "EDIGeselecteerdJ").IsNil());

    Aan<CBedrag>* bedrag = root->bedrag(0);
    Zet(bedrag, "wBedrag", EVariant(123));
    bedrag->aan = false;
    EXPECT_TRUE(bedrag->Bedrag().IsNil());
    // Returns the stored amount without asking whether it applies.
    EXPECT_EQ(Int(bedrag->BedragNoCheck()), 123);
}

// Runs the screen protocol: Init, then Next until a line shorter than two characters. Each
// line must hold a TAB; returns the lines without their '>'. Stops after limit lines.
std::vector<std::string> Vul(Component* lijst, std::size_t limit = 20) {
    std::vector<std::string> regels;
    if (!Bool(Lees(lijst, "Init"))) return regels;
    while (regels.size() < limit) {
        const std::string regel = Lees(lijst, "Next").Get();
        EXPECT_EQ(regel.substr(0, 1), ">");
        // A bare ">" is the end marker. A row with empty code and text still gives ">" plus a TAB,
        // two characters, so it counts as a line.
        if (regel.size() < 2) break;
        regels.push_back(regel.substr(1));
    }
    return regels;
}

TEST_F(BlocksTest, NextWalksTheTableOnceAndThenKeepsAnsweringTheEndMarker) {
    TLijst* lijst = root->lijst(0);
    EXPECT_EQ(Vul(lijst), (std::vector<std::string>{"\t", "ALB\tAlbani\xEB", "AND\tAndorra"}));
    EXPECT_EQ(Tekst(lijst, "Next"), ">");
    EXPECT_EQ(Tekst(lijst, "Next"), ">");
    EXPECT_EQ(Int(Lees(lijst, "AantalItems")), 3);

    // This filter leaves only the rows marked with the given extra value; the empty first row
    // drops out too, so the count goes from 3 to 1.
    lijst->alleenExtra = "EU";
    Cache::Reset();
    EXPECT_EQ(Vul(lijst), (std::vector<std::string>{"ALB\tAlbani\xEB"}));
    EXPECT_EQ(Int(Lees(lijst, "AantalItems")), 1);

    lijst->weigerAlles = true;
    Cache::Reset();
    EXPECT_TRUE(Vul(lijst).empty());
    EXPECT_EQ(Int(Lees(lijst, "AantalItems")), 0);
    Zet(lijst, "sAntwoord", EVariant("ALB"));
    // ALB is in the table, but a row the list refuses does not count as being in it.
    EXPECT_FALSE(Bool(Lees(lijst, "IsInLijst")));
}

TEST_F(BlocksTest, NextPassesRowsWithoutTextAndRowsWhoseTextDoesNotFit) {
    const std::string lang(300, 'x');
    // A null code closes the table, whereas a null text is an ordinary row with an empty text.
    const CKeuzeRegel tabel[] = {{"A", nullptr, nullptr},
                                 {"B", lang.c_str(), nullptr},
                                 {"C", "kort", nullptr},
                                 {nullptr, nullptr, nullptr}};
    TLijst* lijst = root->lijst(0);
    lijst->tabel = tabel;
    const std::vector<std::string> regels = Vul(lijst);
    ASSERT_EQ(regels.size(), 3u) << "the list ends";
    // With the ">", the code and the TAB taking three characters, the cut line is exactly
    // MAX_REGEL long.
    EXPECT_EQ(regels[0], "A\t");
    EXPECT_EQ(regels[1], "B\t" + std::string(CKeuzelijst::MAX_REGEL - 3, 'x'))
        << "a text that does not fit is cut to the line";
    EXPECT_EQ(regels[2], "C\tkort");

    // A code that does not fit ends the list at that row.
    const CKeuzeRegel codeTeLang[] = {{"A", "a", nullptr},
                                      {lang.c_str(), "b", nullptr},
                                      {"C", "c", nullptr},
                                      {nullptr, nullptr, nullptr}};
    lijst->tabel = codeTeLang;
    EXPECT_EQ(Vul(lijst), (std::vector<std::string>{"A\ta"}));
    // The tables above are local to this test, so the list must not keep pointing at them.
    lijst->tabel = TLijst::LANDEN;
}

TEST_F(BlocksTest, TekstAndIsInLijstLookUpTheAnswer) {
    struct Geval {
        const char* antwoord;  // null: unanswered
        bool aan;
        const char* tekst;
        bool inLijst;
    } gevallen[] = {
        {"AND", true, "Andorra", true}, {"ALB", true, "Albani\xEB", true}, {"XYZ", true, "", false},
        {nullptr, true, "", false},  // the empty code of the first row is no answer
        {"AND", false, "", false},
    };
    TLijst* lijst = root->lijst(0);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.antwoord ? g.antwoord : "(none)");
        lijst->aan = true;
        Zet(lijst, "sAntwoord", EVariant(g.antwoord ? g.antwoord : ""));
        lijst->aan = g.aan;
        Cache::Reset();
        // XYZ counts as answered although the list does not know it; being answered and being in
        // the list are separate questions.
        EXPECT_EQ(Bool(Lees(lijst, "Beantwoord")), g.antwoord && g.aan);
        EXPECT_EQ(Tekst(lijst, "Tekst"), g.tekst);
        EXPECT_EQ(Bool(Lees(lijst, "IsInLijst")), g.inLijst);
    }
}

}  // namespace
