// The token rules of the screen-script lexer: keyword and identifier boundaries, numbers in
// their forms, texts, comments and the screen-reader markers in both modes.

#include <gtest/gtest.h>

#include <string>

#include "engine/script/ScriptLexer.h"
#include "tests/engine/script/ScriptFixtures.h"

namespace scripttest {
namespace {

// The tokens of text as "code:text" (code:number for numbers), separated by spaces.
std::string Tokens(const std::string& text) {
    ScriptLexer lexer;
    lexer.Init(text.c_str());
    std::string out;
    for (ScriptTokenValue token = lexer.Lex(); token.token != TK_END; token = lexer.Lex()) {
        if (!out.empty()) out += ' ';
        std::string name;
        switch (token.token) {
            case TK_ANGLE_TEXT:
                name = "angle:" + token.text;
                break;
            case TK_SQUARE_TEXT:
                name = "square:" + token.text;
                break;
            case TK_QUOTED_TEXT:
                name = "quoted:" + token.text;
                break;
            case TK_MARKER_DEF:
                name = "marker:" + std::to_string(token.number);
                break;
            case TK_ACC_REF:
                name = "acc:" + token.text;
                break;
            case TK_NUMBER:
                name = "number:" + std::to_string(token.number);
                break;
            case TK_CHAR_LIT:
                name = "char:" + token.text;
                break;
            case TK_HEX_NUMBER:
                name = "hex:" + std::to_string(token.number);
                break;
            case TK_HELP_NUMBER:
                name = "help:" + std::to_string(token.number);
                break;
            case TK_IDENT:
                name = "ident:" + token.text;
                break;
            default:
                name = token.token >= KW_CALCULATOR ? "kw:" + token.text
                       : token.token < 256          ? std::string(1, static_cast<char>(token.token))
                                                    : "op:" + token.text;
        }
        out += name;
    }
    lexer.Cleanup();
    return out;
}

struct LexCase {
    const char* text;
    bool screenReader;
    const char* tokens;
};

class LexerTable : public ::testing::TestWithParam<LexCase> {};

TEST_P(LexerTable, Tokens) {
    ReaderFactory factory;
    factory.screenReader = GetParam().screenReader;
    EXPECT_EQ(Tokens(GetParam().text), GetParam().tokens) << GetParam().text;
}

const LexCase kCases[] = {
    // Keywords against identifiers: the longer match wins, a keyword the tie.
    {"ok okay taak taken FF ff save nosave", false,
     "kw:ok ident:okay kw:taak ident:taken kw:FF ident:ff kw:save kw:nosave"},
    {"ibedrag ibedrag2 _ok", false, "kw:ibedrag ident:ibedrag2 ident:_ok"},
    // Numbers: digits, digits with letters, help numbers, hexadecimal numbers.
    {"42 007 42abc t1234 t12345 t123 tx", false,
     "number:42 number:7 ident:42abc help:1234 ident:t12345 ident:t123 ident:tx"},
    {"0x1F 0X00ff 0x 0x1g 99999999999", false,
     "hex:31 hex:255 ident:0x ident:0x1g number:2147483647"},
    // Texts; a double-quoted single character is a text, mixed quotes make a character.
    {"<a.b> <> [x] \"tekst /* geen */\" \"a\" 'b' \"c'\nx \"d' e'", false,
     "angle:a.b angle: square:x quoted:tekst /* geen */ quoted:a char:b char:c ident:x char:d "
     "ident:e"},
    // Operators, the page-number keyword and the statements.
    {". - -. -.. -... + / * ## #include #for #to #next", false,
     "op:. op:- op:-. op:-.. op:-.. op:. op:+ op:/ op:* kw:## op:#include op:#for op:#to op:#next"},
    {"#inc = @ : , ( ) { } ! <\n>", false, "ident:inc = @ : , ( ) { } ! < >"},
    // Comments; a run of stars closes a block comment; the input may end inside one.
    {"a /* b ***/ c // d\ne /* f", false, "ident:a ident:c ident:e"},
    // Characters that start no token are skipped; unterminated texts do not form one.
    {"% & ; ? \\ ] ^ ` | ~ \x80 a", false, "ident:a"},
    {"\"open\n<open\n[open\nx", false, "ident:open < ident:open ident:open ident:x"},
    // Markers and accessibility references: tokens in screen-reader mode, skipped otherwise.
    {"$12$= \"Naam\" $12,\"x\"$ $$= $1,2$", true,
     "marker:12 quoted:Naam acc:12,\"x\" marker:0 acc:1,2"},
    {"$12$= \"Naam\" $12,\"x\"$ $$= $1,2$", false, "quoted:Naam"},
    {"$ $x$ $12", true, "ident:x number:12"},
};

INSTANTIATE_TEST_SUITE_P(Rules, LexerTable, ::testing::ValuesIn(kCases));

TEST(ScriptLexerTest, MarkersKeepTheTextThatFollowsTheirDefinition) {
    ReaderFactory factory;
    factory.screenReader = true;
    ScriptLexer lexer;
    lexer.Init("$3$= \"Drie\" \"los\" $3$= \"Later\" $$= \"Leeg\"");
    while (lexer.Lex().token != TK_END) {
    }
    EXPECT_STREQ(lexer.GetMarkerText("3"), "Drie");
    EXPECT_STREQ(lexer.GetMarkerText(""), "Leeg");
    EXPECT_EQ(lexer.GetMarkerText("4"), nullptr);
    lexer.Cleanup();
    EXPECT_EQ(lexer.GetMarkerText("3"), nullptr);
}

TEST(ScriptLexerTest, IncludedTextIsReadFirstAndPositionsComeBack) {
    ScriptLexer lexer;
    lexer.Init("a b c");
    EXPECT_EQ(lexer.Lex().text, "a");
    const ScriptLexer::Position afterA = lexer.GetCurrentPosition();
    lexer.SetIncludedInputStream("x y");
    EXPECT_EQ(lexer.Lex().text, "x");
    lexer.SkipIncluded();
    EXPECT_EQ(lexer.Lex().text, "b");
    lexer.SetCurrentPosition(afterA);
    EXPECT_EQ(lexer.Lex().text, "b");
    EXPECT_EQ(lexer.Lex().text, "c");
    EXPECT_EQ(lexer.Lex().token, TK_END);
    // Progress: 100 x read / (length + 1) - 0.5, truncated.
    EXPECT_EQ(lexer.GetRawProgress(), 82);
}

}  // namespace
}  // namespace scripttest
