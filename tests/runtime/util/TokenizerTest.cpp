/*
 * Feeds short source texts to a Tokenizer and checks the codes, symbols, values and line numbers
 * that come back. Where the sequence of tokens is enough, TokensOf and CodesOf read a whole text
 * into a list. Tests of numeric values, comment reading or character access drive a Tokenizer by
 * hand, and there order matters: GetSymbol, GetIntDigit and GetDoubleDigit describe the token that
 * the latest GetToken call read. Two subclasses near the end replace the archive and the hook for
 * unknown characters.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "runtime/text/Tokenizer.h"
#include "tests/support/TestHost.h"

namespace {

struct Token {
    int code;
    std::string symbol;
};

// Copies each symbol into a std::string straight after GetToken, so the list stays valid once the
// local tokenizer is gone. TOKEN_END stops the loop and is not stored.
std::vector<Token> TokensOf(const char* text) {
    Tokenizer tokenizer;
    tokenizer.OpenStream(text);
    std::vector<Token> tokens;
    while (tokenizer.GetToken() != TOKEN_END) {
        tokens.push_back({tokenizer.Token(), tokenizer.GetSymbol()});
        // Stops a run that fails to reach TOKEN_END; the list then holds 10001 tokens and the
        // comparison in the test fails instead of hanging.
        if (tokens.size() > 10000) break;
    }
    return tokens;
}

std::vector<int> CodesOf(const char* text) {
    std::vector<int> codes;
    for (const Token& token : TokensOf(text))
        codes.push_back(token.code);
    return codes;
}

TEST(Tokenizer, MessageDefinitionWithTheCommentReadAsTokens) {
    Tokenizer tokenizer;
    tokenizer.OpenStream("#define MSG_DATUM 1001 //\"Ongeldige datum\"\n#define X 2\n");
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_DEFINE);
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_NAME);
    EXPECT_STREQ(tokenizer.GetSymbol(), "MSG_DATUM");
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_INT);
    EXPECT_EQ(tokenizer.GetIntDigit(), 1001);
    // Has to come before the GetToken that meets the slashes; without it the comment is skipped
    // and the next token would be the second #define.
    tokenizer.ReadCommentStart();
    EXPECT_TRUE(tokenizer.ReadComment());
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_STRING);
    EXPECT_STREQ(tokenizer.GetSymbol(), "Ongeldige datum");
    tokenizer.ReadCommentEnd();
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_DEFINE);
    EXPECT_EQ(tokenizer.GetLine(), 2);
}

TEST(Tokenizer, CommentsSkippedWhenNotRead) {
    EXPECT_EQ(CodesOf("#define A 1 //\"text\"\n#define B 2"),
              (std::vector<int>{TOKEN_DEFINE, TOKEN_NAME, TOKEN_INT, TOKEN_DEFINE, TOKEN_NAME,
                                TOKEN_INT}));
    // With a blank after the slashes, reading the comment gives the blank first.
    Tokenizer tokenizer;
    tokenizer.OpenStream("1 // \"text\"");
    // Takes the 1, so that comment reading is switched on just before the slashes.
    tokenizer.GetToken();
    tokenizer.ReadCommentStart();
    EXPECT_EQ(tokenizer.GetToken(), ' ');
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_STRING);
}

TEST(Tokenizer, LineNumbersCountSkippedLineFeedsAndComments) {
    Tokenizer tokenizer;
    tokenizer.OpenStream("a\n/* one\ntwo */ b\n// last line without a line feed");
    EXPECT_EQ(tokenizer.GetLine(), 1);
    tokenizer.GetToken();
    tokenizer.GetToken();
    EXPECT_STREQ(tokenizer.GetSymbol(), "b");
    // The line feed after "a" and the one inside the block comment bring the count from 1 to 3.
    EXPECT_EQ(tokenizer.GetLine(), 3);
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_END);
    // The text has three line feeds, which gives 4; the line comment that ends with the input adds
    // one more.
    EXPECT_EQ(tokenizer.GetLine(), 5);
    // An unclosed block comment runs to the end.
    EXPECT_TRUE(CodesOf("x /* never closed").size() == 1);
}

