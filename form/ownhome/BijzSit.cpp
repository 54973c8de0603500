/*
 * Decides whether the special situations of a home apply and computes their notional rental value.
 * Control runs from the question through the section and the ticked block to the row: a row counts
 * only when its block applies and is ticked, and the section adds up the rows. Rows differ in how
 * they compute their value, and the ZQC classes add the pre-fill behaviour on top of them.
 * Creation runs from the most derived class to the base, which relies on the base call keeping
 * what was already made.
 */
#include "form/ownhome/BijzSit.h"

#include "form/ownhome/EigenWoning.h"
#include "form/ownhome/EigenWoningen.h"
#include "form/ownhome/WozBevestiging.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "runtime/values/Valuta.h"

namespace {

CEigenWoning* WoningVan(Component* c) {
    return static_cast<CEigenWoning*>(c->Base());
}

}  // namespace

// An unanswered sale question does not close this one; the purchase answer and the civil status
// can still open it.
bool CBijzSitVraag::Valid() {
    return Memo([&] {
        CEigenWoning* woning = WoningVan(this);
        if (!woning->Valid() || woning->VolEigendom().IsNil()) return false;
        CBijleen* bijleen = woning->Lijst()->bijleen(0);
        const EVariant verkocht = bijleen->EigenWoningVerkocht();
        if (!verkocht.IsNil() && Char(verkocht) == 'J') return true;
        if (bijleen->eigenWoningGekochtVraag(0)->Ja()) return true;
        return woning->BijzSitVraagVolgtUitBurgerlijkeStaat();
    });
}

// ---- Rows ----

bool CBijzSitRegel::Valid() {
    Component* blok = Base();
    return blok->Valid() && Bool(static_cast<CBijzSitBlok*>(blok)->Geselecteerd());
}

// IsVol and IsLeeg are not opposites: a row with only an address is neither, and in a block that
// is not ticked both are false.
bool CBijzSitRegel::IsVol() {
    return Valid() && !Woz().IsNil() && !Tot().IsNil() && !Van().IsNil();
}

bool CBijzSitRegel::IsLeeg() {
    return Valid() && Adres().IsNil() && Van().IsNil() && Tot().IsNil() && Woz().IsNil();
}

EVariant CBijzSitRegel::Forfait(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid() || Woz().IsNil() || Tot().IsNil() || Van().IsNil()) return kit::LeegBedrag();
        // Adding 0 turns the empty amount into a filled 0, so a complete row can be told apart
        // from one that is still missing data.
        EVariant nul = kit::LeegBedrag();
        nul += EVariant(0);
        return nul;
    });
}

// Does not test for missing values itself but passes them on in the period. The initialiser is
// positional: begin, end, WOZ value, share. The argument true makes the share count in every case.
EVariant CBijzSitPercRegel::ForfaitMet(const eigenwoning::Schijven& schijven) {
    if (!Valid()) return kit::LeegBedrag();
    const eigenwoning::Periode periode{Van(), Tot(), Woz(), eigendom(0)->Waarde(), {}};
    return eigenwoning::Forfait(periode, true, schijven, kit::Jaar(),
                                Int(CGOM::fiscaleDagenInAangifteJaar));
}

// The brackets are read from theValuta, so without it there is nothing to compute with and the
// value stays empty.
EVariant CBijzSitPercRegel::Forfait(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!theValuta) return kit::LeegBedrag();
        return ForfaitMet(eigenwoning::SchijvenUit(*theValuta));
    });
}

// Differs from the other percentage rows only in the brackets it passes on.
EVariant CBijzSitTijdelijkeOverplaatsingPercRegel::Forfait(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!theValuta) return kit::LeegBedrag();
        return ForfaitMet(eigenwoning::SchijvenTijdelijkeOverplaatsing(*theValuta));
    });
}

