/*
 * Turns values the form classes have already gathered into row numbers, wording, note choices and
 * yes-or-no checks. No state is kept between calls, so a result depends on the arguments alone.
 * Where several conditions can hold together, the order of the tests settles which one wins.
 */
#include "form/foreign/VerrekenRegels.h"

namespace verrekenen {

std::optional<int> BerRij(const EVariant& argument) {
    if (argument.IsNil() || argument.IsNone()) return std::nullopt;
    const double waarde = Double(argument);
    // The negated range also refuses NaN, which fails both comparisons. The cast drops decimals:
    // 19.7 gives row 19, while 20.5 and -0.5 give none.
    if (!(waarde >= 0 && waarde <= kKansspelRij)) return std::nullopt;
    return static_cast<int>(waarde);
}

const char* DividendEnOfKansspel(bool dividend, bool kansspel) {
    if (dividend && kansspel) return "dividend- en kansspel";
    if (dividend) return "dividend";
    if (kansspel) return "kansspel";
    return "";
}

const char* DividendEnOfKansspelBelasting(bool dividend, bool kansspel) {
    if (dividend && kansspel) return "Dividend- en kansspelbelasting";
    if (dividend) return "Dividendbelasting";
    if (kansspel) return "Kansspelbelasting";
    return "";
}

std::string VanNaam(const VanNaamInvoer& in) {
    if ((in.dividend && in.heleJaarFiPa) || (in.aangeverVeld && in.partnerVeld))
        return "van " + in.naamAangever + " en " + in.naamPartner;
    // Has to follow the joint case: dividend without full-year partners and with one gaming-tax
    // field names nobody.
    if (in.dividend) return {};
    if (in.aangeverVeld) return "van " + in.naamAangever;
    if (in.partnerVeld) return "van " + in.naamPartner;
    return {};
}

std::string DeelTekst(const Houders& h, bool partnerIsDownloadpartner,
                      const std::string& naamFiPa) {
    std::string tekst;
    if (h.aangever && !(partnerIsDownloadpartner && h.partner)) tekst = "uw deel";
    // Later lines overwrite earlier ones: with both holders marked, no double holding and no
    // download partner, "uw deel" is set first and replaced here by the partner's part.
    if (!h.dubbel && h.partner) tekst = "het deel van " + naamFiPa;
    if (h.enOf3 && h.dubbelAangeverMetPartner && partnerIsDownloadpartner)
        tekst = "uw gezamenlijke deel";
    return tekst;
}

Notitie RegelNotitie(bool overgenomen, bool bedragOvergenomen, const Houders& h) {
    if (!overgenomen || bedragOvergenomen) return Notitie::kGeen;
    if (!h.kind) return Notitie::kGezamenlijk;
    if (!h.aangever && !h.partner) return Notitie::kMinderjarigKind;
    // Reached for a child together with at least one adult holder.
    return Notitie::kEnOf;
}

bool BetaaldEnOntvangen(const EVariant& aanslag, const EVariant& teruggaaf) {
    return aanslag > EVariant(0) && teruggaaf > EVariant(0);
}

}  // namespace verrekenen

namespace bijzonder {

bool RevisieRenteGroterDanAfkoopsom(std::span<const EVariant> termen, const EVariant& rente) {
    if (rente.IsNil() || rente.IsNone()) return false;
    EVariant som(0);
    for (const EVariant& term : termen) {
        if (!term.IsNil() && !term.IsNone()) som += term;
    }
    return som <= rente;
}

bool LandcodeFout(const std::string& code) {
    return !code.empty() && code.size() != kLandcodeLengte;
}

}  // namespace bijzonder
