#pragma once

// The lexer of the screen-script language: turns the text of a screen, menu or print script,
// held in memory, into tokens for the grammar. At each point the longest matching text wins;
// between rules matching the same length the earlier rule wins (the rule table is in
// ScriptLexer.cpp). Besides the normal state there are two comment states.
//
// It reads from a main text and, while an include is active, from one included text, which is
// read first. The texts must stay readable while the lexer reads them (the parser keeps a private
// copy of each for the whole parse).
//
// Marker definitions ("$12$=") and accessibility references ("$12,\"x\"$") exist only in
// screen-reader mode (the platform factory's UseScreenReader); otherwise they are skipped, so the
// same script parses in both modes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Token codes. Single characters that are tokens use their own code.
enum ScriptToken : int {
    TK_END = 0,
    TK_ANGLE_TEXT = 300,  // <...>: the text between the brackets
    TK_SQUARE_TEXT,       // [...]
    TK_QUOTED_TEXT,       // "...": the text between the quotes
    TK_MARKER_DEF,        // $12$= (screen-reader mode): the digits as a number
    TK_ACC_REF,           // $12,"x"$ (screen-reader mode): the text between the dollar signs
    TK_NUMBER,            // decimal digits
    TK_CHAR_LIT,          // 'x' (any quotes): the character
    TK_HEX_NUMBER,        // 0x1F
    TK_HELP_NUMBER,       // t1234: the four digits as a number
    TK_IDENT,             // letters, digits and underscores
    TK_DOT,               // .
    TK_MINUS,             // -
    TK_MINUS_DOT,         // -.
    TK_MINUS_DOT_DOT,     // -..
    TK_PLUS,              // +
    TK_SLASH,             // /
    TK_STAR,              // *
    TK_INCLUDE,           // #include
    TK_FOR,               // #for
    TK_TO,                // #to
    TK_NEXT,              // #next
    TK_ABORT,             // the parse was aborted (no production accepts it)

    // Keywords, in the priority order of the lexer.
    KW_CALCULATOR = 400,
    KW_TOELICHTING,
    KW_AFDRUKKEN,
    KW_OK,
    KW_AFSLUITEN,
    KW_VERDER,
    KW_VERZENDEN,
    KW_BESTANDEN,
    KW_ANNULEREN,
    KW_SAVE,  // "save" and "nosave"
    KW_CONTEXT,
    KW_ONDERTEKENEN,
    KW_CONTEXTTEKST,
    KW_PRINTHEADER,
    KW_PRINTFOOTER,
    KW_FF,
    KW_PAGENUMBER,  // "##"
    KW_SOKAY,
    KW_SINIT,
    KW_SLEAVE,
    KW_SCANCEL,
    KW_SSAVE,
    KW_SINFO,
    KW_CLICK,
    KW_SETFOCUS,
    KW_KILLFOCUS,
    KW_ERROR,
    KW_WARNING,
    KW_INFO,
    KW_HELP,
    KW_WIT,
    KW_LPAARS,
    KW_PAARS,
    KW_DPAARS,
    KW_YEAR,
    KW_HORIZONTAAL,
    KW_VERTICAAL,
    KW_TITEL,
    KW_RUBRIEK,
    KW_RALIGN,
    KW_HOTSPOT,
    KW_BOLD,
    KW_BEDRAG,
    KW_BITMAP,
    KW_ITEKST,
    KW_IMULTI,
    KW_IPINCODE,
    KW_IWACHTWOORD,
    KW_ISOFI,
    KW_IDATUM,
    KW_IDAGMND,
    KW_IBEDRAG,
    KW_IFACTOR,
    KW_IVERDEELL,
    KW_IVERDEELR,
    KW_IAANTAL,
    KW_IPERC,
    KW_ICHECK,
    KW_ASCII,
    KW_ALPHA,
    KW_ALNUM,
    KW_DIGIT,
    KW_LOWER,
    KW_UPPER,
    KW_LIJN,
    KW_PIJL,
    KW_SEPARATOR,
    KW_POPUP,
    KW_LINKS,
    KW_RECHTS,
    KW_PLUS,
    KW_TOGGLE,
    KW_KEUZEGROEP,
    KW_KEUZELIJST,
    KW_PERIODE,
    KW_VERDELING,
    KW_TAAK,
};

// One token: its code, its text (texts, identifiers, references) and its number (numbers,
// characters, help numbers, marker definitions).
struct ScriptTokenValue {
    int token = TK_END;
    std::string text;
    int64_t number = 0;
};

class ScriptLexer {
public:
    // A place in one of the texts: which text (its start) and how far into it.
    struct Position {
        const char* text = nullptr;
        std::size_t offset = 0;
    };

    // Starts reading text (null: nothing to read); no include, no markers pending.
    void Init(const char* text);
    // The next token; TK_END at the end of the input.
    ScriptTokenValue Lex();

    // The next character (-1 at the end) and a step back, for callers that read by hand.
    int yyinput();
    void yyunput(int c);

    // The place where reading goes on: in the included text while an include is active.
    Position GetCurrentPosition() const;
    // Reading goes on at position: in the main text (an active include is dropped) or in an
    // included text, which becomes the active one again.
    void SetCurrentPosition(const Position& position);
    // Makes text the included text, read before the rest of the main text; it replaces an
    // included text that is still active.
    void SetIncludedInputStream(const char* text);
    // Abandons the rest of the included text.
    void SkipIncluded();
    bool IncludeActive() const { return mIncluded != nullptr; }

    // The text of the first marker called name; null when none.
    const char* GetMarkerText(const char* name) const;
    // Completes the pending marker with text and files it.
    void SetMarker(const char* text);
    // Forgets every marker.
    void Cleanup();

    // Percentage of the main text read.
    int GetRawProgress() const;

    // Whether marker definitions and accessibility references are tokens now.
    static bool ScreenReaderMode();

private:
    struct Marker {
        std::string name;
        std::string text;
    };

    // The character i places ahead (-1 past the end of the input).
    int Peek(std::size_t i) const;
    // Consumes n characters.
    void Advance(std::size_t n);
    // Drops an included text that has been read to its end.
    void EndIncludeIfDone();
    void DropInclude();
    // The text of the next n characters.
    std::string Text(std::size_t from, std::size_t n) const;

    uint32_t mLength = 0;  // bytes of the main text, its terminating zero included
    std::size_t mPos = 0;  // in the main text
    const char* mIncluded = nullptr;
    std::size_t mIncludedLength = 0;
    std::size_t mIncludedPos = 0;
    const char* mStart = nullptr;
    std::optional<Marker> mPending;
    std::vector<Marker> mMarkers;
};
