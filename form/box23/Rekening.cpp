/*
 * Each account row takes its amount from one input child, and the block adds up the amounts of its
 * visible rows. A row is identified by a description or an account number; either is enough, and
 * the completeness and error rules build on that pair. The specification below a row holds a
 * balance and a confirmation mark. Results kept by Memo depend on stored state, so code that
 * changes what they read resets the cache.
 */
#include "form/box23/Rekening.h"

#include "form/box23/Box23Rekenen.h"
#include "form/return/text/ZQCTxtRepl.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"

bool CRegelB3RekeningWaarde::Valid() {
    return Memo([&] { return Base()->Valid(); });
}

void CRegelB3Rekening::Create() {
    invoerWaarde.Create(this, "invoerWaarde", 1);
}

EVariant CRegelB3Rekening::InvoerBedrag() {
    return invoerWaarde(0)->Bedrag();
}

EVariant CRegelB3Rekening::Waarde(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    return InvoerBedrag();
}

// A row that does not apply is neither empty nor full: IsLeeg and IsVol both give false, so one is
// not the negation of the other.
bool CRegelB3Rekening::IsLeeg() {
    if (!Valid()) return false;
    return Omschrijving().IsNil() && RekeningNr().IsNil() && InvoerBedrag().IsNil();
}

bool CRegelB3Rekening::IsVol() {
    return Valid() && (!Omschrijving().IsNil() || !RekeningNr().IsNil()) && !Waarde().IsNil();
}

// Mirror of ERRInvoerWaarde: an amount of 500 with neither description nor number fails here, a
// number without an amount fails there. A wholly blank row raises neither.
EVariant CRegelB3Rekening::ERROmschrijving(const EVariant&, bool, bool) {
    return EVariant(Valid() && Omschrijving().IsNil() && RekeningNr().IsNil() &&
                    !InvoerBedrag().IsNil());
}

EVariant CRegelB3Rekening::ERRInvoerWaarde(const EVariant&, bool, bool) {
    return EVariant(Valid() && (!Omschrijving().IsNil() || !RekeningNr().IsNil()) &&
                    InvoerBedrag().IsNil());
}

EVariant CRegelB3Rekening::BEROmschrijving(const EVariant&, bool, bool) {
    return box23::Ingekort(Valid() ? sOmschrijving : EVariant(), 45);
}

void CBlokB3Rekening::Create() {
    MaakRegels<CRegelB3Rekening>();
    CBlok::Create();
}

EVariant CBlokB3Rekening::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        const int n = AantalZichtbaar();
        for (int i = 0; i < n; ++i)
            totaal += regels(static_cast<unsigned short>(i))->Waarde();
        return totaal;
    });
}

// Returns the count from before the raise, already limited to the block's rows.
int CBlokB3Rekening::VulOVIXZichtbareRegels() {
    // The stored count is not trusted: it is taken within the block's rows first.
    const int voor = box23::BegrensdAantal(AantalZichtbareRegels(EVariant::NULLVariant, true),
                                           MaxAantalRegels());
    AantalZichtbareRegels(EVariant(box23::VolgendAantalZichtbaar(voor, MaxAantalRegels())), true,
                          false);
    return voor;
}

bool CSpecB3RekeningSaldo::Valid() {
    return Memo([&] { return Base()->Valid(); });
}

void CSpecB3Rekening::Create() {
    saldo.Create(this, "saldo", 1);
}

// With this answer IsLeeg and ERRSaldoIsLeeg give false and TXTRekeningNr an empty string; a
// derived class has to override it to make them work.
bool CSpecB3Rekening::Valid() {
    return false;
}

bool CSpecB3Rekening::IsLeeg() {
    return Valid() && saldo(0)->Bedrag().IsNil();
}

EVariant CSpecB3Rekening::ERRSaldoIsLeeg(const EVariant&, bool, bool) {
    return EVariant(Valid() && IsLeeg());
}

// Repeating the confirmation changes nothing and keeps the cache; only the first one stores the
// mark and resets.
EVariant CSpecB3Rekening::ACTOkay(const EVariant&, bool, bool) {
    if (!Bool(Done(EVariant::NULLVariant, true))) {
        Done(EVariant(true), true, false);
        Cache::Reset();
    }
    return EVariant(true);
}

EVariant CSpecB3Rekening::TXTRekeningNr(const EVariant&, bool, bool) {
    auto* txt = CGOM::mGOM ? dynamic_cast<ZQCATxtRepl*>(CGOM::mGOM->txt(0)) : nullptr;
    if (!Valid() || !txt) return EVariant(AD_STRING);
    // The cast is unchecked, so the owner must be a CRegelB3Rekening.
    auto* regel = static_cast<CRegelB3Rekening*>(Base());
    return txt->TekstSamenvoegenMetSpatie(regel->Omschrijving(), regel->RekeningNr());
}

// Resetting on both sides keeps normal and forced results from being served in each other's place.
// Guards on the same flag must not nest, since the inner destructor clears it for the outer one
// too.
GeforceerdLezen::GeforceerdLezen(bool& vlag) : m_vlag(vlag) {
    Cache::Reset();
    m_vlag = true;
}

GeforceerdLezen::~GeforceerdLezen() {
    m_vlag = false;
    Cache::Reset();
}
