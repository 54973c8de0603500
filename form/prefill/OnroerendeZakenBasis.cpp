/*
 * Answers how a property is used, over which period, and whether the periods of its situations
 * join or overlap. A situation gets its dates through the BER rules, which are empty here, so a
 * derived row has to override them before the period rules yield anything. The block walks its
 * rows and skips those that do not apply. A property applies when its block does and its virtual
 * IsVol() holds, which a derived class can make stricter.
 */
#include "form/prefill/OnroerendeZakenBasis.h"

#include <cstdio>

#include "runtime/blocks/RegelKit.h"

namespace {

// The day after eind is begin, within the tax year: an end of 31 December adjoins nothing.
bool Aansluitend(const EVariant& eind, const EVariant& begin) {
    // Day-months carry no year, so the day after 31 December would look like 1 January of the same
    // year and seem to join a period that begins there.
    if (eind.IsNil() || begin.IsNil() || eind == kit::Dm3112()) return false;
    // The tax year is needed for the end of February: after 28 February comes 29 February in a
    // leap year and 1 March otherwise.
    return EVariant::DagMndPlusMin(kit::Jaar(), eind, 0, 1) == begin;
}

bool IsCode(const EVariant& bewoning, eBewoning code) {
    return !bewoning.IsNil() && bewoning == EVariant(static_cast<int>(code));
}

}  // namespace

// A row that does not apply answers no to every code, so all five Woning rules are then false.
bool ZQCRegelOZSituatie::HeeftBewoning(eBewoning code) {
    return Valid() && IsCode(Bewoning(), code);
}

// 1 March to 15 August gives "van 01-03 t/m 15-08".
EVariant ZQCRegelOZSituatie::Periode(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return EVariant(AD_STRING);
        const EVariant begin = BERBeginDatum();
        const EVariant eind = BEREindDatum();
        // A date still missing gives no period rather than a day 0 of month 0.
        if (begin.IsNil() || eind.IsNil()) return EVariant(AD_STRING);
        char tekst[32];
        std::snprintf(tekst, sizeof tekst, "van %02d-%02d t/m %02d-%02d", begin.Day(),
                      begin.Month(), eind.Day(), eind.Month());
        return EVariant(tekst);
    });
}

EVariant ZQCRegelOZSituatie::WoningOnbewoond(const EVariant&, bool, bool) {
    return EVariant(Memo([&] { return HeeftBewoning(eBewoning::kOnbewoond); }));
}

EVariant ZQCRegelOZSituatie::WoningBewoondAnder(const EVariant&, bool, bool) {
    return EVariant(Memo([&] { return HeeftBewoning(eBewoning::kBewoondAnder); }));
}

EVariant ZQCRegelOZSituatie::WoningHoofdverblijf(const EVariant&, bool, bool) {
    return EVariant(Memo([&] { return HeeftBewoning(eBewoning::kHoofdverblijf); }));
}

EVariant ZQCRegelOZSituatie::WoningGeen(const EVariant&, bool, bool) {
    return EVariant(Memo([&] { return HeeftBewoning(eBewoning::kGeenWoning); }));
}

EVariant ZQCRegelOZSituatie::WoningTerrein(const EVariant&, bool, bool) {
    return EVariant(Memo([&] { return HeeftBewoning(eBewoning::kTerrein); }));
}

// This rule and the four BER rules below have no data to draw on here and give an empty value for
// a derived row to replace.
EVariant ZQCRegelOZSituatie::TXTBewoning(const EVariant&, bool, bool) {
    return EVariant::NULLVariant;
}

EVariant ZQCRegelOZSituatie::BERBeginDatum(const EVariant&, bool, bool) {
    return EVariant::NULLVariant;
}

EVariant ZQCRegelOZSituatie::BEREindDatum(const EVariant&, bool, bool) {
    return EVariant::NULLVariant;
}

EVariant ZQCRegelOZSituatie::BERBeginDagMnd(const EVariant&, bool, bool) {
    return EVariant::NULLVariant;
}

EVariant ZQCRegelOZSituatie::BEREindDagMnd(const EVariant&, bool, bool) {
    return EVariant::NULLVariant;
}

