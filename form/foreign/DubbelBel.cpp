/*
 * Works out which parts of one person's double taxation relief apply and adds up their totals.
 * Validity runs downwards: the exemption section opens this section, the section opens a box, and
 * a box opens its earlier-year amount, so a part tests its parent before its own tick. The tick
 * for box 1 is a component of its own, while those for boxes 2 and 3 are saved fields of the
 * section. What is entered in the boxes travels back up through IetsIngevuld and decides whether
 * the question on income from abroad is put.
 */
#include "form/foreign/DubbelBel.h"

#include <array>

#include "form/box1/Box1.h"
#include "form/foreign/Vrijstelling.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/FileMessages.h"
#include "runtime/model/ModelHost.h"

namespace {

// A stored yes/no of the section, read as stored (also while the section does not apply).
bool Gezet(const EVariant& waarde) {
    return Bool(waarde);
}

}  // namespace

// ---- Earlier-year amounts ----

bool ZQCBuitenlInkUitVorigeJaren::Valid() {
    return Memo([&] {
        auto* box1 = static_cast<ZQCDubbelBelBox1*>(Base());
        return box1->Valid() && Bool(box1->BuitenlInkUitVorigeJarenGeselecteerd());
    });
}

bool ZQCBuitenlBronBelUitVorigeJaren::Valid() {
    return Memo([&] {
        auto* box3 = static_cast<ZQCDubbelBelBox3*>(Base());
        return box3->Valid() && Bool(box3->BuitenlBronBelUitVorigeJarenGeselecteerd());
    });
}

// ---- Box 1 ----

ZQCDubbelBel* ZQCDubbelBelBox1::Sectie() const {
    return static_cast<ZQCDubbelBel*>(Base());
}

void ZQCDubbelBelBox1::Create() {
    loonCheck.Create(this, "loonCheck", 1);
    overigeInk.Create(this, "overigeInk", 1);
    dividend.Create(this, "dividend", 1);
    loon.Create(this, "loon", 1);
    sport.Create(this, "sport", 1);
    buitenlInkUitVorigeJaren.Create(this, "buitenlInkUitVorigeJaren", 1);
}

bool ZQCDubbelBelBox1::Valid() {
    return Memo([&] { return Sectie()->Valid() && Sectie()->box1Check(0)->Ja(); });
}

EVariant ZQCDubbelBelBox1::TotaalVrijstelling() {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        // The other income counts in full, while wages and sport add only their rows under the
        // exemption method; a wage row under the credit method stays out. With 1000 other income,
        // 2000 exempt wages, 300 exempt sport income and 500 from earlier years the total is 3800.
        totaal = overigeInk(0)->Bedrag();
        totaal += loon(0)->SomVrijstellingsInkomsten();
        totaal += sport(0)->SomVrijstellingsInkomsten();
        totaal += buitenlInkUitVorigeJaren(0)->Bedrag();
        return totaal;
    });
}

bool ZQCDubbelBelBox1::IetsIngevuld() {
    return Memo([&] {
        // Because the earlier-year amount is left out, it cannot raise WRNGeenVrijstVerm by
        // itself; the section's IetsIngevuld adds it separately.
        return Valid() && (!overigeInk(0)->IsLeeg() || !dividend(0)->IsLeeg() ||
                           !loon(0)->IsLeeg() || !sport(0)->IsLeeg());
    });
}

EVariant ZQCDubbelBelBox1::BelgieIngevuld(const EVariant&, bool, bool) {
    return Memo([&] {
        return EVariant(Bool(overigeInk(0)->BelgieIngevuld()) ||
                        Bool(dividend(0)->BelgieIngevuld()) || Bool(loon(0)->BelgieIngevuld()) ||
                        Bool(sport(0)->BelgieIngevuld()));
    });
}

EVariant ZQCDubbelBelBox1::WRNGeenVrijstVerm(const EVariant&, bool, bool) {
    // Warns when the blocks hold foreign income but box 1 of the same return gives no filled
    // maximum for the reduction.
    return EVariant(Valid() && IetsIngevuld() &&
                    !kit::Gevuld(Sectie()->Aangifte()->box1(0)->MaxInkVerminderingPV()));
}

// ---- Box 2 ----

void ZQCDubbelBelBox2::Create() {
    // This block class has no row limits of its own, unlike the box-1 and box-3 blocks derived
    // from it, so the minimum of 1 and the maximum of 4 rows are passed here.
    dividend.Create(this, "dividend", 1, 1, 4);
}

bool ZQCDubbelBelBox2::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<ZQCDubbelBel*>(Base());
        return sectie->Valid() && Gezet(sectie->DubbelBelBox2());
    });
}

