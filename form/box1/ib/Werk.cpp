// The income-tax layer of the work items: the old-age pension fund as the first former payer of
// a person of 65, and the result from other work and from assets made available beside
// pre-filled data.

#include "form/box1/ib/Werk.h"

#include "form/box1/Box1.h"
#include "form/return/Persoon.h"
#include "form/return/ZQCGOM.h"
#include "runtime/model/Cache.h"

// ---- Former employment and benefits ----

EVariant ZQCBlokBinnenlandLoonVroeger::ACTVoorinvullenVroegereDienstbetrekking(const EVariant&,
                                                                               bool, bool) {
    if (!Valid() || Bool(bVroegerVooringevuld)) return EVariant(true);
    auto* aangifte = static_cast<ZQCAangifte*>(Base()->Base()->Base()->Base());
    if (!Bool(aangifte->Ovix()->OvixAanwezig())) {
        CPersoon* persoon = aangifte->persoon(0);
        if ((Bool(persoon->Is65Geworden()) || persoon->NetGeen65Geworden()) &&
            regels(0)->Werkgever().IsNil())
            regels(0)->Werkgever(EVariant(ZQCRegelBinnenlandLoonVroeger::kAOW));
    }
    VroegerVooringevuld(EVariant(true));
    return EVariant(true);
}

// ---- Result from other work and from assets made available ----

namespace {

// Pre-filled bank or securities accounts exist (the declarant's, or those of a download partner
// who is fiscal partner all year).
bool OvixRekeningen(Component* sectie) {
    auto* aangifte = static_cast<ZQCACAangifte*>(sectie->Base()->Base());
    return aangifte->VISOvixRekeningen() || aangifte->VISOvixEffectenRekeningen();
}

}  // namespace

EVariant ZQCResultaatArbeid::VISRekenhulp(const EVariant&, bool, bool) {
    return EVariant(Valid() && !bVooringevuld.IsNone() && !Bool(bVooringevuld));
}

EVariant ZQCResultaatArbeid::VISSpecificeer(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bool(bVooringevuld) && !Bool(opbrengsten(0)->Done()));
}

EVariant ZQCResultaatArbeid::VISWijzig(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bool(bVooringevuld) && Bool(opbrengsten(0)->Done()));
}

EVariant ZQCResultaatArbeid::ACTOkay(const EVariant&, bool, bool) {
    if (!Bool(opbrengsten(0)->Done())) {
        opbrengsten(0)->Done(EVariant(true), true, false);
        Cache::Reset();
    }
    return EVariant(true);
}

EVariant ZQCResultaatArbeid::WRNBezitVooringevuld(const EVariant&, bool, bool) {
    return EVariant(Valid() && resArbBalans(0)->saldoRoerZaken(0)->IsGevuld() &&
                    OvixRekeningen(this));
}

EVariant ZQCResultaatVermogen::WRNBezitVooringevuld(const EVariant&, bool, bool) {
    return EVariant(Valid() && saldoRoerZaken(0)->IsGevuld() && OvixRekeningen(this));
}
