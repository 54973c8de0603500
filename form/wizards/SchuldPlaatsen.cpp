// Placing the debts wizard's outcomes in the return, and clearing what a placement wrote before.
// The fiscal stage of the pre-filled take-over calls both (through the wizard view): first the
// clearing, so the receiving blocks are empty and are filled from row 0 upward.
//
// The receiving sections (own home, box 1, box 2, box 3) lie above this library: they are reached
// by model path and written by member name (modelpad::Zet: raw, without notification, into the
// undo log of the screen's transaction, so a rolled-back stage restores every value). A row is
// looked up only below its block's maximum: the array's own lookup would give the last row for
// an index past it.

#include "form/return/ZQCAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/wizards/OnrZakenPlaatsen.h"
#include "form/wizards/SchuldWizard.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/model/Cache.h"

using modelpad::KindOp;
using modelpad::Zet;
// Row r of a block, or null for a row past its maximum (shared with the real-estate placing).
using onrzaken::plaatsen::Rij;

namespace {

constexpr const char* kEigenWoningSchuld =
    "box1.eigenwoningen.eigenwoning.renteEnFinanKstn.eigenWoningSchuld";
constexpr const char* kBox3Schuld = "box3.schuld.specificatie";

CBlok* Blok(Component* start, const char* pad) {
    return dynamic_cast<CBlok*>(KindOp(start, pad));
}

// After r rows were filled: the filled rows and one empty row stay visible (all rows at the
// maximum); fewer rows than the minimum keep the count the block has.
void ToonRijen(CBlok* blok, int r) {
    if (!blok || r < blok->MinAantalRegels()) return;
    Zet(blok, "iAantalZichtbareRegels", EVariant(r == blok->MaxAantalRegels() ? r : r + 1));
}

void Vink(Component* start, const char* pad) {
    Zet(KindOp(start, pad), "bGeselecteerd", EVariant(true));
}

// One person's balance of debts (box-1 other work or assets made available) with its ticks.
void PlaatsBalans(Component* aangifte, const char* balans, const char* vraag, const char* check,
                  const EVariant& begin, const EVariant& einde) {
    Component* saldo = KindOp(aangifte, balans);
    Zet(saldo, "wBegin", begin);
    Zet(saldo, "wEinde", einde);
    Vink(aangifte, vraag);
    Vink(aangifte, check);
}

}  // namespace

EVariant ZQCSchulden::ACT_VI_LENEN() {
    if (!Valid()) return EVariant(true);
    NeemSchuldenOverInWONINRH2();
    if (Bool(VISSchuldWizardZichtbaar())) SchuldWizardUitkomstenVoorinvullen();
    NeemSchuldenOverInSCHULRH1();
    Cache::Reset();
    return EVariant(true);
}

void ZQCSchulden::NeemSchuldenOverInWONINRH2() {
    if (!Valid()) return;
    int r = 0;
    for (int i = 0; i < kMaxSchulden; ++i) {
        ZQCSchuldSpecificatie* s = schuldSpecificatie(static_cast<unsigned short>(i));
        if (!s->Valid()) continue;
        EVariant schuld = s->BDRBox1EigenWoningSchuldWaarde3112();
        EVariant rente = s->BDRBox1EigenWoningSchuldRente();
        if (schuld.IsNil() && rente.IsNil()) continue;
        EVariant omschrijving = s->Omschrijving();
        EVariant rekening = s->RekeningNr();
        VoegSchuldEnRenteToeAanWONINRH2(&omschrijving, &rekening, &schuld, &rente, &r);
    }
    ToonRijen(Blok(Base(), kEigenWoningSchuld), r);
}

void ZQCSchulden::VoegSchuldEnRenteToeAanWONINRH2(EVariant* omschrijving, EVariant* rekeningNr,
                                                  EVariant* schuld3112, EVariant* rente, int* row) {
    Component* rij = Rij(Blok(Base(), kEigenWoningSchuld), *row);
    if (!rij) return;
    Zet(rij, "sOmschrijving", *omschrijving);
    Zet(KindOp(rij, "rekening"), "sNr", *rekeningNr);
    Zet(rij, "wBedrag", *schuld3112);
    Zet(rij, "wAftrekbareRente", *rente);
    Zet(rij, "bVooringevuld", EVariant(true));
    Vink(Base(), "box1.eigenWoningVraag");
    ++*row;
}

