#pragma once

// The print options of the model root (child "printOpties"): the print action takes the chosen
// option letter. B prints the downloaded pre-filled data, A and P the whole return of the
// declarant and of the partner, Y and Z the overview of the computation of each. The texts name
// the persons through the text component's wording rules ("@@" references).

#include "runtime/blocks/Keuze.h"

class CPrintOpties : public CKeuzelijst {
public:
    const CKeuzeRegel* Lijst() override;
    // Offers a row by its filter key: the declarant's return once done, the overviews that
    // apply, the partner's whole return in a joint return.
    bool NextIsInFilter() override;
};

// The income-tax list also offers the downloaded pre-filled data when the declarant has them.
class ZQCPrintOpties : public CPrintOpties {
public:
    bool NextIsInFilter() override;
};
