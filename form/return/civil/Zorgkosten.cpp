// The compensation for specific healthcare costs: when deducting those costs brings the partners'
// tax and premiums below what their standard credits would have covered, the lost part of the
// credits is given back to one of them. The figures come from the credits, the two assessment
// overviews (with and without the deduction), the deductions and the division, read by name.

#include "form/return/ZQCGOM.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/values/Valuta.h"

namespace {

EVariant Bedrag(const EVariant& v) {
    EVariant bedrag(WS_BEDRAG);
    bedrag += v;
    return bedrag;
}

constexpr const char* kAanslag = "overzicht.overzichtAanslag.AanslagInkTotaal";
constexpr const char* kAanslagZonderZorgkosten = "overzichtTSZ.overzichtAanslag.AanslagInkTotaal";
constexpr const char* kVerzamelInkomen = "overzicht.overzichtVerzamelInkomen.VerzamelInkomen";
constexpr const char* kKortingen = "korting.StandaardHeffingsKortingen";
// This person's share of the specific healthcare costs in the division.
constexpr const char* kAandeelZorgkosten = "verdeling.specZorgKosten.Bedrag";
// The total specific healthcare costs of the shared deductions.
constexpr const char* kZorgkosten = "aftrek.specZorgKosten.Totaal";

}  // namespace

EVariant ZQCACAangifte::Cijfer(const char* pad) {
    return modelpad::LeesPad(this, pad);
}

EVariant ZQCACAangifte::VerzamelInkomen() {
    return Memo([&] {
        EVariant inkomen(0);
        inkomen += Cijfer(kVerzamelInkomen);
        return inkomen;
    });
}

EVariant ZQCAangifte::VerzamelInkomen() {
    return Memo([&] {
        EVariant inkomen = ZQCACAangifte::VerzamelInkomen();
        inkomen += Cijfer("box1.vrijfunc.Totaal");
        return inkomen;
    });
}

EVariant ZQCACAangifte::HulpTSZTotaalZQPVInclZorgkosten() {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!Valid() || !root) return EVariant(WS_BEDRAG);
    EVariant totaal = Bedrag(root->Aangever()->Cijfer(kAanslag));
    totaal += root->Partner()->Cijfer(kAanslag);
    return totaal;
}

EVariant ZQCACAangifte::HulpTSZTotaalZQPVExclZorgkosten() {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!Valid() || !root) return EVariant(WS_BEDRAG);
    EVariant totaal = Bedrag(root->Aangever()->Cijfer(kAanslagZonderZorgkosten));
    totaal += root->Partner()->Cijfer(kAanslagZonderZorgkosten);
    return totaal;
}

EVariant ZQCACAangifte::HulpTSZTotaalHeffingskortingen() {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!Valid() || !root) return EVariant(WS_BEDRAG);
    EVariant totaal = Bedrag(root->Aangever()->Cijfer(kKortingen));
    ZQCACAangifte* partner = root->Partner();
    totaal += Bool(HulpPartnerHeeftGeenInkomen())
                  ? partner->HulpKortingenAlsPartnerHeeftGeenInkomen()
                  : partner->Cijfer(kKortingen);
    return totaal;
}

bool ZQCACAangifte::HulpSprakeVanTSZ() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!root) return false;
        const EVariant kosten = Cijfer(kZorgkosten);
        if (!(kosten > EVariant(0))) return false;
        if (Bool(root->HeleJaarFiscalePartner()) && !Bool(HulpPartnerHeeftGeenInkomen()) &&
            !Bool(GezamenlijkeAangifte())) {
            return false;
        }
        return HulpTSZTotaalHeffingskortingen() > HulpTSZTotaalZQPVInclZorgkosten();
    });
}

EVariant ZQCACAangifte::HulpTSZBedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant leeg(WS_BEDRAG);
        if (!HulpSprakeVanTSZ()) return leeg;
        const EVariant kortingen = HulpTSZTotaalHeffingskortingen();
        EVariant r = HulpTSZTotaalZQPVExclZorgkosten();
        if (r > kortingen) r = kortingen;
        r -= HulpTSZTotaalZQPVInclZorgkosten();
        const EVariant drempel(static_cast<long>(theValuta->HealthcareCompensationThreshold()));
        return r < drempel ? leeg : r;
    });
}

bool ZQCACAangifte::KrijgtTSZ() {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root || HulpTSZBedrag().IsNil()) return false;
    const bool aangever = Bool(IsAangever());
    if (!Bool(root->HeleJaarFiscalePartner()) && aangever) return true;
    if (Bool(HulpPartnerHeeftGeenInkomen()) &&
        !root->Aangever()->Cijfer(kAandeelZorgkosten).IsNil() && aangever) {
        return true;
    }
    if (!Bool(GezamenlijkeAangifte())) return false;
    const EVariant aandeel = Cijfer(kAandeelZorgkosten);
    if (aandeel == Cijfer(kZorgkosten)) return true;
    if (!(aandeel > EVariant(0))) return false;
    auto* ander = static_cast<ZQCACAangifte*>(Component::Ander());
    // An income not (yet) computed counts as 0, so that two such incomes are equal.
    const EVariant eigenInkomen = Bedrag(Cijfer(kVerzamelInkomen)) + EVariant(0);
    const EVariant anderInkomen = Bedrag(ander->Cijfer(kVerzamelInkomen)) + EVariant(0);
    if (eigenInkomen > anderInkomen) return true;
    if (!(eigenInkomen == anderInkomen)) return false;
    const EVariant geboren = GeboorteDatum();
    const EVariant anderGeboren = ander->GeboorteDatum();
    if (geboren < anderGeboren) return true;
    const bool gelijk = geboren.IsNil() ? anderGeboren.IsNil() : geboren == anderGeboren;
    if (!gelijk) return false;
    return aangever;
}
