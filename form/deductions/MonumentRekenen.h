#pragma once

// The computations of the deduction for listed buildings, apart from the model: each takes the
// figures its rule gathered (an empty EVariant meaning "not given") and the tax-year parameters
// it needs, and returns the result. The rules of Monument.h call them; tests run them as tables.

#include <array>

#include "runtime/values/EVariant.h"

namespace monument {

struct Parameters {
    double aftrekbaarDeel;      // deductible share of the maintenance costs
    double drempelNietBewoond;  // threshold rate of the economic value, building not lived in
    double drempelBewoond;      // threshold rate of the WOZ value, building lived in
    double maximumFactor;       // the maximum deduction: factor ...
    double maximumPerc;         // ... times rate ...
    long wozGrens;              // ... times this WOZ limit; the text shows above the limit
    // The values of the tax-year table.
    static Parameters UitTabel();
};

// Costs less subsidy, 0 when negative; empty unless both are given (a subsidy of 0 is given).
EVariant KostenNaSubsidie(const EVariant& kosten, const EVariant& subsidie);
// The deductible part of an amount: amount times share, rounded up; empty when the amount is.
EVariant Aftrekbaar(const EVariant& bedrag, double deel);

// The costs outside an irrevocable agreement: what is left of the costs and of the subsidy once
// the agreement's are taken off (neither limited), the costs after that subsidy (not below 0)
// and their deductible part.
struct BuitenOvereenkomst {
    EVariant kosten;
    EVariant subsidie;
    EVariant naSubsidie;
    EVariant aftrekbaar;
};
BuitenOvereenkomst KostenBuitenOvereenkomst(const EVariant& kosten, const EVariant& subsidie,
                                            const EVariant& kostenOvereenkomst,
                                            const EVariant& subsidieOvereenkomst, double deel);

// The costs under the agreement after their subsidy and the threshold, rounded up, not below 0.
// An empty or none threshold subtracts nothing.
EVariant AftrekbareKosten(const EVariant& kostenOvereenkomst, const EVariant& subsidieOvereenkomst,
                          const EVariant& drempel);
// The outcome with the transition rule: the agreement part plus the deductible part outside it
// (empty when that does not apply), rounded up.
EVariant UitkomstMetOvergangsregeling(const EVariant& aftrekbareKosten,
                                      const EVariant& aftrekbaarBuiten);
// The outcome taken: with the transition rule (m) when the outcome without it (z) is not higher,
// otherwise z (also when either is empty).
EVariant Conclusie(const EVariant& z, const EVariant& m);

// A threshold: the base times the rate, rounded down; empty when the base is.
EVariant Drempel(const EVariant& basis, double perc);
// The WOZ value of an owned share: the whole building's value times the percentage, rounded down;
// empty when either is.
EVariant WozDeelEigendom(const EVariant& wozInBlok, const EVariant& procent);
// The maximum deduction the screen mentions for a WOZ value above the limit.
EVariant MaximumAftrek(const Parameters& p);
// The WOZ value lies strictly above the limit.
bool BovenWozGrens(const EVariant& woz, const Parameters& p);

// One person's part of a value v of the block for the outgoing message. Empty unless v is above
// 0. Without a division (verdeeld false) the whole of v. With one: the declarant gets v times the
// declarant's divided part over the total, rounded half away from zero; the partner gets v less
// that rounded share, so that the two parts always add up to v.
EVariant DeelPerPersoon(const EVariant& v, bool verdeeld, const EVariant& deelAangever,
                        const EVariant& totaal, bool aangever);

// Whether the WOZ value of a lived-in listed building still is the one the own home had when it
// was last saved, while the own home changed since.
struct WozVergelijking {
    static constexpr int kRijen = 4;
    EVariant woz;      // the WOZ value the listed building uses
    EVariant procent;  // its shared-ownership percentage (empty without one)
    std::array<EVariant, kRijen> wozNu;
    std::array<EVariant, kRijen> procentNu;
    std::array<EVariant, kRijen> wozBewaard;
    std::array<EVariant, kRijen> procentBewaard;
    EVariant volEigendomNu;
    EVariant volEigendomBewaard;
};
bool WozNietBijgewerkt(const WozVergelijking& v);

}  // namespace monument
