#pragma once

// Handlers of dates (EDatum), day-month values (EDagMnd) and times of day (ETijd), with the
// calendar arithmetic of the tax rules. The tax year is ModelHost::get().Jaar().

#include <string>

#include "runtime/values/EType.h"
#include "runtime/values/EVariant.h"

class EDatum final : public EType {
public:
    constexpr EDatum() : EType(AD_DATUM) {}

    // Message numbers of a date that fails validation.
    static constexpr int MELDING_DATUM = 1001;
    static constexpr int MELDING_TE_LAAT = 1011;   // more than 120 years after the tax year
    static constexpr int MELDING_TE_VROEG = 1012;  // more than 120 years before the tax year
    static constexpr int MELDING_TOEKOMST = 1014;  // after the tax year, future not allowed
    // A date in the right form that does not exist: a day beyond its month's last day, or a
    // month above 12 (the day-month values use them too). The first names the month ("%s", as
    // "februari 2012") and its days ("%d"): MeldingTekst fills them in.
    static constexpr int MELDING_DAG_BESTAAT_NIET = 16331;
    static constexpr int MELDING_MAAND_BESTAAT_NIET = 16332;

    bool Validate(const EVariant& a, int& number) const override;
    bool IsNil(const EVariant& a) const override;
    void SetToNil(EVariant& a) const override;
    void Set(EVariant& a, const char* text) const override;
    void Convert(EVariant& a, const EVariant& b) const override;
    bool FormatText(const EVariant& a, const char* code, std::string& out) const override;
    bool EQ(const EVariant& a, const EVariant& b) const override;
    bool LE(const EVariant& a, const EVariant& b) const override;
    bool GE(const EVariant& a, const EVariant& b) const override;
    bool LT(const EVariant& a, const EVariant& b) const override;
    bool GT(const EVariant& a, const EVariant& b) const override;

    // Today's local date, kept in m_vandaag; nil when the clock fails.
    static EVariant Vandaag();
    static bool IsSchrikkeljaar(int year);
    static int JaarDagen(int year);
    // Days of the month in that year; 0 for a month outside 1..12. The flag has no effect.
    static int MaxDagenMaand(int month, int year, bool flag = false);
    // Dutch month name of 1..12; a single space otherwise.
    static const char* TXTMaand(int month);
    // The text of a refusal message of the date or day-month value a: "%s" becomes its month
    // and year ("februari 2012"; a day-month value's year is the tax year), "%d" the number of
    // days of that month. Other values and texts without them come back unchanged.
    static std::string MeldingTekst(const EVariant& a, const std::string& text);
    // A new date (both flags off) after adding years, then months (the day is cut to the
    // month's length), then days.
    static EVariant PlusMin(const EVariant& date, int years, int months, int days);
    // Day count of a minus that of b (year * 365 + day of the year); 0 when either is nil.
    static int Dagen(const EVariant& a, const EVariant& b);
    // Days of the tax year on which a person born on day-month-year has reached the age.
    static int AantalDagenLeeftijd(int day, int month, int year, int age);

    static EVariant m_vandaag;
};

class EDagMnd final : public EType {
public:
    constexpr EDagMnd() : EType(AD_DAGMND) {}

    static constexpr int MELDING_DAGMND = 1005;

    bool Validate(const EVariant& a, int& number) const override;
    bool IsNil(const EVariant& a) const override;
    void SetToNil(EVariant& a) const override;
    void Set(EVariant& a, const char* text) const override;
    void Convert(EVariant& a, const EVariant& b) const override;
    bool FormatText(const EVariant& a, const char* code, std::string& out) const override;
    bool EQ(const EVariant& a, const EVariant& b) const override;
    bool LE(const EVariant& a, const EVariant& b) const override;
    bool GE(const EVariant& a, const EVariant& b) const override;
    bool LT(const EVariant& a, const EVariant& b) const override;
    bool GT(const EVariant& a, const EVariant& b) const override;
    // a - b: Min(a, b, true).
    EVariant Min(const EVariant& a, const EVariant& b) const override;

    // Days from b to a, both counted, as an amount; exact uses the month lengths of the tax year,
    // otherwise 30-day months. Nil when either fails validation, is nil, or a < b.
    static EVariant Min(const EVariant& a, const EVariant& b, bool exact);
    // EDatum::PlusMin in that year without a years step; the result is a day-month value.
    static EVariant PlusMin(int year, const EVariant& dayMonth, int months, int days);
};

class ETijd final : public EType {
public:
    constexpr ETijd() : EType(AD_TIJD) {}

    static constexpr int MELDING_TIJD = 1010;

    bool Validate(const EVariant& a, int& number) const override;
    bool IsNil(const EVariant& a) const override;
    void SetToNil(EVariant& a) const override;
    void Set(EVariant& a, const char* text) const override;
    void Convert(EVariant& a, const EVariant& b) const override;
    bool FormatText(const EVariant& a, const char* code, std::string& out) const override;
    bool EQ(const EVariant& a, const EVariant& b) const override;
    bool LT(const EVariant& a, const EVariant& b) const override;
    bool GT(const EVariant& a, const EVariant& b) const override;

    // The current local time, kept in m_nu; nil when the clock fails.
    static EVariant Nu();

    static EVariant m_nu;
};
