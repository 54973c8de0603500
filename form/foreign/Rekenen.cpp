#include "form/foreign/Rekenen.h"

#include "runtime/values/EWaarde.h"

namespace vrijstelling {

namespace {

bool Korter(const Verzekerd& v, const EVariant& begin, const EVariant& einde) {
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
    return !maximum.IsNil() && maximum < som;
}

EVariant AlsDagMaand(const EVariant& datum) {
    EVariant dm(AD_DAGMND);
    if (!datum.IsNil()) dm.Init(datum);
    return dm;
}

}  // namespace vrijstelling
