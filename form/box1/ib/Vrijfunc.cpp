// Exempt income of officials.

#include "form/box1/ib/Vrijfunc.h"

#include "form/box1/Box1.h"
#include "form/box1/Box1Rekenen.h"
#include "form/return/ZQCGOM.h"
#include "runtime/text/TxtRepl.h"

using box1::LeegBedrag;

bool ZQCRegelVrijfunc::IsLeeg() {
    return Valid() && Naam().IsNil() && Bedrag().IsNil();
}

// A row with only a name is neither full nor empty, as IsLeeg needs both fields empty.
bool ZQCRegelVrijfunc::IsVol() {
    return Valid() && !Bedrag().IsNil();
}

void ZQCBlokVrijfunc::Create() {
    MaakRegels<ZQCRegelVrijfunc>();
    CBlok::Create();
}

EVariant ZQCBlokVrijfunc::SomVanRegels() {
    EVariant som = LeegBedrag();
    // Without a stored number of visible rows the sum stays empty, and no row is read.
    if (!Valid() || iAantalZichtbareRegels.IsNil()) return som;
    const int zichtbaar = AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i)
        som += regels(static_cast<unsigned short>(i))->Bedrag();
    return som;
}

EVariant ZQCBlokVrijfunc::Bedrag(const EVariant&, bool, bool) {
    if (!Valid()) return LeegBedrag();
    EVariant som = SomVanRegels();
    // The floor applies per block: rows of 500 and -700 give 0 rather than -200, so a negative
    // block cannot lower the other one in Totaal.
    if (som < EVariant(0L)) som = EVariant(0L);
    return som;
}

void ZQCVrijfunc::Create() {
    tegenwoordig.Create(this, "tegenwoordig", 1, 2, 4);
    vroeger.Create(this, "vroeger", 1, 2, 4);
}

// When the person's own check applies, it decides alone; if it is not selected, the household
// question is not consulted. That question counts only when the check does not apply.
bool ZQCVrijfunc::Valid() {
    auto* box = static_cast<ZQCBox1*>(Base());
    if (!box->Valid()) return false;
    CBool* check = box->vrijfuncCheck(0);
    if (check->Valid()) return Bool(check->Geselecteerd());
    return ZQCBox1::_vrijfuncVraag(0)->Ja();
}

EVariant ZQCVrijfunc::Totaal(const EVariant&, bool, bool) {
    EVariant totaal = LeegBedrag();
    if (!Valid()) return totaal;
    totaal = tegenwoordig(0)->Bedrag();
    totaal += vroeger(0)->Bedrag();
    return totaal;
}

// Goes up two levels, through the box to the return, so the section must stay directly under a box
// of that return.
bool ZQCVrijfunc::IsAangever() {
    return Bool(static_cast<ZQCACAangifte*>(Base()->Base())->IsAangever());
}

EVariant ZQCVrijfunc::TXTvanNaamAangVanNaamFiPa(const EVariant&, bool, bool) {
    EVariant tekst(AD_STRING);
    if (!Valid() || !CBox1::Gezamenlijk()) return tekst;
    CTxtRepl* txt = CGOM::getGOM()->txt(0);
    tekst = EVariant(" van ");
    tekst += IsAangever() ? txt->NaamAang() : txt->NaamFiPa();
    return tekst;
}

// Addresses the declarant directly and names the fiscal partner otherwise. Unlike
// TXTvanNaamAangVanNaamFiPa, it also gives text outside a joint return.
EVariant ZQCVrijfunc::TXTUwVrijgesteldLoon(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    if (IsAangever()) return EVariant("uw vrijgestelde loon");
    EVariant tekst("het vrijgestelde loon van ");
    tekst += CGOM::getGOM()->txt(0)->NaamFiPa();
    return tekst;
}

EVariant ZQCVrijfunc::TXTUwVrijgesteldPensioen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    if (IsAangever()) return EVariant("uw vrijgestelde pensioen");
    EVariant tekst("het vrijgestelde pensioen van ");
    tekst += CGOM::getGOM()->txt(0)->NaamFiPa();
    return tekst;
}
