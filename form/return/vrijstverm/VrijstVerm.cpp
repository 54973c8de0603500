/*
 * Holds the period rules of a person's exemption section and decides when that section applies.
 * The section owns the subsection, which owns the two insured periods, and each level finds the
 * person's return by climbing its owners. Rules that hand out a day give an empty day-month while
 * the period is not valid. The subsection's operations give neutral answers here, such as an empty
 * amount or false, which stand until a derived class overrides them.
 */
#include "form/return/vrijstverm/VrijstVerm.h"

#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/TxtRepl.h"

// ---- CVrijstVermPVPeriode ----

ZQCACAangifte* CVrijstVermPVPeriode::Aangifte() const {
    // Three owners up: subsection, section, return. The cast is unchecked, so it holds only while
    // the components stay nested as the Create methods build them.
    return static_cast<ZQCACAangifte*>(Base()->Base()->Base());
}

EVariant CVrijstVermPVPeriode::PeriodeVan(const EVariant&, bool, bool) {
    return Valid() ? VanPeriode() : EVariant(AD_DAGMND);
}

EVariant CVrijstVermPVPeriode::PeriodeTot(const EVariant&, bool, bool) {
    return Valid() ? TotPeriode() : EVariant(AD_DAGMND);
}

// Compares the two stored days without asking Valid(); the two rules below test validity first.
bool CVrijstVermPVPeriode::HeelJaar() {
    return VanPeriode(EVariant::NULLVariant, true) == kit::Dm0101() &&
           TotPeriode(EVariant::NULLVariant, true) == kit::Dm3112();
}

// A full year gives no day at all: 1 January to 31 December yields an empty value, 1 March to 31
// December yields 1 March.
EVariant CVrijstVermPVPeriode::PeriodeVanNietHeelJaar(const EVariant&, bool, bool) {
    return Valid() && !HeelJaar() ? PeriodeVan() : EVariant(AD_DAGMND);
}

EVariant CVrijstVermPVPeriode::PeriodeTotNietHeelJaar(const EVariant&, bool, bool) {
    return Valid() && !HeelJaar() ? PeriodeTot() : EVariant(AD_DAGMND);
}

EVariant CVrijstVermPVPeriode::ERRVerplichtVerzekerdOK(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && !PeriodeVan().IsNil() && !PeriodeTot().IsNil(); });
}

// The test for an empty from-day keeps two empty days from counting as a period of one day.
EVariant CVrijstVermPVPeriode::ERRVerplichtVerzekerdEenDag(const EVariant&, bool, bool) {
    return Memo([&] {
        const EVariant van = PeriodeVan();
        return Valid() && !van.IsNil() && van == PeriodeTot();
    });
}

EVariant CVrijstVermPVPeriode::ERRVerplichtVerzekerdVanGeboorteOK(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && Aangifte()->DatumVoorGeboortedatum(PeriodeVan()); });
}

EVariant CVrijstVermPVPeriode::ERRVerplichtVerzekerdTotOverlijdenOK(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && Aangifte()->DatumNaOverlijdensdatum(PeriodeTot()); });
}

bool CVrijstVermPVPeriode::Validate(MemberFn member, const EVariant& value,
                                    BaseController* controller) {
    const bool van = VanPeriode_CMP(member);
    const bool tot = TotPeriode_CMP(member);
    if (!van && !tot) return Component::Validate(member, value, controller);
    // An empty input leaves this an empty day-month, so clearing a day is accepted below.
    EVariant nieuw(AD_DAGMND);
    if (!value.IsNil()) nieuw.Init(value);
    const EVariant ander =
        van ? TotPeriode(EVariant::NULLVariant, true) : VanPeriode(EVariant::NULLVariant, true);
    // With only one day known there is no order to check, so the days can be typed in either
    // order.
    if (nieuw.IsNil() || ander.IsNil()) return true;
    // Equal days pass. With a stored from-day of 1 March, a to-day of 1 March is accepted and 28
    // February is refused.
    const bool goed = van ? !(nieuw > ander) : !(ander > nieuw);
    if (!goed) ModelHost::get().CreateMessage(3, kMeldingVolgorde, controller, 0);
    return goed;
}

// ---- CVrijstVermPV ----

ZQCACAangifte* CVrijstVermPV::Aangifte() const {
    return static_cast<ZQCACAangifte*>(Base()->Base());
}

void CVrijstVermPV::Create() {
    verplichtVerzekerdAOWANW.Create(this, "verplichtVerzekerdAOWANW", 1);
    verplichtVerzekerdAWBZZVW.Create(this, "verplichtVerzekerdAWBZZVW", 1);
}

bool CVrijstVermPV::IsIngevuld() {
    return Valid();
}

EVariant CVrijstVermPV::DefaultPremiePlichtDagen() {
    return Memo([&] {
        ZQCACAangifte* aangifte = Aangifte();
        return ZQCAGOM::AantalDagenPeriode(aangifte->BeginBelastingplicht(),
                                           aangifte->EindeBelastingplicht());
    });
}

bool CVrijstVermPV::HeleJaarVrijgesteldAWBZZVW() {
    return false;
}

EVariant CVrijstVermPV::InkVerzekerdBedrag() {
    return kit::LeegBedrag();
}

EVariant CVrijstVermPV::InkVerminderingBedrag() {
    return kit::LeegBedrag();
}

// One filled day out of the four is enough. The stored days are read directly, not through
// PeriodeVan and PeriodeTot, which would hide them in a period that is not valid.
EVariant CVrijstVermPV::WRNGeenVrijstVerm(const EVariant&, bool, bool) {
    CVrijstVermPVPeriode* aow = verplichtVerzekerdAOWANW(0);
    CVrijstVermPVPeriode* awbz = verplichtVerzekerdAWBZZVW(0);
    return EVariant(!aow->VanPeriode().IsNil() || !aow->TotPeriode().IsNil() ||
                    !awbz->VanPeriode().IsNil() || !awbz->TotPeriode().IsNil());
}

EVariant CVrijstVermPV::WRNHeleJaarGeenCorrectie(const EVariant&, bool, bool) {
    return EVariant(false);
}

// Gives the start of a sentence whose verb fits its subject ("uw ... kunt", "het ... van <name>
// kan"), so the text around it has to go on with an infinitive.
EVariant CVrijstVermPV::TXTUwHetPremieInkomenVanNaamFiPaKuntKan(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    if (Bool(Aangifte()->IsAangever())) return EVariant("uw premie-inkomen kunt");
    EVariant tekst("het premie-inkomen van ");
    tekst += CGOM::getGOM()->txt(0)->NaamFiPa();
    tekst += EVariant(" kan");
    return tekst;
}

// ---- CVrijstVerm ----

void CVrijstVerm::Create() {
    vrijstVermPV.Create(this, "vrijstVermPV", 1);
}

bool CVrijstVerm::Valid() {
    return Memo([&] {
        auto* aangifte = static_cast<ZQCACAangifte*>(Base());
        ZQCAGOM* root = ZQCAGOM::Root();
        // The test on root comes before its first use, and the line below relies on it too.
        if (!aangifte->Valid() || !root || !root->AangeverPartnerAanwezig()) return false;
        return Bool(aangifte->IsAangever()) || Bool(root->Aangever()->GezamenlijkeAangifte());
    });
}
