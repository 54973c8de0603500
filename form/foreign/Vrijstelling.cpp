/*
 * Decides which reliefs of the exemption section apply to the declarant and the partner, and
 * reports missing ticks. Questions are shared by both persons; in a joint return a tick box per
 * person then says whom a ticked question concerns, so the boxes depend on the questions and on
 * the declarant's return. Wages and other work in box 1 open the compensation question and feed a
 * warning. Before pre-filled ticks disappear the user is asked to confirm, and the answer is
 * remembered until InitData(). The last methods hand the relief's amounts per box to the
 * computation.
 */
#include "form/foreign/Vrijstelling.h"

#include <array>

#include "form/box1/Box1.h"
#include "form/box1/Loon.h"
#include "form/box1/Resultaat.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/FileMessages.h"
#include "runtime/model/ModelHost.h"

namespace {

CBuitenland* BuitenlandsLoon(ZQCACAangifte* aangifte) {
    return aangifte->box1(0)->loon(0)->buitenland(0);
}

// Either total is enough. Wages from former work are left out here, though WRNDubbelBel does count
// them.
bool HuidigBuitenlandsLoonOfWerk(ZQCACAangifte* aangifte) {
    return kit::Gevuld(BuitenlandsLoon(aangifte)->loonTegenwoordig(0)->Totaal()) ||
           kit::Gevuld(aangifte->box1(0)->resultaatArbeid(0)->Totaal());
}

// Takes two steps up, from tick box to section to return, so it holds only for direct children of
// the section.
ZQCACAangifte* AangifteVan(Component* c) {
    return static_cast<ZQCVrijstVerm*>(c->Base())->Aangifte();
}

ZQCVrijstVerm* SectieVan(Component* c) {
    return static_cast<ZQCVrijstVerm*>(c->Base());
}

// The per-person tick box applies: its section applies, the shared question is ticked and the
// declarant's return is joint.
bool CheckGeldt(Component* check, CBool* vraag) {
    // The root must be tested before its declarant is read, as there may be none.
    ZQCAGOM* root = ZQCAGOM::Root();
    return check->Base()->Valid() && vraag->Ja() && root &&
           Bool(root->Aangever()->GezamenlijkeAangifte());
}

// A current value counts as not ticked when empty or false; the none value does not count.
bool NietGezet(const EVariant& waarde) {
    return !waarde.IsNone() && !Bool(waarde);
}

}  // namespace

ZQCVrijstVerm* VrijstVermVan(ZQCACAangifte* aangifte) {
    return static_cast<ZQCVrijstVerm*>(aangifte->vrijstVerm(0));
}

// ---- Tick boxes ----

bool ZQCCompRegelingVraag::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!root || !Base()->Valid()) return false;
        // The question is shared, so income of either person opens it; the tick box below looks at
        // its own person only. If just the partner has foreign wages, the question applies to both
        // but only the partner's box can.
        return HuidigBuitenlandsLoonOfWerk(root->Aangever()) ||
               HuidigBuitenlandsLoonOfWerk(root->Partner());
    });
}

bool ZQCVrijstellingOfVerminderingPVCheck::Valid() {
    return Memo(
        [&] { return CheckGeldt(this, SectieVan(this)->vrijstellingOfVerminderingPVVraag(0)); });
}

bool ZQCCompRegelingCheck::Valid() {
    return Memo([&] {
        return CheckGeldt(this, SectieVan(this)->compRegelingVraag(0)) &&
               HuidigBuitenlandsLoonOfWerk(AangifteVan(this));
    });
}

bool ZQCDubbelBelCheck::Valid() {
    return Memo([&] { return CheckGeldt(this, SectieVan(this)->dubbelBelVraag(0)); });
}

// ---- The section ----

ZQCACAangifte* ZQCVrijstVerm::Aangifte() const {
    return static_cast<ZQCACAangifte*>(Base());
}

