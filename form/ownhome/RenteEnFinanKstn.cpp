/*
 * Adds up the deductible interest of the debt rows and the financing costs, and works out from
 * that total, the entered debt and the Done flag which screen states, errors and warnings apply.
 * The section holds one debt block and one cost block, made in Create and read through index 0
 * from then on. Rules that depend on the section applying test Valid() first and answer false or
 * an empty amount otherwise. For the outgoing message, Post builds a list from the complete rows
 * of both blocks, and the three BER rules each take one field of the item it returns.
 */
#include "form/ownhome/RenteEnFinanKstn.h"

#include "form/ownhome/EigenWoningen.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/values/Valuta.h"

namespace {

// The cast is unchecked, so the section must hang directly under a CEigenWoning.
CEigenWoning* WoningVan(CRenteEnFinanKstn* r) {
    return static_cast<CEigenWoning*>(r->Base());
}

}  // namespace

// ---- Debt rows ----

bool CRegelEigenWoningSchuld::IsVol() {
    // Post sends only rows that pass this test; TotaalAftrekbareRente adds up the interest without
    // applying it.
    return Valid() && !Omschrijving().IsNil() && !Bedrag().IsNil() && !AftrekbareRente().IsNil();
}

// The base class knows nothing of the interest, so it is tested here: a row holding only an
// interest amount is not empty.
bool CRegelEigenWoningSchuld::IsLeeg() {
    return CRegelOmschrRekBedrag::IsLeeg() && AftrekbareRente().IsNil();
}

void CEigenWoningSchuld::Create() {
    // The row type made here is the one that regels() casts to without a check, so the two must
    // change together.
    MaakRegels<CRegelEigenWoningSchuld>();
    CBlokOmschrRekBedrag::Create();
}

EVariant CEigenWoningSchuld::TotaalAftrekbareRente(const EVariant&, bool, bool) {
    return Memo([&] {
        // Starts from the empty amount rather than 0, so that a block without any interest stays
        // distinguishable from one that totals 0.
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        for (int i = 0; i < MaxAantalRegels(); ++i)
            totaal += regels(static_cast<unsigned short>(i))->AftrekbareRente();
        return totaal;
    });
}

bool CEigenWoningSchuld::HulpMinimaalEenOmschrijving() {
    if (!Valid()) return false;
    bool vooringevuld = false;
    bool eigen = false;
    // Stops as soon as both kinds have been seen; a row without a description counts for neither.
    for (int i = 0; i < MaxAantalRegels() && !(vooringevuld && eigen); ++i) {
        CRegelEigenWoningSchuld* regel = regels(static_cast<unsigned short>(i));
        if (regel->Omschrijving().IsNil()) continue;
        if (Bool(regel->Vooringevuld()))
            vooringevuld = true;
        else
            eigen = true;
    }
    return vooringevuld && eigen;
}

// ---- The section ----

void CRenteEnFinanKstn::InitData() {
    bDone = EVariant(false);
    bOVIXvoorgevuld = EVariant(false);
}

void CRenteEnFinanKstn::Create() {
    eigenWoningSchuld.Create(this, "eigenWoningSchuld", 1);
    aftrekbareFinanKstn.Create(this, "aftrekbareFinanKstn", 1);
}

EVariant CRenteEnFinanKstn::Bedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant r = kit::LeegBedrag();
        if (!Valid()) return r;
        r = eigenWoningSchuld(0)->TotaalAftrekbareRente();
        r += aftrekbareFinanKstn(0)->Bedrag();
        return r;
    });
}

EVariant CRenteEnFinanKstn::IsLeeg(const EVariant&, bool, bool) {
    // Does not test Valid(), so a caller that needs the section to apply tests that itself, as
    // VISWijzig does.
    return EVariant(aftrekbareFinanKstn(0)->IsLeeg() && eigenWoningSchuld(0)->IsLeeg());
}

EVariant CRenteEnFinanKstn::VISWijzig(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Bool(IsLeeg()) && Bool(Done()));
}

// The complement of VISWijzig within an applicable section: exactly one of the two is true then,
// and neither when the section does not apply.
EVariant CRenteEnFinanKstn::VISSpecificeer(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Bool(VISWijzig()));
}

EVariant CRenteEnFinanKstn::VISGegevensOVIX(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    CEigenWoningSchuld* schulden = eigenWoningSchuld(0);
    // Only visible rows are searched, whereas the totals and Post run to MaxAantalRegels().
    const int zichtbaar = schulden->AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i) {
        if (Bool(schulden->regels(static_cast<unsigned short>(i))->Vooringevuld()))
            return EVariant(true);
    }
    return EVariant(false);
}

