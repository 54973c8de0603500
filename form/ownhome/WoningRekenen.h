#pragma once

// The computations of the own home that need no model: the notional rental value of a period,
// the day numbers of the tax year, the overlap and chain tests over main-residence periods, the
// items of the deductible interest and costs for the outgoing message, and the limits of the
// checks. Each takes the values the rule gathered (the empty value meaning "not given") and
// reads nothing else; the rules in the classes gather, these compute.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/values/EVariant.h"

class ValutaClass;

namespace eigenwoning {

// The brackets of the notional rental value: bounds from the top bracket down (75000, 50000,
// 25000, 12500), their rates, the limit above which the excess has its own rate, and that rate.
struct Schijven {
    double grens[4];
    double tarief[4];
    double limiet;
    double topTarief;
};
// The brackets of the tax year's parameter table.
Schijven SchijvenUit(const ValutaClass& valuta);

// The rates of a home not lived in during a temporary transfer elsewhere: one flat rate up to
// the limit (every bound 0) and its own rate on the excess.
Schijven SchijvenTijdelijkeOverplaatsing(const ValutaClass& valuta);

// The yearly notional rental value of a WOZ value W by the bracket rule (not rounded): above
// the limit the limit at the top rate of the brackets plus the excess at the top rate; else the
// rate of the first bound that W exceeds (strictly), 0 at or below the lowest.
double JaarHuurwaarde(double woz, const Schijven& schijven);

// The day number (1..366) of a day and month in the year; none for an empty value or one whose
// month is not 1..12 or whose day does not lie in that month (a value read from a file).
std::optional<int> DagNummer(const EVariant& dagMaand, int jaar);
// Days from van to tot, both counted; none when either is not a valid day or tot lies before van.
std::optional<int> AantalDagen(const EVariant& van, const EVariant& tot, int jaar);

// One main-residence period as the rules gather it.
struct Periode {
    EVariant van;  // day and month
    EVariant tot;
    EVariant woz;  // amount
    EVariant pc;   // ownership percentage; none when it does not apply
    std::string adres;
};

// The notional rental value of a period: empty when WOZ or a day is empty or the end lies
// before the begin; the yearly value times days / days of the year, times the percentage / 100
// when one applies (an empty one gives empty), rounded down to whole euros.
EVariant Forfait(const Periode& p, bool percentageGeldt, const Schijven& schijven, int jaar,
                 int dagenInJaar);

// Two periods overlap unless one ends before the other begins (a shared day overlaps).
bool Overlappen(const EVariant& van1, const EVariant& tot1, const EVariant& van2,
                const EVariant& tot2);

// Over complete periods (in row order): some pair overlaps.
bool OverlapPerioden(std::span<const Periode> vol);
// Some overlapping pair at the same address (byte for byte; both empty counts as the same)
// where the first's WOZ, or else the second's, lies below grens.
bool OverlapAanhorigheid(std::span<const Periode> vol, double grens);
// Some overlapping pair whose common part meets the period pVan..pTot; with an empty bound
// every overlapping pair counts.
bool OverlapInPeriode(std::span<const Periode> vol, const EVariant& pVan, const EVariant& pTot);
// Some day lies in two periods and none in three or more (a day that is no valid day counts
// nowhere).
bool HoogstensTweeTegelijk(std::span<const Periode> vol, int jaar);
// The periods (the first complete visible one first) chain, one day apart, into the whole year.
// aantalVol is the number of complete rows of the block (all rows).
bool HeelJaar(std::span<const Periode> vol, int aantalVol, int jaar);

// One item of the deductible interest and costs.
struct Post {
    std::string omschrijving;
    std::string rekening;
    EVariant bedrag;
};
// The item at position index (0-based) of the list: the complete debts, then the complete
// costs; when there are more than maxPosten items, the last position stands for all from it on
// (its description one of the two texts below, its amount their sum). Empty beyond the list.
inline constexpr int kMaxPosten = 41;
inline constexpr const char* kRenteEnKosten = "aftrekbare rente en overige financieringskosten";
inline constexpr const char* kOverigeKosten = "overige financieringskosten";
std::optional<Post> PostOp(std::span<const Post> schulden, std::span<const Post> kosten, int index);

// The surplus-value warning: with a home on 31 December, a sale price above 0 and purchase plus
// improvement costs A above 0, the debt plus marge exceeds A minus the surplus value O (O below
// 0 counts as 0).
bool OverwaardeTeHoog(bool woningOp3112, const EVariant& verkoopprijs, const EVariant& a,
                      const EVariant& overwaarde, const EVariant& schuld, long marge);

// The deduction for little own-home debt before its corrections: the rental values of the main
// residences and the special situations less interest and costs and ground rent (may be
// negative; empty amounts count as absent).
EVariant ForfaitMinRenteEnKosten(const EVariant& hoofd, const EVariant& bijzSit,
                                 const EVariant& renteEnKosten, const EVariant& erfpacht);
// The deduction: that amount plus interest paid for other years, less interest of this year
// paid in another year and the advantage of a rate below the market rate; never below 0.
EVariant AftrekGeringeSchuld(const EVariant& forfaitMinRente, const EVariant& andereJaren,
                             const EVariant& inAnderJaar, const EVariant& renteVoordeel);

// Where an entry of the outgoing message stands: block -1 the main residences, 0..4 the special
// situations in their order; the row in that block; the situation's letter (' ' for a main
// residence); whether the entry carries an ownership percentage of its own (situations 3..5).
struct Plaats {
    int blok;
    int regel;
    char code;
    bool eigenPercentage;
};
inline constexpr int kAantalPosities = 14;
// The place of entry n; none outside 0..13.
std::optional<Plaats> PlaatsVanPositie(int n);

// A message text with its "%s" places filled in order by the texts given (a place without a text
// left empty), never read as a format: a "%" elsewhere stays as it is. The result is cut to
// maximum characters.
std::string VulIn(const std::string& sjabloon, std::span<const std::string> teksten,
                  std::size_t maximum);

}  // namespace eigenwoning