// The base class handles the new value first, so the question to the user comes after the change
// has been processed. The three row classes repeat this because each has a different base.
void ZQCBijzSitRegel::evtAfterSetValue(MemberFn member) {
    CBijzSitRegel::evtAfterSetValue(member);
    eigenwoning::BevestigGewijzigdeWoz(*this, member, kMeldingBijzSitWozGewijzigd);
}
void ZQCBijzSitPercRegel::evtAfterSetValue(MemberFn member) {
    CBijzSitPercRegel::evtAfterSetValue(member);
    eigenwoning::BevestigGewijzigdeWoz(*this, member, kMeldingBijzSitWozGewijzigd);
}
void ZQCBijzSitTijdelijkeOverplaatsingPercRegel::evtAfterSetValue(MemberFn member) {
    CBijzSitTijdelijkeOverplaatsingPercRegel::evtAfterSetValue(member);
    eigenwoning::BevestigGewijzigdeWoz(*this, member, kMeldingBijzSitWozGewijzigd);
}

// The flag picks the number: false for the home itself, true for the Aanhorigheid.
EVariant ZQCBijzSitRegel::BERWOZObjectnum() {
    return eigenwoning::WozObjectNummerVoorBericht(*this, false);
}
EVariant ZQCBijzSitRegel::BERWOZObjectNumAanhorigheid() {
    return eigenwoning::WozObjectNummerVoorBericht(*this, true);
}
EVariant ZQCBijzSitPercRegel::BERWOZObjectnum() {
    return eigenwoning::WozObjectNummerVoorBericht(*this, false);
}
EVariant ZQCBijzSitPercRegel::BERWOZObjectNumAanhorigheid() {
    return eigenwoning::WozObjectNummerVoorBericht(*this, true);
}
EVariant ZQCBijzSitTijdelijkeOverplaatsingPercRegel::BERWOZObjectnum() {
    return eigenwoning::WozObjectNummerVoorBericht(*this, false);
}
EVariant ZQCBijzSitTijdelijkeOverplaatsingPercRegel::BERWOZObjectNumAanhorigheid() {
    return eigenwoning::WozObjectNummerVoorBericht(*this, true);
}

void CBijzSitPercRegel::Create() {
    eigendom.Create(this, "eigendom", 1);
}

// The share is required on top of the base's values: a row with WOZ value and both dates but no
// share is not full.
bool CBijzSitPercRegel::IsVol() {
    return CBijzSitRegel::IsVol() && !eigendom(0)->Waarde().IsNil();
}

// A row in which only the share is filled is no longer empty.
bool CBijzSitPercRegel::IsLeeg() {
    return CBijzSitRegel::IsLeeg() && eigendom(0)->Waarde().IsNil();
}

// ---- Blocks ----

void CBijzSitBlok::Create() {
    MaakRegels<CBijzSitRegel>();
    CBlok::Create();
}
void CBijzSitPercBlok::Create() {
    MaakRegels<CBijzSitPercRegel>();
    CBijzSitBlok::Create();
}
void CBijzSitTijdelijkeOverplaatsingBlok::Create() {
    MaakRegels<CBijzSitTijdelijkeOverplaatsingPercRegel>();
    CBijzSitPercBlok::Create();
}
void ZQCBijzSitBlok::Create() {
    MaakRegels<ZQCBijzSitRegel>();
    CBijzSitBlok::Create();
}
void ZQCBijzSitPercBlok::Create() {
    MaakRegels<ZQCBijzSitPercRegel>();
    CBijzSitPercBlok::Create();
}
// The call passes through four MaakRegels requests, from
// ZQCBijzSitTijdelijkeOverplaatsingPercRegel down to CBijzSitRegel. The most specific one has to
// come first, or the rows would lack the flat rate and the pre-fill members.
void ZQCBijzSitTijdelijkeOverplaatsingBlok::Create() {
    MaakRegels<ZQCBijzSitTijdelijkeOverplaatsingPercRegel>();
    CBijzSitTijdelijkeOverplaatsingBlok::Create();
}

// Both ends count as part of a period, whichever row comes first. Days 1 to 120 and 120 to 200
// overlap on day 120; days 1 to 120 and 121 to 200 do not.
EVariant CBijzSitTijdelijkeOverplaatsingBlok::ERRCheckOverlap(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    CBijzSitRegel* a = regels(0);
    CBijzSitRegel* b = regels(1);
    // A comparison with an empty day is false, so a missing day never overlaps.
    return EVariant(!a->Woz().IsNil() && !b->Woz().IsNil() && b->Tot() >= a->Van() &&
                    a->Tot() >= b->Van());
}

// ---- The section ----

