/*
 * Works out the box 2 result from the bottom up. CVoordeelUitAB combines the regular benefit and
 * the sale result, CAanmBelang applies once the question is answered with 'J', and CBox2 takes
 * over the total and splits it by sign. A level that does not apply yields an empty amount or
 * false. ACTSaveValues has to run before the user can change anything, because ACTTotaalGewijzigd
 * compares the new total with the saved one and resets the divisions when they differ.
 */
#include "form/box23/Box2.h"

#include "form/box23/Box23Rekenen.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"

// ---- Shareholdings ----

bool CRegelAandeel::IsVol() {
    // A row with only one of the two fields filled is neither full nor empty, and so is a row that
    // does not apply.
    return Valid() && !Stuks().IsNil() && !Omschrijving().IsNil();
}

bool CRegelAandeel::IsLeeg() {
    return Valid() && Stuks().IsNil() && Omschrijving().IsNil();
}

void CBlokAandeel::Create() {
    MaakRegels<CRegelAandeel>();
    CBlok::Create();
}

void CBlokAandeel::InitData() {
    CBlok::InitData();
    // Set after the base initialisation, so that the two visible rows are not overwritten by it.
    iAantalZichtbareRegels = EVariant(2);
}

// ---- The benefit ----

EVariant CVoordeelUitAB::RegVoordMinKosten(const EVariant&, bool, bool) {
    return Memo(
        [&] { return Valid() ? RegulierVoordeel() - RegulierKosten() : kit::LeegBedrag(); });
}

EVariant CVoordeelUitAB::VervrVoordUitAB(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? VerkoopPrijs() - AankoopPrijs() : kit::LeegBedrag(); });
}

EVariant CVoordeelUitAB::Totaal(const EVariant&, bool, bool) {
    // A regular benefit of 50 with costs of 10, and a sale at 500 against a purchase at 300, give
    // 40 + 200 = 240.
    return Memo(
        [&] { return Valid() ? RegVoordMinKosten() + VervrVoordUitAB() : kit::LeegBedrag(); });
}

EVariant CVoordeelUitAB::ERRRegelOK(const EVariant&, bool, bool) {
    // True means the prices are in order: both given or both missing. One price alone gives false,
    // and so does a benefit that does not apply.
    return Memo([&] { return Valid() && VerkoopPrijs().IsNil() == AankoopPrijs().IsNil(); });
}

// ---- The substantial interest ----

void CAanmBelang::Create() {
    aandeel.Create(this, "aandeel", 1);
    voordeelUitAB.Create(this, "voordeelUitAB", 1);
    aandeelInVoordeelAB.Create(this, "aandeelInVoordeelAB", 1);
}

bool CAanmBelang::Valid() {
    return Memo([&] {
        auto* box2 = static_cast<CBox2*>(Base());
        return box2->Valid() && box2->AanmBelang() == EVariant('J');
    });
}

EVariant CAanmBelang::HeeftAandelen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    CBlokAandeel* blok = aandeel(0);
    // Only visible rows count, and a number of shares is enough; the description is not needed.
    const int n = blok->AantalZichtbaar();
    for (int i = 0; i < n; ++i) {
        if (!blok->regels(static_cast<unsigned short>(i))->Stuks().IsNil()) return EVariant(true);
    }
    return EVariant(false);
}

EVariant CAanmBelang::AandelenNietOK(const EVariant&, bool, bool) {
    // Reports a benefit that has a total, even 0, while the block of shareholdings is empty.
    return Memo(
        [&] { return Valid() && !voordeelUitAB(0)->Totaal().IsNil() && aandeel(0)->IsLeeg(); });
}

EVariant CAanmBelang::ERRVoordeelUitABOntvinkt(const EVariant&, bool, bool) {
    return EVariant(Valid() && !voordeelUitAB(0)->Totaal().IsNil() &&
                    !Bool(voordeelUitAB(0)->Done()));
}

// ---- Box 2 ----

void CBox2::Create() {
    aanmBelang.Create(this, "aanmBelang", 1);
}

bool CBox2::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        return Base()->Valid() && root && root->AangeverPartnerAanwezig();
    });
}

void CBox2::ResetDataHook() {
    // The saved total goes with the data, so a later comparison does not use a figure from before
    // the reset.
    m_opgeslagenTotaal = EVariant(AD_WAARDE);
    Component::ResetDataHook();
}

EVariant CBox2::Totaal(const EVariant&, bool, bool) {
    return Memo(
        [&] { return Valid() ? aanmBelang(0)->voordeelUitAB(0)->Totaal() : kit::LeegBedrag(); });
}

EVariant CBox2::VoordeelAB(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? box23::PositiefVoordeel(Totaal()) : kit::LeegBedrag(); });
}

EVariant CBox2::NegatiefVoordeelAB(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? box23::NegatiefVoordeel(Totaal()) : kit::LeegBedrag(); });
}

EVariant CBox2::TotaalPositief(const EVariant&, bool, bool) {
    // Written as "not below 0", so a total of 0 counts as positive. While the box applies, exactly
    // one of this rule and TotaalNegatief holds.
    return Memo([&] { return Valid() && !(Totaal() < EVariant(0)); });
}

EVariant CBox2::TotaalNegatief(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && Totaal() < EVariant(0); });
}

EVariant CBox2::TotaalDisplay(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        const EVariant totaal = Totaal();
        // A total of -300 is shown as 300; the sign has to come from TotaalPositief or
        // TotaalNegatief.
        return totaal < EVariant(0) ? -totaal : totaal;
    });
}

EVariant CBox2::VISWelAanmerkelijkBelang(const EVariant&, bool, bool) {
    const EVariant totaal = Totaal();
    return EVariant(Valid() && !totaal.IsNil() && !(totaal == EVariant(0)));
}

EVariant CBox2::ACTSaveValues(const EVariant&, bool, bool) {
    // While the box does not apply, the total saved earlier is kept.
    if (Valid()) m_opgeslagenTotaal = Totaal();
    return EVariant(true);
}

EVariant CBox2::ACTTotaalGewijzigd(const EVariant&, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    // An unchanged total ends the action here, so a division already entered stays as it is.
    if (!Valid() || !root || Totaal() == m_opgeslagenTotaal) return EVariant(true);
    // A division made for an earlier total is entered again: the declarant's, then the
    // partner's.
    for (ZQCACAangifte* aangifte : {root->Aangever(), root->Partner()}) {
        Component* deel = modelpad::Kind(aangifte->verdeling(0), {"box2"});
        // Emptied and not recalculated, since amounts divided over the old total need not add up
        // to the new one.
        if (deel) deel->Reset();
    }
    return EVariant(true);
}