void ZQCVrijstVerm::Create() {
    _vrijstellingOfVerminderingPVVraag.Create(this, "vrijstellingOfVerminderingPVVraag", 1);
    _compRegelingVraag.Create(this, "compRegelingVraag", 1);
    _dubbelBelVraag.Create(this, "dubbelBelVraag", 1);
    vrijstellingOfVerminderingPVCheck.Create(this, "vrijstellingOfVerminderingPVCheck", 1);
    compRegelingCheck.Create(this, "compRegelingCheck", 1);
    dubbelBelCheck.Create(this, "dubbelBelCheck", 1);
    compRegeling.Create(this, "compRegeling", 1);
    dubbelBel.Create(this, "dubbelBel", 1);
    // The array belongs to the base class; the type argument puts this layer's subsection in it.
    vrijstVermPV.Create<ZQCVrijstVermPV>(this, "vrijstVermPV", 1);
    CVrijstVerm::Create();
}

// Forgetting the confirmation makes a reset return ask again before pre-filled ticks go.
void ZQCVrijstVerm::InitData() {
    CVrijstVerm::InitData();
    m_bevestigd = false;
}

// A tick by either person clears the error for both. A person whose own box does not apply gets no
// error, even when the other does.
bool ZQCVrijstVerm::NiemandAangevinkt(CBool* eigen, CBool* ander) {
    return Valid() && eigen->Valid() && !eigen->Ja() && !ander->Ja();
}

EVariant ZQCVrijstVerm::ERRVrijstellingOfVerminderingPV(const EVariant&, bool, bool) {
    return EVariant(NiemandAangevinkt(vrijstellingOfVerminderingPVCheck(0),
                                      Ander()->vrijstellingOfVerminderingPVCheck(0)));
}

EVariant ZQCVrijstVerm::ERRCompRegeling(const EVariant&, bool, bool) {
    return EVariant(NiemandAangevinkt(compRegelingCheck(0), Ander()->compRegelingCheck(0)));
}

EVariant ZQCVrijstVerm::ERRDubbelBel(const EVariant&, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root || !Valid() || !dubbelBelVraag(0)->Ja()) return EVariant(false);
    // Both boxes are fetched through the root, so the two sections give the same answer while they
    // apply.
    return EVariant(!VrijstVermVan(root->Aangever())->dubbelBelCheck(0)->Ja() &&
                    !VrijstVermVan(root->Partner())->dubbelBelCheck(0)->Ja());
}

// Warns while the question is not ticked although either person has foreign wages, current or
// former; one filled total of the four is enough.
EVariant ZQCVrijstVerm::WRNDubbelBel(const EVariant&, bool, bool) {
    if (dubbelBelVraag(0)->Ja()) return EVariant(false);
    // Wages are read as they apply: outside a joint return the partner's box 1 does not apply,
    // so wages kept there from an earlier joint return (shown nowhere) do not warn.
    ZQCACAangifte* eigen = Aangifte();
    ZQCACAangifte* ander = Ander()->Aangifte();
    return EVariant(kit::Gevuld(BuitenlandsLoon(eigen)->loonTegenwoordig(0)->Totaal()) ||
                    kit::Gevuld(BuitenlandsLoon(ander)->loonTegenwoordig(0)->Totaal()) ||
                    kit::Gevuld(BuitenlandsLoon(eigen)->loonVroeger(0)->Totaal()) ||
                    kit::Gevuld(BuitenlandsLoon(ander)->loonVroeger(0)->Totaal()));
}

bool ZQCVrijstVerm::DubbelBelViaOVIXGevuld(ZQCACAangifte* aangifte) {
    // The pre-filled income taxed elsewhere is read by path: empty until the pre-filled data
    // hold that block.
    auto* blok = dynamic_cast<CBlok*>(modelpad::Kind(aangifte, {"ovix", "eldersBelast"}));
    // A path that leads nowhere or to something other than a block gives null and counts as not
    // filled. A block counts from its first full row.
    return blok && blok->AantalVolleRegels() > 0;
}

EVariant ZQCVrijstVerm::GetGeselecteerdOld(CBool* vinkje) {
    return ZQCBox1::GetGeselecteerdOld(vinkje);
}

