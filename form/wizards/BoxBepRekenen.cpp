/*
 * Supplies the decisions and conversions that the property rules and screen texts share, working
 * on nothing but their arguments. Callers pass counts, dates or texts gathered from the model and
 * get back a kind, a limited end date or a converted value. The two day-month functions form a
 * pair: what one writes as text the other can read back.
 */
#include "form/wizards/BoxBepRekenen.h"

#include <cctype>
#include <cstdio>

namespace boxbep {

bool PercentageGeweigerd(const EVariant& waarde) {
    if (waarde.IsNil()) return false;
    // Only the integer part counts: 100.5 passes as 100, while 0.5 becomes 0 and is refused.
    const int pc = Int(waarde);
    return pc < 1 || pc > 100;
}

bool BijzonderePostcode(const std::string& adres) {
    if (adres.size() < 7) return false;
    std::string begin = adres.substr(0, 7);
    for (char& c : begin)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const char* code : {"9999ZZ ", "9999 ZZ", "9999XX ", "9999 XX"}) {
        if (begin == code) return true;
    }
    return false;
}

bool ZelfdePostcodeGebied(const std::string& a, const std::string& b) {
    return a.substr(0, 4) == b.substr(0, 4);
}

int UitkomstCode(const std::array<bool, 14>& gelden) {
    for (std::size_t i = 0; i < gelden.size(); ++i) {
        if (gelden[i]) return kUitkomstCodes[i];
    }
    return -1;
}

Soort SoortVan(const Aantallen& a) {
    // The order matters: with no full situations all counts are 0, and this first test already
    // answers kPand.
    if (a.geenWoning == a.vol) return Soort::kPand;
    if (a.terrein == a.vol) return Soort::kTerrein;
    if (a.terrein == 1 && (a.geenWoning == 1 || a.bewoondAnder > 0 || a.onbewoond > 0))
        return Soort::kMeerdere;
    return Soort::kWoning;
}

bool Meervoud(const Aantallen& a) {
    return a.terrein > 0 && (a.bewoondAnder > 0 || a.onbewoond > 0 || a.geenWoning > 0);
}

EVariant EindBeperkt(const EVariant& periodeEind, const EVariant& grens,
                     const EVariant& eenJanuari) {
    const EVariant laatste = periodeEind < grens ? periodeEind : grens;
    if (eenJanuari <= laatste) return laatste;
    return EVariant(AD_DATUM);
}

EVariant DagMndTekst(const EVariant& dm) {
    if (dm.IsNil()) return EVariant(AD_STRING);
    char tekst[8];
    std::snprintf(tekst, sizeof tekst, "%02d-%02d", dm.Day() % 100, dm.Month() % 100);
    return EVariant(tekst);
}

EVariant DagMndUitTekst(const EVariant& tekst) {
    const char* t = tekst.Text();
    int dag = 0;
    int maand = 0;
    // The count from sscanf is tested before the ranges, so a text with only a day is refused too.
    if (!t || std::sscanf(t, "%2d-%2d", &dag, &maand) != 2 || dag < 1 || dag > 31 || maand < 1 ||
        maand > 12)
        return EVariant(AD_DAGMND);
    return EVariant(dag, maand);
}

}  // namespace boxbep
