// What the return knows of the fiscal partner's income, and the standard credits that a partner
// without income can claim: the general tax credit, of which the part that pays premiums shrinks
// for the share of the year the partner is 65 or older, and the elderly credit.

#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/values/EWaarde.h"
#include "runtime/values/Valuta.h"

EVariant ZQCACAangifte::PartnerHeeftInkomen(const EVariant&, bool, bool) {
    return EVariant(Valid() && partnerInkomenVraag(0)->Ja());
}

EVariant ZQCACAangifte::HulpPartnerHeeftGeenInkomen() {
    return EVariant(Valid() && partnerInkomenVraag(0)->Nee());
}

bool ZQCACAangifte::HulpFunctiePartnerInkomenOnbekend() {
    return Memo([&] { return Bool(GeenGezamenlijkeAangifte()) || Bool(PartnerHeeftInkomen()); });
}

bool ZQCACAangifte::HLPPartnerInkomenIsNietUitgevraagd() {
    return Memo([&] {
        return Valid() && !hulpInkomenPartner(0)->Valid() && HulpFunctiePartnerInkomenOnbekend();
    });
}

bool ZQCACAangifte::HulpFiscalePartnerSituatieGeldigVoorAHK() {
    return Valid() && burgerlijkeStaat(0)->HulpMeerDan6MaandenFiPaAHK();
}

EVariant ZQCACAangifte::HulpKortingenAlsPartnerHeeftGeenInkomen() {
    EVariant result(WS_BEDRAG);
    if (!Valid() || Bool(IsAangever()) || !Bool(HulpPartnerHeeftGeenInkomen())) return result;
    const ValutaClass& v = *theValuta;
    const double a = v.GeneralTaxCredit();
    const double schijf1 = v.BracketRate(1);
    // The combined rate of the first bracket: premiums and tax, in this order.
    const double b = v.AnwRate() + v.AwbzRate() + v.AowRate() + schijf1;
    // The premium share the person pays in any case, and the old-age premium while under 65.
    double p = v.AnwRate() + v.AwbzRate();
    CPersoon* eigen = persoon(0);
    if (Bool(eigen->Jonger65())) {
        p += v.AowRate();
    } else if (Bool(eigen->Wordt65())) {
        const int jaar = ModelHost::get().Jaar();
        const EVariant dagen = ZQCAGOM::AantalDagenPeriode(
            EVariant(1, 1, jaar), EVariant(1, GeboorteDatum().Month(), jaar));
        p += Double(dagen) / 360.0 * v.AowRate();
        p = etconvert::Round(p, AFR_BENEDEN, 4);
    }
    if (p + schijf1 == b) {
        result = EVariant(a);
    } else {
        const double x = kit::NaarBoven(p / b * a);
        const double y = kit::NaarBoven(schijf1 / b * a);
        result = kit::KleinsteNietLeeg(EVariant(x + y), EVariant(a));
    }
    if (Bool(eigen->Is65Geworden())) result += EVariant(static_cast<long>(v.ElderlyCredit()));
    return result;
}
