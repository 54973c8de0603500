#pragma once

#include <cstdint>
#include <fstream>

// The tax-year parameter table: every amount, bound and rate that the law fixes for the tax year.
//
// The table is 1,009 words of 32 bits. An integer parameter (a whole amount in euro, a count or a
// year) is one signed word; a rate or an amount with a fraction is a double in two consecutive
// words, the low half in word N and the high half in word N+1, named by its first word N. The
// values are built in: the constructor stores them all. The installed parameter file is only
// checked for its presence and its header.
//
// Rules read the parameters through the named accessors below; GetInt and GetDouble read a word
// by number for the few tables that are walked by index.
class ValutaClass {
public:
    static constexpr int kWords = 1009;

    // Stores all words and makes theValuta refer to this table.
    ValutaClass();
    // Clears theValuta when it refers to this table.
    ~ValutaClass();
    ValutaClass(const ValutaClass&) = delete;
    ValutaClass& operator=(const ValutaClass&) = delete;

    // True when the parameter file (resource directory + the parameter file's name) can be opened
    // and starts with its header text; the values stay those of the constructor.
    bool Read();
    // Reads nothing: the values are built in. Always true.
    bool ReadValues(std::ifstream& in);
    // Adds length bytes to a running CRC-32 kept for the process and returns it.
    unsigned long CalcCrc(const char* data, int length);

    // The integer in word n; 0 outside the table.
    int32_t GetInt(int n) const;
    // The double that begins at word n; 0.0 when it would reach outside the table.
    double GetDouble(int n) const;

    // Travel deduction for public transport.
    // The yearly amount of distance class 0 to 10 (words 2-12); 0 outside that range.
    int32_t PublicTransportAmount(int distanceClass) const;
    // The maximum deduction (word 12).
    int32_t PublicTransportMaximum() const { return GetInt(12); }
    // The rate of the deduction (word 13).
    double PublicTransportRate() const { return GetDouble(13); }

    // Notional rental value of the own home.
    // Value bounds of the brackets, from the top: 0 gives 75000 (word 19), 1 50000, 2 25000,
    // 3 12500 (word 22); 0 outside that range.
    int32_t RentalValueBound(int bracket) const;
    // The value limit above which the excess is charged separately (word 23).
    int32_t RentalValueLimit() const { return GetInt(23); }
    // Rate on the value above the limit (word 28).
    double RentalValueTopRate() const { return GetDouble(28); }
    // Rate of bracket 0 (above 75000, word 30) to 3 (above 12500, word 36); 0.0 outside.
    double RentalValueRate(int bracket) const;
    // Rates while the home is temporarily let: above the limit (word 24) and up to it (word 26).
    double TemporaryTransferTopRate() const { return GetDouble(24); }
    double TemporaryTransferRate() const { return GetDouble(26); }

    // Rent protection table of box 3: the factor of band 1 to 9 (words 40-56) and the bound 0 to
    // 8 (words 58-74); 0.0 outside those ranges.
    double RentProtectionFactor(int band) const;
    double RentProtectionBound(int index) const;

    // Tax-free capital of box 3 (word 84).
    int32_t TaxFreeCapital() const { return GetInt(84); }

    // Monthly standard study-cost amount of year 2001 to 2012, kind 1 (secondary vocational) or
    // 2 (higher professional and university), month 1 to 12 (words 147-722); 0.0 outside.
    double StudyNormAmount(int year, int kind, int month) const;

    // General tax credit (word 723).
    int32_t GeneralTaxCredit() const { return GetInt(723); }

    // Income-related health-insurance contribution: maximum income (word 780) and rate (807).
    int32_t HealthContributionMaxIncome() const { return GetInt(780); }
    double HealthContributionRate() const { return GetDouble(807); }

    // Box 2 rate (word 781) and box 3 rate (word 785).
    double Box2Rate() const { return GetDouble(781); }
    double Box3Rate() const { return GetDouble(785); }

    // Bracket bounds: end of bracket 1 (word 791), of bracket 2 (789), of bracket 2 for persons
    // born before 1946 (800), of bracket 3 (790).
    int32_t Bracket1End() const { return GetInt(791); }
    int32_t Bracket2End() const { return GetInt(789); }
    int32_t Bracket2EndBornBefore1946() const { return GetInt(800); }
    int32_t Bracket3End() const { return GetInt(790); }
    // Tax rate of bracket 1 to 4 (words 792, 794, 796, 798); 0.0 outside.
    double BracketRate(int bracket) const;

    // National-insurance premium rates: old-age pension (word 801), surviving dependants (803),
    // exceptional medical expenses (805).
    double AowRate() const { return GetDouble(801); }
    double AnwRate() const { return GetDouble(803); }
    double AwbzRate() const { return GetDouble(805); }

    // Annual-margin table of income provisions, by year 2005 to 2012 (words 809-871); 0 for
    // another year. The maximum norm amount is in the table for 2005 to 2011 only.
    int32_t AnnualMarginMaxBasis(int year) const;
    int32_t AnnualMarginMinBasis(int year) const;
    int32_t AnnualMarginFranchise(int year) const;
    double AnnualMarginFactor(int year) const;
    double AnnualMarginPercentage(int year) const;
    int32_t AnnualMarginMaximum(int year) const;

private:
    void SetInt(int n, int32_t value);
    void SetDouble(int n, double value);
    // First word of the annual-margin row of year, or -1.
    static int AnnualMarginRow(int year);

    int32_t mWords[kWords];
};

// The one parameter table of the process; null while none exists.
extern ValutaClass* theValuta;
