// The study-cost computations: norms by year and month, the threshold, the grant of the tax year
// and the amounts of earlier years.

#include "form/deductions/ScholingRekenen.h"

#include <cstdlib>
#include <string>

#include "runtime/blocks/RegelKit.h"
#include "runtime/values/Valuta.h"

namespace scholing {

namespace {

// Both end years count, so 2001 to 2012 gives 2012 - 2001 + 1 = 12 tables.
constexpr int kJaren = kLaatsteNormJaar - kEersteNormJaar + 1;

// A code of digits only as its number; 0 for an empty text, other characters or a number too
// long to be a month or a year.
int Getal(const EVariant& code) {
    if (code.IsNil()) return 0;
    const std::string tekst = code.Get();
    // The length is tested before any arithmetic, so the number can't pass 9999 and the int can't
    // overflow.
    if (tekst.empty() || tekst.size() > 4) return 0;
    int getal = 0;
    for (char c : tekst) {
        if (c < '0' || c > '9') return 0;
        // Each digit shifts the earlier ones one place: "2011" runs through 2, 20, 201 and 2011.
        // Leading zeros are accepted, so "07" gives 7.
        getal = getal * 10 + (c - '0');
    }
    return getal;
}

}  // namespace

const Maanden* NormTabel(int jaar, int soort) {
    // This test comes before the static table, so a year or kind outside the range neither
    // triggers the reading nor reaches the index below.
    if (jaar < kEersteNormJaar || jaar > kLaatsteNormJaar || (soort != kMbo && soort != kHboWo))
        return nullptr;
    // Both kinds of every year, read from the tax-year table on first use.
    static const std::array<std::array<Maanden, 2>, kJaren> tabellen = [] {
        // The lambda runs once, at the first call with a valid year and kind, so theValuta must be
        // ready by then and later changes to its table are not picked up. The indexes count from 0
        // while the lookup takes a real year, kind 1 or 2 and month 1 to 12, hence the additions.
        std::array<std::array<Maanden, 2>, kJaren> t{};
        for (int j = 0; j < kJaren; ++j)
            for (int s = 0; s < 2; ++s)
                for (int m = 0; m < 12; ++m)
                    t[j][s][m] = theValuta->StudyNormAmount(kEersteNormJaar + j, s + 1, m + 1);
        return t;
    }();
    // The pointer goes into the static table: it stays valid for later calls and the caller must
    // not free it. Year 2012 with kHboWo gives element [11][1].
    return &tabellen[jaar - kEersteNormJaar][soort - 1];
}

int Maand(const EVariant& code) {
    const int m = Getal(code);
    return m >= 1 && m <= 12 ? m : 0;
}

int VorigJaar(const EVariant& code) {
    const int j = Getal(code);
    // The upper bound is one year below that of the norm tables: "2012" has norms but gives 0
    // here.
    return j >= kEersteNormJaar && j <= kLaatsteVorigJaar ? j : 0;
}

EVariant NaDrempel(const EVariant& som, const EVariant& drempel) {
    // Without this early return an empty sum with a threshold would end as 0 instead of empty, as
    // the costs do in KostenNaVergoeding.
    if (som.IsNil()) return kit::LeegBedrag();
    EVariant totaal = kit::LeegBedrag();
    totaal += som;
    totaal -= drempel;
    return kit::NietNegatief(totaal);
}

EVariant KostenNaVergoeding(const EVariant& kosten, const EVariant& vergoeding) {
    EVariant totaal = kit::LeegBedrag();
    totaal += kosten;
    totaal -= vergoeding;
    return kit::NietNegatief(totaal);
}

EVariant PeriodeNorm(const Maanden* tabel, int van, int tot) {
    // A period can't run over the end of the year: from month 11 to month 2 gives empty, not four
    // months.
    if (!tabel || van < 1 || van > 12 || tot < 1 || tot > 12 || tot < van) return kit::LeegBedrag();
    double som = 0;
    // Months count from 1 and the array from 0: a period 3 to 5 adds elements 2, 3 and 4.
    for (int m = van; m <= tot; ++m)
        som += (*tabel)[static_cast<std::size_t>(m - 1)];
    return EVariant(som);
}

EVariant NormTotaal(const EVariant& som) {
    if (som.IsNil()) return kit::LeegBedrag();
    if (som < EVariant(0)) return EVariant(0);
    return kit::NaarBoven(som);
}

bool Overlapt(std::span<const Periode> perioden) {
    std::array<bool, 12> gezien{};
    bool overlap = false;
    for (const Periode& p : perioden) {
        // With van at least 1 and tot at most 12 the index below stays within 0 to 11. A period
        // with tot before van passes this test, but its loop doesn't run.
        if (p.van < 1 || p.tot > 12) continue;
        for (int m = p.van; m <= p.tot; ++m) {
            bool& teken = gezien[static_cast<std::size_t>(m - 1)];
            if (teken) {
                overlap = true;
                // Leaves only the loop over the months; the result is already fixed. Periods 1-4
                // and 4-6 meet in month 4 and overlap, 1-4 and 5-6 don't.
                break;
            }
            teken = true;
        }
    }
    return overlap;
}

EVariant BeursSubtotaal(const EVariant& w, const EVariant& n) {
    if (w.IsNil()) return kit::LeegBedrag();
    EVariant sub = kit::LeegBedrag();
    sub += w;
    sub -= n;
    // The norm is the lower limit. With n 2000, costs of 5000 give 3000, but costs of 3000 leave
    // 1000 and so give 2000.
    return sub < n ? n : sub;
}

EVariant BeursTotaal(char vraag, const EVariant& subtotaal, const EVariant& n, const EVariant& b) {
    EVariant totaal = kit::LeegBedrag();
    if (vraag == 'J') {
        totaal += subtotaal;
    } else if (vraag == 'N') {
        totaal += n;
    } else {
        return totaal;
    }
    totaal -= b;
    return kit::NietNegatief(totaal);
}

bool VraagGesteld(int jaar, const EVariant& n, const EVariant& l, const EVariant& b) {
    // For given amounts the last part is the exact opposite of the first case in VorigJaarBedrag
    // (n > l and b <= l), where the answer makes no difference. Change the two together.
    return jaar != 0 && !n.IsNil() && !b.IsNil() && (n <= l || b > l);
}

Vraag WelkeVraag(bool gesteld, int jaar, bool periodeNaJuni) {
    if (!gesteld) return Vraag::geen;
    if (jaar > 2008 || (jaar == 2008 && periodeNaJuni)) return Vraag::herrekend;
    return Vraag::werkelijk;
}

EVariant VorigJaarBedrag(const EVariant& n, const EVariant& l, const EVariant& b, const EVariant& w,
                         char antwoord) {
    EVariant bedrag = kit::LeegBedrag();
    // The norm is above the loan and the grant within it, so the loan counts in full: n 1500, l
    // 1000, b 800 gives 1000.
    if (n > l && b <= l) {
        bedrag += l;
    } else if (antwoord == 'N') {
        if (n >= b) {
            bedrag += l;
        } else {
            // The part of the grant above the loan comes off the norm: n 1200, l 1000, b 1500
            // gives 1200 - 500 = 700. A large grant can make this negative, which the return turns
            // into 0.
            bedrag += kit::Kleinste(l, n - (b - l));
        }
    } else {
        // Reached for every answer but 'N', so for 0 too. A shortfall of the costs against norm
        // and grant lowers the loan: w 4000, n 1500, b 3000 gives x -500, and l 1000 becomes 500.
        const EVariant x = (w - n) - b;
        bedrag += x > EVariant(0) ? l : l + x;
    }
    return kit::NietNegatief(bedrag);
}

bool DubbelJaar(std::span<const int> jaren) {
    std::array<bool, kLaatsteVorigJaar - kEersteNormJaar + 1> gezien{};
    for (int jaar : jaren) {
        // Must come before the index is computed: a year not chosen (0) would otherwise give a
        // negative index, and two of them would count as a double year.
        if (jaar < kEersteNormJaar || jaar > kLaatsteVorigJaar) continue;
        bool& teken = gezien[static_cast<std::size_t>(jaar - kEersteNormJaar)];
        if (teken) return true;
        teken = true;
    }
    return false;
}

}  // namespace scholing
