// Premiums paid in the tax year: the payment rows and blocks, the voluntary contributions and
// the two premium itemisations of the income provisions.

#include <string>

#include "form/box1/Box1.h"
#include "form/box1/Box1Rekenen.h"
#include "form/box1/ib/InkVoorziening.h"
#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "runtime/model/Cache.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"

using box1::LeegBedrag;

// ---- Payment rows ----

void CRegelBetaaldInBeljaar::InitData() {
    bOVIXvoorgevuld = EVariant(false);
}

// The account of this row type is made first; the base Create then addresses the same array with
// its general account type, so the order decides which type the row holds.
void CRegelBetaaldInBeljaar::Create() {
    rekening.Create<CRekeningBetaaldInBeljaar>(this, "rekening", 1);
    CRegelOmschrRekBedrag::Create();
}

// An amount alone makes the row full, unlike in the base class. A missing description or account
// number is reported by OmschrijvingOfRekNrLeeg instead.
bool CRegelBetaaldInBeljaar::IsVol() {
    return Valid() && !Bedrag().IsNil();
}

EVariant CRegelBetaaldInBeljaar::ACTVerwijder(const EVariant&, bool, bool) {
    return EVariant(true);
}

// Every path returns true, so the result does not tell whether the row was emptied. Any answer
// other than yes leaves it untouched.
EVariant ZQCRegelBetaaldInBeljaar::ACTVerwijder(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(true);
    ModelHost& host = ModelHost::get();
    const std::string tekst = host.GetMelding(kMeldingVerwijder, nullptr);
    if (host.ShowMessage(msg::kWaarschuwing, tekst.c_str(), msg::kStijlJaNee, nullptr) !=
        msg::kAntwoordJa)
        return EVariant(true);
    // Emptied where it stands: the rows below keep their places and the count stays.
    Reset();
    OVIXvoorgevuld(EVariant(false), true, false);
    // The cache goes before the refresh; otherwise the screen could be redrawn with totals that
    // still include the emptied row.
    Cache::Reset();
    ZQCModelHost::get().HostRefreshCurrentScreen();
    return EVariant(true);
}

void CBetaaldInBeljaar::Create() {
    MaakRegels<CRegelBetaaldInBeljaar>();
    CBlokOmschrRekBedrag::Create();
}

void ZQCBetaaldInBeljaar::Create() {
    MaakRegels<ZQCRegelBetaaldInBeljaar>();
    CBetaaldInBeljaar::Create();
}

// Looks at visible rows only and skips those without an amount. A row with an amount and a
// description but no account number is enough to return true.
bool CBetaaldInBeljaar::OmschrijvingOfRekNrLeeg() {
    if (!Valid()) return false;
    const int zichtbaar = AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i) {
        CRegelBetaaldInBeljaar* regel = regels(static_cast<unsigned short>(i));
        if (!regel->Bedrag().IsNil() &&
            (regel->Omschrijving().IsNil() || regel->rekening(0)->Nr().IsNil()))
            return true;
    }
    return false;
}

// ---- Voluntary contributions ----

bool CPremiesVrijBijdragenANW::Valid() {
    // Both end dates count: a birth on 1 January 1950 or 30 June 1956 passes, one on 1 July 1956
    // does not. An unknown birth date fails before any comparison.
    return Memo([&] {
        auto* sectie = static_cast<CInkVoorziening*>(Base());
        if (!sectie->Valid()) return false;
        const EVariant geboren = sectie->Box1()->Geboorte();
        return !geboren.IsNil() && geboren >= EVariant(1, 1, 1950) &&
               geboren <= EVariant(30, 6, 1956);
    });
}

// ---- Premium itemisations ----

CInkVoorziening* CSpecInkvoorz::Sectie() const {
    return static_cast<CInkVoorziening*>(Base());
}

void CSpecInkvoorz::Create() {
    betaaldInBeljaar.Create(this, "betaaldInBeljaar", 1, 2, 8);
}

// The derived block is placed in the array before the base Create asks for the general one under
// the same name.
void ZQCBetaaldeLijfrente::Create() {
    betaaldInBeljaar.Create<ZQCBetaaldInBeljaar>(this, "betaaldInBeljaar", 1, 2, 8);
    CBetaaldeLijfrente::Create();
}

void ZQCSpecPremiesAOV::Create() {
    betaaldInBeljaar.Create<ZQCBetaaldInBeljaar>(this, "betaaldInBeljaar", 1, 2, 8);
    CSpecPremiesAOV::Create();
}

// Only the year of birth counts. If the year is 2022, the limit is 1950, so everyone born in 1950
// or later passes whatever the day.
bool CBetaaldeLijfrente::Valid() {
    if (!Sectie()->Valid()) return false;
    const EVariant geboren = Sectie()->Box1()->Geboorte();
    return !geboren.IsNil() && geboren.Year() >= kit::Jaar() - 72;
}

bool CSpecPremiesAOV::Valid() {
    return Memo([&] { return Sectie()->Valid(); });
}

EVariant CSpecInkvoorz::Bedrag(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? betaaldInBeljaar(0)->Bedrag() : LeegBedrag(); });
}

EVariant CSpecInkvoorz::IsLeeg(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && betaaldInBeljaar(0)->Bedrag().IsNil(); });
}

// Together with VISWijzig this covers each applicable case exactly once: a confirmed itemisation
// without an amount returns to this one, and a confirmed one with an amount goes to VISWijzig.
EVariant CSpecInkvoorz::VISSpecificeer(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && (!Bool(Done()) || Bool(IsLeeg())); });
}

EVariant CSpecInkvoorz::VISWijzig(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && !Bool(VISSpecificeer()); });
}

// Amounts were entered but never confirmed through ACTOkay.
EVariant CSpecInkvoorz::ERRSpecificeer(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Bool(Done()) && !Bool(IsLeeg()));
}

EVariant CSpecInkvoorz::WRNBankOfNummerIsLeeg(const EVariant&, bool, bool) {
    return EVariant(Valid() && betaaldInBeljaar(0)->OmschrijvingOfRekNrLeeg());
}

EVariant CSpecInkvoorz::ACTOkay(const EVariant&, bool, bool) {
    if (!Bool(bDone)) {
        Done(EVariant(true), true, false);
        // VISSpecificeer and VISWijzig are memoised and depend on Done, so without the reset they
        // could keep their old values.
        Cache::Reset();
    }
    return EVariant(true);
}
