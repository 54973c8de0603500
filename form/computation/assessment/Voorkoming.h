#pragma once

// The reliefs for foreign income and for tax levied elsewhere, as functions of the figures they
// read: the assessment gathers the box taxes, incomes and foreign entries and hands them in.
// Every relief is an amount in whole euros; an empty input leaves the relief empty where the
// rule says so, and no relief exceeds the tax of its box.

#include "runtime/values/EVariant.h"

class ZQCOverzichtAanslag;

namespace voorkoming {

// The box 1 tax s1 that falls pro rata on a foreign income v out of the income i: 0 when v, s1
// or i is 0 or below (or i is empty), the whole s1 when v reaches i, otherwise s1 x (v / i)
// rounded up.
EVariant CorrectieBox1(const EVariant& v, const EVariant& s1, const EVariant& i);

// Exemption method of box 1: empty without foreign income v, 0 without taxable box 1 income,
// otherwise the pro-rata tax `correctie` (CorrectieBox1 of v).
EVariant VrijstellingBox1(const EVariant& v, const EVariant& belastbaarBox1,
                          const EVariant& correctie);

// Credit method of box 1 for one block (wages, artists and sportsmen, dividends): empty without
// income v or foreign tax b; 0 when nothing of the box 1 tax is left (rest) or there is no taxable
// box 1 income; otherwise the smaller of the pro-rata tax `correctie` and b, at most the rest.
EVariant VerrekeningBox1(const EVariant& v, const EVariant& b, const EVariant& rest,
                         const EVariant& belastbaarBox1, const EVariant& correctie);

// The box 2 tax t2 that falls pro rata on the foreign box 2 income a out of the box 2 income d:
// empty when a or d is empty, 0 when d is 0, t2 x (a / d) rounded up when a < d, else t2.
EVariant EldersBox2(const EVariant& a, const EVariant& d, const EVariant& t2);

// The box 2 relief: 0 without taxable box 2 income; otherwise the smallest of the foreign tax w,
// the foreign income a at the box 2 rate (rounded up) and the pro-rata tax `elders`, at most t2.
EVariant VerrekeningBox2(const EVariant& belastbaarBox2, const EVariant& w, const EVariant& a,
                         double tarief, const EVariant& elders, const EVariant& t2);

// The part n / d of the box 3 base that lies abroad: empty without n, 0 when n or d is 0 or d is
// empty; not rounded and not capped.
EVariant FactorBuitenland(const EVariant& n, const EVariant& d);

// The box 3 tax t3 times the foreign factor, rounded up, at most t3.
EVariant EldersBox3(const EVariant& t3, const EVariant& factor);

// The foreign source tax on box 3 items, at most what the exemption relief left of t3.
EVariant BronbelastingBox3(const EVariant& bron, const EVariant& t3, const EVariant& eldersBox3);

// The total of the seven reliefs of the assessment (memoised): box 1 exemption and credit
// reliefs, the box 2 relief, the box 3 source tax and the box 3 exemption relief; empty when all
// are empty. The rules themselves are members of the assessment (VoorkomingRegels.cpp).
EVariant HulpDubbelleBelasting(ZQCOverzichtAanslag* aanslag);

}  // namespace voorkoming
