#pragma once

// The arithmetic of boxes 2 and 3 as pure functions: they take the figures a rule gathered
// (an empty EVariant meaning "not given") and the tax-year amounts they need, and read no model.

#include "runtime/values/EVariant.h"

namespace box23 {

// ---- Box 3 totals ----

// Net assets: assets minus debts, not below 0; empty when both are empty.
EVariant Vermogen(const EVariant& bezit, const EVariant& schulden);
// The yield base: net assets minus the tax-free capital, not below 0; empty with empty assets.
EVariant Grondslag(const EVariant& vermogen, const EVariant& heffingvrij);
// The balance the elderly allowances test: net assets minus the tax-free amount alone, not
// below 0 (empty assets count as 0).
EVariant SaldoGrondslag(const EVariant& vermogen, const EVariant& heffingvrijBedrag);
// The notional yield: base times rate, rounded down to whole euros; empty with an empty base.
EVariant Voordeel(const EVariant& grondslag, double percentage);

// ---- Debts ----

// The part of the debts under the threshold: the smaller of debts and threshold; empty without
// debts.
EVariant DrempelBedrag(const EVariant& schulden, const EVariant& drempel);
// Debts after the threshold, not below 0; empty without debts.
EVariant SchuldNaDrempel(const EVariant& schulden, const EVariant& drempelBedrag);

// ---- Elderly allowance ----

struct ToeslagGrenzen {
    EVariant inkomenLaag;  // income up to this gives the full allowance
    EVariant inkomenHoog;  // income up to this gives half
    EVariant vol;          // the full allowance
    EVariant half;         // half the allowance
};
// The allowance for an income: full, half or 0; 0 for an empty income.
EVariant ToeslagVoorInkomen(const EVariant& inkomen, const ToeslagGrenzen& g);
// The balance qualifies: filled and at most the limit.
bool SaldoBinnenGrens(const EVariant& saldo, const EVariant& grens);

// The answers that decide the partner's allowance when the partners do not file jointly.
struct PartnerAntwoorden {
    bool hoogVraagGeldt = false;   // the upper-income question applies
    bool laagJa = false;           // the lower-income question is answered yes
    bool laagNee = false;          // the lower-income question is answered no
    bool inkomenVraagNee = false;  // the shared question "had the partner income" is no
};
// Empty while nothing is known yet, else full, half or 0.
EVariant ToeslagPartnerZonderGezamenlijk(const PartnerAntwoorden& a, const ToeslagGrenzen& g);

// ---- Real estate: reductions of the WOZ value ----

// Annual rent as a fraction of the WOZ value (1 when the value is not above 0); empty with an
// empty rent.
EVariant FractieJaarhuur(const EVariant& woz, const EVariant& huur);
// The band of the rent-protection table that the fraction falls in (1 to 9, lower bound
// exclusive, upper bound inclusive), or 0 for none. bounds: the 9 lower bounds of bands 1-9.
int Huurband(const EVariant& fractie, const double (&bounds)[9]);
// The reduction for rent protection or lease: WOZ minus the reduced value (WOZ times the band's
// factor rounded down, or with vast set WOZ times the fixed factor), rounded up; 0 when no band
// matches.
EVariant WozReductieHuur(const EVariant& woz, const EVariant& huur, bool vast,
                         const double (&bounds)[9], const double (&factors)[9], double vastFactor);
// The value under the rent-protection table: WOZ times the band's factor rounded down; empty
// when no band matches.
EVariant WozHuurbescherming(const EVariant& woz, const EVariant& huur, const double (&bounds)[9],
                            const double (&factors)[9]);
// The ground-lease reduction: the fixed multiplier times the annual ground rent; 0 when empty.
EVariant WozReductieErfpacht(const EVariant& canon);
inline constexpr int kErfpachtFactor = 17;

// ---- Rows ----

// The visible-row count after opening one more row for pre-filled data: at least 2, one more
// while below the maximum, never above it.
int VolgendAantalZichtbaar(int aantal, int maximum);
// A stored visible-row count as a row bound: cut to [0, maximum]; 0 when empty.
int BegrensdAantal(const EVariant& aantal, int maximum);
// The first n characters of a text (characters are single bytes of the model's text).
EVariant Ingekort(const EVariant& tekst, int n);

// ---- Bank accounts ----

// An account abroad: which of its four parts are filled in.
struct RijBuitenland {
    bool omschrijving = false;
    bool rekeningNr = false;
    bool waarde = false;
    bool land = false;
};
struct RijBuitenlandFouten {
    bool leeg = false;          // nothing filled in
    bool omschrijving = false;  // value or country without description and account number
    bool waarde = false;        // description, account number or country without value
    bool land = false;          // description, account number or value without country
};
RijBuitenlandFouten ControleerRijBuitenland(const RijBuitenland& rij);

// The marks a pre-filled account carries, and the household around it.
struct BankMarkeringen {
    const char* indicatie = "";  // joint-interest indicator: "01", "02", "03" or empty
    bool max1Rekeninghouder = false;
    bool controleOuderlijkGezag = false;  // the parental-authority check passed
    bool partnerIsDownloadpartner = false;
    bool heleJaarFiPa = false;
};
// The indicator marks a joint account ("02" or "03").
bool Gezamenlijk(const char* indicatie);
// The and/or question applies to a pre-filled account.
bool EnOfVraagGeldt(const BankMarkeringen& m);
// The part of the balance is asked of a pre-filled account, given the answer "J" to the and/or
// question (false while unanswered or not asked).
bool DeelSaldoGeldt(const BankMarkeringen& m, bool enOfJa);

// ---- Box 2 ----

// Minus the total, but empty when the total is above 0.
EVariant NegatiefVoordeel(const EVariant& totaal);
// The total, but empty when it is below 0.
EVariant PositiefVoordeel(const EVariant& totaal);

}  // namespace box23
