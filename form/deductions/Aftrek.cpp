// The deductions section: its children, applicability, total, joint threshold income, the
// study-cost check and the confirmation before a pre-filled study-cost tick is removed; venture
// capital, the remainder of earlier years and the study-cost person ticks.

#include "form/deductions/Aftrek.h"

#include <array>

#include "form/box1/Box1.h"
#include "form/deductions/DrempelInkomen.h"
#include "form/return/KitAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/return/civil/BurgerlijkeStaat.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/FileMessages.h"

namespace {

// The question before a pre-filled study-cost tick is removed, and the question to go on.
constexpr int kMeldingVinkjeUit = 5750;
constexpr int kMeldingDoorgaan = 2404;

// The cast is unchecked, so this serves only components that hang directly under the section.
CAftrek* SectieVanDeel(Component* c) {
    return static_cast<CAftrek*>(c->Base());
}

}  // namespace

// ---- CAftrek ----

bool CAftrek::Aangevinkt(ComponentArrayOf<CBool>& vinkje) {
    // An array that was not created counts as not ticked, and is tested before its element is
    // asked for.
    return !vinkje.IsNotCreated() && vinkje(0)->Ja();
}

// Creates the children under the names by which they can be found in the model.
// ZQCAftrek::Create() runs this after placing two children of its own types.
void CAftrek::Create() {
    specZorgKostenCheck.Create(this, "specZorgKostenCheck", 1);
    giftenCheck.Create(this, "giftenCheck", 1);
    alimentatieCheck.Create(this, "alimentatieCheck", 1);
    levensOnderhoudCheck.Create(this, "levensOnderhoudCheck", 1);
    weekendBezoekCheck.Create(this, "weekendBezoekCheck", 1);
    scholingCheck.Create(this, "scholingCheck", 1);
    monumentenPandenCheck.Create(this, "monumentenPandenCheck", 1);
    restantPGACheck.Create(this, "restantPGACheck", 1);
    durfKapitaalCheck.Create(this, "durfKapitaalCheck", 1);
    alimentatie.Create(this, "alimentatie", 1);
    durfKapitaal.Create(this, "durfKapitaal", 1);
    giften.Create(this, "giften", 1);
    levensOnderhoud.Create(this, "levensOnderhoud", 1);
    weekendBezoek.Create(this, "weekendBezoek", 1);
    specZorgKosten.Create(this, "specZorgKosten", 1);
    scholing.Create(this, "scholing", 1);
    monumentenPanden.Create(this, "monumentenPanden", 1, 1, 3);
    restantPGA.Create(this, "restantPGA", 1);
    scholingAangeverCheck.Create(this, "scholingAangeverCheck", 1);
    scholingPartnerCheck.Create(this, "scholingPartnerCheck", 1);
    drempelInkomen.Create(this, "drempelInkomen", 1);
}

bool CAftrek::DeelJaarFiscalePartner() {
    ZQCAGOM* root = ZQCAGOM::Root();
    // Without a model root there is no civil status to read, and the answer is no.
    if (!root) return false;
    return !Bool(root->HeleJaarFiscalePartner()) &&
           root->Aangever()->burgerlijkeStaat(0)->HulpPartnerAanwezig();
}

bool CAftrek::Valid() {
    return Memo([&] {
        // The root test stands before its use; without a root the section does not apply.
        ZQCAGOM* root = ZQCAGOM::Root();
        return Component::Valid() && root && root->AangeverPartnerAanwezig();
    });
}

EVariant CAftrek::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        // Starting from empty instead of 0 keeps a section in which nothing was claimed apart from
        // a total that comes to 0.
        EVariant totaal = kit::LeegBedrag();
        totaal += specZorgKosten(0)->Totaal();
        totaal += giften(0)->Totaal();
        totaal += alimentatie(0)->Totaal();
        totaal += levensOnderhoud(0)->Totaal();
        totaal += weekendBezoek(0)->Totaal();
        totaal += scholing(0)->Totaal();
        totaal += monumentenPanden(0)->Totaal();
        totaal += durfKapitaal(0)->Totaal();
        totaal += restantPGA(0)->Totaal();
        return totaal;
    });
}

