#include "form/ownhome/BijzSit.h"

#include "form/ownhome/EigenWoning.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"

namespace {

CEigenWoning* WoningVan(Component* c) {
    return static_cast<CEigenWoning*>(c->Base());
}

}  // namespace

bool CBijzSitVraag::Valid() {
    return false;
}

// ---- Rows ----

bool CBijzSitRegel::Valid() {
    Component* blok = Base();
    return blok->Valid() && Bool(static_cast<CBijzSitBlok*>(blok)->Geselecteerd());
}

bool CBijzSitRegel::IsVol() {
    return Valid() && !Woz().IsNil() && !Tot().IsNil() && !Van().IsNil();
}

bool CBijzSitRegel::IsLeeg() {
    return Valid() && Adres().IsNil() && Van().IsNil() && Tot().IsNil() && Woz().IsNil();
}

EVariant CBijzSitRegel::Forfait(const EVariant&, bool, bool) {
    return kit::LeegBedrag();
}

void CBijzSitPercRegel::Create() {
    eigendom.Create(this, "eigendom", 1);
}

bool CBijzSitPercRegel::IsVol() {
    return CBijzSitRegel::IsVol() && !eigendom(0)->Waarde().IsNil();
}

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
void ZQCBijzSitTijdelijkeOverplaatsingBlok::Create() {
    MaakRegels<ZQCBijzSitTijdelijkeOverplaatsingPercRegel>();
    CBijzSitTijdelijkeOverplaatsingBlok::Create();
}

EVariant CBijzSitTijdelijkeOverplaatsingBlok::ERRCheckOverlap(const EVariant&, bool, bool) {
    return EVariant(false);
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

void ZQCBijzSit::Create() {
    vroegerHoofdLeegEnTeKoop.Create<ZQCBijzSitBlok>(this, "vroegerHoofdLeegEnTeKoop", 1);
    toekomstigHoofdLeeg.Create<ZQCBijzSitBlok>(this, "toekomstigHoofdLeeg", 1);
    vroegerHoofdBewoondDoorPartner.Create<ZQCBijzSitPercBlok>(this,
                                                              "vroegerHoofdBewoondDoorPartner", 1);
    vroegerHoofdAWBZ.Create<ZQCBijzSitPercBlok>(this, "vroegerHoofdAWBZ", 1);
    woningOnbewoond.Create<ZQCBijzSitTijdelijkeOverplaatsingBlok>(this, "woningOnbewoond", 1);
    CBijzSit::Create();
}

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

bool CBijzSit::Valid() {
    return Memo([&] {
        CEigenWoning* woning = WoningVan(this);
        if (!woning->Valid() || woning->VolEigendom().IsNil()) return false;
        CBijzSitVraag* vraag = woning->bijzSitVraag(0);
        return !vraag->Valid() || vraag->Ja();
    });
}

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

EVariant CBijzSit::VISSpecificeer(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Bool(VISWijzig()));
}

EVariant CBijzSit::ACTbDone(const EVariant&, bool, bool) {
    if (!Bool(Done(EVariant::NULLVariant, true))) {
        Done(EVariant(true), true, false);
        Cache::Reset();
    }
    return EVariant(true);
}

EVariant CBijzSit::Totaal(const EVariant&, bool, bool) {
    return kit::LeegBedrag();
}