void ZQCSchulden::SchuldWizardUitkomstenVoorinvullen() {
    if (!Valid()) return;
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return;
    Component* aangever = root->Aangever();
    Component* partner = root->Partner();
    struct Soort {
        ZQCSchuldbestedingTotaal* totaal;
        const char *balans, *vraag, *check;
    };
    const Soort soorten[] = {
        {besteedAanTBSOnroerendeZaakTotaal(0), "box1.resultaatVermogen.saldoSchulden",
         "box1.resultaatVermogenVraag", "box1.resultaatVermogenCheck"},
        {besteedAanOverigWerkTotaal(0), "box1.resultaatArbeid.resArbBalans.saldoSchulden",
         "box1.resultaatArbeidVraag", "box1.resultaatArbeidCheck"},
    };
    for (const Soort& s : soorten) {
        if (Bool(s.totaal->HLPAanwezig()))
            PlaatsBalans(aangever, s.balans, s.vraag, s.check, s.totaal->BDRBegin(),
                         s.totaal->BDREinde());
        if (Bool(s.totaal->HLPAanwezigPartner()))
            PlaatsBalans(partner, s.balans, s.vraag, s.check, s.totaal->BDRBeginPartner(),
                         s.totaal->BDREindePartner());
    }
    if (Bool(VISMinEenAankoopAanmerkelijkbelangAandelen()))
        Zet(KindOp(Base(), "box2"), "cAanmBelang", EVariant('J'));
}

void ZQCSchulden::NeemSchuldenOverInSCHULRH1() {
    if (!Valid()) return;
    auto* aangifte = static_cast<ZQCAangifte*>(Base());
    int r = 0;
    for (int i = 0; i < kMaxSchulden; ++i) {
        ZQCSchuldSpecificatie* s = schuldSpecificatie(static_cast<unsigned short>(i));
        if (!s->Valid()) continue;
        EVariant schuld = s->BDRBox3SchuldWaarde0101();
        if (schuld.IsNil()) continue;
        EVariant omschrijving = s->Omschrijving();
        EVariant rekening = s->RekeningNr();
        VoegSchuldToeAanSCHULRH1(aangifte, &schuld, &omschrijving, &rekening, &r);
    }
    if (r == 0) return;
    CBlok* blok = Blok(aangifte, kBox3Schuld);
    ToonRijen(blok, r);
    Zet(blok, "bOVIXvoorgevuld", EVariant(true));
    // Answered yes as a pre-filled answer.
    Component* vraag = KindOp(aangifte, "box3.schuldenVraag");
    Zet(vraag, "cAntwoord", EVariant('J'));
    Zet(vraag, "bVooringevuld", EVariant(true));
}

void ZQCSchulden::VoegSchuldToeAanSCHULRH1(ZQCAangifte* aangifte, EVariant* schuld0101,
                                           EVariant* omschrijving, EVariant* rekeningNr, int* row) {
    Component* rij = Rij(Blok(aangifte, kBox3Schuld), *row);
    if (!rij) return;
    Zet(KindOp(rij, "invoerWaarde"), "wBedrag", *schuld0101);
    Zet(rij, "sOmschrijving", *omschrijving);
    Zet(rij, "sRekeningNr", *rekeningNr);
    ++*row;
}

// The ticks the placement set and the box-3 debts question stay as they are.
void ZQCSchulden::PoetsEerderVooringevuldegegevens() {
    if (!Valid()) return;
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return;
    Component* aangever = Base();
    if (Component* c = KindOp(aangever, "box1.eigenwoningen.eigenwoning.renteEnFinanKstn"))
        c->Reset();
    modelpad::NietDone(KindOp(aangever, "box1.eigenwoningen"));
    const struct {
        const char *sectie, *saldo;
    } balansen[] = {
        {"box1.resultaatVermogen", "box1.resultaatVermogen.saldoSchulden"},
        {"box1.resultaatArbeid", "box1.resultaatArbeid.resArbBalans.saldoSchulden"},
    };
    for (const auto& b : balansen) {
        for (Component* persoon : {static_cast<Component*>(root->Aangever()),
                                   static_cast<Component*>(root->Partner())}) {
            modelpad::NietDone(KindOp(persoon, b.sectie));
            if (Component* c = KindOp(persoon, b.saldo)) c->Reset();
        }
    }
    // Box 2 is the placement's only where a debt bought shares of a substantial interest: its
    // answer is placed again and the user checks box 2 anew, so it starts unanswered (a blank;
    // a 'N' would be an answer). Without such a debt the placement does not touch box 2, and the
    // answer and done mark the user gave it stay: a take-over does not ask the box-2 question
    // again.
    if (Bool(VISSchuldWizardZichtbaar()) && Bool(VISMinEenAankoopAanmerkelijkbelangAandelen())) {
        Component* box2 = KindOp(aangever, "box2");
        modelpad::NietDone(box2);
        Zet(box2, "cAanmBelang", EVariant(' '));
    }
    modelpad::NietDone(KindOp(aangever, "box3.schuld"));
    if (Component* c = KindOp(aangever, kBox3Schuld)) c->Reset();
    Cache::Reset();
}
