#pragma once

// The computations of the personal deductions, apart from the model: each takes the figures its
// rule gathered (an empty EVariant meaning "not given") and the tax-year parameters it needs, and
// returns the result. The rules of the section's classes call them; tests run them as tables.

#include "runtime/values/EVariant.h"

namespace aftrek {

// ---- Specific healthcare costs ----

struct ZorgParameters {
    long drempelGrens;            // end of the first threshold bracket
    long drempelMinimum;          // minimum threshold (twice this with a whole-year partner)
    double drempelPerc1;          // threshold rate up to the bracket end
    double drempelPerc2;          // threshold rate above it
    double verhogingPerc;         // increase rate, nobody over 65
    double verhogingPerc65;       // increase rate, declarant or partner over 65
    long gezinshulpGrens[3];      // extra family help: ends of the first three brackets
    double gezinshulpPerc[4];     // extra family help: rate of each bracket
    long verhogingInkomensGrens;  // highest threshold income that still gets the increase
    // The values of the tax-year table.
    static ZorgParameters UitTabel();
};

// The threshold of the specific healthcare costs for threshold income i (never empty): up to the
// bracket end i times the first rate, above it the first bracket's part rounded down plus the
// rest at the second rate; at least the minimum (doubled with a whole-year partner); rounded
// down.
EVariant DrempelZorgkosten(const EVariant& i, bool heleJaarPartner, const ZorgParameters& p);
// The threshold of the extra family help: the whole income times the rate of its bracket (bounds
// inclusive), not below 0, rounded down.
EVariant DrempelGezinshulp(const EVariant& i, const ZorgParameters& p);
// Whether threshold income i still gets the increase.
bool KrijgtVerhoging(const EVariant& i, const ZorgParameters& p);
// The increase: rate times base, rounded up (a fraction below a cent is dropped first).
EVariant Verhoging(const EVariant& grondslag, double perc);
// An amount less a threshold, 0 when negative; empty when the amount is empty.
EVariant MinDrempel(const EVariant& bedrag, const EVariant& drempel);

// ---- Gifts ----

struct GiftenParameters {
    long drempelMinimum;    // minimum threshold of ordinary gifts
    double drempelPerc;     // threshold rate of ordinary gifts
    double maximumPerc;     // maximum rate of ordinary gifts
    long cultureelMaximum;  // maximum extra deduction for cultural gifts, both kinds together
    double cultureelPerc;   // multiplier of cultural gifts
    static GiftenParameters UitTabel();
};

// The threshold of ordinary gifts: i times the rate, at least the minimum, rounded down.
EVariant DrempelGiften(const EVariant& i, const GiftenParameters& p);
// The extra deduction for cultural gifts: the cultural total times the multiplier, at most
// maximum (when given), rounded up after the cap.
EVariant ExtraCultureel(const EVariant& cultureel, const EVariant& maximum,
                        const GiftenParameters& p);
// What is left of the common cultural maximum for the ordinary gifts once the periodic gifts took
// theirs (an empty result becomes 0).
EVariant RestMaximumCultureel(const EVariant& extraPeriodiek, const GiftenParameters& p);
// The maximum of ordinary gifts: i times the rate plus their cultural extra when i > 0, that
// extra alone otherwise; empty becomes 0; rounded up.
EVariant MaximumGewoneGiften(const EVariant& i, const EVariant& extraGewoon,
                             const GiftenParameters& p);
// The ordinary gifts' deduction: gifts less threshold, at most the maximum, then not below 0;
// empty when the gifts are empty.
EVariant GewoneAftrek(const EVariant& giften, const EVariant& drempel, const EVariant& maximum);
// " (maximaal)" when the maximum cut the ordinary deduction, " (minimaal)" when the floor of 0
// raised it, else empty.
EVariant TekstGewoneAftrek(const EVariant& giften, const EVariant& drempel, const EVariant& aftrek);
// The multiplier as a percentage text ("25%").
EVariant TekstPercentage(double perc);

// ---- Maintenance of children ----

struct KinderParameters {
    long minimum;      // least costs in a quarter that give a deduction
    long bedragTot6;   // deduction of a quarter, age 0 to 5
    long bedragTot12;  // age 6 to 11
    long bedragTot18;  // age 12 to 17
    long bedrag18;     // age 18 to 20, the lowest amount
    long grens1;       // age 18 to 20: the first cost level, also the middle amount
    long grens2;       // age 18 to 20: the second cost level, also the highest amount
    static KinderParameters UitTabel();
};

// The child's age at the start of the quarter that begins in kwartaalMaand (1, 4, 7 or 10): the
// tax year less the year of birth, one less when the quarter begins at or before the month of
// birth (the day plays no part). -1 in the quarters of the year of birth up to the birth month.
int LeeftijdInKwartaal(int jaar, int geboorteJaar, int geboorteMaand, int kwartaalMaand);
// The quarter's deduction by the table: age, costs, living at home ('J'/'N', or 0) and the share
// code ('0', '5', '9', or 0); the first row whose conditions hold, else empty.
EVariant KwartaalAftrek(const EVariant& leeftijd, const EVariant& kosten, char thuis, char aandeel,
                        const KinderParameters& p);
// Half an amount rounded up to whole euros; empty stays empty.
EVariant Helft(const EVariant& bedrag);

// ---- Weekend visits of disabled children ----

struct WeekendParameters {
    long perDag;   // amount per day at home
    double perKm;  // amount per kilometre
    static WeekendParameters UitTabel();
};

// The costs of one child: kilometres times the rate plus days times the day amount; empty unless
// both are given. Not rounded.
EVariant WeekendKosten(const EVariant& km, const EVariant& dagen, const WeekendParameters& p);
// The children's total less the compensation, not below 0; empty only when both are empty.
EVariant MinVergoeding(const EVariant& totaal, const EVariant& vergoeding);

}  // namespace aftrek
