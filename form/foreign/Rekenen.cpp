/*
 * Compares periods and amounts for the exemption and foreign income rules, without keeping
 * anything between calls. The limits are strict: a value equal to its limit does not exceed it.
 */
#include "form/foreign/Rekenen.h"

#include "runtime/blocks/RegelKit.h"
#include "runtime/values/EWaarde.h"

namespace vrijstelling {

namespace {

bool Korter(const Verzekerd& v, const EVariant& begin, const EVariant& einde) {
    // The dates of a scheme not answered Yes are ignored. For a liability from 1 March to 31
    // December, insurance from 1 April counts as shorter; insurance over exactly the same period
    // does not.
    return v.ja && (v.van > begin || v.tot < einde);
}

}  // namespace

bool VerminderingGevraagd(const Verzekerd& aowAnw, const Verzekerd& awbz, const EVariant& begin,
                          const EVariant& einde) {
    return Korter(aowAnw, begin, einde) || Korter(awbz, begin, einde);
}

bool BovenMaximum(const EVariant& bedrag, const EVariant& maximum) {
    return !bedrag.IsNil() && !maximum.IsNil() && maximum < bedrag;
}

bool SomBovenMaximum(const EVariant& verzekerd, const EVariant& vermindering,
                     const EVariant& maximum) {
    EVariant som(WS_BEDRAG);
    som = verzekerd;
    som += vermindering;
    // With 20000 and 15000 a maximum of 30000 is exceeded, but one of 35000 is not.
    return !maximum.IsNil() && maximum < som;
}

EVariant AlsDagMaand(const EVariant& datum) {
    EVariant dm(AD_DAGMND);
    if (!datum.IsNil()) dm.Init(datum);
    return dm;
}

}  // namespace vrijstelling

namespace buitenland {

std::string LandNaamKort(const char* naam, std::size_t max) {
    if (!naam) return {};
    std::string tekst(naam);
    if (tekst.size() > max) tekst.resize(max);
    return tekst;
}

bool BronbelastingTeHoog(const EVariant& bron, const EVariant& inkomen, double factor) {
    if (bron.IsNil() || inkomen.IsNil()) return false;
    // An income of 1001 at factor 0.15 gives 150.15, so the limit is 151: tax of 151 passes and
    // 152 is too high.
    const EVariant grens = kit::NaarBoven(inkomen * EVariant(factor));
    return grens < bron;
}

bool BovenVergelijking(const EVariant& totaal, const EVariant& vergelijking) {
    if (totaal.IsNil()) return false;
    const EVariant grens = vergelijking.IsNil() ? EVariant(0) : vergelijking;
    return grens < totaal;
}

EVariant NettoBezit(const EVariant& bezittingen, const EVariant& schulden) {
    EVariant netto = kit::LeegBedrag();
    if (bezittingen.IsNil() && schulden.IsNil()) return netto;
    netto = (bezittingen.IsNil() ? EVariant(0) : bezittingen) -
            (schulden.IsNil() ? EVariant(0) : schulden);
    // Assets of 5000 with debts of 8000 give 0 instead of -3000; debts alone also give 0, not
    // empty.
    return kit::NietNegatief(netto);
}

}  // namespace buitenland
