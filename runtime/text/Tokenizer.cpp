/*
 * Turns a private copy of a text into token codes, one for each GetToken call. GetToken skips
 * white space and comments and picks a reader by the first character. The reader leaves the
 * token's text in symbol and a number in intValue or doubleValue, where it stays until a later
 * token overwrites it. Readers look one character ahead with Get and undo that with PutBack, so
 * both move the position even at the end of the input. Without an opened input GetToken gives
 * TOKEN_END.
 */
#include "runtime/text/Tokenizer.h"

#include <locale.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "runtime/model/ModelHost.h"

// The "#" words can match because ReadName takes "#" as part of a name: "#define" is one keyword,
// while "# define" gives the names "#" and "define".
const TokenizerKeyword TokenizerKeywords[] = {
    {TOKEN_IF, "if"},
    {TOKEN_CONST, "const"},
    {TOKEN_INTKEYWORD, "int"},
    {TOKEN_DEFINE, "#define"},
    {TOKEN_IFNDEF, "#ifndef"},
    {TOKEN_ENDIF, "#endif"},
    {TOKEN_INCLUDE, "#include"},
    {TOKEN_IFDEF, "#ifdef"},
    {TOKEN_ELSE, "#else"},
    {TOKEN_LOOP, "loop"},
    {0, nullptr},
};

