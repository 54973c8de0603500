// The tidying of one person's pre-filled records right after an import.

#include "form/prefill/Gegevens.h"
#include "form/prefill/Ovix.h"
#include "runtime/model/Cache.h"

namespace {

// Below 0; an empty amount is not.
bool Negatief(const EVariant& bedrag) {
    return !bedrag.IsNil() && bedrag < EVariant(0);
}

// Walks the rows of a wage-like block in order: stops at the first empty row, removes a row
// without an employer (the next one moves up and is looked at in turn) and lets every row that
// stays pass through fix. A block that cannot remove a row (it does not apply) would give the
// same row back each time, so the walk stops after as many removals as the block has rows.
template <class Blok, class Fix>
void ZonderWerkgeverWeg(Blok* blok, Fix fix) {
    const int rijen = blok->MaxAantalRegels();
    int verwijderd = 0;
    for (int i = 0; i < rijen;) {
        auto* regel = blok->regels(static_cast<unsigned short>(i));
        if (regel->IsLeeg()) break;
        if (!regel->Valid()) {
            if (verwijderd == rijen) break;
            blok->RemoveAt(i);
            ++verwijderd;
            Cache::Reset();
            continue;
        }
        fix(regel);
        ++i;
    }
}

// Sets an amount to 0 through its accessor when it is below 0.
template <class Regel>
void NulAlsNegatief(Regel* regel, EVariant (Regel::*bedrag)(const EVariant&, bool, bool)) {
    if (Negatief((regel->*bedrag)(EVariant::NULLVariant, false, false)))
        (regel->*bedrag)(EVariant(0), true, false);
}

// A begin balance copied with its sign turned; an empty one stays empty.
void ZetTegengesteld(COVIXStand* naar, EVariant (COVIXStand::*bedrag)(const EVariant&, bool, bool),
                     const EVariant& van) {
    if (!van.IsNil()) (naar->*bedrag)(-van, true, false);
}

bool RecordTypeIs(const EVariant& type, const char* code) {
    const char* t = type.Text();
    return !type.IsNil() && t && std::string(t) == code;
}

// Copies a debt into the first row of the list that neither applies nor holds a value; the row
// is cleared first. A full list takes nothing.
void KopieerSchuld(ZQCOvixBlokRekening* lijst, ZQCOVIXSchuld* schuld) {
    COVIXRekening* vrij = nullptr;
    for (int i = 0; i < lijst->MaxAantalRegels() && !vrij; ++i) {
        COVIXRekening* r = lijst->regels(static_cast<unsigned short>(i));
        if (!r->Valid() && r->HoldsOnlyEmptyValues()) vrij = r;
    }
    if (!vrij) return;
    vrij->Reset();
    auto tekst = [](const EVariant& v, auto zet) {
        if (!v.IsNil()) zet(v);
    };
    tekst(schuld->sNaamBank, [&](const EVariant& v) { vrij->NaamBank(v, true); });
    tekst(schuld->sRekeningNummer, [&](const EVariant& v) { vrij->RekeningNummer(v, true); });
    tekst(schuld->sBSN, [&](const EVariant& v) { vrij->BSN(v, true); });
    tekst(schuld->sOmschrijving, [&](const EVariant& v) { vrij->Omschrijving(v, true); });
    tekst(schuld->sRecordType, [&](const EVariant& v) { vrij->RecordType(v, true); });
    tekst(schuld->sSoort, [&](const EVariant& v) { vrij->Soort(v, true); });
    tekst(schuld->sIndicatieGezamenlijkBelang,
          [&](const EVariant& v) { vrij->IndicatieGezamenlijkBelang(v, true); });
    tekst(schuld->cIndicatieTweeStromen,
          [&](const EVariant& v) { vrij->IndicatieTweeStromen(v, true); });
    COVIXStand* van = schuld->beginStand(0);
    COVIXStand* naar = vrij->beginStand(0);
    ZetTegengesteld(naar, &COVIXStand::Saldo, van->wSaldo);
    ZetTegengesteld(naar, &COVIXStand::SaldoBelang, van->wSaldoBelang);
    vrij->IndicatieSchuldenStroom(EVariant(true), true);
    Cache::Reset();
}

}  // namespace

void ZQCOvix::AfterImportPerAangever() {
    // The first married or cohabiting relation in file order is the partner.
    for (int i = 0; i < kRelaties; ++i) {
        COVIXRelatieGegevens* r = relaties(static_cast<unsigned short>(i));
        if (!r->Valid()) break;
        if (Bool(r->IsHuwelijksPartner()) || Bool(r->IsSamenwoonPartner())) {
            partner(0)->NeemOver(r);
            break;
        }
    }
    // The children join the overview both persons share.
    if (ZQCGegevens* overzicht = ovix::Overzicht()) {
        for (int i = 0; i < kRelaties; ++i) {
            COVIXRelatieGegevens* r = relaties(static_cast<unsigned short>(i));
            if (!r->Valid()) break;
            if (Bool(r->IsKind())) overzicht->VoegKinderenToe(r);
        }
    }
    Cache::Reset();

    ZonderWerkgeverWeg(loon(0), [](COVIXRegelBinnenlandLoonTegenwoordig* regel) {
        NulAlsNegatief(regel, &COVIXRegelBinnenlandLoonTegenwoordig::Arbeidskorting);
        NulAlsNegatief(regel, &COVIXRegelBinnenlandLoonTegenwoordig::Loonheffing);
    });
    ZonderWerkgeverWeg(pensioen(0), [](COVIXRegelBinnenlandLoonVroeger* regel) {
        NulAlsNegatief(regel, &COVIXRegelBinnenlandLoonVroeger::Loonheffing);
    });

    // Of the provisional assessments only the health-insurance one loses a negative balance.
    for (unsigned short i = 0; i < VAVT(0)->MaxAantalRegels(); ++i) {
        COVIXVAVT* aanslag = VAVT(0)->regels(i);
        if (aanslag->Valid() && Bool(aanslag->VISIsZvW()))
            NulAlsNegatief(aanslag, &COVIXVAVT::Saldo);
    }

    for (unsigned short i = 0; i < schulden(0)->MaxAantalRegels(); ++i) {
        ZQCOVIXSchuld* schuld = schulden(0)->regels(i);
        if (RecordTypeIs(schuld->sRecordType, "05")) VerplaatsSchuldNaarBank(schuld);
        if (RecordTypeIs(schuld->sRecordType, "07")) VerplaatsSchuldNaarBeleg(schuld);
    }
    Cache::Reset();
}

void ZQCOvix::VerplaatsSchuldNaarBank(ZQCOVIXSchuld* schuld) {
    KopieerSchuld(bezittingen(0)->bankRekening(0), schuld);
}

void ZQCOvix::VerplaatsSchuldNaarBeleg(ZQCOVIXSchuld* schuld) {
    KopieerSchuld(bezittingen(0)->effectenRekening(0), schuld);
}