EVariant CAftrek::GezamenlijkDrempelInkomen() {
    return Memo([&] {
        // Starts at 0, unlike Totaal(), so that the thresholds measured against this income have a
        // number to work with.
        EVariant inkomen(0);
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!root) return inkomen;
        ZQCACAangifte* aangever = root->Aangever();
        CBox1* box1 = aangever->box1(0);
        inkomen += box1->TotaalNV();
        inkomen += box1->TotaalWV();
        // Box 2 and box 3 are read by name, so renaming those children or their "Totaal" breaks
        // this sum without a compile error.
        inkomen += modelpad::LeesOp(aangever, "box2", "Totaal");
        inkomen += modelpad::LeesOp(aangever, "box3", "Totaal");
        // The partner's box 1 counts only when the return is made jointly; the amount entered for
        // the partner's income below is added without that condition.
        if (Bool(aangever->GezamenlijkeAangifte())) inkomen += root->Partner()->box1(0)->TotaalNV();
        inkomen += aangever->hulpInkomenPartner(0)->aftrekposten(0)->Totaal();
        return inkomen;
    });
}

EVariant CAftrek::ERRScholing(const EVariant&, bool, bool) {
    // There is nothing to choose while the section does not apply or study costs are not ticked.
    if (!Valid() || !Aangevinkt(scholingCheck)) return EVariant(false);
    const bool gekozen = (scholingAangeverCheck(0)->Valid() || scholingPartnerCheck(0)->Valid()) &&
                         (Bool(scholingAangeverCheck(0)->Geselecteerd()) ||
                          Bool(scholingPartnerCheck(0)->Geselecteerd()));
    return EVariant(!gekozen);
}

// True lets the removal of a tick go ahead. The shared class has no question to ask; ZQCAftrek
// overrides this with one.
EVariant CAftrek::ACTVooringevuldeVinkjesVAFTREKUitgevinkt(const EVariant&, bool, bool) {
    return EVariant(true);
}

// ---- ZQCAftrek ----

void ZQCAftrek::Create() {
    // The derived types must be placed before CAftrek::Create(), which creates the same two names
    // with the base types; in the other order the base types would come first.
    drempelInkomen.Create<ZQCDrempelInkomen>(this, "drempelInkomen", 1);
    monumentenPanden.Create<ZQCMonumentenPanden>(this, "monumentenPanden", 1, 1, 3);
    CAftrek::Create();
}

void ZQCAftrek::InitData() {
    CAftrek::InitData();
    // The confirmation holds for one return only, so after a reset the question can be asked
    // again.
    bUitvinkenBevestigd = false;
}

bool ZQCAftrek::StudieFinancieringGevuld(ZQCACAangifte* aangifte) {
    return Bool(modelpad::RoepOp(aangifte, "ovix.studieFinanciering", "IsGevuld", [aangifte] {
        // A typed call: IsGevuld is no member of the study finance's table, so a read by name
        // found nothing and a pre-filled tick was removed without the question.
        COvixSectie* ovix = ZQCAangifte::OvixVan(aangifte);
        // A return without a pre-filled section counts as having no study finance.
        return EVariant(ovix && ovix->OvixStudieFinancieringGevuld());
    }));
}

