// The screen-script lexer. The token rules, in priority order (longest match first, then the
// earlier rule):
//
//    1 "/*"                        block comment (until "*/"; the end of the input ends it too)
//    4 "//"                        line comment (until the newline)
//    7 blanks, tabs, returns       skipped
//    8 "<" [^\n>]* ">"             angle text
//    9 "[" [^\n\]]* "]"            square text
//   10 '"' [^\n"]* '"'             quoted text (completes a pending marker)
//   11 "$" digits "$="             marker definition (screen-reader mode), else skipped
//   12 "$" (digit | "," | quoted text)+ "$"   accessibility reference (idem)
//   13 digits                      number
//   14 quote, one non-quote character, quote (single or double quotes)   character
//   15 "0x" hex digits             hexadecimal number
//   16-93 keywords                 one token each
//   94 "t" and four digits         help number
//   95 letters, digits, "_"        identifier
//   96-102 "." "-" "-." "-.." "+" "/" "*"
//  103-106 "#include" "#for" "#to" "#next"
//  107-117 "=" "@" ":" "," "(" ")" "{" "}" "<" ">" "!"
//  118 newline, 119 any other character: skipped

#include "engine/script/ScriptLexer.h"

#include <cstring>
#include <limits>

#include "engine/appl/Appl.h"
#include "platform/api/DisplaySettings.h"

