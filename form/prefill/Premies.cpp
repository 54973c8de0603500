/*
 * Decides which pre-filled premiums, year-room amounts and study grants apply, and turns them into
 * texts for the printout. The answer climbs from the bottom: a period or row judges its own
 * fields, a block applies once one of its rows does, and the study finance applies once one of its
 * two blocks does. Premiums that are only partly filled take a second path, in which the list
 * collects their descriptions and the record joins them into one sentence. The study blocks make
 * their own rows in Create, and their row loops rely on those rows being there.
 */
#include "form/prefill/Premies.h"

#include <cstdlib>
#include <string>

#include "form/prefill/Ovix.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/text/TextReplacer.h"

bool COVIXBlokLijfrenteEnAovPremies::Valid() {
    return Memo([&] {
        for (int i = 0; i < MaxAantalRegels(); ++i)
            if (regels(static_cast<unsigned short>(i))->Valid()) return true;
        return false;
    });
}

// A row with an insurer and a premium but no policy number is listed; a wholly empty row and a
// complete one are both passed over.
std::vector<std::string> COVIXBlokLijfrenteEnAovPremies::NietOvergenomen() {
    std::vector<std::string> premies;
    for (int i = 0; i < MaxAantalRegels(); ++i) {
        COVIXRegelLijfrenteEnAovPremies* premie = regels(static_cast<unsigned short>(i));
        if (premie->NietOvergenomen()) premies.push_back(premie->Omschrijving());
    }
    return premies;
}

// Insurer X with policy number 123 gives "bij X (polisnummer 123, premie ...)". Without the
// insurer the text starts at the bracket, with no space before it, because callers put their own
// words in front.
std::string COVIXRegelLijfrenteEnAovPremies::Omschrijving() {
    std::string tekst;
    if (!sVerzekeraar.IsNil() && !sVerzekeraar.Get().empty()) tekst += "bij " + sVerzekeraar.Get();
    std::string details;
    if (!sPolisnummer.IsNil() && !sPolisnummer.Get().empty())
        details = "polisnummer " + sPolisnummer.Get();
    if (!wPremie.IsNil()) {
        if (!details.empty()) details += ", ";
        details += "premie " + CTextReplacer::FormatEuro(wPremie.Get(), eFormatGetal);
    }
    if (!details.empty()) tekst += (tekst.empty() ? "(" : " (") + details + ")";
    return tekst;
}

// Counts whether an amount is given, not how large it is; the first one found settles the answer.
bool COVIXJaarruimte::Valid() {
    return Memo([&] {
        const EVariant* bedragen[] = {&wTotLoonTegenwArbeid,    &wInkDienstbetrekkingZonderLH,
                                      &wTotLoonVrArbeid,        &wTotBuitenlInkTegenwArbeid,
                                      &wTotBuitenlInkVrArbeid,  &wAftrKostenAlim,
                                      &wAftrekbKostenPerUitk,   &wNettoResWerkzaamh,
                                      &wNettoResTerbeschikVerm, &wTotReisaftrek};
        for (const EVariant* b : bedragen)
            if (!b->IsNil()) return true;
        return false;
    });
}

bool COVIXJaarruimte::QueryValidateValue(int member, const char* text) {
    return ovix::ToetsLid(this, member, text);
}

EVariant ZQCOVIXBeursPeriode::MaandNaarTXT(int maand) {
    static constexpr const char* kMaanden[] = {"Januari",   "Februari", "Maart",    "April",
                                               "Mei",       "Juni",     "Juli",     "Augustus",
                                               "September", "Oktober",  "November", "December"};
    // The range test has to come before the lookup: months 1 to 12 become indexes 0 to 11, so 3
    // reads kMaanden[2], "Maart", and a month outside the range gives an empty text instead of a
    // read outside the table.
    if (!Valid() || maand < 1 || maand > 12) return EVariant(AD_STRING);
    return EVariant(kMaanden[maand - 1]);
}

EVariant ZQCOVIXBeursPeriode::TXTSoortOnderwijs(const EVariant&, bool, bool) {
    return Memo([&] {
        const EVariant soort = TypeOpleiding();
        if (!soort.IsNil() && soort == EVariant(1)) return EVariant("Mbo");
        if (!soort.IsNil() && soort == EVariant(2)) return EVariant("Hbo/wo");
        return EVariant(AD_STRING);
    });
}

EVariant ZQCOVIXBeursPeriode::TXTBeginMaand(const EVariant&, bool, bool) {
    return Memo([&] { return MaandNaarTXT(PeriodeBegin().Month()); });
}

EVariant ZQCOVIXBeursPeriode::TXTEindMaand(const EVariant&, bool, bool) {
    return Memo([&] { return MaandNaarTXT(PeriodeEind().Month()); });
}

