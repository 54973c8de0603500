#pragma once

// The arithmetic and wording of the amounts to set off and of the special situations, as pure
// functions of the values their classes gather (Verrekenen.h, BijzondereSituaties.h). An empty
// EVariant means "not given".

#include <optional>
#include <span>
#include <string>

#include "runtime/values/EVariant.h"

namespace verrekenen {

// The message rows of dividend and gaming tax: rows 0..19 are the dividend rows, row 20 this
// person's gaming tax.
inline constexpr int kKansspelRij = 20;

// The row a message rule is asked for: a number from 0 to 20. An empty argument or any other
// number (negative ones included) gives none, so the rule answers with its empty value.
std::optional<int> BerRij(const EVariant& argument);

// "dividend- en kansspel", "dividend" or "kansspel"; empty when neither applies.
const char* DividendEnOfKansspel(bool dividend, bool kansspel);
// "Dividend- en kansspelbelasting", "Dividendbelasting" or "Kansspelbelasting"; or empty.
const char* DividendEnOfKansspelBelasting(bool dividend, bool kansspel);

// Whose the amounts of the dividend-and-gaming screen are.
struct VanNaamInvoer {
    bool dividend = false;      // the dividend block applies
    bool heleJaarFiPa = false;  // fiscal partners for the whole year
    bool aangeverVeld = false;  // the declarant's gaming-tax field applies
    bool partnerVeld = false;   // the partner's gaming-tax field applies
    std::string naamAangever;
    std::string naamPartner;
};
std::string VanNaam(const VanNaamInvoer& in);

// The holder marks of a dividend row taken over from the pre-filled data.
struct Houders {
    bool aangever = false;
    bool partner = false;
    bool kind = false;
    bool dubbel = false;  // held twice within the household
    bool dubbelAangeverMetPartner = false;
    bool enOf3 = false;  // joint-interest indicator "03"
};

// Which part of a row's amount the user enters: "uw deel", "het deel van " + the partner's
// name, "uw gezamenlijke deel", or empty.
std::string DeelTekst(const Houders& h, bool partnerIsDownloadpartner, const std::string& naamFiPa);

// The note a dividend row shows: only for a row taken over without its amount.
enum class Notitie { kGeen, kGezamenlijk, kMinderjarigKind, kEnOf };
Notitie RegelNotitie(bool overgenomen, bool bedragOvergenomen, const Houders& h);

// Both a provisional assessment and a provisional refund are above 0.
bool BetaaldEnOntvangen(const EVariant& aanslag, const EVariant& teruggaaf);

}  // namespace verrekenen

namespace bijzonder {

// The revision interest is at least the buy-outs, lump sums and former-employment income
// together (empty terms count as absent, the sum starts at 0); false without an interest.
bool RevisieRenteGroterDanAfkoopsom(std::span<const EVariant> termen, const EVariant& rente);

// A country code of an APV is filled but not three characters long.
bool LandcodeFout(const std::string& code);
// A country code longer than three characters is refused as typed (never cut unseen).
inline constexpr std::size_t kLandcodeLengte = 3;

}  // namespace bijzonder
