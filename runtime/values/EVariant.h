#pragma once

// EVariant: the value of every data member and rule result of the return model.
//
// A value carries a kind (ADType) and the payload of that kind. The behaviour of each kind lives
// in a stateless handler (EWaarde, EDatum, EDagMnd, EString, EChar, EBoolean, ETijd; see
// EType.h); EVariant dispatches every operation to the handler of its kind.
//
// Two empty states exist:
// - none (AD_NONE): no kind and no value; EVariant::NULLVariant. A member accessor that receives
//   it reads instead of writing. IsNone() tests for it.
// - nil: a value of a definite kind that holds nothing (amount DBL_MAX, date 0-0-0, day-month
//   0-0, null or blank text, character space, yes/no no, time -2:-2:-2). IsNil() is true for nil
//   and for none.
//
// Assignment keeps the kind of the target (and its amount subtype, decimals and currency, text
// maximum length and date flags) and converts the source into it; only a none target takes the
// kind of the source. Copy construction copies everything.
//
// Text output: the char* interfaces write at most the documented buffer size (see
// FORMAT_BUFSIZE and TEXT_BUFSIZE); the std::string overloads have no limit.

#include <cstddef>
#include <string>

class CValuta;
class EType;
class EWaarde;
class EDatum;
class EDagMnd;
class EString;
class EChar;
class EBoolean;
class ETijd;

// The kind of a value.
enum ADType : int {
    AD_WAARDE = 0,   // number or amount
    AD_DATUM = 1,    // date
    AD_DAGMND = 2,   // day and month
    AD_STRING = 3,   // text
    AD_CHAR = 4,     // character
    AD_BOOLEAN = 5,  // yes/no
    AD_TIJD = 6,     // time of day
    AD_NONE = 7      // none: no kind
};

// Subtype of a number: a plain number (counts, percentages; never rounded) or an amount.
enum waardeSoort : int {
    WS_GETAL = 0,
    WS_BEDRAG = 1,
};

class EVariant {
public:
    // Size of a buffer that holds the text form of every kind except text (amounts with thousands
    // separators, every date, day-month and time code), terminator included.
    static constexpr std::size_t FORMAT_BUFSIZE = 64;
    // Size the unsized char* text interfaces assume for their output buffer (the longest text a
    // member holds is a full file name of 4095 characters). A longer text is cut to
    // TEXT_BUFSIZE - 1 characters. Callers that may format texts give a buffer of this size, or
    // use the sized or std::string overloads.
    static constexpr std::size_t TEXT_BUFSIZE = 4096;

    // The none value.
    static const EVariant NULLVariant;

    constexpr EVariant() noexcept : m_type(AD_NONE), m_u{}, m_maxLen(0) {}
    // An amount (subtype amount, 0 decimals, euro) holding the number. An infinity or NaN gives
    // the nil amount: neither is ever stored.
    EVariant(int value);
    EVariant(long value);
    EVariant(double value);
    // The nil amount of that subtype.
    EVariant(waardeSoort soort);
    // A character.
    EVariant(char c);
    // A yes/no value.
    EVariant(bool b);
    // A text holding its own copy (no maximum length); null or empty gives the nil text.
    EVariant(const char* text);
    // The nil of that kind; an amount gets the currency. AD_NONE gives none.
    EVariant(ADType kind, const CValuta* valuta = nullptr);
    // A value of that kind parsed from the text by the kind's Set.
    EVariant(const char* text, ADType kind);
    // A day-month value, not validated.
    EVariant(int day, int month);
    // A date with both flags off, not validated.
    EVariant(int day, int month, int year);
    // Complete copy (AssignWithValuta).
    EVariant(const EVariant& other);
    EVariant(EVariant&& other) noexcept;
    ~EVariant();

    // Keeps this value's kind and converts other into it; a none target first takes other's kind
    // (with the amount subtype and decimals, or the date flags). Never copies a currency into a
    // none target. Also used for rvalues: there is deliberately no move assignment.
    EVariant& operator=(const EVariant& other);

    // Takes other's kind and its complete payload (currency, date flags, text maximum length).
    void AssignWithValuta(const EVariant& other);
    // Stores other converted into this value's kind; a none value stays none.
    void Init(const EVariant& other);
    // Gives a none value kind t and that kind's nil; no effect on a value that has a kind.
    void SetType(ADType t);
    // A none value takes the kind of other (its nil, with the amount subtype and decimals, or the
    // date flags): "the kind of the first value". No effect on a value that has a kind.
    void TakeKindOf(const EVariant& other);
    // Frees an owned text and makes the value none.
    void Clear();

    ADType Type() const { return m_type; }
    bool IsNone() const { return m_type == AD_NONE; }
    // True for none and for the nil of the kind.
    bool IsNil() const;
    void SetToNil();
    // Parses text into the value by its kind; no effect on none.
    void Set(const char* text);
    // True for none (number untouched), else the kind's check; false gives a message number.
    bool Validate(int& number) const;

