/*
 * Decides whether the own-home part applies and carries the result of its single home to the rest
 * of the return. Valid() depends on box 1 and its own-home question, and the home's own Valid()
 * builds on it in turn. The actions work as a sequence: ACTSaveValues stores the total, and
 * ACTTotaalGewijzigd later compares the current total with it and resets the division between the
 * partners. The rules for the outgoing message hand their position on to the home unchanged.
 */
#include "form/ownhome/EigenWoningen.h"

#include "form/box1/Box1.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"

// ---- Construction ----

void CEigenWoningen::InitData() {
    // Both flags start as false, so neither the message nor the record of an opened screen is
    // active until something sets it.
    SchermAangeroepen(EVariant(false), true, false);
    MeldingGeenOVIX(EVariant(false), true, false);
}

void CEigenWoningen::Create() {
    bijleen.Create(this, "bijleen", 1);
    eigenwoning.Create(this, "eigenwoning", 1);
    aftrekGeringeEWS.Create(this, "aftrekGeringeEWS", 1);
}

// The home is created with its income-tax type before the base Create names the same member. The
// casts to ZQCEigenWoning further down depend on this.
void ZQCEigenWoningen::Create() {
    eigenwoning.Create<ZQCEigenWoning>(this, "eigenwoning", 1);
    CEigenWoningen::Create();
}

// Box 1 is tested first, so its question counts only while box 1 itself applies. The list must
// therefore be created directly under a CBox1.
bool CEigenWoningen::Valid() {
    return Memo([&] {
        auto* box1 = static_cast<CBox1*>(Base());
        return box1->Valid() && box1->eigenWoningVraag(0)->Ja();
    });
}

// ---- The result ----

EVariant CEigenWoningen::Totaal(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? eigenwoning(0)->Totaal() : kit::LeegBedrag(); });
}

// Shows the size without the sign, so -1200 appears as 1200; the two VISTotaal rules tell which it
// is.
EVariant CEigenWoningen::TotaalDisplay(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    const EVariant t = Totaal();
    return t < EVariant(0) ? EVariant(0) - t : t;
}

// An empty total counts as positive, as zero does.
EVariant CEigenWoningen::VISTotaalPositief(const EVariant&, bool, bool) {
    const EVariant t = Totaal();
    return EVariant(t.IsNil() || t >= EVariant(0));
}

EVariant CEigenWoningen::VISTotaalNegatief(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Bool(VISTotaalPositief()));
}

// Reads the blocks directly, so unlike the home's TotaalForfait it does not wait for the borrowing
// questions.
EVariant CEigenWoningen::TotaalForfaitBijzSit(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant r = kit::LeegBedrag();
        if (!Valid()) return r;
        r += eigenwoning(0)->woningHoofd(0)->TotaalHoofd();
        r += eigenwoning(0)->bijzSit(0)->Totaal();
        return r;
    });
}

EVariant CEigenWoningen::VISForfaitBijzSit(const EVariant&, bool, bool) {
    return EVariant(Valid() && !eigenwoning(0)->woningHoofd(0)->TotaalHoofd().IsNil() &&
                    !eigenwoning(0)->bijzSit(0)->Totaal().IsNil());
}

// The higher-level choice is whole-year fiscal partnership; without a root the amount for one
// person applies. Without the table of amounts the maximum is empty. The home's check on the
// exempt insurance compares with this value.
EVariant CEigenWoningen::MaxBedragVrijstellingKEW(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid() || !theValuta) return kit::LeegBedrag();
        ZQCAGOM* root = ZQCAGOM::Root();
        const bool heleJaar = root && Bool(root->HeleJaarFiscalePartner());
        return EVariant(static_cast<long>(heleJaar ? theValuta->ExemptCapitalInsurancePartner()
                                                   : theValuta->ExemptCapitalInsurance()));
    });
}

// Rental value less 12/18 of the deductions. With 3000 rental value and 3600 interest and ground
// rent this is 3000 - 3600 * 12 / 18 = 600. The outcome is not cut off at zero, so larger
// deductions make it negative.
EVariant CEigenWoningen::HulpBedragAftrekEWSBlok3(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    CEigenWoning* woning = eigenwoning(0);
    EVariant a = woning->TotaalHoofd();
    a += woning->bijzSit(0)->Totaal();
    EVariant b = woning->renteEnFinanKstn(0)->Bedrag();
    b += woning->Erfpacht();
    b = b * EVariant(12);
    b = b / EVariant(18);
    return a - b;
}

// Tests the home's Valid, which already includes that of the list.
EVariant CEigenWoningen::WoningSchuldOp3112() {
    return Memo([&] {
        CEigenWoning* woning = eigenwoning(0);
        if (!woning->Valid()) return kit::LeegBedrag();
        return woning->renteEnFinanKstn(0)->eigenWoningSchuld(0)->Bedrag();
    });
}

