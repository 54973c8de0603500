#include "form/ownhome/AftrekGeringeEWS.h"

#include "runtime/blocks/RegelKit.h"

// Every part applies only while the section applies, which it does not yet.

bool CRenteBetaaldAndereJarenVraag::Valid() {
    return Base()->Valid();
}
bool CEenDeelVanDeRenteBetaald::Valid() {
    return Base()->Valid();
}
bool CLagerRenteDanMarktrente::Valid() {
    return Base()->Valid();
}
bool CBetaaldeRenteAndereJaren::Valid() {
    return Base()->Valid();
}
bool CRenteBetaaldInAnderJaar::Valid() {
    return Base()->Valid();
}
bool CRenteVoordeel::Valid() {
    return Base()->Valid();
}

EVariant CBetaaldeRenteAndereJaren::ERRGroterDanAftrekbaar(const EVariant&, bool, bool) {
    return EVariant(false);
}

EVariant CRenteBetaaldInAnderJaar::ERRRenteBetaaldNietGevuld(const EVariant&, bool, bool) {
    return EVariant(false);
}

void CAftrekGeringeEWS::Create() {
    renteBetaaldAndereJarenVraag.Create(this, "renteBetaaldAndereJarenVraag", 1);
    betaaldeRenteAndereJaren.Create(this, "betaaldeRenteAndereJaren", 1);
    renteBetaaldInAnderJaar.Create(this, "renteBetaaldInAnderJaar", 1);
    eenDeelVanDeRenteBetaald.Create(this, "eenDeelVanDeRenteBetaald", 1);
    lagerRenteDanMarktrente.Create(this, "lagerRenteDanMarktrente", 1);
    renteVoordeel.Create(this, "renteVoordeel", 1);
}

bool CAftrekGeringeEWS::Valid() {
    return false;
}

EVariant CAftrekGeringeEWS::HLPAftrekEigenwoningschuld() {
    return kit::LeegBedrag();
}

EVariant CAftrekGeringeEWS::ForfaitMinRenteEnKosten(const EVariant&, bool, bool) {
    return HLPAftrekEigenwoningschuld();
}

EVariant CAftrekGeringeEWS::Totaal(const EVariant&, bool, bool) {
    return kit::LeegBedrag();
}