    // The text form by format code (null: the kind's default form). When the code writes nothing
    // (an unknown code), out is left as it is. None writes an empty text. Returns out.
    // Unsized form: out must hold FORMAT_BUFSIZE bytes for non-text kinds and TEXT_BUFSIZE bytes
    // for texts; a text value with out null returns its stored text (empty for nil).
    const char* Format(const char* code, char* out) const;
    const char* Format(const char* code, char* out, std::size_t size) const;
    std::string Format(const char* code) const;
    // The default text form (Format without code).
    const char* Get(char* out) const;
    const char* Get(char* out, std::size_t size) const;
    std::string Get() const;

    // Amounts.
    bool IsBedrag() const;
    // The value truncated toward zero to an int: 0 for nil, none and NaN; clamped to the int
    // range when outside it.
    int num() const;
    // The integer part of the value as a double.
    double real() const;
    // True when an amount is not nil and lies outside -999999999999..9999999999999.
    bool TeVeelTeWeinig() const;

    // Currency of an amount (null: euro, and for every other kind).
    const CValuta* GetValuta() const;
    bool IsValuta() const { return GetValuta() != nullptr; }
    // Sets the currency of an amount; without force only on amounts. On other kinds no effect.
    void SetValuta(const CValuta* valuta, bool always = false);
    double GetValutaFactor() const;
    double GetValutaKoers() const;
    const char* GetValutaSoort() const;
    char GetValutaPrintChar() const;

    // Calendar helpers (EDatum::PlusMin and EDagMnd::PlusMin on a copy).
    static EVariant DatumPlusMin(const EVariant& date, int years, int months, int days);
    static EVariant DagMndPlusMin(int year, const EVariant& dayMonth, int months, int days);
    // Day count of a date: year * 365 + day of the year.
    int Dagen() const;
    // Day of the year of a day-month value in the given year.
    int Dagen(int year) const;

    // Raw payload. Each reads its kind's field and gives a neutral answer for other kinds.
    double Value() const;                   // amount value (DBL_MAX when not an amount)
    waardeSoort Subtype() const;            // amount subtype
    unsigned char Decimals() const;         // amount decimals of the default text form
    void SetSubtype(waardeSoort soort);     // amounts only
    void SetDecimals(unsigned char count);  // amounts only
    int Day() const;                        // date and day-month (0 otherwise)
    int Month() const;                      // date and day-month (0 otherwise)
    int Year() const;                       // date (0 otherwise)
    bool FutureAllowed() const;             // date flag: the year may lie after the tax year
    bool PartialAllowed() const;            // date flag: a year-only date is accepted
    void SetFutureAllowed(bool on);         // dates only
    void SetPartialAllowed(bool on);        // dates only
    int Hours() const;                      // time (0 otherwise)
    int Minutes() const;                    // time (0 otherwise)
    int Seconds() const;                    // time (0 otherwise)
    // The stored text; null for the null text and for other kinds.
    const char* Text() const;
    // Maximum text length (0: none). Setting it cuts a longer stored text. Texts only.
    int MaxLength() const;
    void SetMaxLength(int maxLength);
    // The byte of a character or yes/no value (0 otherwise).
    unsigned char Byte() const;

    // The handler of the value's kind; null for none.
    const EType* thisTypeHandler() const;

    // Compound operators; each returns a copy of the value after the change.
    EVariant operator+=(const EVariant& b);
    EVariant operator-=(const EVariant& b);
    EVariant operator++();
    EVariant operator--();

private:
    friend class EType;
    friend class EWaarde;
    friend class EDatum;
    friend class EDagMnd;
    friend class EString;
    friend class EChar;
    friend class EBoolean;
    friend class ETijd;

    struct WaardeData {
        double value;
        waardeSoort soort;
        unsigned char decimals;
        const CValuta* valuta;
    };
    struct DatumData {
        int dag;
        int mnd;
        int jaar;
        bool toekomst;  // future allowed
        bool deel;      // partial allowed
    };
    struct DagMndData {
        int dag;
        int mnd;
    };
    struct TijdData {
        int uur;
        int min;
        int sec;
    };
    union Payload {
        WaardeData w;
        DatumData d;
        DagMndData dm;
        TijdData t;
        unsigned char c;  // character and yes/no
    };

    ADType m_type;
    Payload m_u;
    // Text payload: empty means the null text (an empty text is never stored).
    std::string m_text;
    int m_maxLen;
};

// Comparisons: none on either side makes == true, != and the order false; two nils are equal;
// exactly one nil is unequal; otherwise the right side is converted into the left side's kind.
bool operator==(const EVariant& a, const EVariant& b);
bool operator!=(const EVariant& a, const EVariant& b);
bool operator<=(const EVariant& a, const EVariant& b);
bool operator>=(const EVariant& a, const EVariant& b);
bool operator<(const EVariant& a, const EVariant& b);
bool operator>(const EVariant& a, const EVariant& b);
// False for none, true for nil, else !Bool(a).
bool operator!(const EVariant& a);

EVariant operator+(const EVariant& a, const EVariant& b);
EVariant operator-(const EVariant& a, const EVariant& b);
EVariant operator*(const EVariant& a, const EVariant& b);
EVariant operator/(const EVariant& a, const EVariant& b);
EVariant operator-(const EVariant& a);

// Conversions to plain types.
char Char(const EVariant& a);
// Truncated toward zero; nil, none and NaN give 0, values outside the range are clamped.
int Int(const EVariant& a);
long Long(const EVariant& a);
double Double(const EVariant& a);
bool Bool(const EVariant& a);
