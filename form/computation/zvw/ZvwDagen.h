#pragma once

// The days of the tax year for which a person owes the income-related health-insurance
// contribution (Zvw): the days insured under the AWBZ, less any military service inside that
// period. Days follow the tax year's 30-day months (360 for the whole year).

#include "runtime/values/EVariant.h"

namespace zvw {

// What the count reads. Dates and day-months may be empty.
struct PlichtInvoer {
    EVariant premiePlichtDagen;  // P: days of AWBZ premium obligation (360 for the whole year)
    EVariant awbzDagen;          // A: days insured under the AWBZ
    EVariant verzekerdVan;       // AV: first day of the AWBZ-insured period
    EVariant verzekerdTot;       // AT: last day of the AWBZ-insured period (included)
    EVariant militairVan;        // MV: first day of military service
    EVariant militairTot;        // MT: last day of military service (included)
};

// The days of military service from `van` up to and including `tot`: the 30-day count from `van`
// to the day after `tot`. A period that ends on 31 December counts to the end of the year (its
// next day taken as month 13, day 1), so it reduces the obligation like any other period.
// 0 when either day is empty or the period is reversed.
EVariant DagenDienstTotEnMet(const EVariant& van, const EVariant& tot);

// The days of Zvw obligation; the empty amount when the premium days are empty or above 360 and
// military service was entered.
EVariant PlichtDagen(const PlichtInvoer& in);

}  // namespace zvw
