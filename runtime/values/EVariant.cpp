/*
 * Routes the operations on a value that can hold one of several kinds to the handler of that kind,
 * and supplies the default behaviour of handlers. A value starts as none, receives a kind once
 * through EType::Attach, and from then on assignment converts into that kind instead of replacing
 * it. The binary operators first settle none and nil, then bring both sides to one kind and only
 * then call the handler. Handlers keep no state of their own: the kind, payload, text and maximum
 * length live in the value. NULLVariant, a none value, is the answer of arithmetic that a kind
 * does not define.
 */
#include "runtime/values/EVariant.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "runtime/values/CValuta.h"
#include "runtime/values/EDatum.h"
#include "runtime/values/EString.h"
#include "runtime/values/EType.h"
#include "runtime/values/EWaarde.h"

// ---------------------------------------------------------------------------------------------
// Handler registry

namespace {

bool IsAmount(const EVariant& v) {
    return v.Type() == AD_WAARDE;
}

// b converted into kind k: a fresh nil of that kind (amount without currency, date without
// flags, text without maximum) assigned b.
EVariant ConvertedTo(ADType k, const EVariant& b) {
    // Because c already has a kind, the assignment converts b and never adopts b's kind. A none b,
    // or a source kind the handler does not convert, leaves c nil.
    EVariant c(k);
    c = b;
    return c;
}

// Copies text into out, at most size bytes with the terminator.
void CopyBounded(const std::string& text, char* out, std::size_t size) {
    // The test for size 0 must come first, as size - 1 would wrap round to a huge number. With
    // size 5 the text "abcdefg" becomes "abcd" plus the terminator.
    if (!out || size == 0) return;
    const std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

}  // namespace

namespace {

// A handler constant-initialised with the program and never destroyed: a value may ask for its
// kind's handler while other static objects are being destroyed at exit, and a function-local
// static with a destructor would cost a guard check on every call.
template <class T>
union Blijvend {
    constexpr Blijvend() : handler() {}
    // The empty body leaves the handler undestroyed: a union does not run the destructor of its
    // member by itself.
    ~Blijvend() {}
    T handler;
};

constinit const Blijvend<EWaarde> gWaarde;
constinit const Blijvend<EDatum> gDatum;
constinit const Blijvend<EDagMnd> gDagMnd;
constinit const Blijvend<EString> gString;
constinit const Blijvend<EChar> gChar;
constinit const Blijvend<EBoolean> gBoolean;
constinit const Blijvend<ETijd> gTijd;
// Indexed by the numeric value of ADType, so the order here must follow that enumeration, with one
// entry for each kind below AD_NONE. A new kind needs its handler at the matching place.
constinit const EType* const gHandlers[] = {&gWaarde.handler, &gDatum.handler, &gDagMnd.handler,
                                            &gString.handler, &gChar.handler,  &gBoolean.handler,
                                            &gTijd.handler};

}  // namespace

// Null for none or a number outside the table. Callers either test the result or have already
// ruled out none, for which IsNil gives true.
const EType* EVariant::thisTypeHandler() const {
    const int kind = static_cast<int>(m_type);
    return kind >= 0 && kind < AD_NONE ? gHandlers[kind] : nullptr;
}

const EVariant EVariant::NULLVariant;

// ---------------------------------------------------------------------------------------------
// Construction

EVariant::EVariant(int value) : EVariant() {
    // The delegated default constructor leaves the value none, which Attach requires: it ignores a
    // value that already has a kind. The nil that Attach stores is then overwritten.
    EType::Attach(*this, AD_WAARDE, nullptr);
    m_u.w.value = static_cast<double>(value);
}

EVariant::EVariant(long value) : EVariant() {
    EType::Attach(*this, AD_WAARDE, nullptr);
    // A double holds whole numbers exactly up to 2^53; where long is wider than that, larger
    // values may be rounded.
    m_u.w.value = static_cast<double>(value);
}

EVariant::EVariant(double value) : EVariant() {
    EType::Attach(*this, AD_WAARDE, nullptr);
    // An infinity or NaN is never stored: it becomes the nil amount.
    m_u.w.value = std::isfinite(value) ? value : DBL_MAX;
}

// Only the subtype is filled in, so the result is a nil amount of that subtype.
EVariant::EVariant(waardeSoort soort) : EVariant() {
    EType::Attach(*this, AD_WAARDE, nullptr);
    m_u.w.soort = soort;
}

EVariant::EVariant(char c) : EVariant() {
    EType::Attach(*this, AD_CHAR, nullptr);
    // Going through unsigned char keeps bytes from 0x80 up in the range 128 to 255, also where
    // char is signed.
    m_u.c = static_cast<unsigned char>(c);
}

EVariant::EVariant(bool b) : EVariant() {
    EType::Attach(*this, AD_BOOLEAN, nullptr);
    m_u.c = b ? 1 : 0;
}

EVariant::EVariant(const char* text) : EVariant() {
    EType::Attach(*this, AD_STRING, nullptr);
    thisTypeHandler()->Set(*this, text);
}

// The currency is used for an amount only. With AD_NONE as the kind, Attach does nothing and the
// value stays none.
EVariant::EVariant(ADType kind, const CValuta* valuta) : EVariant() {
    EType::Attach(*this, kind, valuta);
}

EVariant::EVariant(const char* text, ADType kind) : EVariant() {
    EType::Attach(*this, kind, nullptr);
    // The handler is null when kind is AD_NONE; the text is then ignored.
    if (const EType* h = thisTypeHandler()) h->Set(*this, text);
}

EVariant::EVariant(int day, int month) : EVariant() {
    EType::Attach(*this, AD_DAGMND, nullptr);
    m_u.dm.dag = day;
    m_u.dm.mnd = month;
}

// The parts are stored as given, without a range check. Attach has switched off both date flags.
EVariant::EVariant(int day, int month, int year) : EVariant() {
    EType::Attach(*this, AD_DATUM, nullptr);
    m_u.d.dag = day;
    m_u.d.mnd = month;
    m_u.d.jaar = year;
}

// Copy construction duplicates the value with its currency and text maximum, whereas operator=
// goes through the conversion of the target's kind.
EVariant::EVariant(const EVariant& other) : EVariant() {
    AssignWithValuta(other);
}

// Only the text is moved; the source keeps its kind and payload. Being noexcept lets a std::vector
// move its elements when it grows instead of copying them.
EVariant::EVariant(EVariant&& other) noexcept
    : m_type(other.m_type),
      m_u(other.m_u),
      m_text(std::move(other.m_text)),
      m_maxLen(other.m_maxLen) {}

EVariant::~EVariant() = default;

// ---------------------------------------------------------------------------------------------
// Copy, assignment, kind

void EVariant::AssignWithValuta(const EVariant& other) {
    // Without this test Clear would wipe the source of a self-assignment before it was copied.
    if (this == &other) return;
    Clear();
    if (other.m_type == AD_NONE) return;
    m_type = other.m_type;
    m_u = other.m_u;
    m_maxLen = other.m_maxLen;
    if (m_type == AD_STRING) {
        m_text = other.m_text;
        if (m_maxLen > 0 && m_text.size() > static_cast<std::size_t>(m_maxLen)) {
            m_text.resize(static_cast<std::size_t>(m_maxLen));
        }
    }
}

// A target with a kind keeps it: a text assigned to an amount is converted to an amount. A none
// target must take the kind first, since Init leaves a none target as it is.
EVariant& EVariant::operator=(const EVariant& other) {
    if (this == &other) return *this;
    TakeKindOf(other);
    Init(other);
    return *this;
}

// Copies the settings that belong to the kind, not the value: subtype and decimals of an amount,
// both flags of a date. SetType leaves the currency null and a text without maximum, so neither is
// taken over in this step.
void EVariant::TakeKindOf(const EVariant& other) {
    if (m_type != AD_NONE || other.m_type == AD_NONE) return;
    SetType(other.m_type);
    if (m_type == AD_WAARDE) {
        m_u.w.soort = other.m_u.w.soort;
        m_u.w.decimals = other.m_u.w.decimals;
    } else if (m_type == AD_DATUM) {
        m_u.d.toekomst = other.m_u.d.toekomst;
        m_u.d.deel = other.m_u.d.deel;
    }
}

void EVariant::Init(const EVariant& other) {
    EType::Init(*this, other);
}

// Works once, on a none value. A value with a kind keeps it until Clear has made it none again.
void EVariant::SetType(ADType t) {
    EType::Attach(*this, t, nullptr);
}

void EVariant::Clear() {
    m_type = AD_NONE;
    m_u = Payload{};
    // Swapping with an empty string gives the buffer back; clear() may keep the capacity.
    std::string().swap(m_text);
    m_maxLen = 0;
}

// ---------------------------------------------------------------------------------------------
// Queries and text

bool EVariant::IsNil() const {
    const EType* h = thisTypeHandler();
    return h ? h->IsNil(*this) : true;
}

// A none value stays none, as there is no handler to store a nil.
void EVariant::SetToNil() {
    if (const EType* h = thisTypeHandler()) h->SetToNil(*this);
}

void EVariant::Set(const char* text) {
    if (const EType* h = thisTypeHandler()) h->Set(*this, text);
}

// None is acceptable, and number is then left as it was.
bool EVariant::Validate(int& number) const {
    const EType* h = thisTypeHandler();
    return h ? h->Validate(*this, number) : true;
}

// A buffer passed here must hold TEXT_BUFSIZE bytes, because the handler is not told its size. Use
// the overload with a size for a smaller one.
const char* EVariant::Format(const char* code, char* out) const {
    if (const EType* h = thisTypeHandler()) return h->FormatValue(*this, code, out);
    if (!out) return "";
    out[0] = '\0';
    return out;
}

const char* EVariant::Format(const char* code, char* out, std::size_t size) const {
    if (const EType* h = thisTypeHandler()) return h->FormatValue(*this, code, out, size);
    if (!out) return "";
    if (size > 0) out[0] = '\0';
    return out;
}

// When the code writes nothing, FormatText returns false and the result is empty; the overloads
// with a buffer leave its old contents in place instead.
std::string EVariant::Format(const char* code) const {
    std::string text;
    if (const EType* h = thisTypeHandler()) h->FormatText(*this, code, text);
    return text;
}

const char* EVariant::Get(char* out) const {
    return Format(nullptr, out);
}

const char* EVariant::Get(char* out, std::size_t size) const {
    return Format(nullptr, out, size);
}

std::string EVariant::Get() const {
    return Format(nullptr);
}

bool EVariant::IsBedrag() const {
    return m_type == AD_WAARDE && m_u.w.soort == WS_BEDRAG;
}

int EVariant::num() const {
    return EWaarde::num(*this);
}

double EVariant::real() const {
    return EWaarde::real(*this);
}

bool EVariant::TeVeelTeWeinig() const {
    return EWaarde::TeVeelTeWeinig(*this);
}

// Null means another kind or an amount without currency. The getters below then fall back on the
// euro constants.
const CValuta* EVariant::GetValuta() const {
    return m_type == AD_WAARDE ? m_u.w.valuta : nullptr;
}

void EVariant::SetValuta(const CValuta* valuta, bool /*always*/) {
    // Only an amount has a currency; on any other kind the write has no effect, forced or not.
    if (m_type == AD_WAARDE) m_u.w.valuta = valuta;
}

double EVariant::GetValutaFactor() const {
    const CValuta* v = GetValuta();
    return v ? v->GetFactor() : CValuta::EURO_FACTOR;
}

double EVariant::GetValutaKoers() const {
    const CValuta* v = GetValuta();
    return v ? v->GetKoers() : CValuta::EURO_KOERS;
}

const char* EVariant::GetValutaSoort() const {
    const CValuta* v = GetValuta();
    return v ? v->GetSoort() : CValuta::EURO_SOORT;
}

char EVariant::GetValutaPrintChar() const {
    const CValuta* v = GetValuta();
    return v ? v->GetPrintChar() : CValuta::EURO_PRINT_CHAR;
}

EVariant EVariant::DatumPlusMin(const EVariant& date, int years, int months, int days) {
    return EDatum::PlusMin(date, years, months, days);
}

EVariant EVariant::DagMndPlusMin(int year, const EVariant& dayMonth, int months, int days) {
    return EDagMnd::PlusMin(year, dayMonth, months, days);
}

// The day number is the year times 365 plus the day within the year. 10 January 2023 gives 2023 *
// 365 + 10 = 738405.
int EVariant::Dagen() const {
    if (m_type != AD_DATUM) return 0;
    return m_u.d.jaar * 365 + EVariant(m_u.d.dag, m_u.d.mnd).Dagen(m_u.d.jaar);
}

// Adds the lengths of the months before this one to the day. The year decides the length of
// February; for a date the year passed in counts, not the one it holds.
int EVariant::Dagen(int year) const {
    if (m_type != AD_DAGMND && m_type != AD_DATUM) return 0;
    int days = Day();
    // The limit of 12 keeps the month passed to MaxDagenMaand between 1 and 12, even if the stored
    // month is higher. Month 0 or 1 adds nothing.
    for (int m = 1; m < Month() && m <= 12; ++m)
        days += EDatum::MaxDagenMaand(m, year);
    return days;
}

// ---------------------------------------------------------------------------------------------
// Raw payload

double EVariant::Value() const {
    // DBL_MAX marks the nil amount, so any other kind reads as an amount without a value.
    return m_type == AD_WAARDE ? m_u.w.value : DBL_MAX;
}

waardeSoort EVariant::Subtype() const {
    return m_type == AD_WAARDE ? m_u.w.soort : WS_BEDRAG;
}

unsigned char EVariant::Decimals() const {
    return m_type == AD_WAARDE ? m_u.w.decimals : 0;
}

// The payload setters have no effect on a value of another kind, so callers need not test the kind
// first.
void EVariant::SetSubtype(waardeSoort soort) {
    if (m_type == AD_WAARDE) m_u.w.soort = soort;
}

void EVariant::SetDecimals(unsigned char count) {
    if (m_type == AD_WAARDE) m_u.w.decimals = count;
}

int EVariant::Day() const {
    if (m_type == AD_DATUM) return m_u.d.dag;
    if (m_type == AD_DAGMND) return m_u.dm.dag;
    return 0;
}

int EVariant::Month() const {
    if (m_type == AD_DATUM) return m_u.d.mnd;
    if (m_type == AD_DAGMND) return m_u.dm.mnd;
    return 0;
}

int EVariant::Year() const {
    return m_type == AD_DATUM ? m_u.d.jaar : 0;
}

bool EVariant::FutureAllowed() const {
    return m_type == AD_DATUM && m_u.d.toekomst;
}

bool EVariant::PartialAllowed() const {
    return m_type == AD_DATUM && m_u.d.deel;
}

void EVariant::SetFutureAllowed(bool on) {
    if (m_type == AD_DATUM) m_u.d.toekomst = on;
}

void EVariant::SetPartialAllowed(bool on) {
    if (m_type == AD_DATUM) m_u.d.deel = on;
}

int EVariant::Hours() const {
    return m_type == AD_TIJD ? m_u.t.uur : 0;
}

int EVariant::Minutes() const {
    return m_type == AD_TIJD ? m_u.t.min : 0;
}

int EVariant::Seconds() const {
    return m_type == AD_TIJD ? m_u.t.sec : 0;
}

// Null for an empty text as well as for another kind, so callers must test before reading. The
// pointer refers to the stored text and is good only until that changes.
const char* EVariant::Text() const {
    return m_type == AD_STRING && !m_text.empty() ? m_text.c_str() : nullptr;
}

int EVariant::MaxLength() const {
    return m_type == AD_STRING ? m_maxLen : 0;
}

void EVariant::SetMaxLength(int maxLength) {
    if (m_type != AD_STRING) return;
    // Zero or less means no maximum. A text that is already too long is cut at once: "abcdef" with
    // maximum 4 becomes "abcd", and a later higher maximum does not bring the rest back.
    m_maxLen = maxLength > 0 ? maxLength : 0;
    if (m_maxLen > 0 && m_text.size() > static_cast<std::size_t>(m_maxLen)) {
        m_text.resize(static_cast<std::size_t>(m_maxLen));
    }
}

unsigned char EVariant::Byte() const {
    return m_type == AD_CHAR || m_type == AD_BOOLEAN ? m_u.c : 0;
}

// ---------------------------------------------------------------------------------------------
// Comparisons

bool operator==(const EVariant& a, const EVariant& b) {
    // None equals anything, which makes equality non-transitive: 1 and 2 both equal none but not
    // each other.
    if (a.IsNone() || b.IsNone()) return true;
    const bool an = a.IsNil();
    const bool bn = b.IsNil();
    // Two nils are equal even if their kinds differ; a nil never equals a filled value.
    if (an || bn) return an && bn;
    const EType* h = a.thisTypeHandler();
    if (a.Type() == b.Type()) return h->EQ(a, b);
    // The left side sets the kind of the comparison, so swapping sides of different kinds can
    // change the outcome.
    return h->EQ(a, ConvertedTo(a.Type(), b));
}

bool operator!=(const EVariant& a, const EVariant& b) {
    // The answers for none and nil are the exact opposite of those in operator==, so the two must
    // be changed together.
    if (a.IsNone() || b.IsNone()) return false;
    const bool an = a.IsNil();
    const bool bn = b.IsNil();
    if (an || bn) return an != bn;
    const EType* h = a.thisTypeHandler();
    if (a.Type() == b.Type()) return h->NE(a, b);
    return h->NE(a, ConvertedTo(a.Type(), b));
}

namespace {

// The order comparisons share their empty rules: false for none or nil on either side.
template <typename Op>
bool Ordered(const EVariant& a, const EVariant& b, Op op) {
    // Two nils are therefore equal by ==, yet both <= and >= are false for them. This test also
    // guarantees a handler below.
    if (a.IsNil() || b.IsNil()) return false;  // none counts as nil
    const EType* h = a.thisTypeHandler();
    if (a.Type() == b.Type()) return op(h, a, b);
    return op(h, a, ConvertedTo(a.Type(), b));
}

}  // namespace

bool operator<=(const EVariant& a, const EVariant& b) {
    return Ordered(
        a, b, [](const EType* h, const EVariant& x, const EVariant& y) { return h->LE(x, y); });
}

bool operator>=(const EVariant& a, const EVariant& b) {
    return Ordered(
        a, b, [](const EType* h, const EVariant& x, const EVariant& y) { return h->GE(x, y); });
}

bool operator<(const EVariant& a, const EVariant& b) {
    return Ordered(
        a, b, [](const EType* h, const EVariant& x, const EVariant& y) { return h->LT(x, y); });
}

bool operator>(const EVariant& a, const EVariant& b) {
    return Ordered(
        a, b, [](const EType* h, const EVariant& x, const EVariant& y) { return h->GT(x, y); });
}

bool operator!(const EVariant& a) {
    // Not simply the opposite of Bool: for none both !a and Bool(a) are false.
    if (a.IsNone()) return false;
    if (a.IsNil()) return true;
    return !Bool(a);
}

// ---------------------------------------------------------------------------------------------
// Arithmetic

EVariant operator+(const EVariant& a, const EVariant& b) {
    // None is neutral in addition: the other side comes back in its own kind.
    if (a.IsNone()) return b;
    if (b.IsNone()) return a;
    if (IsAmount(a) || IsAmount(b)) {
        // With a number involved an empty side counts as absent.
        if (a.IsNil()) return b;
        // The filled side is returned unconverted: a nil amount plus the text "3" gives the text
        // "3".
        if (b.IsNil()) return a;
    } else {
        // Without an amount a nil wins: a nil date plus a filled value stays nil.
        if (a.IsNil()) return a;
        if (b.IsNil()) return b;
    }
    if (a.Type() == b.Type()) return a.thisTypeHandler()->Plus(a, b);
    // An amount on either side makes the sum an amount. With two other kinds that differ, the left
    // side is converted into the kind of the right one.
    if (IsAmount(a)) return a.thisTypeHandler()->Plus(a, ConvertedTo(AD_WAARDE, b));
    return b.thisTypeHandler()->Plus(ConvertedTo(b.Type(), a), b);
}

EVariant operator-(const EVariant& a, const EVariant& b) {
    // None or a nil amount on the left acts as zero, so the result is the right side negated.
    if (a.IsNone()) return -b;
    if (b.IsNone()) return a;
    if (IsAmount(a) || IsAmount(b)) {
        if (b.IsNil()) return a;
        if (a.IsNil()) return -b;
    } else {
        if (b.IsNil()) return b;
        if (a.IsNil()) return a;
    }
    if (a.Type() == b.Type()) return a.thisTypeHandler()->Min(a, b);
    if (IsAmount(a)) return a.thisTypeHandler()->Min(a, ConvertedTo(AD_WAARDE, b));
    return b.thisTypeHandler()->Min(ConvertedTo(b.Type(), a), b);
}

EVariant operator-(const EVariant& a) {
    // Returned as it is, which also keeps none away from the handler lookup below.
    if (a.IsNil()) return a;  // none counts as nil
    return a.thisTypeHandler()->Minus(a);
}

namespace {

EVariant MulDiv(const EVariant& a, const EVariant& b, bool divide) {
    if (a.IsNone() || b.IsNone()) return a;
    // A fresh nil of the left kind: the subtype, decimals and currency of a are not carried over.
    if (a.IsNil() || b.IsNil()) return EVariant(a.Type());
    // A divisor smaller than DBL_EPSILON in absolute value counts as zero and gives a nil amount,
    // whatever the kind of a.
    if (divide && IsAmount(b) && std::fabs(b.Value()) < DBL_EPSILON) return EVariant(AD_WAARDE);
    const EType* h = a.thisTypeHandler();
    // The left kind decides here, unlike in + and -. The amount 2 times the text "3" converts the
    // text, but the text "2" times the amount 3 ends in EString, which defines no Mul, and gives
    // none.
    if (a.Type() == b.Type()) return divide ? h->Div(a, b) : h->Mul(a, b);
    const EVariant c = ConvertedTo(a.Type(), b);
    return divide ? h->Div(a, c) : h->Mul(a, c);
}

}  // namespace

EVariant operator*(const EVariant& a, const EVariant& b) {
    return MulDiv(a, b, false);
}

EVariant operator/(const EVariant& a, const EVariant& b) {
    return MulDiv(a, b, true);
}

EVariant EVariant::operator+=(const EVariant& b) {
    if (m_type == AD_NONE) {
        *this = b;
    } else if (m_type == AD_WAARDE || m_type == AD_STRING) {
        // Only amounts and texts accumulate; other kinds are left unchanged. A nil b adds nothing.
        if (b.IsNil()) return *this;
        if (IsNil()) {
            *this = b;  // converted into this kind, keeping subtype, decimals, currency, maximum
        } else if (b.m_type == m_type) {
            // The handler changes this value in place; what it returns is not used.
            thisTypeHandler()->PlusEq(*this, b);
        } else {
            thisTypeHandler()->PlusEq(*this, ConvertedTo(m_type, b));
        }
    }
    return *this;
}

EVariant EVariant::operator-=(const EVariant& b) {
    if (m_type == AD_NONE) {
        *this = -b;
    } else if (m_type == AD_WAARDE) {
        if (b.IsNil()) return *this;
        // Converted before the nil test below, so that -c negates an amount even if b is of
        // another kind. Texts and other kinds have no -= and stay unchanged.
        const EVariant c = b.m_type == AD_WAARDE ? b : ConvertedTo(AD_WAARDE, b);
        if (IsNil()) {
            *this = -c;
        } else {
            thisTypeHandler()->MinEq(*this, c);
        }
    }
    return *this;
}

// Nil and none stay as they are. Like the compound assignments this returns a copy, so changing
// the result does not change the value itself.
EVariant EVariant::operator++() {
    if (!IsNil()) thisTypeHandler()->PlusPlus(*this);
    return *this;
}

EVariant EVariant::operator--() {
    if (!IsNil()) thisTypeHandler()->MinMin(*this);
    return *this;
}

// ---------------------------------------------------------------------------------------------
// Conversions to plain types

char Char(const EVariant& a) {
    // Nil and none give a space, not a zero byte.
    if (a.IsNil()) return ' ';
    if (a.Type() == AD_CHAR) return static_cast<char>(a.Byte());
    return static_cast<char>(ConvertedTo(AD_CHAR, a).Byte());
}

namespace {

// The number a value stands for: an amount's value, other kinds converted (DBL_MAX when nil).
double NumberOf(const EVariant& a) {
    if (a.Type() == AD_WAARDE) return a.Value();
    return ConvertedTo(AD_WAARDE, a).Value();
}

template <typename T>
T Truncated(double value) {
    // The nil amount and NaN have no integer: 0. Values outside T are clamped.
    if (value == DBL_MAX || std::isnan(value)) return 0;
    // The lowest value is minus a power of two and so exact as a double. The highest is not
    // always: for a 64-bit type it would round up to 2^63.
    constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
    // 2^(bits-1) exactly; every double below it truncates into T.
    constexpr double hi = -lo;
    // The limits must be tested before the cast, as casting a double outside the range of T is
    // undefined. For a 32-bit int, 3e9 gives 2147483647 and -3.7 gives -3.
    if (value <= lo) return std::numeric_limits<T>::min();
    if (value >= hi) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

}  // namespace

int Int(const EVariant& a) {
    return Truncated<int>(NumberOf(a));
}

long Long(const EVariant& a) {
    return Truncated<long>(NumberOf(a));
}

// Nil comes out as DBL_MAX, where Int and Long give 0, so a caller has to test for nil before
// calculating.
double Double(const EVariant& a) {
    return NumberOf(a);
}

// Dates, day-months and times are false even when filled.
bool Bool(const EVariant& a) {
    if (a.IsNil()) return false;
    switch (a.Type()) {
        case AD_WAARDE:
            return std::fabs(a.Value()) >= DBL_EPSILON;
        case AD_STRING: {
            const char* t = a.Text();
            // Only the first character counts, and case matters: "Ja" and "10" are true, "ja" is
            // false.
            return t && (t[0] == 'J' || t[0] == '1');
        }
        case AD_CHAR:
            // Anything but a space or N is true, so the character 0 counts as true.
            return a.Byte() != ' ' && a.Byte() != 'N';
        case AD_BOOLEAN:
            return a.Byte() != 0;
        default:
            return false;
    }
}

// ---------------------------------------------------------------------------------------------
// EType: defaults and the shared steps

const char* EType::FormatValue(const EVariant& a, const char* code, char* out) const {
    // EString overrides this function to return its stored text for a null buffer.
    if (!out) return "";
    return FormatValue(a, code, out, EVariant::TEXT_BUFSIZE);
}

const char* EType::FormatValue(const EVariant& a, const char* code, char* out,
                               std::size_t size) const {
    // Passes a null buffer to the virtual overload so that EString can answer. The base version
    // returns at once for null, so the two overloads do not keep calling each other.
    if (!out) return FormatValue(a, code, nullptr);
    std::string text;
    // A longer text is cut to fit; a code that writes nothing leaves the buffer untouched.
    if (FormatText(a, code, text)) CopyBounded(text, out, size);
    return out;
}

bool EType::NE(const EVariant& a, const EVariant& b) const {
    // Uses operator== rather than EQ so that the rules for nil apply here too: a side that became
    // nil in conversion is unequal to a filled one. With equal kinds it ends in this kind's own
    // EQ.
    return !(a == b);
}

bool EType::EQ(const EVariant& a, const EVariant& b) const {
    return cmpOperatorNotImplemented(a, b);
}

// A kind without an order, such as EString, answers false to all four order comparisons: for the
// texts "A" and "B" both < and > are false.
bool EType::LE(const EVariant& a, const EVariant& b) const {
    return cmpOperatorNotImplemented(a, b);
}

bool EType::GE(const EVariant& a, const EVariant& b) const {
    return cmpOperatorNotImplemented(a, b);
}

bool EType::LT(const EVariant& a, const EVariant& b) const {
    return cmpOperatorNotImplemented(a, b);
}

bool EType::GT(const EVariant& a, const EVariant& b) const {
    return cmpOperatorNotImplemented(a, b);
}

bool EType::LAND(const EVariant& a, const EVariant& b) const {
    return cmpOperatorNotImplemented(a, b);
}

bool EType::LOR(const EVariant& a, const EVariant& b) const {
    return cmpOperatorNotImplemented(a, b);
}

// False whatever a holds, so the default is no negation.
bool EType::LNOT(const EVariant& a) const {
    return cmpOperatorNotImplemented(a, a);
}

// The default leaves the target unchanged; operator+= ignores the none returned here.
EVariant EType::PlusEq(EVariant&, const EVariant&) const {
    return arithOperatorNotImplemented();
}

EVariant EType::MinEq(EVariant&, const EVariant&) const {
    return arithOperatorNotImplemented();
}

EVariant EType::PlusPlus(EVariant&) const {
    return arithOperatorNotImplemented();
}

EVariant EType::MinMin(EVariant&) const {
    return arithOperatorNotImplemented();
}

EVariant EType::Minus(const EVariant&) const {
    return arithOperatorNotImplemented();
}

EVariant EType::Plus(const EVariant&, const EVariant&) const {
    return arithOperatorNotImplemented();
}

EVariant EType::Min(const EVariant&, const EVariant&) const {
    return arithOperatorNotImplemented();
}

EVariant EType::Mul(const EVariant&, const EVariant&) const {
    return arithOperatorNotImplemented();
}

EVariant EType::Div(const EVariant&, const EVariant&) const {
    return arithOperatorNotImplemented();
}

bool EType::cmpOperatorNotImplemented(const EVariant&, const EVariant&) {
    return false;
}

EVariant EType::arithOperatorNotImplemented() {
    // A none result is neutral in a following + and equals anything in a comparison, so an
    // undefined operation raises no error further on.
    return EVariant::NULLVariant;
}

void EType::Attach(EVariant& a, ADType kind, const CValuta* valuta) {
    // A value that has a kind is never re-typed, and the range test guarantees a handler for the
    // last step.
    if (a.m_type != AD_NONE || kind < AD_WAARDE || kind >= AD_NONE) return;
    a.m_type = kind;
    a.m_u = EVariant::Payload{};
    switch (kind) {
        case AD_WAARDE:
            a.m_u.w.soort = WS_BEDRAG;
            a.m_u.w.decimals = 0;
            a.m_u.w.valuta = valuta;
            break;
        case AD_DATUM:
            a.m_u.d.toekomst = false;
            a.m_u.d.deel = false;
            break;
        case AD_STRING:
            a.m_text.clear();
            a.m_maxLen = 0;
            break;
        default:
            break;
    }
    // Must come last: the handler is found through m_type, and the cleared payload is not yet nil
    // for every kind, since a nil amount is DBL_MAX and not 0.
    a.thisTypeHandler()->SetToNil(a);
}

void EType::Init(EVariant& a, const EVariant& b) {
    // A none target receives a kind only through assignment or SetType: it stays none here.
    if (a.IsNone()) return;
    // None as a source empties the target but leaves its kind in place.
    if (b.IsNone()) {
        a.SetToNil();
        return;
    }
    // Convert leaves the target as it was if it does not handle the kind of b, so the old value
    // can survive an assignment.
    a.thisTypeHandler()->Convert(a, b);
}