bool ZQCDubbelBelBox2::IetsIngevuld() {
    return Memo([&] { return Valid() && !dividend(0)->IsLeeg(); });
}

EVariant ZQCDubbelBelBox2::WRNGeenVrijstVerm(const EVariant&, bool, bool) {
    // Leaves before the model path is read, so box 2 of the household is consulted only while this
    // relief applies.
    if (!Valid()) return EVariant(false);
    // The household's box 2, a section of its own, read by model path.
    const EVariant voordeel = modelpad::LeesOp(static_cast<ZQCDubbelBel*>(Base())->Aangifte(),
                                               "box2.aanmBelang.voordeelUitAB", "Totaal");
    return EVariant(!kit::Gevuld(voordeel) && IetsIngevuld());
}

// ---- Box 3 ----

void ZQCDubbelBelBox3::Create() {
    vrijstelling.Create(this, "vrijstelling", 1);
    verrekenen.Create(this, "verrekenen", 1);
    buitenlBronBelUitVorigeJaren.Create(this, "buitenlBronBelUitVorigeJaren", 1);
}

bool ZQCDubbelBelBox3::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<ZQCDubbelBel*>(Base());
        return sectie->Valid() && Gezet(sectie->DubbelBelBox3());
    });
}

EVariant ZQCDubbelBelBox3::TotaalBronBelasting() {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        // The block of exempt assets has no part in this sum, as its rows carry no withheld tax.
        // With 150 withheld on shares and 50 from earlier years the total is 200; when the box
        // does not apply the total stays empty, not 0.
        totaal = verrekenen(0)->Bronbelasting();
        totaal += buitenlBronBelUitVorigeJaren(0)->Bedrag();
        return totaal;
    });
}

bool ZQCDubbelBelBox3::IetsIngevuld() {
    return Memo([&] {
        return Valid() && (!verrekenen(0)->IsLeeg() || !vrijstelling(0)->IsLeeg() ||
                           kit::Gevuld(buitenlBronBelUitVorigeJaren(0)->Bedrag()));
    });
}

EVariant ZQCDubbelBelBox3::WRNBlokkenIngevuld(const EVariant&, bool, bool) {
    // Entries in the credit block and in the exemption block at the same time raise this warning;
    // either one alone does not.
    return EVariant(Valid() && !verrekenen(0)->IsLeeg() && !vrijstelling(0)->IsLeeg());
}

EVariant ZQCDubbelBelBox3::WRNGeenVrijstVerm(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    // The household's box 3, a section of its own, read by model path.
    const EVariant vermogen =
        modelpad::LeesOp(static_cast<ZQCDubbelBel*>(Base())->Aangifte(), "box3", "TotaalVermogen");
    return EVariant(!kit::Gevuld(vermogen) && IetsIngevuld());
}

// ---- The questions on income from abroad ----

bool ZQCInkomenUitBuitenlandVraag::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<ZQCDubbelBel*>(Base());
        // Without any entry for the relief the question is not put to this person at all.
        if (!sectie->Valid() || !sectie->IetsIngevuld()) return false;
        // The declarant's question is settled here, before the lookup below. That keeps the lookup
        // from calling itself, since it asks for the declarant's own question.
        if (Bool(sectie->Aangifte()->IsAangever())) return true;
        ZQCAGOM* root = ZQCAGOM::Root();
        // The partner gets the question only when the declarant does not. If both have entries,
        // only the declarant is asked; if only the partner has them, the partner is asked. Without
        // a model root the partner's question does not apply.
        return root && !VrijstVermVan(root->Aangever())
                            ->dubbelBel(0)
                            ->inkomenUitBuitenlandVraag(0)
                            ->Valid();
    });
}

bool ZQCInkVoorzPGABuitenlandVraag::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<ZQCDubbelBel*>(Base());
        return sectie->Valid() && sectie->inkomenUitBuitenlandVraag(0)->Nee();
    });
}

// ---- The section ----

ZQCVrijstVerm* ZQCDubbelBel::VrijstVerm() const {
    return static_cast<ZQCVrijstVerm*>(Base());
}

ZQCACAangifte* ZQCDubbelBel::Aangifte() const {
    return VrijstVerm()->Aangifte();
}

void ZQCDubbelBel::Create() {
    box1Check.Create(this, "box1Check", 1);
    dubbelBelBox1.Create(this, "dubbelBelBox1", 1);
    dubbelBelBox2.Create(this, "dubbelBelBox2", 1);
    dubbelBelBox3.Create(this, "dubbelBelBox3", 1);
    inkomenUitBuitenlandVraag.Create(this, "inkomenUitBuitenlandVraag", 1);
    inkVoorzPGABuitenlandVraag.Create(this, "inkVoorzPGABuitenlandVraag", 1);
}