// Looks at one row by itself: two rows of half a year each both answer no.
bool ZQCRegelOZSituatie::PeriodeIsEenJaar() {
    return Memo([&] {
        return Valid() && BERBeginDagMnd() == EVariant(1, 1) && BEREindDagMnd() == EVariant(31, 12);
    });
}

// With kAlle every row that applies counts, also one without an occupancy.
int ZQCBlokOZSituatie::AantalWoning(eBewoning code) {
    int aantal = 0;
    for (int i = 0; i < MaxAantalRegels(); ++i) {
        ZQCRegelOZSituatie* r = regels(static_cast<unsigned short>(i));
        if (!r->Valid()) continue;
        if (code == eBewoning::kAlle || IsCode(r->Bewoning(), code)) ++aantal;
    }
    return aantal;
}

// Earliest begin among the rows with this code: 1 April and 1 September give 1 April. Empty when
// no such row has a begin.
EVariant ZQCBlokOZSituatie::BeginPeriode(eBewoning code) {
    EVariant begin(31, 12);
    bool gevonden = false;
    for (int i = 0; i < MaxAantalRegels(); ++i) {
        ZQCRegelOZSituatie* r = regels(static_cast<unsigned short>(i));
        if (!r->Valid()) continue;
        if (code != eBewoning::kAlle && !IsCode(r->Bewoning(), code)) continue;
        const EVariant dm = r->BERBeginDagMnd();
        // The comparison includes equality because the search starts at 31 December; a period that
        // begins on that very day would otherwise count as not found.
        if (!dm.IsNil() && dm <= begin) {
            begin = dm;
            gevonden = true;
        }
    }
    return gevonden ? begin : EVariant(AD_DAGMND);
}

// Mirror of BeginPeriode(): starts at 1 January and keeps the latest end. A gap between the rows
// does not show in the two bounds.
EVariant ZQCBlokOZSituatie::EindPeriode(eBewoning code) {
    EVariant eind(1, 1);
    bool gevonden = false;
    for (int i = 0; i < MaxAantalRegels(); ++i) {
        ZQCRegelOZSituatie* r = regels(static_cast<unsigned short>(i));
        if (!r->Valid()) continue;
        if (code != eBewoning::kAlle && !IsCode(r->Bewoning(), code)) continue;
        const EVariant dm = r->BEREindDagMnd();
        if (!dm.IsNil() && dm >= eind) {
            eind = dm;
            gevonden = true;
        }
    }
    return gevonden ? eind : EVariant(AD_DAGMND);
}

// A single full row has nothing to join and passes; no full row fails. Two rows are tried both
// ways round, since they need not be in date order.
bool ZQCBlokOZSituatie::PeriodenAansluitend() {
    const int vol = AantalVolleRegels();
    if (vol == 1) return true;
    if (vol != MaxAantalRegels() || vol < 2) return false;
    ZQCRegelOZSituatie* a = regels(0);
    ZQCRegelOZSituatie* b = regels(1);
    return Aansluitend(a->BEREindDagMnd(), b->BERBeginDagMnd()) ||
           Aansluitend(b->BEREindDagMnd(), a->BERBeginDagMnd());
}

bool ZQCBlokOZSituatie::PeriodenOverlappend() {
    const int vol = AantalVolleRegels();
    if (vol < 2) return false;
    if (vol < MaxAantalRegels()) return true;
    ZQCRegelOZSituatie* a = regels(0);
    ZQCRegelOZSituatie* b = regels(1);
    // Two periods are apart only when one begins after the other ends. A shared day counts as
    // overlap: an end and a begin both on 30 June give true.
    if (a->BERBeginDatum() > b->BEREindDatum()) return false;
    if (a->BEREindDatum() < b->BERBeginDatum()) return false;
    return true;
}

bool ZQCRegelOnroerendeZaken::Valid() {
    return Memo([&] { return Base()->Valid() && IsVol(); });
}

bool ZQCRegelOnroerendeZaken::IsVol() {
    return !wWozWaarde.IsNil() && !sWozAdres.IsNil() && !sGemeenteNaam.IsNil();
}

// Not the opposite of IsVol(): a row with only an address is neither empty nor full.
bool ZQCRegelOnroerendeZaken::IsLeeg() {
    return wWozWaarde.IsNil() && sWozAdres.IsNil() && sGemeenteNaam.IsNil() &&
           situatie(0)->AantalVolleRegels() == 0;
}