TEST(Tokenizer, NumbersWholeAndDecimal) {
    Tokenizer tokenizer;
    tokenizer.OpenStream("12.5 7 - +3 1.2.3 -4");
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_DOUBLE);
    EXPECT_DOUBLE_EQ(tokenizer.GetDoubleDigit(), 12.5);
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_INT);
    EXPECT_EQ(tokenizer.GetIntDigit(), 7);
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_INT);  // a lone sign
    EXPECT_EQ(tokenizer.GetIntDigit(), 0);
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_INT);
    EXPECT_EQ(tokenizer.GetIntDigit(), 3);
    // "1.2.3" is one token: its value stops at the second dot, and the token after it is already
    // -4.
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_DOUBLE);
    EXPECT_DOUBLE_EQ(tokenizer.GetDoubleDigit(), 1.2);
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_INT);
    EXPECT_EQ(tokenizer.GetIntDigit(), -4);
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_END);
}

TEST(Tokenizer, OperatorsBracesAndSingleCharacters) {
    // The longer operator wins, so ">=" is one TOKEN_GE and not TOKEN_GT followed by TOKEN_ASSIGN.
    // "(" and "@" come back as their own character values.
    EXPECT_EQ(
        CodesOf("!= == = > >= < <= && { } ; ( @"),
        (std::vector<int>{TOKEN_NE, TOKEN_EQ, TOKEN_ASSIGN, TOKEN_GT, TOKEN_GE, TOKEN_LT, TOKEN_LE,
                          TOKEN_AND, TOKEN_LBRACE, TOKEN_RBRACE, TOKEN_SEMICOLON, '(', '@'}));
    // A single "&" takes the next character with it.
    const auto tokens = TokensOf("&x y");
    ASSERT_EQ(tokens.size(), 2U);
    EXPECT_EQ(tokens[0].code, TOKEN_AND);
    EXPECT_EQ(tokens[0].symbol, "&x");
    EXPECT_EQ(tokens[1].symbol, "y");
    // "a=b" needs no blanks.
    EXPECT_EQ(CodesOf("a=b"), (std::vector<int>{TOKEN_NAME, TOKEN_ASSIGN, TOKEN_NAME}));
}

// A slash may also open a comment, so the character after it has to be looked at first. The symbol
// check shows that this does not lose the "b".
TEST(Tokenizer, SlashBetweenNames) {
    const std::vector<int> expected{TOKEN_NAME, '/', TOKEN_NAME};
    EXPECT_EQ(CodesOf("a / b"), expected);
    EXPECT_EQ(CodesOf("a/b"), expected);
    const auto tokens = TokensOf("a/b");
    EXPECT_EQ(tokens[2].symbol, "b");
}

TEST(Tokenizer, NamesAndKeywords) {
    EXPECT_EQ(CodesOf("if const int #define #ifndef #endif #include #ifdef #else loop"),
              (std::vector<int>{TOKEN_IF, TOKEN_CONST, TOKEN_INTKEYWORD, TOKEN_DEFINE, TOKEN_IFNDEF,
                                TOKEN_ENDIF, TOKEN_INCLUDE, TOKEN_IFDEF, TOKEN_ELSE, TOKEN_LOOP}));
    // Keywords are case-sensitive; names may start with "!" or "#" but not with "_".
    const auto tokens = TokensOf("If !x #y a_b1 _x");
    // Five words give six tokens, because "_x" splits into '_' and the name "x".
    ASSERT_EQ(tokens.size(), 6U);
    EXPECT_EQ(tokens[0].code, TOKEN_NAME);
    EXPECT_EQ(tokens[1].symbol, "!x");
    EXPECT_EQ(tokens[2].symbol, "#y");
    EXPECT_EQ(tokens[3].symbol, "a_b1");
    EXPECT_EQ(tokens[4].code, '_');
    EXPECT_EQ(tokens[5].code, TOKEN_NAME);
    EXPECT_EQ(tokens[5].symbol, "x");

    // Both lookups return a pointer to a table entry, or null if nothing matches; TOKEN_NAME
    // stands for no fixed word and so has no entry.
    EXPECT_EQ(Tokenizer::LookupKeyword("loop")->code, TOKEN_LOOP);
    EXPECT_EQ(Tokenizer::LookupKeyword("LOOP"), nullptr);
    EXPECT_STREQ(Tokenizer::LookupId(TOKEN_DEFINE)->keyword, "#define");
    EXPECT_EQ(Tokenizer::LookupId(TOKEN_NAME), nullptr);
}

