#pragma once

// The country table and the country choice list. landenTabel holds 109 rows {code, Dutch name,
// flag letters}: row 0 is the blank choice, rows 1 to 107 the countries, row 108 "XXX" (another
// country), then a closing row of nulls. The foreign-income lists narrow it by flag letters:
// "D" double taxation, "B" source tax, "C", "L" and "S" the country tests of the foreign wage
// questions, "E" read by no rule.

#include "runtime/blocks/Keuze.h"

extern const CKeuzeRegel landenTabel[];

// Whether the row's flag letters contain the letter.
bool LandHeeftVlag(const CKeuzeRegel& rij, char vlag);

class CLand : public CKeuzelijst {
public:
    GOM_MEMBERS(CLand, CKeuzelijst);
    // The chosen code for the message, cut to at most 3 characters; empty while not applying.
    GOM_VRULE(EDIAntwoord);
    // The name of the chosen country, or the code itself when the table lacks it.
    GOM_VRULE(Naam);
    GOM_END_MEMBERS();

    const CKeuzeRegel* Lijst() override { return landenTabel; }
};
