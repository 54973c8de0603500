#pragma once

// Tokenizer of the small token language of the resource texts: the message list ("MELDING.H"),
// the task lists (".SUR") and the accessibility labels of the screen scripts.

#include <cstddef>
#include <memory>
#include <string>

// Token codes. A character that starts no other token is its own code (as a signed byte).
enum TokenizerToken : int {
    TOKEN_END = 0,
    TOKEN_NAME = -1,  // a name that is not a keyword
    TOKEN_STRING = 10000,
    TOKEN_CHARSTRING = 10001,
    TOKEN_INT = 10010,
    TOKEN_LONG = 10011,  // never produced: whole numbers are read with 32-bit arithmetic
    TOKEN_DOUBLE = 10012,
    TOKEN_NE = 10020,
    TOKEN_EQ = 10021,
    TOKEN_ASSIGN = 10022,
    TOKEN_GT = 10023,
    TOKEN_GE = 10024,
    TOKEN_LT = 10025,
    TOKEN_LE = 10026,
    TOKEN_AND = 10027,
    TOKEN_LBRACE = 10050,
    TOKEN_RBRACE = 10051,
    TOKEN_SEMICOLON = 10052,
    TOKEN_IF = 10060,
    TOKEN_CONST = 10061,
    TOKEN_INTKEYWORD = 10062,
    TOKEN_DEFINE = 10063,
    TOKEN_IFNDEF = 10064,
    TOKEN_ENDIF = 10065,
    TOKEN_INCLUDE = 10066,
    TOKEN_IFDEF = 10067,
    TOKEN_ELSE = 10068,
    TOKEN_LOOP = 10100,
};

struct TokenizerKeyword {
    int code;
    const char* keyword;
};

// {code, keyword} pairs, ended by {0, nullptr}.
extern const TokenizerKeyword TokenizerKeywords[];

class Tokenizer {
public:
    // Room of the symbol text, and the most characters a token stores in it.
    static constexpr std::size_t kSymbolSize = 516;
    static constexpr std::size_t kSymbolMax = 512;

    Tokenizer();
    virtual ~Tokenizer();
    Tokenizer(const Tokenizer&) = delete;
    Tokenizer& operator=(const Tokenizer&) = delete;

    // Reads a copy of text (null: no input); line 1.
    void OpenStream(const char* text);
    // Reads a copy of entry name of the resource archive with the given code ("SUR", "MLD",
    // ...). Null when the entry is missing, which leaves no input; else the copy.
    char* OpenFile(const char* name, const char* code);
    void CloseFile();

    // Reads the next token and returns its code; 0 at the end of the input or without input.
    int GetToken();
    int Token() const { return token; }
    // The text of the last string, number or name (up to kSymbolMax characters) or operator;
    // unchanged by a single-character token.
    const char* GetSymbol() const { return symbol; }
    char GetChar() const { return symbol[0]; }
    int GetIntDigit() const { return intValue; }
    long GetLongDigit() const { return longValue; }
    double GetDoubleDigit() const { return doubleValue; }
    // The current line number, 1 after opening.
    int GetLine() const { return line; }

    // While set, "//" is skipped by itself and the rest of the line is read as tokens.
    void ReadCommentStart() { readComment = true; }
    void ReadCommentEnd() { readComment = false; }
    bool ReadComment() const { return readComment; }

    // The next character as a signed byte, advancing; -1 without input or past the last
    // character (the position advances even then).
    int Get();
    // Moves back one character (the input is unchanged) and returns c; -1 without input or when
    // the position would fall before the start.
    int PutBack(int c);
    // The next character without advancing, or -1.
    int Peek() const;

    static const TokenizerKeyword* LookupKeyword(const char* text);
    static const TokenizerKeyword* LookupId(int code);
    // True when every character of text satisfies f1 or one of the non-null f2, f3, f4; true for
    // an empty text.
    static bool AllCharsAre(const char* text, int (*f1)(int), int (*f2)(int) = nullptr,
                            int (*f3)(int) = nullptr, int (*f4)(int) = nullptr);

    // Syntax errors are not reported.
    virtual void TokenError(const char* message);
    // Hook for a character that starts no token: its token code, or 0 when not handled.
    virtual int GetTokenExt(int c);

private:
    bool PastEnd() const;
    int SkipWhiteSpace();
    void ClearSymbol();
    void Store(int c);
    int ReadString(int quote, bool escapes);
    int ReadNumber(int first);
    int ReadName(int first);
    int Operator(int code, const char* text);

    int token = 0;
    int line = 1;
    bool readComment = false;
    char symbol[kSymbolSize] = {};
    std::size_t symbolLength = 0;
    int intValue = 0;
    long longValue = 0;
    double doubleValue = 0;
    std::unique_ptr<char[]> input;
    std::size_t inputLength = 0;
    // Position of the next character; may run past the end, where Get gives -1.
    std::ptrdiff_t position = 0;
    std::string entryName;
};
