#pragma once

// The whole income-tax model with a household for the assessment tests: box 1 wages of the
// declarant (and of a partner in a joint return) and short ways to the overview's children.

#include "form/computation/assessment/Overzicht.h"
#include "form/computation/assessment/OverzichtAanslag.h"
#include "form/computation/assessment/VaJaar.h"
#include "form/computation/credits/ZQCKorting.h"
#include "form/computation/zvw/Zvw.h"
#include "tests/support/Box1Fixture.h"

// The tables of the assessment tests: L is an empty amount, A_ an amount of whole euros (empty
// for L).
constexpr long L = -1;

inline EVariant A_(long euro) {
    return euro == L ? EVariant(WS_BEDRAG) : EVariant(euro);
}

class AssessmentTest : public Box1Test {
protected:
    static ZQCOverzicht* Ov(ZQCACAangifte* a) {
        return static_cast<ZQCOverzicht*>(a->overzicht(0));
    }
    static ZQCOverzichtAanslag* Aanslag(ZQCACAangifte* a) {
        return static_cast<ZQCOverzichtAanslag*>(Ov(a)->overzichtAanslag(0));
    }
    static CBlokBinnenlandLoonTegenwoordig* Loonblok(ZQCACAangifte* a) {
        return a->box1(0)->loon(0)->binnenland(0)->loonTegenwoordig(0);
    }
    // Current wages in the first row (with the wage tax withheld, when given).
    static void Loon(ZQCACAangifte* a, const EVariant& loon,
                     const EVariant& loonheffing = EVariant::NULLVariant) {
        Vink(a->box1(0)->binnenlandVraag(0));
        Bedrag(Loonblok(a)->regels(0), "wLoon", loon);
        if (!loonheffing.IsNone()) Bedrag(Loonblok(a)->regels(0), "wLoonheffing", loonheffing);
    }
    void GeenGeboortedatum(ZQCAangifte* a) { Zet(a->geboorte(0), "dGeboorte", EVariant(AD_DATUM)); }
    // A fresh model for the next case of a table.
    void Opnieuw() {
        TearDown();
        SetUp();
    }
    static EVariant Getal(double waarde) { return EVariant(waarde); }
};
