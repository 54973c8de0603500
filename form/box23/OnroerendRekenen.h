#pragma once

// The arithmetic and the small decisions of the real estate of box 3 as pure functions: the
// reduced WOZ value of a dwelling (ownership share, ground lease, letting and lease), the
// percentage a user may type, the WOZ object number the message takes and the screen's wording.
// They take what a rule gathered (an empty EVariant meaning "not given") and read no model.

#include <string>

#include "runtime/values/EVariant.h"

namespace onroerend {

// What the dwelling block gathered for its first steps.
struct WozInvoer {
    EVariant woz;               // the WOZ value
    bool deelEigendom = false;  // "N" to whole ownership
    EVariant percentage;        // the ownership share in percent (read while it applies)
    EVariant erfpachtReductie;  // what box 3 takes off for the ground rent (0 without one)
};

// The WOZ value times the share (an empty share counts as 0), rounded down to whole euros, less the
// ground-lease reduction (taken off in full, never scaled by the share); empty without a WOZ value.
// Not clamped: the let-and-leased block goes on from this value.
EVariant WozNaEigendomEnErfpacht(const WozInvoer& in);

// The reduced WOZ value of a dwelling that is neither let nor leased: the value above, not
// below 0.
EVariant GereduceerdeWoz(const WozInvoer& in);

// The annual amount that counts for the rent-protection reduction: the annual rent of a let
// dwelling, otherwise the annual lease rent (each empty while it does not apply).
EVariant JaarBedrag(bool verhuurd, const EVariant& jaarHuur, const EVariant& jaarPacht);

// The value of a let or leased dwelling: the value after share and ground lease less the
// rent-protection reduction, not below 0; empty when the value before it is empty.
EVariant NaHuurReductie(const EVariant& tussenwaarde, const EVariant& huurReductie);

// The value the value block gives: the computed value where it applies, otherwise the value
// entered where that applies, otherwise empty.
EVariant Waarde(bool berekendGeldt, const EVariant& berekend, bool invoerGeldt,
                const EVariant& invoer);

// A typed ownership percentage is accepted: empty (the field is cleared) or from 1 to 100.
bool PercentageToegestaan(const EVariant& waarde);

// The WOZ object number the message takes: the stored number, unchanged, while the description
// equals the pre-filled address (two empty texts are equal); otherwise an empty text.
EVariant WozObjectNummerVoorBericht(const EVariant& omschrijving, const EVariant& adresOvix,
                                    const EVariant& nummer);

// A description counts as empty: no text, or only spaces.
bool LegeOmschrijving(const EVariant& omschrijving);

// The wording of the real-estate screen and the aid's questions: with a whole-year fiscal
// partner the household form with the partner's name, otherwise the single form.
std::string AndereOnroerendeZaken(bool heleJaarFiPa, const std::string& naamFiPa);
std::string EnigeEigenaren(bool heleJaarFiPa, const std::string& naamFiPa);
std::string Verhuurde(bool heleJaarFiPa, const std::string& naamFiPa);
std::string Verpachtte(bool heleJaarFiPa, const std::string& naamFiPa);

}  // namespace onroerend