// ---- Actions ----

EVariant CEigenWoningen::ACTSaveValues(const EVariant&, bool, bool) {
    // This is the reference for ACTTotaalGewijzigd, so it has to run before the user changes
    // anything.
    if (Valid()) m_opgeslagenTotaal = Totaal();
    return EVariant(true);
}

// Besides the total, this layer keeps the ownership answer and, per main-residence row, the WOZ
// value and percentage as they stood at this moment.
EVariant ZQCEigenWoningen::ACTSaveValues(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(true);
    CEigenWoningen::ACTSaveValues();
    CEigenWoning* woning = eigenwoning(0);
    m_volEigendom = woning->VolEigendom();
    CWoningHoofdBlok* blok = woning->woningHoofd(0);
    for (int i = 0; i < kRijen; ++i) {
        CWoningHoofdRegel* regel = blok->regels(static_cast<unsigned short>(i));
        m_woz[Rij(i)] = regel->Woz();
        m_eigendom[Rij(i)] = regel->percentageEigendom(0)->Eigendom();
    }
    return EVariant(true);
}

// Does nothing while the total equals the stored one. The stored total is not updated here, so a
// changed total triggers the reset on each call until ACTSaveValues runs again.
EVariant CEigenWoningen::ACTTotaalGewijzigd(const EVariant&, bool, bool) {
    if (!Valid() || !(m_opgeslagenTotaal != Totaal())) return EVariant(true);
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root) return EVariant(true);
    for (Component* aangifte :
         {static_cast<Component*>(root->aangever(0)), static_cast<Component*>(root->partner(0))})
        modelpad::ResetKinderen(modelpad::Kind(aangifte, {"verdeling"}), {"eigenwoning"});
    return EVariant(true);
}

EVariant CEigenWoningen::ACTMeldingenOVIX(const EVariant&, bool, bool) {
    // The message is modal: a screen event during it must not show it again.
    static bool bezig = false;
    if (bezig || !Valid() || !Bool(MeldingGeenOVIX())) return EVariant(true);
    bezig = true;
    ModelHost& host = ModelHost::get();
    host.ShowMessage(msg::kWaarschuwing, host.GetMelding(kMeldingOvix, nullptr), msg::kStijlOk,
                     nullptr);
    // Cleared after the message has been shown, so it appears once; until then the static flag
    // blocks a nested call.
    bMeldingGeenOVIX = EVariant(false);
    bezig = false;
    return EVariant(true);
}

EVariant CEigenWoningen::ACTSchermAangeroepen(const EVariant&, bool, bool) {
    if (Valid()) SchermAangeroepen(EVariant(true), false, false);
    return EVariant(true);
}

// ---- Values of the outgoing message, forwarded to the home ----

EVariant CEigenWoningen::EDITotaalForfait(const EVariant& value, bool raw, bool notify) {
    // The home checks its own validity, so these forwards need no test. This one covers the whole
    // home and does not use the position; the others below do.
    return eigenwoning(0)->TotaalForfait(value, raw, notify);
}
EVariant CEigenWoningen::EDIAdresEnOmsch(const EVariant& value, bool raw, bool notify) {
    return eigenwoning(0)->AdresEnOmsch(value, raw, notify);
}
EVariant CEigenWoningen::BERBijzondereSituatie(const EVariant& value, bool raw, bool notify) {
    return eigenwoning(0)->BijzondereSituatie(value, raw, notify);
}
EVariant CEigenWoningen::EDIvan(const EVariant& value, bool raw, bool notify) {
    return eigenwoning(0)->Van(value, raw, notify);
}
EVariant CEigenWoningen::EDItot(const EVariant& value, bool raw, bool notify) {
    return eigenwoning(0)->Tot(value, raw, notify);
}
EVariant CEigenWoningen::EDIwoz(const EVariant& value, bool raw, bool notify) {
    return eigenwoning(0)->Woz(value, raw, notify);
}
EVariant CEigenWoningen::EDIpcEigendom(const EVariant& value, bool raw, bool notify) {
    return eigenwoning(0)->PcEigendom(value, raw, notify);
}
EVariant ZQCEigenWoningen::BERWOZObjectnummer(const EVariant& value, bool raw, bool notify) {
    // The cast holds because this class creates its home as a ZQCEigenWoning.
    return static_cast<ZQCEigenWoning*>(eigenwoning(0))->BERWOZObjectnum(value, raw, notify);
}
EVariant ZQCEigenWoningen::BERWOZObjectNrAanhorigheid(const EVariant& value, bool raw,
                                                      bool notify) {
    return static_cast<ZQCEigenWoning*>(eigenwoning(0))
        ->BERWOZObjectNumAanhorigheid(value, raw, notify);
}