// Both dates must fall in the year of the row above. In a row for 2012, September to December 2012
// applies, while September 2012 to January 2013 does not, because its end date lies in another
// year.
bool ZQCOVIXBeursVorigeJarenPeriode::Valid() {
    return Memo([&] {
        if (!IsVol() || dPeriodeBegin.IsNil() || dPeriodeEind.IsNil()) return false;
        // The cast holds because the row creates these periods with itself as their parent; a
        // period placed under another kind of component would break it.
        auto* rij = static_cast<ZQCOVIXBeursVorigeJarenRegel*>(Component::Base());
        const EVariant jaar = rij->Jaar();
        if (jaar.IsNil()) return false;
        const int j = std::atoi(jaar.Text());
        return dPeriodeBegin.Year() == j && dPeriodeEind.Year() == j;
    });
}

void ZQCOVIXBeursAangifteJaarBlok::Create() {
    // The periods keep their index from the block's numbering, so the row rules work for them.
    MaakRegels<ZQCOVIXBeursAangifteJaarPeriode>();
    CBlok::Create();
}

bool ZQCOVIXBeursAangifteJaarBlok::Valid() {
    return Memo([&] {
        for (int i = 0; i < MaxAantalRegels(); ++i)
            if (regels(static_cast<unsigned short>(i))->Valid()) return true;
        return false;
    });
}

bool ZQCOVIXBeursAangifteJaarBlok::QueryValidateValue(int member, const char* text) {
    return ovix::ToetsLid(this, member, text);
}

EVariant ZQCOVIXBeursAangifteJaarBlok::Jaar(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return EVariant(AD_STRING);
        return EVariant(std::to_string(kit::Jaar()).c_str());
    });
}

// The 12 must stay equal to the number of periods the row creates in its own Create: the block's
// Valid uses this value as the upper bound of its index into them.
EVariant ZQCOVIXBeursVorigeJarenRegel::MaxAantalPeriodes() {
    return Memo([&] { return Valid() ? EVariant(12) : EVariant(WS_GETAL); });
}

void ZQCOVIXBeursVorigeJarenBlok::Create() {
    MaakRegels<ZQCOVIXBeursVorigeJarenRegel>();
    CBlok::Create();
}

bool ZQCOVIXBeursVorigeJarenBlok::Valid() {
    return Memo([&] {
        for (int i = 0; i < MaxAantalRegels(); ++i) {
            ZQCOVIXBeursVorigeJarenRegel* rij = regels(static_cast<unsigned short>(i));
            const EVariant max = rij->MaxAantalPeriodes();
            for (int p = 0; EVariant(p) < max; ++p)
                if (rij->periodes(static_cast<unsigned short>(p))->Valid()) return true;
        }
        return false;
    });
}

bool COVIXStudieFinanciering::Valid() {
    return Memo([&] { return beursAangifteJaar(0)->Valid() || beursVorigeJaren(0)->Valid(); });
}

// Looks at what has been entered and not at whether it applies, so it can differ from Valid: a
// year in the first row is enough here, while Valid also wants a period within that year.
bool COVIXStudieFinanciering::IsGevuld() {
    return Memo([&] {
        return !beursAangifteJaar(0)->OntvangenBeurs().IsNil() ||
               !beursVorigeJaren(0)->regels(0)->Jaar().IsNil();
    });
}

bool COVIXNiad::QueryValidateValue(int member, const char* text) {
    return ovix::ToetsLid(this, member, text);
}

namespace {

// The printout's line under a list of premiums that names those not taken over; empty when there
// are none.
EVariant PremiesNietOvergenomenTekst(ZQCOvix* record, COVIXBlokLijfrenteEnAovPremies* blok) {
    // Two incomplete premiums A and B are joined as "de premie A en de premie B", after which the
    // fixed opening and the full stop are added. The opening is left out when the list is empty,
    // so the printout gets no sentence without a premium in it.
    if (!record->Valid()) return EVariant(AD_STRING);
    std::string premies;
    for (const std::string& premie : blok->NietOvergenomen())
        premies += (premies.empty() ? "de premie " : " en de premie ") + premie;
    if (premies.empty()) return EVariant(AD_STRING);
    return EVariant(
        ("Niet in de aangifte overgenomen, omdat de gegevens niet volledig zijn: " + premies + ".")
            .c_str());
}

}  // namespace

EVariant ZQCOvix::TXTLijfrentepremiesNietOvergenomen(const EVariant&, bool, bool) {
    return PremiesNietOvergenomenTekst(this, lijfrentepremies(0));
}

EVariant ZQCOvix::TXTPremiesAovNietOvergenomen(const EVariant&, bool, bool) {
    return PremiesNietOvergenomenTekst(this, premiesAov(0));
}
