#pragma once

// The computing halves of the exemption section's rules: pure functions over the values the
// classes gather (an empty value means "not given").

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
