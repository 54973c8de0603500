/*
 * Checks imported texts, decides who gets a credit and which source names the partner, and builds
 * the short Dutch texts shown with them. The functions keep no state between calls, so they can
 * run in any order and the outcome rests on the arguments alone. The credit tests share one marker
 * test, the account remark sends its balance through the separator function, and the choice of the
 * partner's own data builds on the test that both sources are present.
 */
#include "form/prefill/OvixRegels.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace ovix {

// A null text counts as length 0 and so passes. For amounts "12345678" and "-12345678" pass, while
// "123456789" fails for want of a minus sign.
bool WaardeToegestaan(const EVariant& current, const char* text) {
    const std::size_t lengte = text ? std::strlen(text) : 0;
    switch (current.Type()) {
        case AD_WAARDE:
            if (lengte <= 8) return true;
            return lengte == 9 && std::strchr(text, '-') != nullptr;
        case AD_STRING:
            // A maximum of 0 or less means the member sets no limit.
            return current.MaxLength() <= 0 ||
                   lengte <= static_cast<std::size_t>(current.MaxLength());
        default:
            return true;
    }
}

// With tax year 2010 and limit 62, someone born in 1947 passes and someone born in 1948 does not.
bool DoorwerkbonusLeeftijd(const EVariant& geboorteDatum, int belastingJaar, int leeftijdsgrens) {
    return geboorteDatum.Year() < belastingJaar - leeftijdsgrens;
}

// The two wages swap places with the person asking, but the birth dates stay in declarant and
// partner order; so on equal wages both sides compare the same dates and exactly one gets the
// credit.
bool CombinatieKortingVoorMij(const CombinatieInvoer& in) {
    if (in.eigenLoon < in.anderLoon) return true;
    if (in.eigenLoon > in.anderLoon) return false;
    const bool aangeverOuder = in.geboorteAangever <= in.geboortePartner;
    return in.isAangever ? aangeverOuder : !aangeverOuder;
}

bool MarkerJa(const EVariant& marker) {
    return !marker.IsNil() && marker == EVariant('J');
}

bool EenKorting(const KortingTesten& t) {
    return t.algemeen || t.arbeid || t.doorwerkbonus || t.levensloop ||
           MarkerJa(t.alleenstaandeOuder) || MarkerJa(t.alleenstaandeOuderen) ||
           MarkerJa(t.jonggehandicapten) || t.maatschappelijk || t.durfkapitaal || t.combinatie;
}

// Puts flags and markers into one array of truth values, so that two or more can be counted.
bool MeerdereKortingen(const KortingTesten& t) {
    const bool testen[] = {t.algemeen,
                           t.arbeid,
                           t.doorwerkbonus,
                           t.levensloop,
                           MarkerJa(t.alleenstaandeOuder),
                           MarkerJa(t.alleenstaandeOuderen),
                           MarkerJa(t.jonggehandicapten),
                           t.maatschappelijk,
                           t.durfkapitaal,
                           t.combinatie};
    return std::count(std::begin(testen), std::end(testen), true) >= 2;
}

// Leaves out the two investment credits and the combination credit, so it can be false while
// EenKorting is true.
bool KortingTekstWaar(const KortingTesten& t) {
    return t.doorwerkbonus || MarkerJa(t.alleenstaandeOuderen) || MarkerJa(t.jonggehandicapten) ||
           MarkerJa(t.alleenstaandeOuder) || t.algemeen || t.arbeid || t.levensloop;
}

std::string KortingNaam(const KortingTesten& t) {
    if (t.doorwerkbonus) return "doorwerkbonus";
    if (Bool(t.alleenstaandeOuderen)) return "alleenstaandeouderenkorting";
    if (Bool(t.jonggehandicapten)) return "jonggehandicaptenkorting";
    if (Bool(t.alleenstaandeOuder)) return "alleenstaande-ouderkorting";
    if (t.arbeid) return "arbeidskorting";
    if (t.levensloop) return "levensloopverlofkorting";
    if (t.maatschappelijk) return "korting voor maatschappelijke beleggingen";
    if (t.durfkapitaal) return "korting voor beleggingen in durfkapitaal";
    // The general credit comes last, so it is named only when no other credit in this list holds.
    // The combination credit has no name here and alone gives the empty text.
    if (t.algemeen) return "algemene heffingskorting";
    return "";
}

