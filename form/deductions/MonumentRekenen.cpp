// The computations of the deduction for listed buildings (see MonumentRekenen.h).

#include "form/deductions/MonumentRekenen.h"

#include "runtime/blocks/RegelKit.h"
#include "runtime/values/Valuta.h"

namespace monument {

// Works out the deduction for listed buildings as free functions that keep no state: amounts come
// in as EVariant and a new value goes out. Rates and limits enter through Parameters, read from
// the tax-year table, or as a plain rate or share. The caller chains the steps: costs after
// subsidy lead to a deductible part, and the parts under and outside the agreement are summed
// before Conclusie picks the outcome. Deductible amounts are rounded up, thresholds and WOZ shares
// down.
Parameters Parameters::UitTabel() {
    const ValutaClass& v = *theValuta;
    return {v.ListedDeductibleShare(), v.ListedThresholdRate(false), v.ListedThresholdRate(true),
            v.ListedMaximumFactor(),   v.ListedMaximumRate(),        v.ListedWozLimit()};
}

EVariant KostenNaSubsidie(const EVariant& kosten, const EVariant& subsidie) {
    if (kosten.IsNil() || subsidie.IsNil()) return kit::LeegBedrag();
    return kit::NietNegatief(kosten - subsidie);
}

EVariant Aftrekbaar(const EVariant& bedrag, double deel) {
    if (bedrag.IsNil()) return kit::LeegBedrag();
    // The amount on the left, so that the product keeps the amount's kind and rounding.
    return kit::NaarBoven(bedrag * EVariant(deel));
}

BuitenOvereenkomst KostenBuitenOvereenkomst(const EVariant& kosten, const EVariant& subsidie,
                                            const EVariant& kostenOvereenkomst,
                                            const EVariant& subsidieOvereenkomst, double deel) {
    BuitenOvereenkomst b;
    b.kosten = kosten - kostenOvereenkomst;
    b.subsidie = subsidie - subsidieOvereenkomst;
    // A negative rest of the subsidy is kept and so raises the costs: costs 1000 with 400 under
    // the agreement and subsidy 100 with 150 under it leave 600 and -50, hence 650 here.
    b.naSubsidie = kit::NietNegatief(b.kosten - b.subsidie);
    b.aftrekbaar = Aftrekbaar(b.naSubsidie, deel);
    return b;
}

EVariant AftrekbareKosten(const EVariant& kostenOvereenkomst, const EVariant& subsidieOvereenkomst,
                          const EVariant& drempel) {
    EVariant bedrag = kit::LeegBedrag();
    bedrag += kostenOvereenkomst;
    bedrag = bedrag - subsidieOvereenkomst;
    if (!drempel.IsNil()) bedrag = bedrag - drempel;
    // An amount still empty at this point becomes 0, so the result is a figure even when nothing
    // was given.
    if (bedrag.IsNil()) bedrag = EVariant(0);
    return kit::NietNegatief(kit::NaarBoven(bedrag));
}

EVariant UitkomstMetOvergangsregeling(const EVariant& aftrekbareKosten,
                                      const EVariant& aftrekbaarBuiten) {
    EVariant m = kit::LeegBedrag();
    m += aftrekbareKosten;
    m += aftrekbaarBuiten;
    return m.IsNil() ? m : kit::NaarBoven(m);
}

EVariant Conclusie(const EVariant& z, const EVariant& m) {
    if (z.IsNil() || m.IsNil()) return z;
    return z <= m ? m : z;
}

EVariant Drempel(const EVariant& basis, double perc) {
    if (basis.IsNil()) return kit::LeegBedrag();
    return kit::NaarBeneden(basis * EVariant(perc));
}

EVariant WozDeelEigendom(const EVariant& wozInBlok, const EVariant& procent) {
    if (wozInBlok.IsNil() || procent.IsNil()) return kit::LeegBedrag();
    return kit::NaarBeneden(wozInBlok * procent * EVariant(0.01));
}

EVariant MaximumAftrek(const Parameters& p) {
    return EVariant(p.wozGrens) * EVariant(p.maximumFactor) * EVariant(p.maximumPerc);
}

bool BovenWozGrens(const EVariant& woz, const Parameters& p) {
    return woz > EVariant(p.wozGrens);
}

EVariant DeelPerPersoon(const EVariant& v, bool verdeeld, const EVariant& deelAangever,
                        const EVariant& totaal, bool aangever) {
    if (!(v > EVariant(0))) return kit::LeegBedrag();
    if (!verdeeld) return v;
    if (!(totaal > EVariant(0))) return v;
    EVariant deel = deelAangever;
    // A missing divided part counts as 0: the declarant gets 0 and the partner the whole of v.
    if (deel.IsNil()) deel = EVariant(0);
    // With v 101 and a part of 1 out of 2, 50.5 becomes 51 for the declarant, and 101 - 51 = 50 is
    // left for the partner.
    const EVariant aandeel = kit::Afgerond(deel / totaal * v);
    return aangever ? aandeel : v - aandeel;
}

bool WozNietBijgewerkt(const WozVergelijking& v) {
    for (int i = 0; i < WozVergelijking::kRijen; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const bool rijGewijzigd =
            v.wozNu[r] != v.wozBewaard[r] || v.procentNu[r] != v.procentBewaard[r];
        // Two things must hold: the row changed since it was saved, and the listed building still
        // carries that row's saved value and percentage. A change in a row it does not match is
        // not reported.
        if (rijGewijzigd && v.woz == v.wozBewaard[r] && v.procent == v.procentBewaard[r])
            return true;
        // A change from J to N concerns all rows; the WOZ value alone is then compared, not the
        // percentage.
        const bool eigendomGewijzigd =
            v.volEigendomBewaard == EVariant('J') && !v.volEigendomBewaard.IsNone() &&
            v.volEigendomNu == EVariant('N') && !v.volEigendomNu.IsNone();
        if (eigendomGewijzigd && v.woz == v.wozBewaard[r]) return true;
    }
    return false;
}

}  // namespace monument
