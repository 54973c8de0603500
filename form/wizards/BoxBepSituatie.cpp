// A situation of a property in the wizard: its period as message values, its labels, and what a
// change of it reopens.

#include <cstdio>

#include "form/wizards/BoxBepaling.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Transaction.h"

namespace {

// The date of a day-month in the tax year; empty for an empty day-month (never day 0 of month 0,
// which would reach the message).
EVariant AlsDatum(const EVariant& dm) {
    if (dm.IsNil()) return EVariant(AD_DATUM);
    return EVariant(dm.Day(), dm.Month(), kit::Jaar());
}

// Clears a situation block's done flag, raw and without notifying the screens.
void Heropen(ZQCBoxBepBlokOZSituatie* blok) {
    blok->Done(EVariant(false), true);
}

}  // namespace

// The cast is unchecked: it relies on these rows being used only inside a ZQCBoxBepBlokOZSituatie.
ZQCBoxBepBlokOZSituatie* ZQCBoxBepRegelOZSituatie::Blok() const {
    return static_cast<ZQCBoxBepBlokOZSituatie*>(Base());
}

// Full and empty are not opposites. A row with a situation but no end date is neither, so test for
// the one that is meant.
bool ZQCBoxBepRegelOZSituatie::IsVol() {
    return !wBewoning.IsNil() && !dmBeginDagMnd.IsNil() && !dmEindDagMnd.IsNil();
}

bool ZQCBoxBepRegelOZSituatie::IsLeeg() {
    return wBewoning.IsNil() && dmBeginDagMnd.IsNil() && dmEindDagMnd.IsNil();
}

// Both period dates are placed in the same tax year, so a row cannot express a period that crosses
// a year boundary.
EVariant ZQCBoxBepRegelOZSituatie::BERBeginDatum(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? AlsDatum(BeginDagMnd()) : EVariant(AD_DATUM); });
}

EVariant ZQCBoxBepRegelOZSituatie::BEREindDatum(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? AlsDatum(EindDagMnd()) : EVariant(AD_DATUM); });
}

EVariant ZQCBoxBepRegelOZSituatie::BERBeginDagMnd(const EVariant&, bool, bool) {
    return BeginDagMnd();
}

EVariant ZQCBoxBepRegelOZSituatie::BEREindDagMnd(const EVariant&, bool, bool) {
    return EindDagMnd();
}

// The flags are tried in turn and the first that holds gives the label. A valid row without a
// chosen situation gets an empty text.
EVariant ZQCBoxBepRegelOZSituatie::TXTBewoning(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    if (Bool(WoningOnbewoond())) return EVariant("Onbewoond");
    if (Bool(WoningBewoondAnder())) return EVariant("Bewoond door ander");
    if (Bool(WoningHoofdverblijf())) return EVariant("Hoofdverblijf");
    if (Bool(WoningGeen())) return EVariant("Geen woning");
    if (Bool(WoningTerrein())) return EVariant("Terrein");
    return EVariant(AD_STRING);
}

EVariant ZQCBoxBepRegelOZSituatie::TXTRijX(const EVariant&, bool, bool) {
    return Memo([&] {
        int index = 0;
        // The row finds its own position by comparing addresses in the block. Positions count from
        // 0 and labels from 1, so the third row reads "Rij 3".
        while (index < Blok()->MaxAantalRegels() &&
               Blok()->regels(static_cast<unsigned short>(index)) != this)
            ++index;
        char tekst[16];
        std::snprintf(tekst, sizeof tekst, "Rij %d", index + 1);
        return EVariant(tekst);
    });
}

// Both change handlers use this as their gate: only the situation and its two dates can reopen
// blocks.
bool ZQCBoxBepRegelOZSituatie::IsSituatieVeld(MemberFn member) {
    return Bewoning_CMP(member) || BeginDagMnd_CMP(member) || EindDagMnd_CMP(member);
}

// Records the outcome of the other finished properties while the old value is still in place,
// because a change here can alter what they come to. Once the value is set the old outcome can no
// longer be computed, so evtAfterSetValue depends on this step.
void ZQCBoxBepRegelOZSituatie::evtBeforeSetValue(MemberFn member) {
    ZQCRegelOZSituatie::evtBeforeSetValue(member);
    if (!Valid() || !IsSituatieVeld(member)) return;
    ZQCBoxBepRegelOnroerendeZaken* pand = Blok()->Pand();
    ZQCBoxBepBlokOnroerendeZaken* lijst = pand->Lijst();
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOnroerendeZaken* ander = lijst->Regel(i);
        if (ander == pand) continue;
        ZQCBoxBepBlokOZSituatie* blok = ander->Situaties();
        if (blok->Valid() && Bool(blok->Done())) blok->iVorigeUitkomst = blok->UitkomstRekenhulp();
    }
}

void ZQCBoxBepRegelOZSituatie::evtAfterSetValue(MemberFn member) {
    ZQCRegelOZSituatie::evtAfterSetValue(member);
    if (!Valid() || !IsSituatieVeld(member)) return;
    // The property being edited is reopened on each such change, whether or not its outcome
    // differs.
    if (Bool(Blok()->Done())) Heropen(Blok());
    ZQCBoxBepRegelOnroerendeZaken* pand = Blok()->Pand();
    ZQCBoxBepBlokOnroerendeZaken* lijst = pand->Lijst();
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOnroerendeZaken* ander = lijst->Regel(i);
        if (ander == pand) continue;
        ZQCBoxBepBlokOZSituatie* blok = ander->Situaties();
        // Another property is reopened only when its outcome moved: 4 before and 6 after clears
        // its done flag, 4 and 4 leaves it. The done test matches the one in evtBeforeSetValue, so
        // that the comparison uses an outcome recorded for this change.
        if (blok->Valid() && Bool(blok->Done()) &&
            blok->UitkomstRekenhulp() != blok->iVorigeUitkomst)
            Heropen(blok);
    }
}

bool ZQCBoxBepRegelOZSituatie::GewijzigdHoofdverblijf() {
    if (!Valid()) return false;
    const EVariant eerder = CTransaction::GetLastValue(Item(), MethodID("wBewoning"));
    const EVariant nu = Bewoning();
    const EVariant hoofd(static_cast<int>(eBewoning::kHoofdverblijf));
    const bool nuHoofd = !nu.IsNil() && nu == hoofd;
    // A changed situation counts when main residence is on either side of the change: from
    // unoccupied to main residence or back gives true, from unoccupied to land gives false. The
    // dates are not looked at in this case.
    if (!eerder.IsNil() && !(eerder == nu)) return nuHoofd || eerder == hoofd;
    // Reached when the situation is unchanged or had no earlier value. Then a main residence
    // counts as changed only if one of its dates did.
    return nuHoofd && (CTransaction::HasChanged(Item(), MethodID("dmBeginDagMnd"), false) ||
                       CTransaction::HasChanged(Item(), MethodID("dmEindDagMnd"), false));
}
