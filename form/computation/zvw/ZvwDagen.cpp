/*
 * Counts the insured days left after military service is taken off, on a year of 360 days.
 * PlichtDagen picks a case from the premium days and the position of the service within the
 * insured period.
 */
#include "form/computation/zvw/ZvwDagen.h"

#include "form/return/ZQCGOM.h"

namespace zvw {

namespace {

EVariant Dagen(const EVariant& van, const EVariant& tot) {
    return ZQCAGOM::AantalDagenPeriode(van, tot);
}

}  // namespace

EVariant DagenDienstTotEnMet(const EVariant& van, const EVariant& tot) {
    const EVariant begin = ZQCAGOM::Datum(van);
    const EVariant einde = ZQCAGOM::Datum(tot);
    if (begin.IsNil() || einde.IsNil() || einde < begin) return EVariant(0);
    if (einde.Month() == 12 && einde.Day() == 31) {
        // The day after 31 December falls in the next year, so this end date is counted directly:
        // from 1 July it gives 30 * 6 + 0 = 180.
        const int dagen = 30 * (13 - begin.Month()) + (1 - begin.Day());
        return EVariant(dagen < 0 ? 0 : dagen);
    }
    return Dagen(begin, ZQCAGOM::DatumPlus1Dag(einde));
}

EVariant PlichtDagen(const PlichtInvoer& in) {
    const EVariant& p = in.premiePlichtDagen;
    const EVariant& a = in.awbzDagen;
    const EVariant av = ZQCAGOM::Datum(in.verzekerdVan);
    const EVariant at = ZQCAGOM::Datum(in.verzekerdTot);
    const EVariant mv = ZQCAGOM::Datum(in.militairVan);
    const EVariant mt = ZQCAGOM::Datum(in.militairTot);
    const EVariant heelJaar(360);

    if (p == heelJaar && mv.IsNil()) return heelJaar;
    if (p < heelJaar && mv.IsNil()) return a;
    // Service without an end date counts as 0 days here, leaving a unchanged.
    if (p == heelJaar) return a - DagenDienstTotEnMet(mv, mt);
    if (!(p < heelJaar)) return EVariant(AD_WAARDE);
    // Insured for part of the year and military service entered: where does the service lie?
    if (mv <= av && mt >= at) return EVariant(0);
    if (mv >= at || mt < av) return a;
    if (av <= mv && at > mt) return a - DagenDienstTotEnMet(mv, mt);
    if (mv <= av && mt < at) return a - DagenDienstTotEnMet(av, mt);
    // Here at is the first day outside the insured period, so no day is added, unlike for the
    // inclusive mt.
    if (av < mv && at <= mt) return a - Dagen(mv, at);
    return EVariant(AD_WAARDE);
}

}  // namespace zvw
