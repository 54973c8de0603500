/*
 * Works out the own-home deduction for a small debt and decides which of its questions and amounts
 * are open. The base is the rental values less interest, costs and ground rent; a yes to each
 * question opens one amount that corrects it. The second and third questions depend on the running
 * sum of the earlier amounts, so a change in one amount can open or close what follows. The
 * section takes its figures from the list's single home and hands the parts to a shared
 * calculation for the total.
 */
#include "form/ownhome/AftrekGeringeEWS.h"

#include "form/ownhome/EigenWoningen.h"
#include "form/ownhome/WoningRekenen.h"
#include "runtime/blocks/RegelKit.h"

namespace {

CAftrekGeringeEWS* SectieVan(Component* c) {
    return static_cast<CAftrekGeringeEWS*>(c->Base());
}

}  // namespace

// Each question is asked only while the deduction so far is above 0, each amount only after a
// yes to its question.

bool CRenteBetaaldAndereJarenVraag::Valid() {
    // The section's Valid already demands that the list's measure is above 0; this adds that the
    // home's own total of deductible items is above 0 as well.
    CAftrekGeringeEWS* sectie = SectieVan(this);
    return sectie->Valid() && sectie->Woning()->TotaalAftrekposten() > EVariant(0);
}
bool CBetaaldeRenteAndereJaren::Valid() {
    CAftrekGeringeEWS* sectie = SectieVan(this);
    return sectie->Valid() && sectie->renteBetaaldAndereJarenVraag(0)->Ja();
}
bool CEenDeelVanDeRenteBetaald::Valid() {
    return Memo([&] {
        CAftrekGeringeEWS* sectie = SectieVan(this);
        if (!sectie->Valid()) return false;
        EVariant zoVer = sectie->ForfaitMinRenteEnKosten();
        zoVer += sectie->betaaldeRenteAndereJaren(0)->Bedrag();
        return zoVer > EVariant(0);
    });
}
bool CRenteBetaaldInAnderJaar::Valid() {
    CAftrekGeringeEWS* sectie = SectieVan(this);
    return sectie->Valid() && sectie->eenDeelVanDeRenteBetaald(0)->Ja();
}
// Asked on what is left after both earlier corrections. With a base of 1000, 200 for other years
// and 1200 paid in another year the rest is 0, so the question stays closed; with 1199 it opens.
bool CLagerRenteDanMarktrente::Valid() {
    return Memo([&] {
        CAftrekGeringeEWS* sectie = SectieVan(this);
        if (!sectie->Valid()) return false;
        EVariant zoVer = sectie->ForfaitMinRenteEnKosten();
        zoVer += sectie->betaaldeRenteAndereJaren(0)->Bedrag();
        zoVer -= sectie->renteBetaaldInAnderJaar(0)->Bedrag();
        return zoVer > EVariant(0);
    });
}
bool CRenteVoordeel::Valid() {
    CAftrekGeringeEWS* sectie = SectieVan(this);
    return sectie->Valid() && sectie->lagerRenteDanMarktrente(0)->Ja();
}

EVariant CBetaaldeRenteAndereJaren::ERRGroterDanAftrekbaar(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    const EVariant rente = SectieVan(this)->Woning()->renteEnFinanKstn(0)->Bedrag();
    const EVariant bedrag = Bedrag();
    // A comparison with an empty value is false, so without this branch an amount of 50 would pass
    // when no interest was entered at all. With interest of 300, an amount of 300 is accepted and
    // 301 is an error.
    if (rente.IsNil()) return EVariant(bedrag > EVariant(0));
    return EVariant(bedrag > rente);
}

// Tests for an empty amount, so an entered 0 counts as an answer.
EVariant CRenteBetaaldInAnderJaar::ERRRenteBetaaldNietGevuld(const EVariant&, bool, bool) {
    CAftrekGeringeEWS* sectie = SectieVan(this);
    return EVariant(sectie->Valid() && sectie->eenDeelVanDeRenteBetaald(0)->Ja() &&
                    Bedrag().IsNil());
}

void CAftrekGeringeEWS::Create() {
    renteBetaaldAndereJarenVraag.Create(this, "renteBetaaldAndereJarenVraag", 1);
    betaaldeRenteAndereJaren.Create(this, "betaaldeRenteAndereJaren", 1);
    renteBetaaldInAnderJaar.Create(this, "renteBetaaldInAnderJaar", 1);
    eenDeelVanDeRenteBetaald.Create(this, "eenDeelVanDeRenteBetaald", 1);
    lagerRenteDanMarktrente.Create(this, "lagerRenteDanMarktrente", 1);
    renteVoordeel.Create(this, "renteVoordeel", 1);
}

// The cast relies on the section being a direct child of the own-home list.
CEigenWoning* CAftrekGeringeEWS::Woning() const {
    return static_cast<CEigenWoningen*>(Base())->eigenwoning(0);
}

bool CAftrekGeringeEWS::Valid() {
    return Memo([&] {
        auto* lijst = static_cast<CEigenWoningen*>(Base());
        return lijst->Valid() && lijst->HulpBedragAftrekEWSBlok3() > EVariant(0);
    });
}

EVariant CAftrekGeringeEWS::HLPAftrekEigenwoningschuld() {
    if (!Valid()) return kit::LeegBedrag();
    CEigenWoning* woning = Woning();
    return eigenwoning::ForfaitMinRenteEnKosten(woning->TotaalHoofd(), woning->bijzSit(0)->Totaal(),
                                                woning->renteEnFinanKstn(0)->Bedrag(),
                                                woning->Erfpacht());
}

// Goes through the virtual helper, so a subclass can replace the calculation while the rule and
// the question gates keep using the same base.
EVariant CAftrekGeringeEWS::ForfaitMinRenteEnKosten(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    return HLPAftrekEigenwoningschuld();
}

EVariant CAftrekGeringeEWS::Totaal(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    return eigenwoning::AftrekGeringeSchuld(
        ForfaitMinRenteEnKosten(), betaaldeRenteAndereJaren(0)->Bedrag(),
        renteBetaaldInAnderJaar(0)->Bedrag(), renteVoordeel(0)->Bedrag());
}