void CBijzSit::InitData() {
    bOVIXvoorgevuld = EVariant(false);
}

void CBijzSit::Create() {
    vroegerHoofdLeegEnTeKoop.Create(this, "vroegerHoofdLeegEnTeKoop", 1);
    toekomstigHoofdLeeg.Create(this, "toekomstigHoofdLeeg", 1);
    vroegerHoofdBewoondDoorPartner.Create(this, "vroegerHoofdBewoondDoorPartner", 1);
    vroegerHoofdAWBZ.Create(this, "vroegerHoofdAWBZ", 1);
    woningOnbewoond.Create(this, "woningOnbewoond", 1);
}

// Makes the blocks with their ZQC classes before the base asks for the same children. The names
// must match those in CBijzSit::Create, since the base call refers to the same blocks.
void ZQCBijzSit::Create() {
    vroegerHoofdLeegEnTeKoop.Create<ZQCBijzSitBlok>(this, "vroegerHoofdLeegEnTeKoop", 1);
    toekomstigHoofdLeeg.Create<ZQCBijzSitBlok>(this, "toekomstigHoofdLeeg", 1);
    vroegerHoofdBewoondDoorPartner.Create<ZQCBijzSitPercBlok>(this,
                                                              "vroegerHoofdBewoondDoorPartner", 1);
    vroegerHoofdAWBZ.Create<ZQCBijzSitPercBlok>(this, "vroegerHoofdAWBZ", 1);
    woningOnbewoond.Create<ZQCBijzSitTijdelijkeOverplaatsingBlok>(this, "woningOnbewoond", 1);
    CBijzSit::Create();
}

// Index 4 is handled by the default, so callers stay within 0 to kAantalBlokken - 1.
CBijzSitBlok* CBijzSit::Blok(int i) const {
    switch (i) {
        case 0:
            return vroegerHoofdLeegEnTeKoop(0);
        case 1:
            return toekomstigHoofdLeeg(0);
        case 2:
            return vroegerHoofdBewoondDoorPartner(0);
        case 3:
            return vroegerHoofdAWBZ(0);
        default:
            return woningOnbewoond(0);
    }
}

// A question that is asked but not yet answered closes the section, as Ja() is false then.
bool CBijzSit::Valid() {
    return Memo([&] {
        CEigenWoning* woning = WoningVan(this);
        if (!woning->Valid() || woning->VolEigendom().IsNil()) return false;
        CBijzSitVraag* vraag = woning->bijzSitVraag(0);
        // Not asked (no sale, no purchase, no change of household): the situations stay open.
        return !vraag->Valid() || vraag->Ja();
    });
}

// Looks at the ticks only, not at the rows. It is also false when the section does not apply,
// which is why the callers test Valid() beside it.
EVariant CBijzSit::IsLeeg(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    for (int i = 0; i < kAantalBlokken; ++i) {
        if (Bool(Blok(i)->Geselecteerd())) return EVariant(false);
    }
    return EVariant(true);
}

EVariant CBijzSit::VISTotaal(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Bool(IsLeeg()));
}

EVariant CBijzSit::VISWijzig(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Bool(IsLeeg()) && Bool(Done()));
}

// While the section applies, exactly one of VISWijzig and VISSpecificeer is true. With a situation
// ticked but Done not set it is this one; once Done is set it is VISWijzig.
EVariant CBijzSit::VISSpecificeer(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Bool(VISWijzig()));
}

// Sets Done once and clears the cache after the write, so results computed with the old value are
// not used again. When Done is already set the cache is left alone.
EVariant CBijzSit::ACTbDone(const EVariant&, bool, bool) {
    if (!Bool(Done(EVariant::NULLVariant, true))) {
        Done(EVariant(true), true, false);
        Cache::Reset();
    }
    return EVariant(true);
}

// Rows of unticked situations need no test here, since their Forfait is empty. A complete row for
// a future home and a care-home row of 1200 give 1200; the first alone gives 0, and no complete
// row gives empty.
EVariant CBijzSit::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        for (int b = 0; b < kAantalBlokken; ++b) {
            CBijzSitBlok* blok = Blok(b);
            totaal += blok->regels(0)->Forfait();
            totaal += blok->regels(1)->Forfait();
        }
        return totaal;
    });
}
