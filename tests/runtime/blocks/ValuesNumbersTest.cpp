/*
 * Checks the blocks for percentages, citizen, adviser and account numbers, the file management
 * choice, and the member tables by which fields are addressed. Bad input is judged in two ways.
 * Percentages and citizen numbers go through a validator that returns false and leaves one message
 * in host.messages; adviser and account numbers are stored first, after which an ERR or WRN rule
 * judges them. The cases of a test share one component and one host, so messages are cleared
 * before each validated case.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/runtime/blocks/BlocksModel.h"

namespace {

// Stands for the screen field that gets the focus; never dereferenced.
BaseController* const VELD = reinterpret_cast<BaseController*>(0x1000);

TEST_F(BlocksTest, PercentagesRefuseValuesOutsideTheirRange) {
    const std::string van1 = "U kunt minimaal 1% en maximaal 100% invullen.";
    const std::string van0 = "U kunt minimaal 0% en maximaal 100% invullen.";
    // Only the integer part is held against the range: "100,9" counts as 100 and passes, while
    // "0,5" counts as 0 and is refused where the range starts at 1. An empty text passes in both
    // ranges.
    struct Geval {
        bool vanNul;  // CPercentage0_100
        const char* invoer;
        bool goed;
    } gevallen[] = {
        {false, "1", true},    {false, "100", true},   {false, "0", false},
        {false, "101", false}, {false, "-3", false},   {false, "", true},
        {false, "0,5", false}, {false, "100,9", true},  // the integer part counts
        {true, "0", true},     {true, "100", true},    {true, "101", false},
        {true, "-1", false},   {true, "", true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.vanNul ? "0-100 " : "1-100 ") + "'" + g.invoer + "'");
        // The two percentages have different pointer types, so one branch is cast to the common
        // base to give the conditional a single type.
        Component* c = g.vanNul ? static_cast<Component*>(root->perc0(0)) : root->perc(0);
        // Also over a stored percentage: emptying a field that holds one is accepted.
        Zet(c, "pcWaarde", EVariant(50));
        host.messages.clear();
        EXPECT_EQ(c->QueryValidate(c->MethodID("pcWaarde"), g.invoer, VELD), g.goed);
        if (g.goed) {
            EXPECT_TRUE(host.messages.empty());
        } else {
            // ASSERT, not EXPECT: the lines below index the first message, which must exist.
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, g.vanNul ? van0 : van1);
            EXPECT_EQ(host.messages[0].severity, 3);
            EXPECT_EQ(host.messages[0].style, 0);
            EXPECT_EQ(host.messages[0].focus, VELD);
        }
    }
}

// No value is no percentage to check: the check itself lets an empty value pass, whoever asks
// it, as an amount's does.
TEST_F(BlocksTest, APercentageWithoutValueIsNotRefused) {
    CPercentage* van1 = root->perc(0);
    CPercentage0_100* van0 = root->perc0(0);
    // Calls the check directly with a variant that holds no value, where the test above goes
    // through typed text.
    EXPECT_TRUE(van1->Validate(static_cast<MemberFn>(&CPercentage::Waarde), EVariant(), VELD));
    EXPECT_TRUE(van0->Validate(static_cast<MemberFn>(&CPercentage0_100::Waarde), EVariant(), VELD));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(BlocksTest, CitizenNumbersNeedNineDigitsInRangeWithTheRightCheckDigit) {
    enum Soort { NP, NNP, BEIDE };
    // The first eight digits weigh 9 down to 2, and the ninth must equal the sum modulo 11. For
    // 123456782 that is 9+16+21+24+25+24+21+16 = 156, remainder 2. For 941638819 the sum is 229,
    // remainder 9, so its digits are right and only the range for natural persons refuses it. A
    // remainder of 10 cannot equal a single digit, so such a number fails whatever its last digit.
    struct Geval {
        Soort soort;
        const char* nr;
        bool goed;
    } gevallen[] =
        {
            {NP, "123456782", true},  // weighted sum 156 = 14 * 11 + 2
            {NP, "123456783", false},
            {NP, "481986250", false},  // remainder 10 never matches
            {NP, "481986251", false},
            {NP, "12345678", false},  // wrong length
            {NP, "1234567820", false},
            {NP, "941638819", false},  // natural persons only
            {NNP, "941638819", true},
            {BEIDE, "941638819", true},
            {BEIDE, "123456782", true},
            {NNP, "123456782", false},
            {NP, "008611117", false},  // reads as 8611117: below the natural range
            {NNP, "008611117", true},
            {NP, "+22597620", false},  // not digits, even where atol and the sum would pass
            {NP, " 39071478", false},
            {NP, "12345678x", false},
            {NP, "", true},  // empty: no check
        };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string("'") + g.nr + "' as " + std::to_string(g.soort));
        // All three kinds are checked through the same base pointer and the same member, so the
        // range applied depends on the object itself. BEIDE accepts numbers of either kind.
        CSoFiNp* sofi = g.soort == NP    ? root->sofi(0)
                        : g.soort == NNP ? static_cast<CSoFiNp*>(root->sofiNnp(0))
                                         : root->sofiBeide(0);
        host.messages.clear();
        EXPECT_EQ(sofi->Validate(static_cast<MemberFn>(&CSoFiNp::Nr), EVariant(g.nr), VELD),
                  g.goed);
        if (g.goed) {
            EXPECT_TRUE(host.messages.empty());
        } else {
            ASSERT_EQ(host.messages.size(), 1u);
            // A wrong check digit, length, character or range all give this same message.
            EXPECT_EQ(host.messages[0].text, "M1000");
            EXPECT_EQ(host.messages[0].severity, 3);
            EXPECT_EQ(host.messages[0].focus, VELD);
        }
    }

    // Typed on a screen: a refused number is not stored.
    CSoFiNp* sofi = root->sofi(0);
    EXPECT_FALSE(sofi->QueryValidate(sofi->MethodID("sNr"), "123456783", VELD));
    EXPECT_TRUE(sofi->QueryValidate(sofi->MethodID("sNr"), "123456782", VELD));
}

TEST_F(BlocksTest, CitizenNumberDisplayAndStoredState) {
    CSoFiNp* sofi = root->sofi(0);
    EXPECT_FALSE(sofi->Beantwoord());
    EXPECT_FALSE(Bool(Lees(sofi, "VISIsOpgeslagen")));
    Zet(sofi, "sNr", EVariant("123456782"));
    EXPECT_TRUE(sofi->Beantwoord());
    EXPECT_EQ(Tekst(sofi, "TXTNr"), "1234.56.782");
    EXPECT_TRUE(Bool(Lees(sofi, "VISIsOpgeslagen"))) << "stored before the screen";

    // The open transaction stands for the screen being edited. A number changed within it does not
    // count as stored, whereas the one written before it did.
    CTransaction::Start();
    Zet(sofi, "sNr", EVariant("111222333"));
    EXPECT_FALSE(Bool(Lees(sofi, "VISIsOpgeslagen"))) << "typed on this screen";
    CTransaction::End(true);

    Zet(sofi, "sNr", EVariant("1234567"));
    // Only the nine-digit number is shown grouped as four, two and three digits; this one of seven
    // comes back unchanged.
    EXPECT_EQ(Tekst(sofi, "TXTNr"), "1234567");
}

TEST_F(BlocksTest, AdviserNumbers) {
    // The weights run from 6 down to 2 and the sixth digit must equal the remainder: 6+10+12+12+10
    // = 50, remainder 6. In "000000" the sum and the check digit are both 0 and would match, so
    // zeros need their own refusal.
    struct Geval {
        const char* nr;
        bool fout;
    } gevallen[] = {
        {"123456", false},  // weighted sum 50 = 4 * 11 + 6
        {"123457", true},  {"12345", true},  {"000000", true},
        {"", false},       {"+94186", true},  // not digits, even where atoi and the sum would pass
        {" 76640", true},
    };
    CBecon* becon = root->becon(0);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.nr);
        Zet(becon, "sBeconNr", EVariant(g.nr));
        EXPECT_EQ(Bool(Lees(becon, "ERRBeconNrNietOK")), g.fout);
    }
    // The last case left a refused number in the field, so being answered says nothing about being
    // correct.
    EXPECT_TRUE(becon->Beantwoord()) << "answered whenever it applies";
}

TEST_F(BlocksTest, AccountNumbers) {
    // Up to seven digits pass without a check sum, provided they are not all zeros; eight digits
    // give a warning. Nine digits weigh 9 down to 1 and the sum must divide by 11: 123456780 gives
    // 156, remainder 2, so it warns. BERRekNr pads with zeros on the left to ten characters even
    // when there is a warning, and leaves an empty number empty.
    struct Geval {
        const char* nr;
        bool waarschuwing;
        const char* ber;
    } gevallen[] = {
        {"1234567", false, "0001234567"},   {"1", false, "0000000001"},
        {"0000000", true, "0000000000"},    {"12345678", true, "0012345678"},
        {"123456789", false, "0123456789"},  // 9 down to 1: 165 = 15 * 11
        {"123456780", true, "0123456780"},  {"", false, ""},
        {"12a4567", true, "00012a4567"},  // only digits are account numbers
        {" 62818946", true, "0 62818946"},
    };
    Aan<CRekening>* rekening = root->rekening(0);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.nr);
        Zet(rekening, "sNr", EVariant(g.nr));
        EXPECT_EQ(Bool(Lees(rekening, "WRNRekeningNummerNietOk")), g.waarschuwing);
        EXPECT_EQ(Tekst(rekening, "BERRekNr"), g.ber);
        // Any text counts as an answer, also one that gives a warning.
        EXPECT_EQ(rekening->Beantwoord(), *g.nr != '\0');
    }
    rekening->aan = false;
    EXPECT_EQ(Tekst(rekening, "BERRekNr"), "");
    EXPECT_FALSE(rekening->Beantwoord());
}

TEST_F(BlocksTest, FileManagementChoice) {
    CBeheer* beheer = root->beheer(0);
    EXPECT_FALSE(Bool(Lees(beheer, "VISOvergenomen")));
    Zet(beheer, "keuze", EVariant('M'));
    EXPECT_TRUE(Bool(Lees(beheer, "VISOvergenomen")));
    Zet(beheer, "keuze", EVariant('A'));
    EXPECT_FALSE(Bool(Lees(beheer, "VISOvergenomen")));

    EXPECT_FALSE(Bool(Lees(beheer, "VISOvix")));
    host.voorinvullen = true;
    // Read again without a cache reset, so this rule must follow the host's current setting and
    // not repeat its earlier answer. The choice is still 'A' and plays no part.
    EXPECT_TRUE(Bool(Lees(beheer, "VISOvix")));
}

// Screens, scripts and the return data file address members by name and by index: the tables
// keep the order and kinds in which the return was always written.
TEST_F(BlocksTest, MemberTablesListTheMembersInFileOrder) {
    // A member's index is its place in the list: iAantalZichtbareRegels is 2 in its block. Adding
    // or moving a member shifts the index of those after it, also of the base class members at the
    // end.
    struct Geval {
        Component* c;
        std::vector<std::string> namen;  // own class first, then the base classes
        std::vector<GomRefType> soorten;
    } gevallen[] = {
        {root->klein(0)->regels(0),
         {"sOmschrijving", "wBedrag", "EDIOmschrijving", "bDone", "TXTIndexPlus1", "ERRRegelOK",
          "VISEersteRegel"},
         {GRT_SAVED, GRT_SAVED, GRT_RULE, GRT_SAVED, GRT_RULE, GRT_RULE, GRT_RULE}},
        {root->klein(0),
         {"Bedrag", "bDone", "iAantalZichtbareRegels", "RGLSchonen", "ERRBlokOK", "ERRIsLeeg"},
         {GRT_RULE, GRT_SAVED, GRT_SAVED, GRT_RULE, GRT_RULE, GRT_RULE}},
        {root->hulp(0),
         {"Bedrag", "VISBedragNietNegatief", "bDone", "BlokIsLeeg"},
         {GRT_RULE, GRT_RULE, GRT_SAVED, GRT_RULE}},
        {root->balanshulp(0),
         {"Begin", "Einde", "ACTbDone", "ERRNotDone", "bDone", "BlokIsLeeg"},
         {GRT_RULE, GRT_RULE, GRT_RULE, GRT_RULE, GRT_SAVED, GRT_RULE}},
        {root->lijst(0),
         {"Init", "Next", "AantalItems", "Tekst", "IsInLijst", "sAntwoord", "Beantwoord"},
         {GRT_RULE, GRT_RULE, GRT_RULE, GRT_RULE, GRT_RULE, GRT_SAVED, GRT_RULE}},
        {root->beheer(0),
         {"keuze", "VISOvix", "VISOvergenomen"},
         {GRT_TRANSIENT, GRT_RULE, GRT_RULE}},
        {root->vraag(0),
         {"cAntwoord", "EDIAntwoordJ", "EDIAntwoordN", "VISAntwoordJ", "VISAntwoordN",
          "VISBeantwoord", "XMLAntwoordJ", "XMLAntwoordN", "XMLAntwoordJN", "XMLAntwoordNotJN"},
         {GRT_SAVED, GRT_RULE, GRT_RULE, GRT_RULE, GRT_RULE, GRT_RULE, GRT_RULE, GRT_RULE, GRT_RULE,
          GRT_RULE}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.c->Name());
        std::vector<std::string> namen;
        std::vector<GomRefType> soorten;
        GomRefType soort = GRT_NONE;
        const char* naam = nullptr;
        // MemberInfo returns false past the last member, which ends the loop. Comparing the whole
        // lists then also catches a missing or an extra member.
        for (int m = 0; Component::MemberInfo(g.c, m, &soort, &naam); ++m) {
            namen.emplace_back(naam);
            soorten.push_back(soort);
        }
        EXPECT_EQ(namen, g.namen);
        EXPECT_EQ(soorten, g.soorten);
    }
}

}  // namespace