namespace {

// The input is ASCII; bytes above 127 are neither letters nor digits nor white space.
bool IsAsciiSpace(int c) {
    return c >= 0 && c <= 127 && std::isspace(c);
}

bool IsAsciiDigit(int c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiAlpha(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool StartsName(int c) {
    return IsAsciiAlpha(c) || c == '!' || c == '#';
}

bool ContinuesName(int c) {
    return IsAsciiAlpha(c) || IsAsciiDigit(c) || c == '_' || c == '!' || c == '#';
}

// Decimal numbers are read with "." whatever the process locale says.
double ParseDecimal(const char* text) {
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (!cLocale) return std::atof(text);
    return ::strtod_l(text, nullptr, cLocale);
}

}  // namespace

Tokenizer::Tokenizer() = default;

Tokenizer::~Tokenizer() {
    CloseFile();
}

void Tokenizer::OpenStream(const char* text) {
    CloseFile();
    line = 1;
    if (!text) return;
    inputLength = std::strlen(text);
    input = std::make_unique<char[]>(inputLength + 1);
    std::memcpy(input.get(), text, inputLength + 1);
}

// The returned pointer is the tokenizer's own copy and dies with the next open or CloseFile. When
// the entry is missing, the previous input is already gone.
char* Tokenizer::OpenFile(const char* name, const char* code) {
    CloseFile();
    entryName = name ? name : "";
    ModelHost& host = ModelHost::get();
    long size = 0;
    const char* entry = host.GetReposStream(name, code, &size);
    if (!entry) return nullptr;
    // The entry holds a text and its terminating zero (size counts it).
    inputLength = size > 0 ? strnlen(entry, static_cast<std::size_t>(size)) : std::strlen(entry);
    input = std::make_unique<char[]>(inputLength + 1);
    std::memcpy(input.get(), entry, inputLength);
    input[inputLength] = '\0';
    host.FreeReposBuffer(code);
    line = 1;
    return input.get();
}

void Tokenizer::CloseFile() {
    input.reset();
    inputLength = 0;
    position = 0;
    entryName.clear();
}

// Tells the real end from a 0xFF byte, since Get returns -1 for both. The position equals
// inputLength once the last character is read and passes it when a further Get fails: for "ab" it
// is 2 after "b" and 3 after the -1.
bool Tokenizer::PastEnd() const {
    return !input || position > static_cast<std::ptrdiff_t>(inputLength);
}

int Tokenizer::Get() {
    if (!input) return -1;
    const std::ptrdiff_t at = position++;
    if (at >= static_cast<std::ptrdiff_t>(inputLength)) return -1;
    return static_cast<signed char>(input[static_cast<std::size_t>(at)]);
}

// Undoes one Get, also one that found the end: after "12" the failed third Get moves the position
// to 3, this returns it to 2, and the next token meets the end again.
int Tokenizer::PutBack(int c) {
    if (!input) return -1;
    if (position <= 0) {
        position = 0;
        return -1;
    }
    --position;
    return c;
}

int Tokenizer::Peek() const {
    if (!input || position >= static_cast<std::ptrdiff_t>(inputLength)) return -1;
    return static_cast<signed char>(input[static_cast<std::size_t>(position)]);
}

int Tokenizer::SkipWhiteSpace() {
    int c = Get();
    while (IsAsciiSpace(c)) {
        if (c == '\n') ++line;
        c = Get();
    }
    return c;
}

void Tokenizer::ClearSymbol() {
    symbolLength = 0;
    symbol[0] = '\0';
}

// Keeps symbol zero-terminated after each character. At most 512 are stored, so the terminator
// lands at index 512 at the latest, inside the 516 bytes.
void Tokenizer::Store(int c) {
    if (symbolLength >= kSymbolMax) return;
    symbol[symbolLength++] = static_cast<char>(c);
    symbol[symbolLength] = '\0';
}

int Tokenizer::GetToken() {
    if (!input) return token = TOKEN_END;

    int c = SkipWhiteSpace();
    while (c == '/') {
        const int next = Get();
        if (next == '/') {
            // White space is not skipped in this mode: "// a" gives the code of the blank (32) and
            // then the name "a".
            if (readComment) {
                // The comment text is read as tokens, from the very next character on.
                c = Get();
                break;
            }
            int skipped = Get();
            while (skipped != '\n' && !(skipped == -1 && PastEnd()))
                skipped = Get();
            ++line;
            c = SkipWhiteSpace();
        } else if (next == '*') {
            int previous = 0;
            for (;;) {
                const int skipped = Get();
                if (skipped == -1 && PastEnd()) break;
                if (skipped == '\n') ++line;
                if (previous == '*' && skipped == '/') break;
                previous = skipped;
            }
            c = SkipWhiteSpace();
        } else {
            PutBack(next);
            return token = '/';
        }
    }

    if (c == -1) return token = TOKEN_END;
    if (c == '"') return token = ReadString('"', true);
    if (c == '\'') return token = ReadString('\'', false);
    // A sign starts a number whatever came before it: "3-1" gives the integers 3 and -1, and a
    // sign without digits gives the integer 0.
    if (IsAsciiDigit(c) || c == '-' || c == '+') return token = ReadNumber(c);

    switch (c) {
        case '!':
            if (Peek() == '=') {
                Get();
                return token = Operator(TOKEN_NE, "!=");
            }
            return token = ReadName(c);
        case '=':
        case '>':
        case '<': {
            const int next = Get();
            if (next == '=') {
                if (c == '=') return token = Operator(TOKEN_EQ, "==");
                return token = c == '>' ? Operator(TOKEN_GE, ">=") : Operator(TOKEN_LE, "<=");
            }
            PutBack(next);
            if (c == '=') return token = Operator(TOKEN_ASSIGN, "=");
            return token = c == '>' ? Operator(TOKEN_GT, ">") : Operator(TOKEN_LT, "<");
        }
        case '&': {
            // The next character belongs to the token, whether or not it is a second "&".
            ClearSymbol();
            Store('&');
            const int next = Get();
            if (!(next == -1 && PastEnd())) Store(next);
            return token = TOKEN_AND;
        }
        case '{':
            return token = Operator(TOKEN_LBRACE, "{");
        case '}':
            return token = Operator(TOKEN_RBRACE, "}");
        case ';':
            return token = Operator(TOKEN_SEMICOLON, ";");
        default:
            break;
    }
    if (StartsName(c)) return token = ReadName(c);

    // Asked last, so a derived class can claim just the characters that no case above has taken.
    const int extension = GetTokenExt(c);
    return token = extension != 0 ? extension : c;
}

int Tokenizer::Operator(int code, const char* text) {
    ClearSymbol();
    for (const char* p = text; *p; ++p)
        Store(*p);
    return code;
}

int Tokenizer::ReadString(int quote, bool escapes) {
    ClearSymbol();
    // Unlike a name, a string stops being read once 512 characters are stored; what follows, the
    // closing quote included, is left to the next GetToken.
    while (symbolLength < kSymbolMax) {
        const int c = Get();
        // An open string ends with the input; a 0xFF byte inside it is a character.
        if (c == -1 && PastEnd()) break;
        if (c == quote) break;
        // In single quotes a backslash is an ordinary character, so '\' is a complete
        // one-character string.
        if (escapes && c == '\\') {
            const int escaped = Get();
            switch (escaped) {
                case '"':
                    Store('"');
                    break;
                case '\\':
                    Store('\\');
                    break;
                case 'n':
                    Store('\n');
                    break;
                case 'r':
                    Store('\r');
                    break;
                default:
                    // Kept as written: the backslash, and the character is read again.
                    Store('\\');
                    PutBack(escaped);
                    break;
            }
            continue;
        }
        Store(c);
    }
    return quote == '"' ? TOKEN_STRING : TOKEN_CHARSTRING;
}

// A point makes the number a TOKEN_DOUBLE even without digits after it, so "12." gives 12.0. There
// are no exponents: "1e5" is the integer 1 and the name "e5".
int Tokenizer::ReadNumber(int first) {
    ClearSymbol();
    Store(first);
    bool decimal = false;
    for (;;) {
        int c = Get();
        if (c == '.') {
            Store(c);
            c = Get();
            decimal = true;
        }
        if (!IsAsciiDigit(c)) {
            PutBack(c);
            break;
        }
        // Digits beyond the symbol's room are read but not kept.
        Store(c);
    }
    if (decimal) {
        doubleValue = ParseDecimal(symbol);
        return TOKEN_DOUBLE;
    }
    intValue = static_cast<int>(std::strtol(symbol, nullptr, 10));
    return TOKEN_INT;
}

int Tokenizer::ReadName(int first) {
    ClearSymbol();
    Store(first);
    for (;;) {
        const int c = Get();
        if (!ContinuesName(c)) {
            PutBack(c);
            break;
        }
        // Characters beyond the symbol's room are read but not kept.
        Store(c);
    }
    // Looked up after the whole name is read, and with case: "ifx" and "IF" are both plain names.
    const TokenizerKeyword* keyword = LookupKeyword(symbol);
    return keyword ? keyword->code : TOKEN_NAME;
}

const TokenizerKeyword* Tokenizer::LookupKeyword(const char* text) {
    if (!text) return nullptr;
    for (const TokenizerKeyword* entry = TokenizerKeywords; entry->keyword; ++entry) {
        if (std::strcmp(entry->keyword, text) == 0) return entry;
    }
    return nullptr;
}

// The loop ends on the null keyword rather than on code 0, so asking for 0 gives null instead of
// the end entry.
const TokenizerKeyword* Tokenizer::LookupId(int code) {
    for (const TokenizerKeyword* entry = TokenizerKeywords; entry->keyword; ++entry) {
        if (entry->code == code) return entry;
    }
    return nullptr;
}

bool Tokenizer::AllCharsAre(const char* text, int (*f1)(int), int (*f2)(int), int (*f3)(int),
                            int (*f4)(int)) {
    if (!text) return true;
    for (const char* p = text; *p; ++p) {
        // The <cctype> functions accept only unsigned char values and EOF, so a negative char must
        // not reach them.
        const int c = static_cast<unsigned char>(*p);
        bool ok = false;
        for (int (*f)(int) : {f1, f2, f3, f4}) {
            if (f && f(c)) {
                ok = true;
                break;
            }
        }
        if (!ok) return false;
    }
    return true;
}

void Tokenizer::TokenError(const char* /*message*/) {}

int Tokenizer::GetTokenExt(int /*c*/) {
    return 0;
}