namespace {

// Turns script text into tokens by trying the rules at the current place and keeping the best
// match. Lex looks ahead with Peek, which reads on from an included text into the main text, then
// takes the match with Advance and either returns a token or goes round again for skipped text.
// The two read positions, one per text, are shared by Lex, the hand-reading calls and the position
// calls that let a caller jump back. A marker definition waits in mPending until the next quoted
// text completes it.
struct Keyword {
    const char* text;
    int token;
};

// Rules 16 to 93, in their order.
constexpr Keyword kKeywords[] = {
    {"calculator", KW_CALCULATOR},
    {"toelichting", KW_TOELICHTING},
    {"afdrukken", KW_AFDRUKKEN},
    {"ok", KW_OK},
    {"afsluiten", KW_AFSLUITEN},
    {"verder", KW_VERDER},
    {"verzenden", KW_VERZENDEN},
    {"bestanden", KW_BESTANDEN},
    {"annuleren", KW_ANNULEREN},
    {"save", KW_SAVE},
    {"nosave", KW_SAVE},
    {"context", KW_CONTEXT},
    {"ondertekenen", KW_ONDERTEKENEN},
    {"contexttekst", KW_CONTEXTTEKST},
    {"printheader", KW_PRINTHEADER},
    {"printfooter", KW_PRINTFOOTER},
    {"FF", KW_FF},
    {"##", KW_PAGENUMBER},
    {"sokay", KW_SOKAY},
    {"sinit", KW_SINIT},
    {"sleave", KW_SLEAVE},
    {"scancel", KW_SCANCEL},
    {"ssave", KW_SSAVE},
    {"sinfo", KW_SINFO},
    {"click", KW_CLICK},
    {"setfocus", KW_SETFOCUS},
    {"killfocus", KW_KILLFOCUS},
    {"error", KW_ERROR},
    {"warning", KW_WARNING},
    {"info", KW_INFO},
    {"help", KW_HELP},
    {"wit", KW_WIT},
    {"lpaars", KW_LPAARS},
    {"paars", KW_PAARS},
    {"dpaars", KW_DPAARS},
    {"year", KW_YEAR},
    {"horizontaal", KW_HORIZONTAAL},
    {"verticaal", KW_VERTICAAL},
    {"titel", KW_TITEL},
    {"rubriek", KW_RUBRIEK},
    {"ralign", KW_RALIGN},
    {"hotspot", KW_HOTSPOT},
    {"bold", KW_BOLD},
    {"bedrag", KW_BEDRAG},
    {"bitmap", KW_BITMAP},
    {"itekst", KW_ITEKST},
    {"imulti", KW_IMULTI},
    {"ipincode", KW_IPINCODE},
    {"iwachtwoord", KW_IWACHTWOORD},
    {"isofi", KW_ISOFI},
    {"idatum", KW_IDATUM},
    {"idagmnd", KW_IDAGMND},
    {"ibedrag", KW_IBEDRAG},
    {"ifactor", KW_IFACTOR},
    {"iverdeell", KW_IVERDEELL},
    {"iverdeelr", KW_IVERDEELR},
    {"iaantal", KW_IAANTAL},
    {"iperc", KW_IPERC},
    {"icheck", KW_ICHECK},
    {"ascii", KW_ASCII},
    {"alpha", KW_ALPHA},
    {"alnum", KW_ALNUM},
    {"digit", KW_DIGIT},
    {"lower", KW_LOWER},
    {"upper", KW_UPPER},
    {"lijn", KW_LIJN},
    {"pijl", KW_PIJL},
    {"separator", KW_SEPARATOR},
    {"popup", KW_POPUP},
    {"links", KW_LINKS},
    {"rechts", KW_RECHTS},
    {"plus", KW_PLUS},
    {"toggle", KW_TOGGLE},
    {"keuzegroep", KW_KEUZEGROEP},
    {"keuzelijst", KW_KEUZELIJST},
    {"periode", KW_PERIODE},
    {"verdeling", KW_VERDELING},
    {"taak", KW_TAAK},
};
// An entry's place in the table is its rule number: Lex offers entry k as rule kKeyword + k, so
// the last of the 78 is 16 + 77 = 93. One entry more would collide with kHelpNumber at 94.
static_assert(std::size(kKeywords) == 78, "rules 16 to 93");

// Rules 96 to 117 after the identifier: fixed texts.
constexpr Keyword kOperators[] = {
    {".", TK_DOT},    {"-", TK_MINUS}, {"-.", TK_MINUS_DOT}, {"-..", TK_MINUS_DOT_DOT},
    {"+", TK_PLUS},   {"/", TK_SLASH}, {"*", TK_STAR},       {"#include", TK_INCLUDE},
    {"#for", TK_FOR}, {"#to", TK_TO},  {"#next", TK_NEXT},   {"=", '='},
    {"@", '@'},       {":", ':'},      {",", ','},           {"(", '('},
    {")", ')'},       {"{", '{'},      {"}", '}'},           {"<", '<'},
    {">", '>'},       {"!", '!'},
};

// Takes the int that Peek gives: its -1 for the end of the input fails this test and the three
// below, so the scanning loops stop there by themselves.
bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}
bool IsHex(int c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Digits count as a first character too, so 12ab is one identifier and not the number 12 followed
// by ab.
bool IsWord(int c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsQuote(int c) {
    return c == '"' || c == '\'';
}

// Decimal or hexadecimal digits as a number, kept at the largest value of the kind when they
// would go beyond it.
int64_t DigitsValue(const std::string& digits, int base, int64_t max) {
    int64_t value = 0;
    for (char c : digits) {
        const int d = IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
        // Tested before multiplying, so value cannot pass max. For 2147483648 under the int32
        // limit, value is 214748364 and d is 8; (2147483647 - 8) / 10 is 214748363, so max is
        // returned. With 7 as the last digit the quotient is 214748364 and the number is kept.
        if (value > (max - d) / base) return max;
        value = value * base + d;
    }
    return value;
}

// The rules that make something of a match.
enum Rule {
    kBlockComment = 1,
    kLineComment = 4,
    kBlanks = 7,
    kAngle = 8,
    kSquare = 9,
    kQuoted = 10,
    kMarkerDef = 11,
    kAccRef = 12,
    kNumber = 13,
    kCharLit = 14,
    kHex = 15,
    // The first of a run, as kOperator is: Lex adds the table index to it. Those sums have no case
    // of their own in the switch and end in its default branch.
    kKeyword = 16,
    kHelpNumber = 94,
    kIdent = 95,
    kOperator = 96,
    kNewline = 118,
    kOther = 119,
};

}  // namespace

bool ScriptLexer::ScreenReaderMode() {
    DisplaySettings* factory = DisplaySettings::Get();
    return factory && factory->UseScreenReader();
}

void ScriptLexer::Init(const char* text) {
    mStart = text;
    // An empty script has length 1 and a null one length 0. Reading stops at mLength - 1, the
    // place of the terminating zero, which is not handed out as a character.
    mLength = text ? static_cast<uint32_t>(std::strlen(text) + 1) : 0;
    mPos = 0;
    // Cleared directly and not through DropInclude, so the application is not asked to free its
    // buffer here. Markers already filed stay until Cleanup.
    mIncluded = nullptr;
    mIncludedLength = 0;
    mIncludedPos = 0;
    mPending.reset();
}

int ScriptLexer::Peek(std::size_t i) const {
    if (mIncluded) {
        const std::size_t left = mIncludedLength - mIncludedPos;
        if (i < left) return static_cast<unsigned char>(mIncluded[mIncludedPos + i]);
        // Beyond the included text the count goes on in the main text: with 2 characters left
        // there, Peek(3) gives the main text's character at mPos + 1. A token can therefore start
        // in the include and end in the main text.
        i -= left;
    }
    if (!mStart || mLength == 0) return -1;
    const std::size_t at = mPos + i;
    return at < mLength - 1 ? static_cast<unsigned char>(mStart[at]) : -1;
}

void ScriptLexer::Advance(std::size_t n) {
    while (n > 0) {
        // Checked at every step because one match can run across the end of the include. After its
        // last character has been taken, the include stays active until the next step or Lex call.
        EndIncludeIfDone();
        if (mIncluded) {
            ++mIncludedPos;
        } else if (mStart && mPos + 1 < mLength) {
            ++mPos;
        } else {
            return;
        }
        --n;
    }
}

void ScriptLexer::EndIncludeIfDone() {
    if (mIncluded && mIncludedPos >= mIncludedLength) DropInclude();
}

void ScriptLexer::DropInclude() {
    mIncluded = nullptr;
    mIncludedLength = 0;
    mIncludedPos = 0;
    if (CAppl* appl = CAppl::getAppl()) appl->FreeReposBuffer("SCR");
}

std::string ScriptLexer::Text(std::size_t from, std::size_t n) const {
    std::string text;
    text.reserve(n);
    // Peek's -1 would turn into an ordinary character here, so ask only for characters that a
    // match has already seen.
    for (std::size_t i = 0; i < n; ++i)
        text.push_back(static_cast<char>(Peek(from + i)));
    return text;
}

int ScriptLexer::yyinput() {
    EndIncludeIfDone();
    const int c = Peek(0);
    if (c >= 0) Advance(1);
    return c;
}

void ScriptLexer::yyunput(int) {
    if (mIncluded) {
        // Steps back within the text being read now; at the start of an included text nothing
        // happens, and an include that was dropped is not entered again.
        if (mIncludedPos > 0) --mIncludedPos;
    } else if (mPos > 0) {
        --mPos;
    }
}

ScriptLexer::Position ScriptLexer::GetCurrentPosition() const {
    if (mIncluded) return {mIncluded, mIncludedPos};
    return {mStart, mPos};
}

void ScriptLexer::SetCurrentPosition(const Position& position) {
    if (!position.text) return;
    // Texts are told apart by address, not by content, so a saved position is good only while its
    // text stays where it is. Returning to an included text leaves mPos alone, and the main text
    // later goes on where it had stopped.
    if (position.text == mStart) {
        if (mIncluded) DropInclude();
        mPos = mLength > 0 ? std::min<std::size_t>(position.offset, mLength - 1) : 0;
        return;
    }
    if (position.text != mIncluded) {
        mIncluded = position.text;
        mIncludedLength = std::strlen(position.text);
    }
    mIncludedPos = std::min(position.offset, mIncludedLength);
}

void ScriptLexer::SetIncludedInputStream(const char* text) {
    if (!text) return;
    mIncluded = text;
    mIncludedLength = std::strlen(text);
    mIncludedPos = 0;
}

void ScriptLexer::SkipIncluded() {
    if (mIncluded) DropInclude();
}

const char* ScriptLexer::GetMarkerText(const char* name) const {
    if (!name) return nullptr;
    // When a name is filed twice, as when a loop body is read again, the earliest text is found.
    // The pointer is good until the marker list changes.
    for (const Marker& marker : mMarkers) {
        if (marker.name == name) return marker.text.c_str();
    }
    return nullptr;
}

void ScriptLexer::SetMarker(const char* text) {
    // Lex calls this for every quoted text, so most calls may find nothing pending. The text is
    // stored as written, with loop names still unexpanded.
    if (!mPending) return;
    mPending->text = text ? text : "";
    mMarkers.push_back(std::move(*mPending));
    mPending.reset();
}

void ScriptLexer::Cleanup() {
    mMarkers.clear();
    mPending.reset();
}

int ScriptLexer::GetRawProgress() const {
    if (!mStart || mLength == 0) return 0;
    // Position 100 of 201 gives 49.75 - 0.5, cut to 49; position 0 gives -0.5, cut to 0. The end
    // yields at most 99, and reading an included text does not move the figure.
    return static_cast<int>(100.0 * static_cast<double>(mPos) / mLength - 0.5);
}

ScriptTokenValue ScriptLexer::Lex() {
    for (;;) {
        EndIncludeIfDone();
        const int c = Peek(0);
        if (c < 0) return {};

        // The longest match; between equal lengths the earlier rule.
        int rule = kOther;
        std::size_t length = 1;
        int token = TK_END;
        auto offer = [&](int candidate, std::size_t n, int tok = TK_END) {
            // A rule that fails may offer length 0, which loses. For "ok" the keyword (rule 19)
            // and the identifier (rule 95) are both 2 long and the keyword stays; for "okay" the
            // identifier is 4 long and wins.
            if (n > length || (n == length && candidate < rule)) {
                rule = candidate;
                length = n;
                token = tok;
            }
        };
        auto scanTo = [&](int close) -> std::size_t {  // bracketed text on one line
            std::size_t i = 1;
            int d;
            while ((d = Peek(i)) >= 0 && d != '\n' && d != close)
                ++i;
            // Zero when the line or the input ends before the closing character; a lone square
            // bracket is then skipped as kOther.
            return d == close ? i + 1 : 0;
        };

        if (c == '/' && Peek(1) == '*') offer(kBlockComment, 2);
        if (c == '/' && Peek(1) == '/') offer(kLineComment, 2);
        if (c == ' ' || c == '\t' || c == '\r') {
            std::size_t i = 1;
            for (int d = Peek(i); d == ' ' || d == '\t' || d == '\r'; d = Peek(++i)) {
            }
            offer(kBlanks, i);
        }
        if (c == '<') offer(kAngle, scanTo('>'));
        if (c == '[') offer(kSquare, scanTo(']'));
        if (c == '"') offer(kQuoted, scanTo('"'));
        if (c == '$') {
            std::size_t i = 1;
            while (IsDigit(Peek(i)))
                ++i;
            // The start of $12$= also matches as the reference $12$, but 5 characters beat 4, so
            // it becomes a definition.
            if (Peek(i) == '$' && Peek(i + 1) == '=') offer(kMarkerDef, i + 2);
            // Digits, commas and quoted texts up to a closing dollar sign.
            std::size_t j = 1;
            for (;;) {
                const int d = Peek(j);
                if (IsDigit(d) || d == ',') {
                    ++j;
                } else if (d == '"') {
                    std::size_t k = j + 1;
                    int e;
                    while ((e = Peek(k)) >= 0 && e != '\n' && e != '"')
                        ++k;
                    // Leaves j on the opening quote, so the test for a closing dollar sign below
                    // fails and an unclosed text makes no reference.
                    if (e != '"') break;
                    j = k + 1;
                } else {
                    break;
                }
            }
            if (j > 1 && Peek(j) == '$') offer(kAccRef, j + 1);
        }
        if (IsDigit(c)) {
            std::size_t i = 1;
            while (IsDigit(Peek(i)))
                ++i;
            offer(kNumber, i);
        }
        // Matches "a" as well, but quoted text of the same length has the earlier rule; 'a' is the
        // form that gives a character.
        if (IsQuote(c) && Peek(1) >= 0 && !IsQuote(Peek(1)) && IsQuote(Peek(2))) offer(kCharLit, 3);
        if (c == '0' && (Peek(1) == 'x' || Peek(1) == 'X') && IsHex(Peek(2))) {
            std::size_t i = 3;
            while (IsHex(Peek(i)))
                ++i;
            offer(kHex, i);
        }
        for (std::size_t k = 0; k < std::size(kKeywords); ++k) {
            const char* text = kKeywords[k].text;
            std::size_t n = 0;
            while (text[n] && Peek(n) == static_cast<unsigned char>(text[n]))
                ++n;
            if (!text[n]) offer(kKeyword + static_cast<int>(k), n, kKeywords[k].token);
        }
        // In t12345 the identifier is 6 long and beats these 5 characters, so the text is not
        // split into a help number and a 5.
        if (c == 't' && IsDigit(Peek(1)) && IsDigit(Peek(2)) && IsDigit(Peek(3)) &&
            IsDigit(Peek(4)))
            offer(kHelpNumber, 5);
        if (IsWord(c)) {
            std::size_t i = 1;
            while (IsWord(Peek(i)))
                ++i;
            offer(kIdent, i);
        }
        for (std::size_t k = 0; k < std::size(kOperators); ++k) {
            const char* text = kOperators[k].text;
            std::size_t n = 0;
            while (text[n] && Peek(n) == static_cast<unsigned char>(text[n]))
                ++n;
            if (!text[n]) offer(kOperator + static_cast<int>(k), n, kOperators[k].token);
        }
        if (c == '\n') offer(kNewline, 1);

        // Copied before Advance, because Peek counts from the read position that Advance moves.
        const std::string text = Text(0, length);
        Advance(length);

        ScriptTokenValue value;
        switch (rule) {
            case kBlockComment:
                for (;;) {
                    const int d = Peek(0);
                    if (d < 0) return {};
                    if (d == '*' && Peek(1) == '/') {
                        Advance(2);
                        break;
                    }
                    Advance(1);
                }
                continue;
            case kLineComment:
                for (int d = Peek(0); d >= 0; d = Peek(0)) {
                    Advance(1);
                    if (d == '\n') break;
                }
                continue;
            case kAngle:
            case kSquare:
            case kQuoted:
                value.token = rule == kAngle    ? TK_ANGLE_TEXT
                              : rule == kSquare ? TK_SQUARE_TEXT
                                                : TK_QUOTED_TEXT;
                value.text = text.substr(1, text.size() - 2);
                if (rule == kQuoted) SetMarker(value.text.c_str());
                return value;
            case kMarkerDef:
                // The characters have been taken already, so going round again leaves them out. A
                // quoted text behind them still comes back as an ordinary token.
                if (!ScreenReaderMode()) continue;
                value.token = TK_MARKER_DEF;
                value.text = text.substr(1, text.size() - 3);
                value.number = DigitsValue(value.text, 10, std::numeric_limits<int32_t>::max());
                // Replaces a definition still waiting for its text. The name keeps its digits as
                // written, so 07 and 7 are different markers.
                mPending = Marker{value.text, std::string()};
                return value;
            case kAccRef:
                if (!ScreenReaderMode()) continue;
                value.token = TK_ACC_REF;
                value.text = text.substr(1, text.size() - 2);
                return value;
            case kNumber:
                value.token = TK_NUMBER;
                value.text = text;
                value.number = DigitsValue(text, 10, std::numeric_limits<int32_t>::max());
                return value;
            case kCharLit:
                value.token = TK_CHAR_LIT;
                value.text = text.substr(1, 1);
                value.number = static_cast<unsigned char>(text[1]);
                return value;
            case kHex:
                value.token = TK_HEX_NUMBER;
                value.text = text;
                value.number =
                    DigitsValue(text.substr(2), 16, std::numeric_limits<uint32_t>::max());
                return value;
            case kHelpNumber:
                value.token = TK_HELP_NUMBER;
                value.text = text;
                value.number = DigitsValue(text.substr(1), 10, 9999);
                return value;
            case kIdent:
                value.token = TK_IDENT;
                value.text = text;
                return value;
            case kBlanks:
            case kNewline:
            // An unknown character gives no token and no message but still separates: a?b yields
            // the identifiers a and b.
            case kOther:
                continue;
            default:  // keywords and operators
                value.token = token;
                value.text = text;
                return value;
        }
    }
}
