/*
 * Classifies a pre-filled relation by its code and resolves a citizen number to such a relation.
 * The kind tests all run through HeeftCode, which first requires Valid, so a relation lacking its
 * name, birth date, begin or end is neither child nor partner, whatever its code says.
 */
#include "form/prefill/Relaties.h"

#include "form/prefill/Ovix.h"

bool COVIXRelatieGegevens::Valid() {
    return !sNaam.IsNil() && !dRelatieBegin.IsNil() && !dRelatieEind.IsNil() &&
           !dGeboorteDatum.IsNil();
}

void COVIXRelatieGegevens::NeemOver(COVIXRelatieGegevens* van) {
    BSN(van->BSN(), true);
    Naam(van->Naam(), true);
    GeboorteDatum(van->GeboorteDatum(), true);
    OverlijdensDatum(van->OverlijdensDatum(), true);
    RelatieCode(van->RelatieCode(), true);
    RelatieBegin(van->RelatieBegin(), true);
    RelatieEind(van->RelatieEind(), true);
}

bool COVIXRelatieGegevens::QueryValidateValue(int member, const char* text) {
    return ovix::ToetsLid(this, member, text);
}

// A relation without a code matches no kind.
bool COVIXRelatieGegevens::HeeftCode(int code) {
    if (!Valid()) return false;
    const EVariant c = RelatieCode();
    return !c.IsNil() && c == EVariant(code);
}

EVariant COVIXRelatieGegevens::IsKind(const EVariant&, bool, bool) {
    return EVariant(HeeftCode(1));
}

EVariant COVIXRelatieGegevens::IsHuwelijksPartner(const EVariant&, bool, bool) {
    return EVariant(HeeftCode(2));
}

EVariant COVIXRelatieGegevens::IsSamenwoonpartnerVorigJaar() {
    return EVariant(HeeftCode(3));
}

EVariant COVIXRelatieGegevens::IsSamenwoonPartnerKind() {
    return EVariant(HeeftCode(4));
}

// Code 3 or 4. Both tests are virtual, so overriding either one also changes this answer and that
// of IsPartner.
EVariant COVIXRelatieGegevens::IsSamenwoonPartner(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    return EVariant(Bool(IsSamenwoonpartnerVorigJaar()) || Bool(IsSamenwoonPartnerKind()));
}

EVariant COVIXRelatieGegevens::IsPartner(const EVariant&, bool, bool) {
    return EVariant(Bool(IsHuwelijksPartner()) || Bool(IsSamenwoonPartner()));
}

bool COVIXRelatie::QueryValidateValue(int member, const char* text) {
    return ovix::ToetsLid(this, member, text);
}

// A blank number and a reference outside a record both end at the same shared object, so callers
// should only read from the result.
COVIXRelatieGegevens* COVIXRelatie::GetDetails() {
    if (!Valid()) return ZQCOvix::_emptyRelatie(0);
    auto* root = ovix::RecordVan(this);
    return root ? root->GetRelatieGegevens(BSN()) : ZQCOvix::_emptyRelatie(0);
}
