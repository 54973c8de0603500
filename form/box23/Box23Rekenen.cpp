/*
 * Computes the figures of boxes 2 and 3 from values passed in, without touching the model, so each
 * result depends on the arguments alone. An empty amount means "not given" and is kept apart from
 * 0 along most of the chain. The results feed each other: net assets go into the base and the base
 * into the yield, while the rent fraction picks a band and the band a factor.
 */
#include "form/box23/Box23Rekenen.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "runtime/blocks/RegelKit.h"
#include "runtime/model/MemberTable.h"

namespace box23 {

// Assets of 30000 against debts of 45000 give 0, not empty: empty is kept for the case where
// neither was given.
EVariant Vermogen(const EVariant& bezit, const EVariant& schulden) {
    if (bezit.IsNil() && schulden.IsNil()) return kit::LeegBedrag();
    return kit::NietNegatief(bezit - schulden);
}

EVariant Grondslag(const EVariant& vermogen, const EVariant& heffingvrij) {
    if (vermogen.IsNil()) return kit::LeegBedrag();
    return kit::NietNegatief(vermogen - heffingvrij);
}

// Unlike Grondslag this turns empty into 0, because SaldoBinnenGrens refuses an empty balance
// while 0 meets a limit of 0 or more.
EVariant SaldoGrondslag(const EVariant& vermogen, const EVariant& heffingvrijBedrag) {
    const EVariant saldo = kit::NietNegatief(vermogen - heffingvrijBedrag);
    return saldo.IsNil() ? EVariant(0) : saldo;
}

// The rate is a fraction, as nothing divides by 100 here: 40010 at 0.04 is 1600.4 and gives 1600.
EVariant Voordeel(const EVariant& grondslag, double percentage) {
    if (grondslag.IsNil()) return kit::LeegBedrag();
    return kit::NaarBeneden(grondslag * EVariant(percentage));
}

EVariant DrempelBedrag(const EVariant& schulden, const EVariant& drempel) {
    if (schulden.IsNil()) return kit::LeegBedrag();
    return schulden > drempel ? drempel : schulden;
}

// Expects the result of DrempelBedrag: with a threshold of 3000, debts of 10000 leave 7000 and
// debts of 2500 leave 0.
EVariant SchuldNaDrempel(const EVariant& schulden, const EVariant& drempelBedrag) {
    if (schulden.IsNil()) return kit::LeegBedrag();
    return kit::NietNegatief(schulden - drempelBedrag);
}

EVariant ToeslagVoorInkomen(const EVariant& inkomen, const ToeslagGrenzen& g) {
    if (inkomen <= g.inkomenLaag) return g.vol;
    if (inkomen <= g.inkomenHoog) return g.half;
    return EVariant(0);
}

bool SaldoBinnenGrens(const EVariant& saldo, const EVariant& grens) {
    return !saldo.IsNil() && saldo <= grens;
}

// A "no" to the shared income question gives the full allowance even where the upper question does
// not apply, so it is tested in both steps. When the upper question applies and the lower one has
// no answer, the result is 0.
EVariant ToeslagPartnerZonderGezamenlijk(const PartnerAntwoorden& a, const ToeslagGrenzen& g) {
    if (!a.hoogVraagGeldt && !a.inkomenVraagNee) return kit::LeegBedrag();
    if (a.laagNee || a.inkomenVraagNee) return g.vol;
    if (a.laagJa) return g.half;
    return EVariant(0);
}

EVariant FractieJaarhuur(const EVariant& woz, const EVariant& huur) {
    if (huur.IsNil()) return EVariant(AD_WAARDE);
    // The test above keeps a zero value out of this division; rent 12000 on 200000 gives 0.06.
    if (woz > EVariant(0)) return EVariant(huur.Value() / woz.Value());
    return EVariant(1.0);
}

int Huurband(const EVariant& fractie, const double (&bounds)[9]) {
    if (fractie.IsNil()) return 0;
    const double p = fractie.Value();
    for (int band = 1; band <= 9; ++band) {
        const bool boven = p > bounds[band - 1];
        // Band 9 has no upper bound, and testing it first keeps bounds[9], past the end of the
        // array, from being read.
        const bool tot = band == 9 || p <= bounds[band];
        if (boven && tot) return band;
    }
    return 0;
}

EVariant WozHuurbescherming(const EVariant& woz, const EVariant& huur, const double (&bounds)[9],
                            const double (&factors)[9]) {
    const int band = Huurband(FractieJaarhuur(woz, huur), bounds);
    if (band == 0) return kit::LeegBedrag();
    return kit::NaarBeneden(woz * EVariant(factors[band - 1]));
}

EVariant WozReductieHuur(const EVariant& woz, const EVariant& huur, bool vast,
                         const double (&bounds)[9], const double (&factors)[9], double vastFactor) {
    const EVariant tabel = WozHuurbescherming(woz, huur, bounds, factors);
    if (tabel.IsNil()) return EVariant(0);
    // The table is consulted even with vast set, so a rent outside the bands gives no reduction in
    // either case.
    const EVariant reductie = vast ? woz - woz * EVariant(vastFactor) : woz - tabel;
    return kit::NaarBoven(reductie);
}

EVariant WozReductieErfpacht(const EVariant& canon) {
    if (canon.IsNil()) return EVariant(0);
    return canon * EVariant(kErfpachtFactor);
}

int VolgendAantalZichtbaar(int aantal, int maximum) {
    if (aantal <= 1) return std::min(2, maximum);
    if (aantal < maximum) return aantal + 1;
    return maximum;
}

int BegrensdAantal(const EVariant& aantal, int maximum) {
    if (aantal.IsNil()) return 0;
    // std::clamp needs a maximum of at least 0.
    return std::clamp(aantal.num(), 0, maximum);
}

EVariant Ingekort(const EVariant& tekst, int n) {
    std::string s = tekst.IsNil() ? std::string() : tekst.Get();
    if (s.size() > static_cast<std::size_t>(n)) s.resize(static_cast<std::size_t>(n));
    EVariant uit = TextKind(n);
    uit.Set(s.c_str());
    return uit;
}

// A total of exactly 0 gives 0 here and in PositiefVoordeel; -500 gives 500 here and empty there.
EVariant NegatiefVoordeel(const EVariant& totaal) {
    if (totaal > EVariant(0)) return kit::LeegBedrag();
    return -totaal;
}

EVariant PositiefVoordeel(const EVariant& totaal) {
    if (totaal < EVariant(0)) return kit::LeegBedrag();
    return totaal;
}

// ---- Bank accounts ----

RijBuitenlandFouten ControleerRijBuitenland(const RijBuitenland& rij) {
    const bool naam = rij.omschrijving || rij.rekeningNr;
    RijBuitenlandFouten f;
    // Either a description or an account number names the row, so a row with just a country lacks
    // a name and a value.
    f.leeg = !naam && !rij.waarde && !rij.land;
    f.omschrijving = !naam && (rij.waarde || rij.land);
    f.waarde = !rij.waarde && (naam || rij.land);
    f.land = !rij.land && (naam || rij.waarde);
    return f;
}

bool Gezamenlijk(const char* indicatie) {
    const std::string_view i = indicatie ? indicatie : "";
    return i == "02" || i == "03";
}

bool EnOfVraagGeldt(const BankMarkeringen& m) {
    const std::string_view i = m.indicatie ? m.indicatie : "";
    return ((i == "02" && m.max1Rekeninghouder) || i == "03") && !m.partnerIsDownloadpartner &&
           m.heleJaarFiPa;
}

bool DeelSaldoGeldt(const BankMarkeringen& m, bool enOfJa) {
    // A failed parental-authority check is enough by itself, whatever the indicator; the and/or
    // answer counts just for "02".
    const std::string_view i = m.indicatie ? m.indicatie : "";
    return !m.controleOuderlijkGezag || (i == "02" && m.max1Rekeninghouder && !enOfJa) || i == "03";
}

}  // namespace box23
