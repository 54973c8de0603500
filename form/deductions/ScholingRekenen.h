#pragma once

// The computations of the study costs, apart from the model: each takes the figures its rule
// gathered (an empty EVariant meaning "not given") and returns the result. The rules of the
// study-cost classes call them; tests run them as tables.

#include <array>
#include <span>

#include "runtime/values/EVariant.h"

namespace scholing {

// Education kinds of a study period: secondary vocational ("1") and higher or university ("2").
inline constexpr int kMbo = 1;
inline constexpr int kHboWo = 2;
// The years of the norm tables, and the earlier years that can be claimed.
inline constexpr int kEersteNormJaar = 2001;
inline constexpr int kLaatsteNormJaar = 2012;
inline constexpr int kLaatsteVorigJaar = 2011;

// Twelve monthly norm amounts of one year and one kind of education.
using Maanden = std::array<double, 12>;

// The monthly norms of year (2001-2012) and kind (kMbo, kHboWo) from the tax-year table, read
// once and kept. Null for a year or kind outside the tables.
const Maanden* NormTabel(int jaar, int soort);

// A month code ("1".."12") as its number; 0 when empty or out of range.
int Maand(const EVariant& code);
// A year answer ("2001".."2011") as its number; 0 when empty or outside the earlier years.
int VorigJaar(const EVariant& code);

// One person's deductible study costs: the sum less the threshold, not below 0; empty when the
// sum is empty.
EVariant NaDrempel(const EVariant& som, const EVariant& drempel);
// The costs without a grant: the costs less the reimbursements, not below 0. Costs that are empty
// with a reimbursement give 0; both empty give empty.
EVariant KostenNaVergoeding(const EVariant& kosten, const EVariant& vergoeding);

// The norm amount of a study period: the sum of the monthly norms from month van to month tot,
// both included. Empty without a table, with a month out of range or when tot lies before van.
EVariant PeriodeNorm(const Maanden* tabel, int van, int tot);
// The norm total of the rows' norm amounts: negative gives 0, else rounded up to whole euros;
// empty stays empty.
EVariant NormTotaal(const EVariant& som);

// A study period of a row that is full (education kind and both months answered).
struct Periode {
    int van;
    int tot;
};
// Whether the months of the periods 0..laatste overlap (a month met twice). Months out of range
// mark nothing.
bool Overlapt(std::span<const Periode> perioden);

// With a grant in the tax year. The answer of the higher-costs question: 'J', 'N' or 0 (not
// answered or not asked).
// The sub-total: the actual costs w less the norm total n, at least n; empty without w.
EVariant BeursSubtotaal(const EVariant& w, const EVariant& n);
// The deductible amount: answered yes the sub-total less grant b, answered no n less b;
// unanswered empty; never below 0.
EVariant BeursTotaal(char vraag, const EVariant& subtotaal, const EVariant& n, const EVariant& b);

// Earlier years. Which of the two higher-costs questions applies to a year.
enum class Vraag { geen, herrekend, werkelijk };
// Whether a question is asked at all: the year is chosen and norm total n and grant b are given,
// with n <= loan l or b > l.
bool VraagGesteld(int jaar, const EVariant& n, const EVariant& l, const EVariant& b);
// The recomputed-costs question after 2008 (and in 2008 with a period after June), else the
// actual-costs question; none when no question is asked.
Vraag WelkeVraag(bool gesteld, int jaar, bool periodeNaJuni);
// The deductible amount of an earlier year from norm total n, loan l, grant b, costs w and the
// answer of the question that applies ('J', 'N' or 0); never below 0.
EVariant VorigJaarBedrag(const EVariant& n, const EVariant& l, const EVariant& b, const EVariant& w,
                         char antwoord);
// A year chosen twice among the years (0 is not chosen; a year outside 2001-2011 marks nothing).
bool DubbelJaar(std::span<const int> jaren);

}  // namespace scholing