TEST(Tokenizer, QuotedStringsAndEscapes) {
    // The raw literal passes the backslashes on as they stand, so the tokenizer does the decoding
    // and not the C++ compiler.
    const auto tokens = TokensOf(R"("a\"b\\c\n" "x\ty\r" 'it\'s')");
    ASSERT_EQ(tokens.size(), 5U);
    EXPECT_EQ(tokens[0].code, TOKEN_STRING);
    EXPECT_EQ(tokens[0].symbol, "a\"b\\c\n");
    // \t is not decoded, so the backslash and the "t" both stay, while \r becomes a carriage
    // return.
    EXPECT_EQ(tokens[1].symbol, "x\\ty\r");
    // Single quotes have no escapes: the string ends at the second quote, and the third one
    // opens a string that the end of the input closes.
    EXPECT_EQ(tokens[2].code, TOKEN_CHARSTRING);
    EXPECT_EQ(tokens[2].symbol, "it\\");
    EXPECT_EQ(tokens[3].symbol, "s");
    EXPECT_EQ(tokens[4].code, TOKEN_CHARSTRING);
    EXPECT_EQ(tokens[4].symbol, "");
}

TEST(Tokenizer, StringStopsAtItsLimitAndTheRestIsReadOn) {
    // A body of exactly the maximum length fills the symbol before the closing quote is read,
    // which leaves that quote in the input.
    const std::string body(Tokenizer::kSymbolMax, 'a');
    const std::string text = "\"" + body + "\"";
    Tokenizer tokenizer;
    tokenizer.OpenStream(text.c_str());
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_STRING);
    EXPECT_EQ(std::string(tokenizer.GetSymbol()), body);
    // The closing quote opens a new, empty string that the end of the input closes.
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_STRING);
    EXPECT_STREQ(tokenizer.GetSymbol(), "");
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_END);

    const std::string longer = "\"" + std::string(Tokenizer::kSymbolMax + 3, 'b') + "\"";
    const auto tokens = TokensOf(longer.c_str());
    ASSERT_EQ(tokens.size(), 3U);
    // Of the kSymbolMax + 3 letters the string takes kSymbolMax, the other three form a second
    // token, and the left-over quote opens the third.
    EXPECT_EQ(tokens[0].symbol.size(), Tokenizer::kSymbolMax);
    EXPECT_EQ(tokens[1].symbol, "bbb");
    EXPECT_EQ(tokens[2].code, TOKEN_STRING);
}

TEST(Tokenizer, OverlongNamesAndNumbersAreCutNotOverflowed) {
    const std::string name(5000, 'n');
    auto tokens = TokensOf((name + " next").c_str());
    ASSERT_EQ(tokens.size(), 2U);
    // Unlike a string, a name is read to its end and the surplus dropped, so the next token is
    // "next" and not more of the n's.
    EXPECT_EQ(tokens[0].symbol, name.substr(0, Tokenizer::kSymbolMax));
    EXPECT_EQ(tokens[1].symbol, "next");

    const std::string digits(3000, '9');
    tokens = TokensOf((digits + "." + digits + " 5").c_str());
    ASSERT_EQ(tokens.size(), 2U);
    // Decimal, though the dot lies beyond what is kept.
    EXPECT_EQ(tokens[0].code, TOKEN_DOUBLE);
    // Holds while kSymbolMax is at most 3000; with a larger limit the dot would be kept too and
    // the symbol would differ.
    EXPECT_EQ(tokens[0].symbol, digits.substr(0, Tokenizer::kSymbolMax));
    EXPECT_EQ(tokens[1].symbol, "5");
}

TEST(Tokenizer, OpenStringsEndWithTheInput) {
    const auto tokens = TokensOf("\"never closed");
    ASSERT_EQ(tokens.size(), 1U);
    EXPECT_EQ(tokens[0].symbol, "never closed");
    EXPECT_EQ(TokensOf("'open").at(0).symbol, "open");
    // A backslash with nothing after it has no character to escape and stays in the text.
    EXPECT_EQ(TokensOf("\"ends in \\").at(0).symbol, "ends in \\");
}

TEST(Tokenizer, ByteFFOutsideAStringIsTheEnd) {
    // As a signed char this byte is -1, the same value Get returns at the end of the input, so "b"
    // is not reached.
    EXPECT_EQ(CodesOf("a \xff b"), (std::vector<int>{TOKEN_NAME}));
    const auto tokens = TokensOf("\"\xff\"");
    ASSERT_EQ(tokens.size(), 1U);
    EXPECT_EQ(tokens[0].symbol, "\xff");
    // Other high bytes are single-character tokens.
    EXPECT_EQ(CodesOf("\xe9"), (std::vector<int>{static_cast<signed char>('\xe9')}));
}

