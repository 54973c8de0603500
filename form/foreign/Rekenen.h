#pragma once

// The computing halves of the exemption section's rules: pure functions over the values the
// classes gather (an empty value means "not given").

#include <cstddef>
#include <string>

#include "runtime/values/EVariant.h"

namespace vrijstelling {

// One scheme's answer and insured period (day-months).
struct Verzekerd {
    bool ja = false;  // compulsorily insured (answered Yes)
    EVariant van;
    EVariant tot;
};

// The income for the reduction is asked when, for a scheme answered Yes, the insured period
// starts after the tax liability begins or ends before it ends (begin and einde as day-months).
bool VerminderingGevraagd(const Verzekerd& aowAnw, const Verzekerd& awbz, const EVariant& begin,
                          const EVariant& einde);

// A filled amount above a filled maximum.
bool BovenMaximum(const EVariant& bedrag, const EVariant& maximum);

// The insured income and the reduction income together above a filled maximum.
bool SomBovenMaximum(const EVariant& verzekerd, const EVariant& vermindering,
                     const EVariant& maximum);

// A date as a day-month; empty for an empty date.
EVariant AlsDagMaand(const EVariant& datum);

}  // namespace vrijstelling

namespace buitenland {

// The country name for a relief row's screens, cut to at most max characters (Latin-1 text, one
// byte a character); empty for no name.
std::string LandNaamKort(const char* naam, std::size_t max);

// The withheld tax is above the income times factor, rounded up to whole euros (both filled).
bool BronbelastingTeHoog(const EVariant& bron, const EVariant& inkomen, double factor);

// A filled total above the comparison amount, an empty comparison counting as 0.
bool BovenVergelijking(const EVariant& totaal, const EVariant& vergelijking);

// The net value of foreign assets: assets less debts, never below 0; empty when both are empty.
EVariant NettoBezit(const EVariant& bezittingen, const EVariant& schulden);

}  // namespace buitenland
