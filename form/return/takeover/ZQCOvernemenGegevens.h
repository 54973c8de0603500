#pragma once

// The converter of last year's return: while the return-file reader hands the model root the
// entries of a return of the previous tax year one by one (ZQCAGOM::LeesVorigJaar), these
// collectors keep the few values that carry over (name, birth date, citizen number, telephone
// and tax-adviser number, the first employers, the public-transport rows that ran to the end of
// the year and the annual-margin rows of the income provisions); after the last entry
// (ZQCAGOM::NeemOverVorigJaar) they copy them into this year's returns, raw and without telling
// the screens. Targets are reached by model path, so a section that is not there takes nothing.

#include <array>
#include <memory>
#include <string>

#include "runtime/values/EVariant.h"

class ZQCACAangifte;

// Asks whether last year's partner (name and citizen number as last year's return has them) is
// to be taken over too (message 1906, Ja/Nee); true on Ja. Nothing is asked without a number.
bool VraagPartnerOvernemen(const EVariant& naam, const EVariant& nummer);

// One annual-margin row of last year: twenty values below the row.
class ZQCACOvernemenInkomensVoorzieningen {
public:
    static constexpr int kWaarden = 20;

    virtual ~ZQCACOvernemenInkomensVoorzieningen() = default;
    // Keeps the value when path (below the row) is one of the row's; false otherwise.
    virtual bool LeesJaarRuimte(const std::string& path, const char* value);
    // Copies the row into this year's row at the model path row ("" when there is none); false
    // when the row does not qualify (no year, a year before the tax year minus 7, neither the
    // disability nor the pension-accrual answer).
    virtual bool Copy(const std::string& row);

private:
    std::array<EVariant, kWaarden> mWaarden;
};

// Last year's values of one person.
class ZQCACOvernemenGegevensPersoon {
public:
    static constexpr int kReisRegels = 10;
    static constexpr int kJaarruimteRegels = 8;

    explicit ZQCACOvernemenGegevensPersoon(bool aangever) : mAangever(aangever) {}
    virtual ~ZQCACOvernemenGegevensPersoon() = default;

    // Keeps the entry when it belongs to this person ("aangever." or "partner.").
    virtual bool Lees(const char* path, const char* value);
    // Copies into this year's return of the person, when MagCopy allows it.
    virtual void Copy();
    virtual ZQCACAangifte* GetAangifte();
    virtual bool LeesPersoon(const std::string& path, const char* value);
    virtual bool LeesLoon(const std::string& path, const char* value);
    virtual bool LeesReisAftrek(const std::string& path, const char* value);
    virtual bool LeesInkomensVoorzieningen(const std::string& path, const char* value);
    virtual void CopyPersoon();
    virtual void CopyLoon();
    virtual void CopyReisAftrek();
    virtual void CopyInkomensVoorzieningen();
    // The declarant's values are always copied; the partner's only when last year's partner had
    // a number and the user agrees.
    virtual bool MagCopy();

protected:
    // "aangever" or "partner".
    const char* Persoon() const { return mAangever ? "aangever" : "partner"; }

    bool mAangever;
    EVariant mNaam;
    EVariant mGeboorte;
    EVariant mSofi;
    EVariant mWerkgeverTegenwoordig;
    EVariant mLoonTegenwoordig;
    EVariant mWerkgeverVroeger;
    EVariant mLoonVroeger;
    std::array<EVariant, kReisRegels> mReisTot;
    std::array<EVariant, kReisRegels> mReisPlaats;
    std::array<ZQCACOvernemenInkomensVoorzieningen, kJaarruimteRegels> mJaarruimte;
};

// The declarant's values add the home telephone and the tax-adviser number.
class ZQCACOvernemenGegevensAangever : public ZQCACOvernemenGegevensPersoon {
public:
    ZQCACOvernemenGegevensAangever() : ZQCACOvernemenGegevensPersoon(true) {}
    bool LeesPersoon(const std::string& path, const char* value) override;
    void CopyPersoon() override;

private:
    EVariant mTelefoon;
    EVariant mBeconNr;
};

// The collector of one file: the declarant's and the partner's values.
class ZQCACOvernemenGegevens {
public:
    virtual ~ZQCACOvernemenGegevens() = default;
    // Makes the two person collectors where they do not exist yet.
    virtual void Init();
    virtual bool LeesApplSpecifiekeGegevens(const char* path, const char* value) { return true; }
    virtual void CopyApplSpecifiekeGegevens() {}

    // One entry: the declarant's collector, then the partner's, then the product's own.
    bool LeesVorigJaar(const char* path, const char* value);
    // Copies both persons' values, the declarant's first.
    void Copy();

private:
    std::unique_ptr<ZQCACOvernemenGegevensAangever> mAangever;
    std::unique_ptr<ZQCACOvernemenGegevensPersoon> mPartner;
};
