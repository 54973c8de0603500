#pragma once

// Blocks of description-and-amount rows, and the variant whose rows also hold an account number
// of up to 34 characters. Sections derive their own block and row classes from these; the
// income provisions use them for the payments of their premium itemisations.

#include "runtime/blocks/Blok.h"
#include "runtime/blocks/Numbers.h"

// An account number of up to 34 characters.
class CRekeningLang : public CRekening {
public:
    CRekeningLang() { sNr.SetMaxLength(34); }
};

class CRegelOmschrBedrag : public CRegel {
public:
    GOM_MEMBERS(CRegelOmschrBedrag, CRegel);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(60));
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_END_MEMBERS();

    // Applies and both description and amount are filled (resp. both empty).
    bool IsVol() override;
    bool IsLeeg() override;
};

class CRegelOmschrRekBedrag : public CRegelOmschrBedrag {
public:
    ComponentArrayOf<CRekening> rekening;

    // Makes the account number (a long one) while the array is still empty.
    void Create() override;
    // Applies and description, amount and account number are all empty.
    bool IsLeeg() override;
};

class CBlokOmschrBedrag : public CBlok {
public:
    CBlokOmschrBedrag(int minimum, int maximum) : CBlok(minimum, maximum) {}

    GOM_MEMBERS(CBlokOmschrBedrag, CBlok);
    // The sum of the rows' amounts (rows that do not apply read empty); empty when the block
    // does not apply or no row has an amount. Memoised.
    GOM_RULE(Bedrag);
    GOM_END_MEMBERS();

    CRegelOmschrBedrag* regels(unsigned short i) const {
        return static_cast<CRegelOmschrBedrag*>(CBlok::regels(i));
    }

    void Create() override;
};

class CBlokOmschrRekBedrag : public CBlokOmschrBedrag {
public:
    using CBlokOmschrBedrag::CBlokOmschrBedrag;

    CRegelOmschrRekBedrag* regels(unsigned short i) const {
        return static_cast<CRegelOmschrRekBedrag*>(CBlok::regels(i));
    }

    void Create() override;
};
