/*
 * Computes the rental value of a home by brackets, tests how main-residence periods overlap or
 * join up, and builds deduction amounts, item lines and filled texts. Forfait is the main path:
 * AantalDagen turns two days into a length through DagNummer, JaarHuurwaarde picks the rate from a
 * Schijven, and the product is rounded at the end. The pair tests share one loop that takes a
 * condition; the counting and chaining tests work on day numbers instead. No state is kept between
 * calls.
 */
#include "form/ownhome/WoningRekenen.h"

#include <array>

#include "runtime/blocks/RegelKit.h"
#include "runtime/values/EDatum.h"
#include "runtime/values/Valuta.h"

namespace eigenwoning {

Schijven SchijvenUit(const ValutaClass& valuta) {
    Schijven s{};
    for (int i = 0; i < 4; ++i) {
        s.grens[i] = valuta.RentalValueBound(i);
        s.tarief[i] = valuta.RentalValueRate(i);
    }
    s.limiet = valuta.RentalValueLimit();
    s.topTarief = valuta.RentalValueTopRate();
    return s;
}

Schijven SchijvenTijdelijkeOverplaatsing(const ValutaClass& valuta) {
    Schijven s{};
    for (int i = 0; i < 4; ++i) {
        // With each bound 0, JaarHuurwaarde stops at index 0 for a positive value up to the limit.
        // Slot 0 also gives the rate for the part below the limit when the value exceeds it.
        s.grens[i] = 0.0;
        s.tarief[i] = valuta.TemporaryTransferRate();
    }
    s.limiet = valuta.RentalValueLimit();
    s.topTarief = valuta.TemporaryTransferTopRate();
    return s;
}

double JaarHuurwaarde(double woz, const Schijven& s) {
    if (woz > s.limiet) return s.tarief[0] * s.limiet + (woz - s.limiet) * s.topTarief;
    for (int i = 0; i < 4; ++i) {
        // The rate applies to the whole value, not slice by slice: with bounds 75000, 50000, 25000
        // and 12500, a value of 60000 fails the first test, passes the second and gives 60000 *
        // tarief[1]. The bounds must run from high to low, or a lower bracket would match first.
        if (woz > s.grens[i]) return woz * s.tarief[i];
    }
    return 0.0;
}

std::optional<int> DagNummer(const EVariant& dagMaand, int jaar) {
    if (dagMaand.Type() != AD_DAGMND || dagMaand.IsNil()) return std::nullopt;
    const int maand = dagMaand.Month();
    const int dag = dagMaand.Day();
    // The month is tested first, so MaxDagenMaand is asked only about months 1 to 12; it also gets
    // the year, because the length of February depends on it.
    if (maand < 1 || maand > 12 || dag < 1 || dag > EDatum::MaxDagenMaand(maand, jaar))
        return std::nullopt;
    return dagMaand.Dagen(jaar);
}

std::optional<int> AantalDagen(const EVariant& van, const EVariant& tot, int jaar) {
    const std::optional<int> begin = DagNummer(van, jaar);
    const std::optional<int> eind = DagNummer(tot, jaar);
    if (!begin || !eind || *eind < *begin) return std::nullopt;
    // Both end days count: day 1 to day 31 gives 31, and a period of a single day gives 1.
    return *eind - *begin + 1;
}

EVariant Forfait(const Periode& p, bool percentageGeldt, const Schijven& schijven, int jaar,
                 int dagenInJaar) {
    EVariant r = kit::LeegBedrag();
    if (p.woz.IsNil() || p.van.IsNil() || p.tot.IsNil() || dagenInJaar <= 0) return r;
    const std::optional<int> dagen = AantalDagen(p.van, p.tot, jaar);
    if (!dagen) return r;
    const EVariant jaarwaarde(JaarHuurwaarde(Double(p.woz), schijven));
    r = jaarwaarde * (EVariant(*dagen) / EVariant(dagenInJaar));
    if (percentageGeldt) {
        if (p.pc.IsNil()) return kit::LeegBedrag();
        r = r * (EVariant(Double(p.pc)) / EVariant(100));
    }
    // Rounding comes after both factors: a yearly value of 1000 over 73 of 365 days is 200, and 50
    // percent of that is 100. Rounding in between could lose a euro twice.
    return kit::NaarBeneden(r);
}

EVariant ForfaitMinRenteEnKosten(const EVariant& hoofd, const EVariant& bijzSit,
                                 const EVariant& renteEnKosten, const EVariant& erfpacht) {
    EVariant r = kit::LeegBedrag();
    r += hoofd;
    r += bijzSit;
    r -= renteEnKosten;
    r -= erfpacht;
    return r;
}

EVariant AftrekGeringeSchuld(const EVariant& forfaitMinRente, const EVariant& andereJaren,
                             const EVariant& inAnderJaar, const EVariant& renteVoordeel) {
    EVariant t = kit::LeegBedrag();
    t += forfaitMinRente;
    t += andereJaren;
    t -= inAnderJaar;
    t -= renteVoordeel;
    // The floor is applied to the final sum only, so a negative start can still be made up: -200
    // plus 500 for other years gives 300, not 500.
    return kit::NietNegatief(t);
}

std::optional<Plaats> PlaatsVanPositie(int n) {
    if (n < 0 || n >= kAantalPosities) return std::nullopt;
    if (n < 4) return Plaats{-1, n, ' ', false};
    static constexpr char kCodes[5] = {'V', 'A', 'E', 'O', 'U'};
    // After the four main residences each situation has two rows: entry 9 gives block 2, row 1,
    // letter 'E', with its own percentage. The range check above keeps the index into kCodes
    // within 0 to 4.
    const int blok = (n - 4) / 2;
    return Plaats{blok, (n - 4) % 2, kCodes[blok], blok >= 2};
}

bool Overlappen(const EVariant& van1, const EVariant& tot1, const EVariant& van2,
                const EVariant& tot2) {
    return !(tot1 < van2) && !(tot2 < van1);
}

namespace {

bool ZelfdeAdres(const std::string& a, const std::string& b) {
    const bool leegA = a.find_first_not_of(' ') == std::string::npos;
    const bool leegB = b.find_first_not_of(' ') == std::string::npos;
    // An address of spaces alone counts as empty. Two empty ones match whatever their lengths, and
    // an empty one does not match a filled one.
    if (leegA || leegB) return leegA && leegB;
    return a == b;
}

// Calls f(i, j) for each overlapping pair i < j until it returns true.
template <class F>
bool ElkOverlappendPaar(std::span<const Periode> vol, F&& f) {
    for (std::size_t i = 0; i < vol.size(); ++i) {
        for (std::size_t j = i + 1; j < vol.size(); ++j) {
            if (Overlappen(vol[i].van, vol[i].tot, vol[j].van, vol[j].tot) && f(i, j)) return true;
        }
    }
    return false;
}

}  // namespace

bool OverlapPerioden(std::span<const Periode> vol) {
    return ElkOverlappendPaar(vol, [](std::size_t, std::size_t) { return true; });
}

bool OverlapAanhorigheid(std::span<const Periode> vol, double grens) {
    const EVariant g(grens);
    return ElkOverlappendPaar(vol, [&](std::size_t i, std::size_t j) {
        return ZelfdeAdres(vol[i].adres, vol[j].adres) && (vol[i].woz < g || vol[j].woz < g);
    });
}

bool OverlapInPeriode(std::span<const Periode> vol, const EVariant& pVan, const EVariant& pTot) {
    return ElkOverlappendPaar(vol, [&](std::size_t i, std::size_t j) {
        // The common part of an overlapping pair runs from the later begin to the earlier end:
        // days 1 to 180 and 90 to 365 share 90 to 180. That part is then tested against pVan and
        // pTot.
        const EVariant& begin = vol[i].van > vol[j].van ? vol[i].van : vol[j].van;
        const EVariant& eind = vol[i].tot < vol[j].tot ? vol[i].tot : vol[j].tot;
        return !(eind < pVan) && !(pTot < begin);
    });
}

bool HoogstensTweeTegelijk(std::span<const Periode> vol, int jaar) {
    // Day numbers 1 to 366 index the counters directly, which is why there are 367 slots; slot 0
    // stays unused.
    std::array<int, 367> teller{};
    int maximum = 0;
    for (const Periode& p : vol) {
        if (maximum > 2) break;
        const std::optional<int> begin = DagNummer(p.van, jaar);
        const std::optional<int> eind = DagNummer(p.tot, jaar);
        if (!begin || !eind) continue;
        for (int d = *begin; d <= *eind && maximum < 3; ++d) {
            // The maximum rises by one at a time, when a day's count passes it. Counting stops at
            // 3, since the answer is then settled as false.
            if (++teller[static_cast<std::size_t>(d)] > maximum) ++maximum;
        }
    }
    return maximum == 2;
}

bool HeelJaar(std::span<const Periode> vol, int aantalVol, int jaar) {
    if (vol.empty()) return false;
    std::optional<int> begin = DagNummer(vol[0].van, jaar);
    std::optional<int> eind = DagNummer(vol[0].tot, jaar);
    if (!begin || !eind) return false;
    const int laatste = *DagNummer(kit::Dm3112(), jaar);
    int k = 1;
    bool toegevoegd = true;
    while (k < aantalVol && toegevoegd) {
        toegevoegd = false;
        for (std::size_t i = 1; i < vol.size(); ++i) {
            const std::optional<int> van = DagNummer(vol[i].van, jaar);
            const std::optional<int> tot = DagNummer(vol[i].tot, jaar);
            if (van && tot) {
                // A period joins the chain when it starts the day after the end or stops the day
                // before the begin: 1 to 90 and 91 to 200 become 1 to 200. An end already on the
                // last day, or a begin already on day 1, is not extended further.
                if (*eind != laatste && *van - 1 == *eind)
                    eind = tot;
                else if (*begin != 1 && *tot + 1 == *begin)
                    begin = van;
            }
            ++k;
            toegevoegd = true;
        }
    }
    return *begin == 1 && *eind == laatste;
}

std::optional<Post> PostOp(std::span<const Post> schulden, std::span<const Post> kosten,
                           int index) {
    if (index < 0) return std::nullopt;
    const int d = static_cast<int>(schulden.size());
    const int totaal = d + static_cast<int>(kosten.size());
    const int p = index + 1;
    if (p > totaal) return std::nullopt;
    auto gewoon = [&](int positie) {
        return positie <= d ? schulden[static_cast<std::size_t>(positie - 1)]
                            : kosten[static_cast<std::size_t>(positie - d - 1)];
    };
    // With 43 items, position 41 carries the sum of items 41, 42 and 43; with exactly 41 items it
    // is an ordinary line.
    if (totaal > kMaxPosten && p == kMaxPosten) {
        Post post = gewoon(p);
        post.omschrijving = d == kMaxPosten ? kRenteEnKosten : kOverigeKosten;
        EVariant som = kit::LeegBedrag();
        for (int q = kMaxPosten; q <= totaal; ++q)
            som += gewoon(q).bedrag;
        post.bedrag = som;
        // With fewer than kMaxPosten debts the combined line holds costs only, so the account of
        // its first item would not fit the sum.
        if (d < kMaxPosten) post.rekening.clear();
        return post;
    }
    return gewoon(p);
}

bool OverwaardeTeHoog(bool woningOp3112, const EVariant& verkoopprijs, const EVariant& a,
                      const EVariant& overwaarde, const EVariant& schuld, long marge) {
    if (!woningOp3112 || !(verkoopprijs > EVariant(0)) || !(a > EVariant(0))) return false;
    // Without this floor a negative surplus value would raise the limit: with a at 300000 and a
    // surplus value of -20000 the limit stays 300000 instead of becoming 320000.
    const EVariant o = overwaarde < EVariant(0) ? EVariant(0) : overwaarde;
    const EVariant limiet = a - o;
    return schuld + EVariant(marge) > limiet;
}

std::string VulIn(const std::string& sjabloon, std::span<const std::string> teksten,
                  std::size_t maximum) {
    std::string uit;
    std::size_t volgende = 0;
    for (std::size_t i = 0; i < sjabloon.size(); ++i) {
        if (sjabloon[i] == '%' && i + 1 < sjabloon.size() && sjabloon[i + 1] == 's') {
            // The inserted text goes straight to the output and is not scanned again, so a "%s"
            // inside it takes no further text.
            if (volgende < teksten.size()) uit += teksten[volgende];
            ++volgende;
            ++i;
        } else {
            uit += sjabloon[i];
        }
    }
    if (uit.size() > maximum) uit.resize(maximum);
    return uit;
}

}  // namespace eigenwoning
