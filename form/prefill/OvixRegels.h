#pragma once

// The computations of the pre-filled data as pure functions: each takes the values its rule
// gathered from the model and reads nothing else.

#include <string>

#include "runtime/values/EVariant.h"

namespace ovix {

// The import check of one incoming text for a member whose present value is current (its kind
// and declared length): an amount of at most 8 characters, or 9 when a minus sign stands
// anywhere in it; a text no longer than the member's declared maximum; any other kind always.
bool WaardeToegestaan(const EVariant& current, const char* text);

// The work-bonus age test: only the year fields count, and an empty birth date (year 0) passes.
bool DoorwerkbonusLeeftijd(const EVariant& geboorteDatum, int belastingJaar, int leeftijdsgrens);

// Who of two partners with their own pre-filled data gets the income-dependent combination
// credit, seen from one of them: the lower total wage; on equal totals the older (the
// declarant when both are born on the same day); an empty birth date gives it to the partner.
struct CombinatieInvoer {
    EVariant eigenLoon;
    EVariant anderLoon;
    EVariant geboorteAangever;
    EVariant geboortePartner;
    bool isAangever = false;
};
bool CombinatieKortingVoorMij(const CombinatieInvoer& in);

// The ten credit tests of the pre-filled record, in their list order.
struct KortingTesten {
    bool algemeen = false;          // 1
    bool arbeid = false;            // 2
    bool doorwerkbonus = false;     // 3
    bool levensloop = false;        // 4
    EVariant alleenstaandeOuder;    // 5 (marker)
    EVariant alleenstaandeOuderen;  // 6 (marker)
    EVariant jonggehandicapten;     // 7 (marker)
    bool maatschappelijk = false;   // 8
    bool durfkapitaal = false;      // 9
    bool combinatie = false;        // 10
};
// A marker counts as 'J' only.
bool MarkerJa(const EVariant& marker);
bool EenKorting(const KortingTesten& t);
bool MeerdereKortingen(const KortingTesten& t);
bool KortingTekstWaar(const KortingTesten& t);
// The name of the first credit that holds in the order of the credit text (markers read as truth
// values); empty when none holds.
std::string KortingNaam(const KortingTesten& t);

// The period text "dd-mm t/m dd-mm" of a relation within the tax year.
std::string PeriodeTekst(const EVariant& beginDagMnd, const EVariant& eindDatum);

// The balance text with a thousands separator "." in its whole part ("1234567,89" gives
// "1.234.567,89").
std::string MetScheidingstekens(const std::string& tekst);

// The remark of an account: the currency and balance, or else "Maatschappelijk" or
// "Durfkapitaal", then the joint-account description, joined by ", ".
struct OpmerkingInvoer {
    EVariant saldoOrigineleValuta;
    EVariant codeOrigineleValuta;
    bool maatschappelijk = false;
    bool durfkapitaal = false;
    bool enOf = false;
    std::string enOfOmschrijving;
};
std::string RekeningOpmerking(const OpmerkingInvoer& in);

// The source of the partner's identity in the partner stage.
enum class PartnerBron { kGeen, kAangeverdeel, kPartnerdeel };
struct PartnerBronInvoer {
    bool vanToepassing = false;       // the record applies
    bool partnerSetAanwezig = false;  // the partner's own citizen number is filled
    bool naAangeverGedaan = false;    // the partner stage has run
    bool fHuwelijk = false;           // the declarant's partner row is a spouse
    bool fSamenwonen = false;         // ... a cohabitant
    bool fipaIsEchtgenoot = false;    // civil status: the spouse is the fiscal partner
    bool fipaIsHuisgenoot = false;    // ... the housemate is
    bool aangeverGebruiktOvix = false;
    bool partnerAanwezig = false;  // civil status has a fiscal partner
    bool nummersGelijk = false;    // partner's own number equals the partner row's
    bool bevestigd = false;        // the user confirmed both are one person
};
bool PartnerUitAangeverdeel(const PartnerBronInvoer& in);
bool PartnerUitPartnerdeel(const PartnerBronInvoer& in);
bool PartnerEnDownloadpartner(const PartnerBronInvoer& in);

}  // namespace ovix