void ZQCDubbelBel::InitData() {
    Component::InitData();
    // The confirmation is not saved, so a reset must clear it here; otherwise the next removal of
    // pre-filled ticks would go through without a message.
    m_bevestigd = false;
}

bool ZQCDubbelBel::Valid() {
    return Memo([&] {
        ZQCVrijstVerm* sectie = VrijstVerm();
        if (!sectie->Valid()) return false;
        CBool* eigen = sectie->dubbelBelCheck(0);
        // The person's own tick box decides whenever it applies, even if it is off; the shared
        // question counts only when that box does not apply.
        if (eigen->Valid()) return eigen->Ja();
        return sectie->dubbelBelVraag(0)->Ja();
    });
}

bool ZQCDubbelBel::IetsIngevuld() {
    return dubbelBelBox1(0)->IetsIngevuld() ||
           kit::Gevuld(dubbelBelBox1(0)->buitenlInkUitVorigeJaren(0)->Bedrag()) ||
           dubbelBelBox2(0)->IetsIngevuld() || dubbelBelBox3(0)->IetsIngevuld();
}

EVariant ZQCDubbelBel::VISAftrekBox(const EVariant&, bool, bool) {
    return EVariant(Valid() &&
                    (box1Check(0)->Ja() || Gezet(DubbelBelBox2()) || Gezet(DubbelBelBox3())));
}

EVariant ZQCDubbelBel::ERRBuitenlInkBox1IsLeeg(const EVariant&, bool, bool) {
    return EVariant(Valid() &&
                    !kit::Gevuld(dubbelBelBox1(0)->buitenlInkUitVorigeJaren(0)->Bedrag()));
}

EVariant ZQCDubbelBel::ERRBuitenlBronBelBox3IsLeeg(const EVariant&, bool, bool) {
    return EVariant(Valid() &&
                    !kit::Gevuld(dubbelBelBox3(0)->buitenlBronBelUitVorigeJaren(0)->Bedrag()));
}

EVariant ZQCDubbelBel::TXTVanNaamAangVanNaamFiPa(const EVariant&, bool, bool) {
    EVariant tekst(AD_STRING);
    ZQCAGOM* root = ZQCAGOM::Root();
    // The text stays empty outside a joint return, where no name is needed to tell two persons
    // apart.
    if (!Valid() || !root || !Bool(root->Aangever()->GezamenlijkeAangifte())) return tekst;
    CTxtRepl* txt = CGOM::getGOM()->txt(0);
    // The leading space lets the text follow directly after other words.
    tekst = EVariant(" van ");
    tekst += ModelHost::get().IsSelectedPartner() ? txt->NaamFiPa() : txt->NaamAang();
    return tekst;
}

EVariant ZQCDubbelBel::ACTVooringevuldeVinkjesDUBBELUitgevinkt(const EVariant&, bool, bool) {
    // True lets the action go on. Once the user has confirmed, later calls return here without
    // asking again.
    if (!Valid() || m_bevestigd) return EVariant(true);
    bool oud1 = false;
    bool oud2 = false;
    CBool* check = box1Check(0);
    CBool* loonCheck = dubbelBelBox1(0)->loonCheck(0);
    // The old ticks count only when the relief was filled from the pre-filled data; otherwise both
    // stay false and no message can appear.
    if (ZQCVrijstVerm::DubbelBelViaOVIXGevuld(Aangifte())) {
        oud1 = Bool(ZQCVrijstVerm::GetGeselecteerdOld(check));
        oud2 = Bool(ZQCVrijstVerm::GetGeselecteerdOld(loonCheck));
    }
    // A tick without a value is not taken as switched off; only a stored No counts.
    const auto nuUit = [](CBool* vinkje) {
        const EVariant nu = vinkje->Geselecteerd();
        return !nu.IsNone() && !Bool(nu);
    };
    // One removed tick is enough: if the wage tick was on and is now off, the message appears even
    // when the box-1 tick is unchanged.
    if (!((oud1 && nuUit(check)) || (oud2 && nuUit(loonCheck)))) return EVariant(true);
    const std::array<int, 2> meldingen = {kMeldingVinkjeUit, kMeldingDoorgaan};
    // A refusal returns false and leaves the flag unset, so the next call asks again.
    if (!MsgBoxGOMInfo(ModelHost::get(), meldingen)) return EVariant(false);
    m_bevestigd = true;
    return EVariant(true);
}
