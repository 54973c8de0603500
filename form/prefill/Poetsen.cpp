// Clearing what an earlier take-over placed in the return, before a stage takes the pre-filled
// data over (again): each operation resets whole receiving components, values the user typed in
// them included, so nothing is entered twice. Every emptied value goes into the undo log of the
// screen's transaction: a rollback restores it.

#include <initializer_list>

#include "form/prefill/Ovix.h"
#include "form/return/ZQCAangifte.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/ModelPad.h"

namespace {

// Resets each component at the paths below start, in the order given; a path that leads nowhere
// is passed over.
void ResetPaden(Component* start, std::initializer_list<const char*> paden) {
    for (const char* pad : paden)
        if (Component* c = modelpad::KindOp(start, pad)) c->Reset();
}

}  // namespace

// The current foreign wages (box1.loon.buitenland.loonTegenwoordig) are the user's own and stay.
void ZQCOvix::Poets_VI_INK() {
    ResetPaden(Base(), {"box1.loon.binnenland", "box1.loon.buitenland.loonVroeger",
                        "zvw.loonZvwVraag", "zvw.loonZvw"});
}

void ZQCOvix::Poets_VI_DUBBEL() {
    ResetPaden(Base(), {"vrijstVerm.dubbelBel.dubbelBelBox1.loon"});
}

void ZQCOvix::Poets_VI_STUFI(Component* scholing) {
    if (scholing)
        ResetPaden(scholing,
                   {"aftrekbareKostenWelBeursRek", "aftrekbareKostenVorigeJarenGeenGift"});
}

void ZQCOvix::Poets_VI_VAZQ() {
    ResetPaden(Base(), {"teVerrekenenBedragen.teVerrekenenVAT"});
}

void ZQCOvix::Poets_VI_HEFF() {
    ResetPaden(Base(), {"korting.wajongVraag", "korting.alleenstaandeOuderenKortingVraag",
                        "korting.kindGeborenNaVraag", "korting.minstens6maandenVraag",
                        "korting.aftoppingAHK", "korting.alleenstaand"});
}

void ZQCOvix::Poets_VI_INKVRZ() {
    ResetPaden(Base(),
               {"box1.inkVoorziening.betaaldeLijfrente", "box1.inkVoorziening.blokJaarruimte",
                "box1.inkVoorziening.premieGrondslag", "box1.inkVoorziening.specPremiesAOV"});
}

// The shared dividend tax and box 3 are reached through the declarant's return, whichever record
// it is called on. Box 3's debts are not cleared: the take-over fills their empty rows and skips a
// debt it placed before.
void ZQCOvix::Poets_VI_DIVI() {
    if (ZQCGOM* root = ZQCGOM::Root())
        ResetPaden(
            root->Aangever(),
            {"teVerrekenenBedragen.teVerrekenenDividendOfKansspelbelasting.dividendbelasting"});
}

void ZQCOvix::Poets_VI_BEZIT() {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return;
    if (Component* box3 = modelpad::KindOp(root->Aangever(), "box3"))
        ResetPaden(box3,
                   {"bank", "beleg", "bezittingenVraag", "vrijstellingBox3Vraag",
                    "tweedeWoningVraag", "belegMetVrijstellingVraag", "andereBeleggingenVraag"});
}

void ZQCOvix::PoetsPersoonlijkeOvixGegevensInGom() {
    Poets_VI_INK();
    Poets_VI_VAZQ();
    Poets_VI_DUBBEL();
    Poets_VI_HEFF();
    Poets_VI_INKVRZ();
}

void ZQCOvix::PoetsWizards() {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root || !Valid()) return;
    root->Aangever()->OnrZakenWizard()->Reset();
    root->Aangever()->SchuldWizard()->Reset();
}

// Both persons' sections are cleared, whichever record it is called on, also when the partner's
// return does not apply.
void ZQCOvix::PoetsAlleFiscaleSchermen() {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root || !Valid()) return;
    Poets_VI_DIVI();
    Poets_VI_BEZIT();
    for (ZQCOvix* o : {ovix::RecordAangever(), ovix::RecordPartner()})
        if (o) o->PoetsPersoonlijkeOvixGegevensInGom();
    Component* aangifte = root->Aangever();
    Poets_VI_STUFI(modelpad::KindOp(aangifte, "aftrek.scholing.scholingAangever"));
    Poets_VI_STUFI(modelpad::KindOp(aangifte, "aftrek.scholing.scholingPartner"));
    root->Aangever()->OnrZakenWizard()->PoetsEerderePlaatsing();
    root->Aangever()->SchuldWizard()->PoetsEerderePlaatsing();
}
