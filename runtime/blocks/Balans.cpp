/*
 * Works out begin and end values at three levels: a single pair, a column total over the rows of a
 * block, and an aid that answers from its block or from its direct input. Each level asks Valid()
 * before it reads values, so a part that does not apply gives an empty amount or false. The
 * Create() methods build the children that the other methods reach through index 0, so they must
 * run first.
 */
#include "runtime/blocks/Balans.h"

#include "runtime/blocks/RegelKit.h"
#include "runtime/values/EWaarde.h"

// ---------------------------------------------------------------------------------------------
// CBalans

bool CBalans::IsLeeg() {
    // False has two meanings, not applicable or at least one value present, so IsGevuld() has to
    // test Valid() again. With only a begin value, IsLeeg() and IsVol() are both false and
    // ERRBalansOK() fails.
    return Valid() && Begin().IsNil() && Einde().IsNil();
}

bool CBalans::IsVol() {
    return Valid() && !Begin().IsNil() && !Einde().IsNil();
}

bool CBalans::IsGevuld() {
    return Valid() && !IsLeeg();
}

EVariant CBalans::ERRBalansOK(const EVariant&, bool, bool) {
    return EVariant(Valid() && (IsLeeg() || IsVol()));
}

EVariant CBalans::EDIVolledigIngevuld(const EVariant&, bool, bool) {
    return EVariant(Valid() && IsVol());
}

EVariant CBalans::Gemiddeld(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(WS_BEDRAG);
    EVariant som = Begin();
    som += Einde();
    // Begin 100 and end 201 give 301 * 0.5 = 150.5, rounded up to 151.
    return kit::NaarBoven(som * EVariant(0.5));
}

// ---------------------------------------------------------------------------------------------
// CRegelBalans

CRegelBalans::CRegelBalans(int maxOmschrijving) {
    sOmschrijving.SetMaxLength(maxOmschrijving);
}

void CRegelBalans::Create() {
    balans.Create(this, "balans", 1);
}

bool CRegelBalans::IsLeeg() {
    return Valid() && Omschrijving().IsNil() && balans(0)->IsLeeg();
}

bool CRegelBalans::IsVol() {
    return Valid() && !Omschrijving().IsNil() && balans(0)->IsVol();
}

EVariant CRegelBalans::ERRRegelOK(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    // Looser than the base rule, which wants a full row: a description with only an end value
    // passes. A description without values fails, and so does a value without a description.
    return EVariant(IsLeeg() || (!Omschrijving().IsNil() && balans(0)->IsGevuld()));
}

// ---------------------------------------------------------------------------------------------
// CBlokBalans

void CBlokBalans::Create() {
    // Rows must exist before the base Create() numbers them. Rows made by a derived block must
    // derive from CRegelBalans, because regels() casts to it unchecked.
    if (CBlok::regels.IsNotCreated()) MaakRegels<CRegelBalans>();
    CBlok::Create();
}

EVariant CBlokBalans::Kolomtotaal(bool einde) {
    EVariant totaal(WS_BEDRAG);
    if (!Valid()) return totaal;
    // The bound never exceeds the allocated rows: a stored count of 12 with 10 rows reads rows 0
    // to 9.
    const int zichtbaar = AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i) {
        CBalans* b = regels(static_cast<unsigned short>(i))->balans(0);
        totaal += einde ? b->Einde() : b->Begin();
    }
    return totaal;
}

EVariant CBlokBalans::Begin(const EVariant&, bool, bool) {
    return Memo([&] { return Kolomtotaal(false); });
}

EVariant CBlokBalans::Einde(const EVariant&, bool, bool) {
    return Memo([&] { return Kolomtotaal(true); });
}

// ---------------------------------------------------------------------------------------------
// CRekenhulpInvoerBalans and CRekenhulpBalans

void CRekenhulpInvoerBalans::Create() {
    balans.Create(this, "balans", 1);
}

void CRekenhulpBalans::Create() {
    if (blok.IsNotCreated()) blok.Create(this, "blok", 1, MinAantalRegels(), MaxAantalRegels());
    if (invoer.IsNotCreated()) invoer.Create(this, "invoer", 1);
}

EVariant CRekenhulpBalans::BlokIsLeeg(const EVariant&, bool, bool) {
    CBlokBalans* b = blok(0);
    // A missing block counts as empty, which also keeps Begin() and Einde() from reaching into it.
    return EVariant(!b || b->IsLeeg());
}

EVariant CRekenhulpBalans::Begin(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(WS_BEDRAG);
    // The choice is made for the whole block, not per column. One visible row with just an end
    // value makes the block filled, so the begin value is then the block's empty total, even if
    // the direct input has one.
    if (!Bool(BlokIsLeeg())) return blok(0)->Begin();
    return invoer(0)->balans(0)->Begin();
}

EVariant CRekenhulpBalans::Einde(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(WS_BEDRAG);
    if (!Bool(BlokIsLeeg())) return blok(0)->Einde();
    return invoer(0)->balans(0)->Einde();
}

EVariant CRekenhulpBalans::ACTbDone(const EVariant&, bool, bool) {
    bDone = EVariant(true);
    return EVariant(true);
}

EVariant CRekenhulpBalans::ERRNotDone(const EVariant&, bool, bool) {
    // Direct input never needs the done mark, since only a filled block can make this true.
    return EVariant(Valid() && !Bool(BlokIsLeeg()) && !Bool(Done()));
}