// True lets the change go on: nothing needs asking, or the user agreed. False means the user
// declined; nothing is remembered then, so the next attempt asks again.
EVariant ZQCVrijstVerm::ACTVooringevuldeVinkjesVVRIJVERUitgevinkt(const EVariant&, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root || !Valid() || m_bevestigd) return EVariant(true);
    ZQCACAangifte* aangever = root->Aangever();
    ZQCACAangifte* partner = root->Partner();
    const bool ovixA = DubbelBelViaOVIXGevuld(aangever);
    const bool ovixP = DubbelBelViaOVIXGevuld(partner);
    CBool* vraag = dubbelBelVraag(0);
    CBool* checkA = VrijstVermVan(aangever)->dubbelBelCheck(0);
    CBool* checkP = VrijstVermVan(partner)->dubbelBelCheck(0);
    // The shared question counts as pre-filled through either person's data, each tick box only
    // through its own person's.
    const bool oud1 = (ovixA || ovixP) && Bool(GetGeselecteerdOld(vraag));
    const bool oud2 = ovixA && Bool(GetGeselecteerdOld(checkA));
    const bool oud3 = ovixP && Bool(GetGeselecteerdOld(checkP));
    // Asks only for a tick that was set before and is now off. If the declarant's data hold a full
    // row and that box goes from ticked to empty, oud2 and NietGezet are both true and the
    // messages appear; a box ticked again in time does not count.
    const bool vragen = (oud1 && NietGezet(vraag->Geselecteerd())) ||
                        (oud2 && NietGezet(checkA->Geselecteerd())) ||
                        (oud3 && NietGezet(checkP->Geselecteerd()));
    if (!vragen) return EVariant(true);
    const std::array<int, 2> meldingen = {kMeldingVinkjeUit, kMeldingDoorgaan};
    if (!MsgBoxGOMInfo(ModelHost::get(), meldingen)) return EVariant(false);
    m_bevestigd = true;
    return EVariant(true);
}

// ---- The relief's totals for the computation ----

namespace {

// Dividend leaves the switch for the final return, so a value outside the three cases would also
// get the dividend block.
ZQCBlokBronBuitenland* Box1Blok(ZQCDubbelBelBox1* box1, CVrijstVerm::BronBlok blok) {
    switch (blok) {
        case CVrijstVerm::BronBlok::kLoon:
            return box1->loon(0);
        case CVrijstVerm::BronBlok::kSport:
            return box1->sport(0);
        case CVrijstVerm::BronBlok::kDividend:
            break;
    }
    return box1->dividend(0);
}

}  // namespace

// Covers box 1 only; box 3 has its own total in VrijstellingBox3Totaal(). Like the getters below,
// it adds no test of Valid() or of the ticks.
EVariant ZQCVrijstVerm::TotaalVrijstelling() {
    return DubbelBel()->dubbelBelBox1(0)->TotaalVrijstelling();
}

EVariant ZQCVrijstVerm::SomVerrekenbareInkomsten(BronBlok blok) {
    return Box1Blok(DubbelBel()->dubbelBelBox1(0), blok)->SomVerrekenbareInkomsten();
}

EVariant ZQCVrijstVerm::Bronbelasting(BronBlok blok) {
    return Box1Blok(DubbelBel()->dubbelBelBox1(0), blok)->Bronbelasting();
}

// The wages block of box 1, the same one that BronBlok::kLoon selects.
EVariant ZQCVrijstVerm::LoonBedrag() {
    return DubbelBel()->dubbelBelBox1(0)->loon(0)->Bedrag();
}

EVariant ZQCVrijstVerm::DividendBox2Bedrag() {
    return DubbelBel()->dubbelBelBox2(0)->dividend(0)->Bedrag();
}

EVariant ZQCVrijstVerm::DividendBox2Bronbelasting() {
    return DubbelBel()->dubbelBelBox2(0)->dividend(0)->Bronbelasting();
}

// Despite the general name, this is the source tax of box 3 alone; boxes 1 and 2 are read through
// Bronbelasting() and DividendBox2Bronbelasting().
EVariant ZQCVrijstVerm::TotaalBronBelasting() {
    return DubbelBel()->dubbelBelBox3(0)->TotaalBronBelasting();
}

EVariant ZQCVrijstVerm::VrijstellingBox3Totaal() {
    return DubbelBel()->dubbelBelBox3(0)->vrijstelling(0)->Totaal();
}