std::string PeriodeTekst(const EVariant& beginDagMnd, const EVariant& eindDatum) {
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%02d-%02d t/m %02d-%02d", beginDagMnd.Day(),
                  beginDagMnd.Month(), eindDatum.Day(), eindDatum.Month());
    return tekst;
}

// Works on the reversed text so that groups of three count from the right: "1234567,89" becomes
// "98,7654321", and counting starts after the comma.
std::string MetScheidingstekens(const std::string& tekst) {
    std::string omgekeerd(tekst.rbegin(), tekst.rend());
    const std::size_t komma = omgekeerd.find(',');
    std::size_t i = komma == std::string::npos ? 0 : komma + 1;
    int teller = 0;
    while (i < omgekeerd.size()) {
        ++teller;
        if (teller == 3) {
            teller = 0;
            // A separator goes in only when another digit follows, so "123" stays whole and
            // "-123456" becomes "-123.456" without a point after the minus sign.
            if (i + 1 < omgekeerd.size() &&
                std::isdigit(static_cast<unsigned char>(omgekeerd[i + 1]))) {
                omgekeerd.insert(i + 1, 1, '.');
                // Steps over the inserted point, which must not count as a digit of the next
                // group.
                ++i;
            }
        }
        ++i;
    }
    return std::string(omgekeerd.rbegin(), omgekeerd.rend());
}

std::string RekeningOpmerking(const OpmerkingInvoer& in) {
    std::string eerste;
    if (!in.saldoOrigineleValuta.IsNil()) {
        const char* code = in.codeOrigineleValuta.IsNil() ? "" : in.codeOrigineleValuta.Text();
        eerste = std::string(code ? code : "") + " " +
                 MetScheidingstekens(in.saldoOrigineleValuta.Text());
    } else if (in.maatschappelijk) {
        eerste = "Maatschappelijk";
    } else if (in.durfkapitaal) {
        eerste = "Durfkapitaal";
    }
    if (!in.enOf) return eerste;
    if (!eerste.empty() && !in.enOfOmschrijving.empty()) return eerste + ", " + in.enOfOmschrijving;
    // At least one of the two parts is empty here, so joining them needs no comma.
    return eerste + in.enOfOmschrijving;
}

bool PartnerEnDownloadpartner(const PartnerBronInvoer& in) {
    return in.vanToepassing && in.partnerSetAanwezig && (in.fHuwelijk || in.fSamenwonen);
}

bool PartnerUitAangeverdeel(const PartnerBronInvoer& in) {
    return in.vanToepassing && !in.partnerSetAanwezig && !in.naAangeverGedaan &&
           ((in.fHuwelijk && in.fipaIsEchtgenoot) || (in.fSamenwonen && in.fipaIsHuisgenoot));
}

bool PartnerUitPartnerdeel(const PartnerBronInvoer& in) {
    if (!in.vanToepassing || !in.aangeverGebruiktOvix || !in.partnerAanwezig || in.naAangeverGedaan)
        return false;
    const bool beide = PartnerEnDownloadpartner(in);
    if (beide && in.nummersGelijk) return true;
    // The numbers differ and the civil status points to the other kind of partner than the
    // declarant's row, such as a spouse in the row but a housemate as fiscal partner. When the
    // kinds agree, only the user's confirmation below helps.
    if (beide && !in.nummersGelijk &&
        ((in.fHuwelijk && in.fipaIsHuisgenoot) || (in.fSamenwonen && in.fipaIsEchtgenoot)))
        return true;
    if (in.bevestigd) return true;
    // Without a spouse or cohabitant in the declarant's row, the partner's own data are the only
    // source left.
    return in.partnerSetAanwezig && !in.fHuwelijk && !in.fSamenwonen;
}

}  // namespace ovix
