/*
 * Turns a list of described amounts, or one direct amount, into a single total. Amounts are pulled
 * downwards: the aid's Bedrag asks BlokIsLeeg and then reads either the block, which sums its
 * rows, or the direct part. Changes travel upwards: evtAfterSetValue climbs through Base() to the
 * aid and calls the hook for the member that changed.
 */
#include "runtime/blocks/Itemisation.h"

// ---------------------------------------------------------------------------------------------
// CRegelSpec

CBlokSpec* CRegelSpec::Base() const {
    // The cast is unchecked, so a CRegelSpec must be created under a CBlokSpec.
    return static_cast<CBlokSpec*>(Component::Base());
}

// A half-filled row is neither empty nor full: with a description but no amount, IsLeeg and IsVol
// both give false.
bool CRegelSpec::IsLeeg() {
    return Valid() && Omschrijving().IsNil() && Bedrag().IsNil();
}

bool CRegelSpec::IsVol() {
    return Valid() && !Omschrijving().IsNil() && !Bedrag().IsNil();
}

EVariant CRegelSpec::EDIOmschrijving(const EVariant&, bool, bool) {
    EVariant tekst = TextKind(60);
    if (IsVol()) tekst = Omschrijving();
    return tekst;
}

void CRegelSpec::evtAfterSetValue(MemberFn member) {
    if (!Valid()) return;
    CBlokSpec* blok = Base();
    CRekenhulpSpec* hulp = blok ? blok->Base() : nullptr;
    if (!hulp) return;
    if (Omschrijving_CMP(member)) {
        hulp->OmschrijvingGewijzigd();
    } else if (Bedrag_CMP(member)) {
        hulp->BedragGewijzigd();
    }
}

// ---------------------------------------------------------------------------------------------
// CBlokSpec

void CBlokSpec::Create() {
    if (CBlok::regels.IsNotCreated()) MaakRegels<CRegelSpec>();
    CBlok::Create();
}

CRekenhulpSpec* CBlokSpec::Base() const {
    return dynamic_cast<CRekenhulpSpec*>(Component::Base());
}

EVariant CBlokSpec::Bedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal(WS_BEDRAG);
        if (!Valid()) return totaal;
        // A row with an amount but no description counts too, as IsVol is not asked here.
        for (int i = 0; i < CBlok::regels.Count(); ++i)
            totaal += regels(static_cast<unsigned short>(i))->Bedrag();
        return totaal;
    });
}

// ---------------------------------------------------------------------------------------------
// CRekenhulpInvoerSpec

CRekenhulpSpec* CRekenhulpInvoerSpec::Base() const {
    return dynamic_cast<CRekenhulpSpec*>(Component::Base());
}

void CRekenhulpInvoerSpec::evtAfterSetValue(MemberFn member) {
    if (!Bedrag_CMP(member) || !Valid()) return;
    if (CRekenhulpSpec* hulp = Base()) hulp->BedragGewijzigd();
}

// ---------------------------------------------------------------------------------------------
// CRekenhulpSpec

void CRekenhulpSpec::Create() {
    if (blok.IsNotCreated()) blok.Create(this, "blok", 1, MinAantalRegels(), MaxAantalRegels());
    if (invoer.IsNotCreated()) invoer.Create(this, "invoer", 1);
}

EVariant CRekenhulpSpec::BlokIsLeeg(const EVariant&, bool, bool) {
    CBlokSpec* b = blok(0);
    return EVariant(!b || b->IsLeeg());
}

EVariant CRekenhulpSpec::Bedrag(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(WS_BEDRAG);
    // BlokIsLeeg answers true for a missing block, so blok(0) exists here; a derived override has
    // to keep that.
    if (!Bool(BlokIsLeeg())) return blok(0)->Bedrag();
    CRekenhulpInvoerSpec* direct = invoer(0);
    return direct ? direct->Bedrag() : EVariant(WS_BEDRAG);
}

EVariant CRekenhulpSpec::VISBedragNietNegatief(const EVariant&, bool, bool) {
    // Judges just the source that Bedrag picks: with filled rows totalling 100 and a direct amount
    // of -5 the result is true.
    return EVariant(Valid() && Bedrag() >= EVariant(0));
}
