#pragma once

// The pure computations of the box determination of a property: they take the values the rules
// gather from the model and read nothing themselves.

#include <array>
#include <string>

#include "runtime/values/EVariant.h"

namespace boxbep {

// A typed ownership percentage outside 1..100 (its integer part) is refused; an empty value is
// not.
bool PercentageGeweigerd(const EVariant& waarde);

// The first seven characters of the address are one of the special postcodes "9999ZZ ",
// "9999 ZZ", "9999XX " or "9999 XX", in any case.
bool BijzonderePostcode(const std::string& adres);

// The first four characters (the postcode's digits) of two addresses are equal; an address
// shorter than four characters compares the characters it has.
bool ZelfdePostcodeGebied(const std::string& a, const std::string& b);

// The outcome codes in the order in which the outcome rules are asked.
inline constexpr std::array<int, 14> kUitkomstCodes = {1, 2,  4,  5,  6,  7,  8,
                                                       9, 11, 12, 13, 14, 15, 16};

// The code of the first outcome that holds (gelden in the order of kUitkomstCodes); -1 for none.
int UitkomstCode(const std::array<bool, 14>& gelden);

// The wording of a property from its situation counts: which kind of thing it is.
enum class Soort { kPand, kTerrein, kMeerdere, kWoning };
struct Aantallen {
    int vol = 0;  // full situations
    int onbewoond = 0, bewoondAnder = 0, geenWoning = 0, terrein = 0;
};
Soort SoortVan(const Aantallen& a);
// The verbs take the plural for land together with another kind of situation.
bool Meervoud(const Aantallen& a);

// The end of a special period that runs at most two years (less a day) from a date: the earlier
// of periodeEind and grens, when 1 January of the year lies on or before it; otherwise empty.
// All three are dates.
EVariant EindBeperkt(const EVariant& periodeEind, const EVariant& grens,
                     const EVariant& eenJanuari);

// "dd-mm" of a day-month or date; empty text for an empty value.
EVariant DagMndTekst(const EVariant& dm);
// The day-month of a "dd-mm" text; empty for an empty or malformed text.
EVariant DagMndUitTekst(const EVariant& tekst);

}  // namespace boxbep