TEST(Tokenizer, CharacterAccessAtTheEdges) {
    Tokenizer none;
    EXPECT_EQ(none.GetToken(), TOKEN_END);
    EXPECT_EQ(none.Get(), -1);
    EXPECT_EQ(none.Peek(), -1);
    EXPECT_EQ(none.PutBack('x'), -1);

    Tokenizer tokenizer;
    tokenizer.OpenStream("ab");
    EXPECT_EQ(tokenizer.PutBack('x'), -1);  // before the start
    EXPECT_EQ(tokenizer.Peek(), 'a');
    EXPECT_EQ(tokenizer.Get(), 'a');
    // Steps back one position and returns its argument, but does not store it.
    EXPECT_EQ(tokenizer.PutBack('z'), 'z');
    EXPECT_EQ(tokenizer.Get(), 'a');  // the input is not changed
    EXPECT_EQ(tokenizer.Get(), 'b');
    EXPECT_EQ(tokenizer.Get(), -1);
    EXPECT_EQ(tokenizer.Get(), -1);
    // Reading past the end moved the position on each time.
    EXPECT_EQ(tokenizer.PutBack(0), 0);
    // After "ab" and two failed reads the position is 4. Two steps back give 2, still the end, and
    // a third gives 1, where "b" is.
    EXPECT_EQ(tokenizer.PutBack(0), 0);
    EXPECT_EQ(tokenizer.Peek(), -1);
    EXPECT_EQ(tokenizer.PutBack(0), 0);
    EXPECT_EQ(tokenizer.Get(), 'b');

    tokenizer.OpenStream("");
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_END);
}

TEST(Tokenizer, AllCharsAre) {
    // With no character to fail the test, an empty text passes.
    EXPECT_TRUE(Tokenizer::AllCharsAre("", isdigit));
    EXPECT_TRUE(Tokenizer::AllCharsAre("123", isdigit));
    EXPECT_FALSE(Tokenizer::AllCharsAre("12a", isdigit));
    // A character passes if one of the given tests accepts it; a null test is passed over and
    // those after it still count.
    EXPECT_TRUE(Tokenizer::AllCharsAre("12a", isdigit, nullptr, isalpha));
    EXPECT_FALSE(Tokenizer::AllCharsAre("1\xe9", isdigit, isalpha));
}

// A host with one archive entry.
class ArchiveHost : public ScopedTestHost {
public:
    char* GetReposStream(const char* name, const char* type, long* size) override {
        ++lookups;
        if (std::string(name) != "TAKEN.SUR" || std::string(type) != "SCR") return nullptr;
        entry = "loop { 1; }";
        // The size includes the terminating zero: 11 characters give 12.
        if (size) *size = static_cast<long>(entry.size() + 1);
        return entry.data();
    }
    void FreeReposBuffer(const char* type) override {
        freed += type;
        // Overwrites the text in place, so a tokenizer still reading this buffer after the release
        // would find X's instead of "loop".
        entry.assign(entry.size(), 'X');
    }

    std::string entry;
    std::string freed;
    int lookups = 0;
};

TEST(Tokenizer, OpenFileCopiesTheArchiveEntry) {
    ArchiveHost host;
    Tokenizer tokenizer;
    ASSERT_NE(tokenizer.OpenFile("TAKEN.SUR", "SCR"), nullptr);
    // The types are appended, so a second release would give "SCRSCR".
    EXPECT_EQ(host.freed, "SCR");
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_LOOP);
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_LBRACE);

    EXPECT_EQ(tokenizer.OpenFile("MISSING.SUR", "SCR"), nullptr);
    // The failed open also drops the earlier text, of which "1; }" was still unread.
    EXPECT_EQ(tokenizer.GetToken(), TOKEN_END);
}

// A reader that handles one character of its own.
class DollarTokenizer : public Tokenizer {
public:
    // Zero means not handled here, and GetToken then returns the character itself, as for "%";
    // another value becomes the token code.
    int GetTokenExt(int c) override { return c == '$' ? 20000 : 0; }
};

TEST(Tokenizer, ExtensionHookDecidesUnknownCharacters) {
    DollarTokenizer tokenizer;
    tokenizer.OpenStream("$ %");
    EXPECT_EQ(tokenizer.GetToken(), 20000);
    EXPECT_EQ(tokenizer.GetToken(), '%');
}

}  // namespace
