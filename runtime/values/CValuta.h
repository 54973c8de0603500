#pragma once

// Currency of an amount. An amount without a currency is in euro; the euro constants below
// stand in for a missing descriptor. The program itself creates no other currency.
class CValuta {
public:
    virtual ~CValuta() = default;

    // Factor and rate: the euro value of an amount is value * rate * factor.
    virtual double GetFactor() const = 0;
    virtual double GetKoers() const = 0;
    // Currency code, e.g. "EUR".
    virtual const char* GetSoort() const = 0;
    // Character printed before an amount.
    virtual char GetPrintChar() const = 0;

    static constexpr double EURO_FACTOR = 1.0;
    static constexpr double EURO_KOERS = 1.0;
    static constexpr const char* EURO_SOORT = "EUR";
    static constexpr char EURO_PRINT_CHAR = 'e';
};