// Compares each tick with its state when the screen began and asks for confirmation if a relevant
// one was removed. True lets the change stand, false holds it back.
EVariant ZQCAftrek::ACTVooringevuldeVinkjesVAFTREKUitgevinkt(const EVariant&, bool, bool) {
    if (!Valid() || bUitvinkenBevestigd) return EVariant(true);
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root) return EVariant(true);
    const bool d = StudieFinancieringGevuld(root->Aangever());
    const bool p = StudieFinancieringGevuld(root->Partner());
    // Past this point at least one person has pre-filled study finance, which is why the general
    // study-cost tick below counts without a further condition.
    if (!d && !p) return EVariant(true);
    // The ticks that were set when the screen began, in the order they are tested; the
    // declarant's tick only with the declarant's data, the partner's only with the partner's.
    const std::array<std::pair<CBool*, bool>, 3> vinkjes = {{
        {scholingCheck(0), true},
        {scholingAangeverCheck(0), d},
        {scholingPartnerCheck(0), p},
    }};
    bool vragen = false;
    for (const auto& [vinkje, telt] : vinkjes) {
        // With study finance for the partner only, removing the declarant's tick raises no
        // question, while removing the partner's does. A tick that was already off at the start is
        // skipped too.
        if (!telt || !Bool(ZQCBox1::GetGeselecteerdOld(vinkje))) continue;
        if (!Bool(vinkje->Geselecteerd())) {
            vragen = true;
            // One removed tick is enough, since a single question covers them all.
            break;
        }
    }
    if (!vragen) return EVariant(true);
    const std::array<int, 2> meldingen = {kMeldingVinkjeUit, kMeldingDoorgaan};
    // On refusal the flag stays false, so a next attempt asks again.
    if (!MsgBoxGOMInfo(ModelHost::get(), meldingen)) return EVariant(false);
    // From here on the first test of this method lets further removals through without a question.
    bUitvinkenBevestigd = true;
    return EVariant(true);
}

// ---- Venture capital and the remainder of earlier years ----

bool CDurfKapitaal::Valid() {
    return Memo([&] {
        CAftrek* sectie = SectieVanDeel(this);
        return sectie->Valid() && CAftrek::Aangevinkt(sectie->durfKapitaalCheck);
    });
}

EVariant CDurfKapitaal::Totaal(const EVariant&, bool, bool) {
    // The saved amount is left alone: with the tick off, an entered 500 stays in the field but
    // counts as empty, and it counts again once the tick is back.
    return Memo([&] { return Valid() ? wDurfKapitaal : kit::LeegBedrag(); });
}

// Follows the section and its own tick, as venture capital does; Totaal() below relies on it to
// leave out an amount whose tick is off.
bool CRestantPGA::Valid() {
    return Memo([&] {
        CAftrek* sectie = SectieVanDeel(this);
        return sectie->Valid() && CAftrek::Aangevinkt(sectie->restantPGACheck);
    });
}

EVariant CRestantPGA::Totaal(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? wBedrag : kit::LeegBedrag(); });
}

// ---- The study-cost person ticks ----

namespace {

// Shared by both person ticks, so they appear and disappear together; which of them is selected
// plays no part.
bool StudiePersoonGeldt(Component* vinkje) {
    CAftrek* sectie = SectieVanDeel(vinkje);
    return sectie->Valid() && CAftrek::Aangevinkt(sectie->scholingCheck) &&
           kit::HeleJaarFiscalePartner();
}

}  // namespace

bool CScholingAangeverCheck::Valid() {
    return Memo([&] { return StudiePersoonGeldt(this); });
}

bool CScholingPartnerCheck::Valid() {
    return Memo([&] { return StudiePersoonGeldt(this); });
}

// ---- Threshold income ----

bool CDrempelInkomen::Valid() {
    return Memo([&] {
        CAftrek* sectie = SectieVanDeel(this);
        // One of the two ticks is enough, since gifts and healthcare costs are both measured
        // against the threshold income.
        return sectie->Valid() && kit::HeleJaarFiscalePartner() &&
               (CAftrek::Aangevinkt(sectie->giftenCheck) ||
                CAftrek::Aangevinkt(sectie->specZorgKostenCheck));
    });
}

// ZQCAftrek::Create() puts a ZQCDrempelInkomen in this place, so the empty amount is the answer of
// the shared class only.
EVariant CDrempelInkomen::BERdrempelinkomenAnder(const EVariant&, bool, bool) {
    return kit::LeegBedrag();
}
