// Other income, negative income provisions and negative personal deductions.

#include "form/box1/ib/Overig.h"

#include "form/box1/Box1.h"
#include "form/box1/Box1Rekenen.h"
#include "form/return/ZQCGOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/TxtRepl.h"

using box1::LeegBedrag;

namespace {

// The cast is unchecked, so pass only a section whose direct base is a CBox1.
CBox1* Box1Van(Component* sectie) {
    return static_cast<CBox1*>(sectie->Base());
}

}  // namespace

// ---- Other income ----

void COverig::Create() {
    vrijstUitkeringKapVerz.Create(this, "vrijstUitkeringKapVerz", 1);
    kapitaalVerz.Create(this, "kapitaalVerz", 1);
    vrijstellingVraag.Create(this, "vrijstellingVraag", 1);
}

// The box decides from both the tick box and the question of this section; the outcome is
// memoised, so a change to either shows only after the cache is reset.
bool COverig::Valid() {
    return Memo([&] {
        CBox1* box = Box1Van(this);
        return box->DeelGeldt(box->overigCheck(0), box->overigVraag(0));
    });
}

// The exempt part in wVrijstelling is not deducted here: the payout comes back in full.
EVariant COverig::HulpOverigeInkomsten(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? kapitaalVerz(0)->Bedrag() : LeegBedrag(); });
}

// An answered question is enough to print the section, even when no payout was entered.
EVariant COverig::PRTme(const EVariant&, bool, bool) {
    return EVariant(Valid() &&
                    (!HulpOverigeInkomsten().IsNil() || vrijstellingVraag(0)->Beantwoord()));
}

EVariant COverig::TXTuwVan(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return EVariant(CBox1::Gezamenlijk() ? "van" : "uw");
}

// Gives a name only in a joint return; otherwise the text stays empty. The leading space lets it
// follow directly on a preceding word.
EVariant COverig::TXTvanNaamAangVanNaamFiPa(const EVariant&, bool, bool) {
    EVariant tekst(AD_STRING);
    if (!Valid() || !CBox1::Gezamenlijk()) return tekst;
    CTxtRepl* txt = CGOM::getGOM()->txt(0);
    tekst = EVariant(" van ");
    tekst += ModelHost::get().IsSelectedPartner() ? txt->NaamFiPa() : txt->NaamAang();
    return tekst;
}

// Reads the payout through the section, so the base must be a COverig. A payout of 0 is not empty
// and still demands an answer.
EVariant CVrijstellingVraag::ERRVerplicht(const EVariant&, bool, bool) {
    if (!Valid() || !Antwoord().IsNil()) return EVariant(false);
    return EVariant(!static_cast<COverig*>(Base())->HulpOverigeInkomsten().IsNil());
}

// Leans on the section and its question, neither of which looks back at this component, so the
// memoised rules do not run in a circle.
bool CVrijstUitkeringKapVerz::Valid() {
    return Memo([&] {
        auto* overig = static_cast<COverig*>(Base());
        return overig->Valid() && overig->vrijstellingVraag(0)->Ja();
    });
}

// ---- Negative income provisions and negative personal deductions ----

bool CTerugInk::Valid() {
    return Memo([&] {
        CBox1* box = Box1Van(this);
        return box->DeelGeldt(box->terugInkCheck(0), box->terugInkVraag(0));
    });
}

EVariant CTerugInk::Totaal(const EVariant&, bool, bool) {
    EVariant totaal = LeegBedrag();
    if (!Valid()) return totaal;
    // The assignment replaces the empty start value; an empty second amount adds nothing, so 500
    // and empty gives 500.
    totaal = wAfkoopLijfrenten;
    totaal += wPremiesLijfrenten;
    return totaal;
}

bool CTerugPGA::Valid() {
    return Memo([&] {
        CBox1* box = Box1Van(this);
        return box->DeelGeldt(box->terugPGACheck(0), box->terugPGAVraag(0));
    });
}

EVariant CTerugPGA::Totaal(const EVariant&, bool, bool) {
    EVariant totaal = LeegBedrag();
    if (!Valid()) return totaal;
    for (const EVariant* bedrag : {&wOnderhVerpl, &wZiekteUitg, &wSpecZorgKosten, &wScholingUitg,
                                   &wGiften, &wMonumentenUitg, &wDurfkapitaal})
        totaal += *bedrag;
    return totaal;
}

// A part of Totaal, not an addition to it: with 300 and 200 this gives 500, and the same 500 is
// already inside Totaal.
EVariant CTerugPGA::BERTotaalSpecZorgKosten(const EVariant&, bool, bool) {
    EVariant totaal = LeegBedrag();
    if (!Valid()) return totaal;
    totaal = wZiekteUitg;
    totaal += wSpecZorgKosten;
    return totaal;
}