EVariant CRenteEnFinanKstn::ACTbDone(const EVariant&, bool, bool) {
    // Writes the flag and drops the memoised results only on the first call; once the flag is set,
    // a further call changes nothing.
    if (!Bool(Done(EVariant::NULLVariant, true))) {
        Done(EVariant(true), true, false);
        Cache::Reset();
    }
    return EVariant(true);
}

EVariant CRenteEnFinanKstn::ERROvixEnNietDone(const EVariant&, bool, bool) {
    return EVariant(!Bool(IsLeeg()) && !Bool(Done()));
}

EVariant CRenteEnFinanKstn::WRNGeenEigenWoningSchuldIngevuld(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    // Bedrag() includes the financing costs, so costs of 500 without any interest are enough to
    // warn when no debt is filled in.
    return EVariant(Bedrag() > EVariant(0) && eigenWoningSchuld(0)->Bedrag().IsNil() &&
                    WoningVan(this)->HadEigenWoningOp3112());
}

EVariant CRenteEnFinanKstn::WRNAftrekHogerDanSchuld(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    const EVariant schuld = eigenWoningSchuld(0)->Bedrag();
    const EVariant bedrag = Bedrag();
    // Both amounts must be present, and equality does not warn: a deduction of 5000 against a debt
    // of 5000 gives false, 5001 gives true.
    return EVariant(!bedrag.IsNil() && !schuld.IsNil() && bedrag > schuld);
}

EVariant CRenteEnFinanKstn::WRNOverwaardeEigenwoningSchuld(const EVariant&, bool, bool) {
    // The margin comes from theValuta, so without it the comparison cannot be made and no warning
    // is given.
    if (!Valid() || !theValuta) return EVariant(false);
    CEigenWoning* woning = WoningVan(this);
    CEigenWoningen* lijst = woning->Lijst();
    CBijleen* bijleen = lijst->bijleen(0);
    CEigenWoningVerkochtSpec* verkocht = bijleen->eigenWoningVerkochtSpec(0);
    return EVariant(eigenwoning::OverwaardeTeHoog(
        woning->HadEigenWoningOp3112(), verkocht->WoningVerkoopPrijs(),
        bijleen->HulpAankoopprijsEnOnderhoudskosten(), verkocht->TotaalOverwaarde(),
        lijst->WoningSchuldOp3112(), theValuta->SurplusValueMargin()));
}

// Incomplete rows take no position, so the index is not a row number: if debt row 1 is incomplete,
// debt row 2 moves up to second place among the debts.
std::optional<eigenwoning::Post> CRenteEnFinanKstn::Post(const EVariant& index) {
    if (!Valid() || index.IsNil()) return std::nullopt;
    std::vector<eigenwoning::Post> schulden;
    std::vector<eigenwoning::Post> kosten;
    CEigenWoningSchuld* schuldBlok = eigenWoningSchuld(0);
    for (int i = 0; i < schuldBlok->MaxAantalRegels(); ++i) {
        CRegelEigenWoningSchuld* regel = schuldBlok->regels(static_cast<unsigned short>(i));
        if (regel->IsVol())
            schulden.push_back({kit::TekstVan(regel->Omschrijving()),
                                kit::TekstVan(regel->rekening(0)->Nr()), regel->AftrekbareRente()});
    }
    CAftrekbareFinanKstn* kostenBlok = aftrekbareFinanKstn(0);
    for (int i = 0; i < kostenBlok->MaxAantalRegels(); ++i) {
        CRegelOmschrBedrag* regel = kostenBlok->regels(static_cast<unsigned short>(i));
        // A cost has no account number; the text stays empty, and BERRekening then returns an
        // empty string value.
        if (regel->IsVol())
            kosten.push_back({kit::TekstVan(regel->Omschrijving()), {}, regel->Bedrag()});
    }
    return eigenwoning::PostOp(schulden, kosten, Int(index));
}

EVariant CRenteEnFinanKstn::BEROmschrijving(const EVariant& value, bool, bool) {
    EVariant tekst(TextKind(60));
    if (const auto post = Post(value)) tekst.Init(EVariant(post->omschrijving.c_str()));
    return tekst;
}

EVariant CRenteEnFinanKstn::BERRekening(const EVariant& value, bool, bool) {
    const auto post = Post(value);
    return post && !post->rekening.empty() ? EVariant(post->rekening.c_str()) : EVariant(AD_STRING);
}

EVariant CRenteEnFinanKstn::BERBedrag(const EVariant& value, bool, bool) {
    const auto post = Post(value);
    return post ? post->bedrag : kit::LeegBedrag();
}
