// Alimony and other maintenance obligations: the total of five amounts and the checks of the
// recipients.

#include "form/deductions/Alimentatie.h"

#include "form/deductions/Aftrek.h"
#include "runtime/blocks/RegelKit.h"

#include <initializer_list>
#include <string>

// Ticking the alimony item in the deductions section switches on both the sum of the five amounts
// and the list of recipients. The answer passes down from section to component to recipients'
// block, and each level asks the one above first. The recipients wait for an amount, their rows
// report what is missing, and the printing rules join the filled-in parts of a row into one text.
bool CAlimentatie::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<CAftrek*>(Base());
        return sectie->Valid() && CAftrek::Aangevinkt(sectie->alimentatieCheck);
    });
}

EVariant CAlimentatie::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        // Starting from an empty amount instead of 0 keeps the total empty when none of the five
        // is given.
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        totaal += wPerUitker;
        totaal += wAlimentatie;
        totaal += wVerrekening;
        totaal += wBijstand;
        totaal += wOnderhoudsverplichtingen;
        return totaal;
    });
}

bool CBlokAlimentatie::Valid() {
    return Memo([&] {
        auto* a = static_cast<CAlimentatie*>(Base());
        if (!a->Valid()) return false;
        // The test is for emptiness, not size, and one filled amount of the five is enough to ask
        // for recipients.
        return !a->PerUitker().IsNil() || !a->Alimentatie().IsNil() || !a->Verrekening().IsNil() ||
               !a->Bijstand().IsNil() || !a->Onderhoudsverplichtingen().IsNil();
    });
}

EVariant CBlokAlimentatie::WRNNietVolledig(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    // Rows that do not apply need no filter here, because IsNietVolledig answers false for them.
    for (int i = 0; i < MaxAantalRegels(); ++i)
        if (regels(static_cast<unsigned short>(i))->IsNietVolledig()) return EVariant(true);
    return EVariant(false);
}

bool CRegelAlimentatie::IsNietVolledig() {
    return Memo([&] {
        if (!Valid()) return false;
        return Voorletters().IsNil() || Achternaam().IsNil() || Straat().IsNil() ||
               Huisnummer().IsNil() || Postcode().IsNil() || Plaats().IsNil() || Datum().IsNil();
    });
}

// IsNietVolledig is also false for a row that does not apply, so its negation alone does not mean
// complete; Valid has to be tested again.
bool CRegelAlimentatie::IsVol() {
    return Memo([&] { return Valid() && !IsNietVolledig(); });
}

// The prefix and the house-number suffix count here though they are not required: a row with only
// a prefix is neither empty nor complete.
bool CRegelAlimentatie::IsLeeg() {
    return Memo([&] {
        return Valid() && Voorletters().IsNil() && Tussenvoegsels().IsNil() &&
               Achternaam().IsNil() && Straat().IsNil() && Huisnummer().IsNil() &&
               HuisnummerToevoeging().IsNil() && Postcode().IsNil() && Plaats().IsNil() &&
               Datum().IsNil();
    });
}

namespace {

// A required name field is missing on the first row or on a row that is not empty.
bool NaamOntbreekt(CRegelAlimentatie* r, const EVariant& veld) {
    // Later rows may stay blank, but one filled field, say only a place on row two, makes both
    // names required there.
    return r->Valid() && veld.IsNil() && (Bool(r->VISEersteRegel()) || !r->IsLeeg());
}

}  // namespace

EVariant CRegelAlimentatie::ERRVoorlettersVerplicht(const EVariant&, bool, bool) {
    return EVariant(NaamOntbreekt(this, Voorletters()));
}

EVariant CRegelAlimentatie::ERRAchternaamVerplicht(const EVariant&, bool, bool) {
    return EVariant(NaamOntbreekt(this, Achternaam()));
}

// The date is demanded only once both names are present, so a row never shows this error together
// with a missing name.
EVariant CRegelAlimentatie::ERRGeboorteDatumVerplicht(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Voorletters().IsNil() && !Achternaam().IsNil() && Datum().IsNil());
}

namespace {

// The texts that are filled in, joined with a space; empty text when none is.
EVariant AlimentatieDelen(std::initializer_list<std::string> delen) {
    std::string tekst;
    for (const std::string& deel : delen) {
        if (deel.empty()) continue;
        // The space is added only when text already precedes it, so skipped parts leave no double
        // or leading space: "Kade", "" and "B" give "Kade B".
        if (!tekst.empty()) tekst += ' ';
        tekst += deel;
    }
    return tekst.empty() ? EVariant(AD_STRING) : EVariant(tekst.c_str());
}

}  // namespace

EVariant CRegelAlimentatie::PRTNaam(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return AlimentatieDelen({kit::TekstVan(Voorletters()), kit::TekstVan(Tussenvoegsels()),
                             kit::TekstVan(Achternaam())});
}

EVariant CRegelAlimentatie::PRTAdres(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    const EVariant nummer = Huisnummer();
    // Going through long drops the decimals, so 12 prints as "12"; an empty number becomes empty
    // text instead of "0".
    const std::string huisnummer =
        nummer.IsNil() ? std::string() : std::to_string(static_cast<long>(Double(nummer)));
    const EVariant straat = AlimentatieDelen(
        {kit::TekstVan(Straat()), huisnummer, kit::TekstVan(HuisnummerToevoeging())});
    const EVariant plaats = AlimentatieDelen({kit::TekstVan(Postcode()), kit::TekstVan(Plaats())});
    // The comma appears only between two non-empty halves; with one half missing the other is
    // returned unchanged.
    if (straat.IsNil()) return plaats;
    if (plaats.IsNil()) return straat;
    return EVariant((std::string(straat.Text()) + ", " + plaats.Text()).c_str());
}
