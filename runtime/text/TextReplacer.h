#pragma once

// CTextReplacer: replaces the "@@" references of screen, print and message texts by the current
// values of model members and rules, formatted for display.
//
// Reference forms (at a marker "@@"; digits are decimal):
//   "@@<ref>"        a model reference, shown in at most 256 character cells
//   "@@WW<ref>"      a model reference, shown in at most WW character cells
//   "@@NN"           numbered text NN (not followed by another digit or "<")
//   "@@WWNN"         numbered text NN in WW cells (not followed by another digit)
// A model reference is a model path ("/txt.BelJaar()") or "~", a format letter, an optional
// printf format, "~" and the path ("~p%.1f%%~/aangifte.x.pcDeel"). Numbered texts are empty in
// this program. Any other marker (one, three or five digits, another character) stops the
// replacement there.
//
// One instance per process (_spTextReplacer), made when the application object is made. A rule
// evaluated during a replacement may replace a text of its own: that nested replacement runs on
// a fresh instance with the default style.

#include <cstddef>
#include <string>

class EVariant;

// Format letters: how a value text is shown. The model references report the letter of the
// value's kind ('0' ... 't'); a text reference may give one of its own ('S' ... 'p').
enum eFormat : char {
    eFormatNone = '0',        // no value
    eFormatBedrag = 'w',      // money: currency sign, non-breaking space, amount
    eFormatGetal = 'a',       // number: display form with thousands separators
    eFormatDatum = 'd',       // date: "ddmmjjjj" shown as "dd-mm-jjjj"
    eFormatDagMnd = 'm',      // day and month: "ddmm" shown as "dd-mm"
    eFormatTekst = 's',       // text (unchanged)
    eFormatChar = 'k',        // character (unchanged)
    eFormatBoolean = 'b',     // yes/no (unchanged)
    eFormatTijd = 't',        // time (unchanged)
    eFormatSofi = 'S',        // citizen number: "123456789" shown as "1234.56.789"
    eFormatFloat = 'f',       // number printed with a printf format, with thousands separators
    eFormatPercentage = 'p',  // the value times 100 as a percentage
};

class CTextReplacer {
public:
    // Which currency sign the money format shows.
    enum eFormatStyle {
        // The application's euro symbol for euro amounts, else the three-letter currency code.
        eFormatStyleScherm = 0,
        // The euro symbol for euro amounts, else the currency's one-character sign.
        eFormatStyleSymbool = 1,
        // The one-character sign.
        eFormatStyleTeken = 2,
        // The three-letter code (printouts).
        eFormatStyleCode = 3,
    };

    // The widest a reference without width digits is shown, in character cells.
    static constexpr int kDefaultWidth = 256;
    // The longest value text of a model reference.
    static constexpr std::size_t kMaxValueText = 254;

    // The instance in force (null before Create and after Delete).
    static CTextReplacer* _spTextReplacer;
    // The marker that starts a reference: "@@".
    static const char* const _mstrReferenceIndicator;

    CTextReplacer() = default;
    CTextReplacer(const CTextReplacer&) = delete;
    CTextReplacer& operator=(const CTextReplacer&) = delete;

    static void Create();
    static void Delete();

    // True when text is not empty and holds a marker.
    static bool TextContainsDynamicText(const char* text);

    // Replaces the references of text in place; text is a buffer of maxLength bytes and is never
    // written beyond it. A replacement that would not fit is cut so that the text has
    // maxLength - 2 characters, ending in "...". False when text holds no marker or maxLength is
    // not positive (nothing changes), when a marker is malformed (the text keeps what was
    // replaced before it), or when the result did not fit the buffer. Runs on the instance in
    // force; while that one is busy (or when there is none) on a fresh one.
    static bool ReplaceDynamicText(char* text, int maxLength);

    void SetFormatStyle(eFormatStyle style) { m_style = style; }
    eFormatStyle GetFormatStyle() const { return m_style; }

    // Formats the value text in place by letter, within a buffer of size bytes (the result is cut
    // to size - 1 characters); the currency code and one-character sign are those of the value.
    // False (text unchanged) when text is null or size is not positive.
    bool FormatResult(char* text, int size, eFormat letter, const char* format,
                      const char* currencyCode, char currencySign) const;
    // The same on a string, without a size limit.
    std::string FormatResult(const std::string& text, eFormat letter, const char* format,
                             const char* currencyCode, char currencySign) const;

    // FormatResult of the instance in force (the default style when there is none) for a euro
    // value: the application's formatting of values for texts.
    static bool FormatEuro(char* text, int size, eFormat letter, const char* format = nullptr);
    static std::string FormatEuro(const std::string& text, eFormat letter,
                                  const char* format = nullptr);

    // Numbered text number, fitted to width cells: empty in this program. True.
    bool GetDynamicText(int number, char* result, int width);
    // The display text of one model reference ("<...>" with its brackets), formatted by its
    // letter and fitted to width cells; at most kMaxValueText characters. result must hold
    // kMaxValueText + 1 bytes.
    bool GetDynamicGomRefText(const char* reference, char* result, int width);
    std::string GetDynamicGomRefText(const std::string& reference, int width) const;

    // The working text of a replacement ("" when idle).
    void SetText(const char* text);
    const char* GetText() const { return m_text.c_str(); }
    void DeleteText() { m_text.clear(); }
    // Replaces the references of the working text; see ReplaceDynamicText.
    bool ReplaceText(int maxLength);

    // Puts thousands separators into the integer part of a number text: everything from the last
    // "," on is kept as the fraction.
    static std::string AddThousandSeps(const std::string& text);
    // The display form of a number text (skips white space, leading zeros and "."; keeps a "-"
    // when negatives are allowed; decimals digits after "," padded with zeros), grouped by three
    // with ".": "-1234567,5" with 2 decimals gives "-1.234.567,50". No digits give "0".
    static std::string FormatValueDisplay(const std::string& text, bool negativeAllowed,
                                          int decimals);
    // A printf format that prints one double and nothing else: literal text, "%%" and exactly one
    // conversion "%" [flags "-+ #0"] [width] ["." precision] and one of "fFeEgG" (width and
    // precision at most two digits). Formats come from scripts and message texts; anything else
    // is refused and the letter's default format is used.
    static bool IsPlainNumberFormat(const char* format);

    // The text of a value as the model references report it: the value's own text form (an
    // amount that is not empty with 4 decimals and a decimal comma), its letter ('0' for the
    // none value, 'w' amount, 'a' other number, 'd', 'm', 's', 'k', 'b', 't'), its currency code
    // and print character.
    static std::string ReferenceValueText(const EVariant& value, char* letter,
                                          std::string* currency, char* printChar);

private:
    bool Replace(char* text, int maxLength);

    std::string m_text;
    eFormatStyle m_style = eFormatStyleScherm;
    bool m_busy = false;
};
