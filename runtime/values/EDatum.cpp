/*
 * Implements the value handlers for dates, day-month values and times, which read and write the
 * fields inside an EVariant. Set only splits a text by its form and stores -1 in the fields when
 * no form fits; it does not look at the calendar, so Validate has to run before a value is relied
 * on. Nil is a separate state: zeros for dates and day-month values, -2 for times. Where a year is
 * missing the model's tax year fills it in, so what happens to 29 February depends on that year.
 * Vandaag and Nu keep their last result in shared statics.
 */
#include "runtime/values/EDatum.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "runtime/model/ModelHost.h"

EVariant EDatum::m_vandaag;
EVariant ETijd::m_nu;

namespace {

// Asked again on each call and not cached here, so a change of the model's year counts at once.
int TaxYear() {
    return ModelHost::get().Jaar();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// atoi of a part of a text: leading white space, an optional sign, then decimal digits; a part
// that does not begin with a number reads as 0. Parts are at most 4 characters long.
int PartValue(const std::string& text, std::size_t pos, std::size_t len) {
    // The part is clipped to the text. Reading stops at the first character that is not a digit: "
    // 7" gives 7, "1x" gives 1 and "x1" gives 0.
    const std::size_t end = std::min(text.size(), pos + len);
    std::size_t i = pos;
    while (i < end && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int value = 0;
    while (i < end && IsDigit(text[i]))
        value = value * 10 + (text[i++] - '0');
    return negative ? -value : value;
}

// A text of zeros only is refused, because "00000000" would otherwise be stored as 0-0-0, which is
// nil. An empty text fails as well, on the second test.
bool AllDigitsNotZero(const std::string& text) {
    return std::all_of(text.begin(), text.end(), IsDigit) &&
           text.find_first_not_of('0') != std::string::npos;
}

// The first n characters of a text.
std::string Head(const char* text, std::size_t n) {
    // Stops at the terminator, so a shorter text comes back whole. Callers compare the size of the
    // result with the length of each form.
    std::string head;
    for (std::size_t i = 0; i < n && text[i]; ++i)
        head += text[i];
    return head;
}

template <typename... Args>
std::string Printed(const char* format, Args... args) {
    char buf[64];
    // Output is cut to 63 characters plus the terminator, more than the formats in this file need.
    const int n = std::snprintf(buf, sizeof buf, format, args...);
    return n < 0 ? std::string() : std::string(buf);
}

// Day of the year of day-month in that year.
int DayOfYear(int day, int month, int year) {
    // Starts with the day itself and adds the full months before it: 1 March 2012 is 1 + 31 + 29 =
    // 61.
    int days = day;
    for (int m = 1; m < month && m <= 12; ++m)
        days += EDatum::MaxDagenMaand(m, year);
    return days;
}

// Fills the caller's own struct. On false the callers store nil instead of a time.
bool LocalNow(std::tm& out) {
    const std::time_t now = std::time(nullptr);
    return now != static_cast<std::time_t>(-1) && localtime_r(&now, &out) != nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// EDatum

bool EDatum::Validate(const EVariant& a, int& number) const {
    if (IsNil(a)) return true;
    // Starts with the general message; the tests below replace it where they know more, and
    // success resets it to 0. A nil date returns before this and leaves number as it was.
    number = MELDING_DATUM;
    const int d = a.m_u.d.dag;
    const int m = a.m_u.d.mnd;
    const int y = a.m_u.d.jaar;
    // With deel set a year may stand alone: 0-0-2012 passes, while 0-5-2012 and 3-0-2012 do not. A
    // year alone must be 1900 or later.
    if (a.m_u.d.deel) {
        if (d < 0 || m < 0) return false;
        if (d == 0 && m != 0 && y != 0) return false;
        if (d != 0 && m == 0 && y != 0) return false;
        if (d == 0 && m == 0 && y < 1900) return false;
    } else if (d < 1 || m < 1) {
        return false;
    }
    if (y < 0) return false;
    // A date typed in the right form, but not on the calendar: the message says so, rather
    // than blaming the form.
    if (m > 12) {
        // The month is blamed only when the day could be right: 12-13-2012 gets this message,
        // 40-13-2012 keeps the general one.
        if (d >= 1 && d <= 31) number = MELDING_MAAND_BESTAAT_NIET;
        return false;
    }
    // A year alone passes here too: month 0 has 0 days and day 0 is not above that.
    if (d > MaxDagenMaand(m, y)) {
        if (m >= 1) number = MELDING_DAG_BESTAAT_NIET;
        return false;
    }
    const int taxYear = TaxYear();
    // Only the year is compared, so 31 December of the tax year is not yet the future.
    if (!a.m_u.d.toekomst && y > taxYear) {
        number = MELDING_TOEKOMST;
        return false;
    }
    // Both limits are inclusive: with tax year 2012 the years 1892 to 2132 pass.
    if (y < taxYear - 120) {
        number = MELDING_TE_VROEG;
        return false;
    }
    if (y > taxYear + 120) {
        number = MELDING_TE_LAAT;
        return false;
    }
    number = 0;
    return true;
}

bool EDatum::IsNil(const EVariant& a) const {
    return a.m_u.d.dag == 0 && a.m_u.d.mnd == 0 && a.m_u.d.jaar == 0;
}

// The flags deel and toekomst stay as they are; they belong to the variable, not to its current
// date.
void EDatum::SetToNil(EVariant& a) const {
    a.m_u.d.dag = 0;
    a.m_u.d.mnd = 0;
    a.m_u.d.jaar = 0;
}

void EDatum::Set(EVariant& a, const char* text) const {
    if (!text || !*text) {
        SetToNil(a);
        return;
    }
    // Text after the tenth character is ignored, so a date followed by a time still reads as that
    // date.
    const std::string t = Head(text, 10);
    int d = -1;
    int m = -1;
    int y = -1;
    // The position of the dashes tells day-first from year-first; eight bare digits are read day
    // first. 31-02-2012 is stored as it stands and refused later by Validate.
    if (t.size() == 10 && t[2] == '-' && t[5] == '-') {
        d = PartValue(t, 0, 2);
        m = PartValue(t, 3, 2);
        y = PartValue(t, 6, 4);
    } else if (t.size() == 10 && t[4] == '-' && t[7] == '-') {
        y = PartValue(t, 0, 4);
        m = PartValue(t, 5, 2);
        d = PartValue(t, 8, 2);
    } else if (t.size() == 8 && AllDigitsNotZero(t)) {
        d = PartValue(t, 0, 2);
        m = PartValue(t, 2, 2);
        y = PartValue(t, 4, 4);
    }
    a.m_u.d.dag = d;
    a.m_u.d.mnd = m;
    a.m_u.d.jaar = y;
}

// Copies field by field, so that the flags deel and toekomst of a survive the conversion.
void EDatum::Convert(EVariant& a, const EVariant& b) const {
    switch (b.Type()) {
        case AD_DATUM:
            a.m_u.d.dag = b.m_u.d.dag;
            a.m_u.d.mnd = b.m_u.d.mnd;
            a.m_u.d.jaar = b.m_u.d.jaar;
            break;
        case AD_DAGMND:
            a.m_u.d.dag = b.m_u.dm.dag;
            a.m_u.d.mnd = b.m_u.dm.mnd;
            // 29 February becomes a date that Validate refuses when the tax year is not a leap
            // year.
            a.m_u.d.jaar = TaxYear();
            break;
        case AD_STRING:
            Set(a, b.Text());
            break;
        default:
            break;  // numbers, characters, yes/no values and times do not convert to dates
    }
}

// Returns false for an unknown code and then leaves out untouched. Nil gives an empty text with
// true before the code is looked at, so a wrong code goes unnoticed there.
bool EDatum::FormatText(const EVariant& a, const char* code, std::string& out) const {
    if (IsNil(a)) {
        out.clear();
        return true;
    }
    const int d = a.m_u.d.dag;
    const int m = a.m_u.d.mnd;
    const int y = a.m_u.d.jaar;
    // These are the fields Set stores for an unreadable text; such a date prints as an empty text,
    // like nil.
    const bool invalid = d == -1 && m == -1 && y == -1;
    const std::string c = code ? code : "";
    if (!code || c == "DDMMJJJJ" || c == "DDMMEEJJ") {
        out = invalid ? std::string() : Printed("%02d%02d%04d", d, m, y);
    } else if (c == "JJJJMMDD") {
        out = invalid ? std::string() : Printed("%04d%02d%02d", y, m, d);
    } else if (c == "JJJJ") {
        // Tests the year alone, so a date with only a year filled in prints normally.
        out = y == -1 ? std::string() : Printed("%04d", y);
    } else if (c == "JJJJ-MM") {
        out = m == -1 && y == -1 ? std::string() : Printed("%04d-%02d", y, m);
    } else if (c == "DD-MM-JJJJ") {
        out = invalid ? std::string() : Printed("%02d-%02d-%04d", d, m, y);
    } else if (c == "JJJJ-MM-DD") {
        out = invalid ? std::string() : Printed("%04d-%02d-%02d", y, m, d);
    } else if (c == "DD MMMM JJJJ") {
        out = invalid ? std::string() : Printed("%02d %s %04d", d, TXTMaand(m), y);
    } else {
        return false;
    }
    return true;
}

// a is read directly and must be a date; b is read through its accessors.
bool EDatum::EQ(const EVariant& a, const EVariant& b) const {
    return a.m_u.d.dag == b.Day() && a.m_u.d.mnd == b.Month() && a.m_u.d.jaar == b.Year();
}

// The first field that differs decides, from year to day: 31-12-2011 comes before 01-01-2012
// although its day and month are higher.
bool EDatum::LT(const EVariant& a, const EVariant& b) const {
    if (a.m_u.d.jaar != b.Year()) return a.m_u.d.jaar < b.Year();
    if (a.m_u.d.mnd != b.Month()) return a.m_u.d.mnd < b.Month();
    return a.m_u.d.dag < b.Day();
}

bool EDatum::GT(const EVariant& a, const EVariant& b) const {
    if (a.m_u.d.jaar != b.Year()) return a.m_u.d.jaar > b.Year();
    if (a.m_u.d.mnd != b.Month()) return a.m_u.d.mnd > b.Month();
    return a.m_u.d.dag > b.Day();
}

// Goes through the operators of EVariant, not straight to EQ and LT above.
bool EDatum::LE(const EVariant& a, const EVariant& b) const {
    return a == b || a < b;
}

bool EDatum::GE(const EVariant& a, const EVariant& b) const {
    return a == b || a > b;
}

EVariant EDatum::Vandaag() {
    // The type is set before the clock is read, so the value is typed as a date also when it ends
    // up nil.
    m_vandaag.SetType(AD_DATUM);
    std::tm now{};
    if (LocalNow(now)) {
        // tm_mon counts from 0 and tm_year from 1900: 1 and 112 stand for February 2012.
        m_vandaag = EVariant(now.tm_mday, now.tm_mon + 1, now.tm_year + 1900);
    } else {
        m_vandaag.SetToNil();
    }
    return m_vandaag;
}

bool EDatum::IsSchrikkeljaar(int year) {
    // 2012 and 2000 are leap years, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int EDatum::JaarDagen(int year) {
    return IsSchrikkeljaar(year) ? 366 : 365;
}

int EDatum::MaxDagenMaand(int month, int year, bool /*flag*/) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return IsSchrikkeljaar(year) ? 29 : 28;
        default:
            // Keeps callers from indexing or guessing: with 0 days, a positive day in such a month
            // is too high.
            return 0;
    }
}

const char* EDatum::TXTMaand(int month) {
    static const char* const names[] = {"januari",   "februari", "maart",    "april",
                                        "mei",       "juni",     "juli",     "augustus",
                                        "september", "oktober",  "november", "december"};
    // The names are static, so the returned pointer stays valid and must not be freed.
    return month >= 1 && month <= 12 ? names[month - 1] : " ";
}

std::string EDatum::MeldingTekst(const EVariant& a, const std::string& text) {
    int month = 0;
    int year = 0;
    if (a.Type() == AD_DATUM) {
        month = a.m_u.d.mnd;
        year = a.m_u.d.jaar;
    } else if (a.Type() == AD_DAGMND) {
        month = a.m_u.dm.mnd;
        year = TaxYear();
    }
    // Such a month has neither a name nor a length to fill in.
    if (month < 1 || month > 12) return text;
    // Only the first "%s" and the first "%d" are replaced. For 30-02-2012 they become "februari
    // 2012" and "29".
    std::string result = text;
    if (const size_t at = result.find("%s"); at != std::string::npos)
        result.replace(at, 2, std::string(TXTMaand(month)) + " " + std::to_string(year));
    if (const size_t at = result.find("%d"); at != std::string::npos)
        result.replace(at, 2, std::to_string(MaxDagenMaand(month, year)));
    return result;
}

// The order matters: years and months are settled first, because they decide the month length to
// which the day is cut. 31-01-2012 plus one month and one day goes to 29 February and then to 1
// March.
EVariant EDatum::PlusMin(const EVariant& date, int years, int months, int days) {
    int y = date.Year() + years;
    int m = date.Month() + months;
    // Bring the month into 1..12, carrying whole years.
    if (m < 1 || m > 12) {
        // Division rounds toward zero, so a negative rest needs the correction below. January 2012
        // minus 2 months gives m = -1, zeroBased = -2, carry 0 and rest -2, which become -1 and
        // 10: November 2011.
        const int zeroBased = m - 1;
        int carry = zeroBased / 12;
        int rest = zeroBased % 12;
        if (rest < 0) {
            rest += 12;
            --carry;
        }
        y += carry;
        m = rest + 1;
    }
    // The day is first cut to the month's length (31 January + 1 month is the end of February).
    int d = days + std::min(date.Day(), MaxDagenMaand(m, y));
    // Steps back a month before adding its length: 01-03-2012 minus 1 day gives d = 0, then
    // February with 0 + 29 = 29. Since m stays within 1..12, each step moves d by at least 28 and
    // both loops end.
    while (d < 1) {
        if (--m < 1) {
            m = 12;
            --y;
        }
        d += MaxDagenMaand(m, y);
    }
    // The length subtracted is that of the month being left, so it must be taken off before m
    // moves on: 32 December becomes 1 January.
    while (d > MaxDagenMaand(m, y)) {
        d -= MaxDagenMaand(m, y);
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
    return EVariant(d, m, y);
}

int EDatum::Dagen(const EVariant& a, const EVariant& b) {
    if (a.IsNil() || b.IsNil()) return 0;
    return a.Dagen() - b.Dagen();
}

int EDatum::AantalDagenLeeftijd(int day, int month, int year, int age) {
    const int taxYear = TaxYear();
    // The birth year of those who reach the age during the tax year. People born later get 0 days,
    // people born earlier the whole year.
    const int t = taxYear - age;
    if (year > t) return 0;
    if (year < t) return JaarDagen(taxYear);
    if (month > 12) return 0;
    // The birthday itself counts, hence the + 1. With tax year 2012, age 65 and birth on 1 July
    // 1947, the birthday is day 183 and the result 366 - 183 + 1 = 184.
    return JaarDagen(taxYear) - DayOfYear(day, month, taxYear) + 1;
}

// ---------------------------------------------------------------------------------------------
// EDagMnd

bool EDagMnd::Validate(const EVariant& a, int& number) const {
    // number is written only on a refusal; unlike EDatum, success does not reset it to 0.
    if (IsNil(a)) return true;
    const int d = a.m_u.dm.dag;
    const int m = a.m_u.dm.mnd;
    // 29 February is valid only when the tax year is a leap year.
    if (m < 1 || m > 12 || d < 1 || d > EDatum::MaxDagenMaand(m, TaxYear())) {
        number = MELDING_DAGMND;
        // In the right form, but not on the calendar: the message says which.
        if (m > 12 && d >= 1 && d <= 31) number = EDatum::MELDING_MAAND_BESTAAT_NIET;
        if (m >= 1 && m <= 12 && d > EDatum::MaxDagenMaand(m, TaxYear()))
            number = EDatum::MELDING_DAG_BESTAAT_NIET;
        return false;
    }
    return true;
}

bool EDagMnd::IsNil(const EVariant& a) const {
    return a.m_u.dm.dag == 0 && a.m_u.dm.mnd == 0;
}

void EDagMnd::SetToNil(EVariant& a) const {
    a.m_u.dm.dag = 0;
    a.m_u.dm.mnd = 0;
}

void EDagMnd::Set(EVariant& a, const char* text) const {
    if (!text || !*text) {
        SetToNil(a);
        return;
    }
    // Cut to five characters: "31-12-2012" reads as 31-12, but "31122012" leaves five digits,
    // which match neither form.
    const std::string t = Head(text, 5);
    int d = -1;
    int m = -1;
    if (t.size() == 5 && t[2] == '-') {
        d = PartValue(t, 0, 2);
        m = PartValue(t, 3, 2);
    } else if (t.size() == 4 && AllDigitsNotZero(t)) {
        d = PartValue(t, 0, 2);
        m = PartValue(t, 2, 2);
    }
    a.m_u.dm.dag = d;
    a.m_u.dm.mnd = m;
}

// A date loses its year here. Types not listed leave a unchanged.
void EDagMnd::Convert(EVariant& a, const EVariant& b) const {
    switch (b.Type()) {
        case AD_DATUM:
        case AD_DAGMND:
            a.m_u.dm.dag = b.Day();
            a.m_u.dm.mnd = b.Month();
            break;
        case AD_STRING:
            Set(a, b.Text());
            break;
        default:
            break;
    }
}

bool EDagMnd::FormatText(const EVariant& a, const char* code, std::string& out) const {
    if (IsNil(a)) {
        out.clear();
        return true;
    }
    const int d = a.m_u.dm.dag;
    const int m = a.m_u.dm.mnd;
    const std::string c = code ? code : "";
    if (!code) {
        // Without a code negative fields print as 00, so an unreadable value gives "0000"; the
        // coded forms print the fields as they are.
        out = Printed("%02d%02d", std::max(d, 0), std::max(m, 0));
    } else if (c == "DDMM") {
        out = Printed("%02d%02d", d, m);
    } else if (c == "MMDD") {
        out = Printed("%02d%02d", m, d);
    } else if (c == "MM-DD") {
        out = Printed("%02d-%02d", m, d);
    } else if (c == "--MM-DD") {
        out = Printed("--%02d-%02d", m, d);
    } else if (c == "JJJJ-MM-DD") {
        out = Printed("%04d-%02d-%02d", TaxYear(), m, d);
    } else {
        return false;
    }
    return true;
}

bool EDagMnd::EQ(const EVariant& a, const EVariant& b) const {
    return a.m_u.dm.dag == b.Day() && a.m_u.dm.mnd == b.Month();
}

// The month weighs more than the day: 31-01 comes before 01-02.
bool EDagMnd::LT(const EVariant& a, const EVariant& b) const {
    if (a.m_u.dm.mnd != b.Month()) return a.m_u.dm.mnd < b.Month();
    return a.m_u.dm.dag < b.Day();
}

bool EDagMnd::GT(const EVariant& a, const EVariant& b) const {
    if (a.m_u.dm.mnd != b.Month()) return a.m_u.dm.mnd > b.Month();
    return a.m_u.dm.dag > b.Day();
}

bool EDagMnd::LE(const EVariant& a, const EVariant& b) const {
    return a == b || a < b;
}

bool EDagMnd::GE(const EVariant& a, const EVariant& b) const {
    return a == b || a > b;
}

EVariant EDagMnd::Min(const EVariant& a, const EVariant& b) const {
    return Min(a, b, true);
}

EVariant EDagMnd::Min(const EVariant& a, const EVariant& b, bool exact) {
    int number = 0;
    // The message number is dropped; the caller sees only the nil amount. Because a < b is
    // refused, the period cannot run across the turn of the year.
    if (a.Type() != AD_DAGMND || b.Type() != AD_DAGMND || a.IsNil() || b.IsNil() ||
        !a.Validate(number) || !b.Validate(number) || a < b) {
        return EVariant(AD_WAARDE);
    }
    // Both ends count, so a single day is 1.
    if (a == b) return EVariant(1);
    const int ad = a.Day();
    const int am = a.Month();
    const int bd = b.Day();
    const int bm = b.Month();
    if (ad == 0 || am == 0 || bd == 0 || bm == 0) return EVariant(0);
    const int year = TaxYear();
    int days = 0;
    if (exact) {
        if (am == bm) {
            days = ad - bd + 1;
        } else {
            // Rest of the first month, the full months between, then the days of the last one.
            // From 20-02 to 10-03 in 2012: 29 - 20 + 1 = 10, plus 10, makes 20.
            days = EDatum::MaxDagenMaand(bm, year) - bd + 1;
            for (int m = bm + 1; m < am; ++m)
                days += EDatum::MaxDagenMaand(m, year);
            days += ad;
        }
    } else {
        // The last day of a month counts as day 30, so 01-01 to 31-12 gives 30 + 30 * 10 + 30 =
        // 360. Within one month the factor -1 takes off the surplus month: 5 to 10 gives 26 - 30 +
        // 10 = 6.
        const int lastDay = ad == EDatum::MaxDagenMaand(am, year) ? 30 : ad;
        days = (31 - bd) + 30 * (am == bm ? -1 : am - bm - 1) + lastDay;
    }
    return EVariant(days);
}

EVariant EDagMnd::PlusMin(int year, const EVariant& dayMonth, int months, int days) {
    // The year decides the length of February and is dropped afterwards: 31-01 plus one month is
    // 29-02 in 2012 and 28-02 in 2013, and 15-12 plus one month is simply 15-01.
    const EVariant date =
        EDatum::PlusMin(EVariant(dayMonth.Day(), dayMonth.Month(), year), 0, months, days);
    return EVariant(date.Day(), date.Month());
}

// ---------------------------------------------------------------------------------------------
// ETijd

namespace {

// Recognises what Set stores for an unreadable text, which is not the same as nil.
bool IsInvalidTime(const EVariant& a) {
    return a.Hours() == -1 && a.Minutes() == -1 && a.Seconds() == -1;
}

}  // namespace

bool ETijd::Validate(const EVariant& a, int& number) const {
    if (IsNil(a)) return true;
    const int h = a.m_u.t.uur;
    const int m = a.m_u.t.min;
    const int s = a.m_u.t.sec;
    // Hour 24 is allowed, so 24:00:00 is a valid time.
    if (IsInvalidTime(a) || h > 24 || m > 60 || s > 60 || h < 0 || m < 0 || s < 0) {
        number = MELDING_TIJD;
        return false;
    }
    return true;
}

bool ETijd::IsNil(const EVariant& a) const {
    // Zeros cannot mark nil here, because 00:00:00 is midnight.
    return a.m_u.t.uur == -2 && a.m_u.t.min == -2 && a.m_u.t.sec == -2;
}

void ETijd::SetToNil(EVariant& a) const {
    a.m_u.t.uur = -2;
    a.m_u.t.min = -2;
    a.m_u.t.sec = -2;
}

void ETijd::Set(EVariant& a, const char* text) const {
    if (!text || !*text) {
        SetToNil(a);
        return;
    }
    const std::string t = Head(text, 8);
    int h = -1;
    int m = -1;
    int s = -1;
    // Hours and minutes alone get 0 seconds. Six zeros are accepted, unlike the all-zero date,
    // since they mean midnight.
    if (t.size() == 8 && t[2] == ':' && t[5] == ':') {
        h = PartValue(t, 0, 2);
        m = PartValue(t, 3, 2);
        s = PartValue(t, 6, 2);
    } else if (t.size() == 5 && t[2] == ':') {
        h = PartValue(t, 0, 2);
        m = PartValue(t, 3, 2);
        s = 0;
    } else if (t.size() == 6 && std::all_of(t.begin(), t.end(), IsDigit)) {
        h = PartValue(t, 0, 2);
        m = PartValue(t, 2, 2);
        s = PartValue(t, 4, 2);
    }
    a.m_u.t.uur = h;
    a.m_u.t.min = m;
    a.m_u.t.sec = s;
}

// Types other than text and time leave a unchanged.
void ETijd::Convert(EVariant& a, const EVariant& b) const {
    if (b.Type() == AD_STRING) {
        Set(a, b.Text());
    } else if (b.Type() == AD_TIJD) {
        a.m_u.t = b.m_u.t;
    }
}

bool ETijd::FormatText(const EVariant& a, const char* code, std::string& out) const {
    // Comes before the code is checked, so nil and unreadable times give an empty text and true
    // even with an unknown code.
    if (IsNil(a) || IsInvalidTime(a)) {
        out.clear();
        return true;
    }
    const int h = a.m_u.t.uur;
    const int m = a.m_u.t.min;
    const int s = a.m_u.t.sec;
    const std::string c = code ? code : "";
    if (c == "HH:MM:SS") {
        out = Printed("%02d:%02d:%02d", h, m, s);
    } else if (c == "HHMM") {
        out = Printed("%02d%02d", h, m);
    } else if (c == "HH:MM") {
        out = Printed("%02d:%02d", h, m);
    } else if (!code || c == "HHMMSS") {
        out = Printed("%02d%02d%02d", h, m, s);
    } else {
        return false;
    }
    return true;
}

bool ETijd::EQ(const EVariant& a, const EVariant& b) const {
    return a.m_u.t.uur == b.Hours() && a.m_u.t.min == b.Minutes() && a.m_u.t.sec == b.Seconds();
}

// Hours decide first, then minutes, then seconds: 09:59:59 comes before 10:00:00.
bool ETijd::LT(const EVariant& a, const EVariant& b) const {
    if (a.m_u.t.uur != b.Hours()) return a.m_u.t.uur < b.Hours();
    if (a.m_u.t.min != b.Minutes()) return a.m_u.t.min < b.Minutes();
    return a.m_u.t.sec < b.Seconds();
}

bool ETijd::GT(const EVariant& a, const EVariant& b) const {
    if (a.m_u.t.uur != b.Hours()) return a.m_u.t.uur > b.Hours();
    if (a.m_u.t.min != b.Minutes()) return a.m_u.t.min > b.Minutes();
    return a.m_u.t.sec > b.Seconds();
}

EVariant ETijd::Nu() {
    // Typed as a time first, as in Vandaag, so that a failing clock still leaves a time value.
    m_nu.SetType(AD_TIJD);
    std::tm now{};
    if (LocalNow(now)) {
        m_nu.m_u.t.uur = now.tm_hour;
        m_nu.m_u.t.min = now.tm_min;
        m_nu.m_u.t.sec = now.tm_sec;
    } else {
        m_nu.SetToNil();
    }
    return m_nu;
}
