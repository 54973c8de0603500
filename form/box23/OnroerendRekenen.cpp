/*
 * Pure functions that carry a dwelling from its WOZ value to its reduced value, along with the
 * input check, the choice of object number and the wording. A caller gathers the inputs first,
 * takes the value after share and ground lease, and only then applies the rent reduction and the
 * floor of 0. An empty value travels through the chain as empty, so "not given" stays distinct
 * from 0.
 */
#include "form/box23/OnroerendRekenen.h"

#include "runtime/blocks/RegelKit.h"

namespace onroerend {

EVariant WozNaEigendomEnErfpacht(const WozInvoer& in) {
    if (in.woz.IsNil()) return kit::LeegBedrag();
    EVariant waarde = in.woz;
    // Times the share first, then divided: with whole euros and whole percents the quotient is
    // exact before it is rounded down (100,001 at 50 % gives 50,000).
    // An empty share (not given yet) counts as none.
    if (in.deelEigendom) {
        const EVariant deel = in.percentage.IsNil() ? EVariant(0) : in.percentage;
        waarde = kit::NaarBeneden(waarde * deel / EVariant(100));
    }
    // May go below 0: 100,001 at 50 % gives 50,000, and a reduction of 60,000 leaves -10,000.
    // Callers that need a floor apply it themselves.
    return waarde - in.erfpachtReductie;
}

EVariant GereduceerdeWoz(const WozInvoer& in) {
    return kit::NietNegatief(WozNaEigendomEnErfpacht(in));
}

EVariant JaarBedrag(bool verhuurd, const EVariant& jaarHuur, const EVariant& jaarPacht) {
    return verhuurd ? jaarHuur : jaarPacht;
}

EVariant NaHuurReductie(const EVariant& tussenwaarde, const EVariant& huurReductie) {
    if (tussenwaarde.IsNil()) return kit::LeegBedrag();
    return kit::NietNegatief(tussenwaarde - huurReductie);
}

EVariant Waarde(bool berekendGeldt, const EVariant& berekend, bool invoerGeldt,
                const EVariant& invoer) {
    // Where the computed value applies it is returned even when empty; there is no falling back to
    // the typed one.
    if (berekendGeldt) return berekend;
    if (invoerGeldt) return invoer;
    return kit::LeegBedrag();
}

bool PercentageToegestaan(const EVariant& waarde) {
    if (waarde.IsNil()) return true;
    // Both bounds are allowed: 1 and 100 pass, 0 and 101 are refused.
    return !(waarde < EVariant(1)) && !(waarde > EVariant(100));
}

EVariant WozObjectNummerVoorBericht(const EVariant& omschrijving, const EVariant& adresOvix,
                                    const EVariant& nummer) {
    // The texts are compared only when both are filled; one empty and one filled text count as
    // different.
    const bool gelijk = (omschrijving.IsNil() && adresOvix.IsNil()) ||
                        (!omschrijving.IsNil() && !adresOvix.IsNil() && omschrijving == adresOvix);
    if (!gelijk) return EVariant(AD_STRING);
    return nummer.IsNil() ? EVariant(AD_STRING) : nummer;
}

bool LegeOmschrijving(const EVariant& omschrijving) {
    if (omschrijving.IsNil()) return true;
    // An empty string also gives npos. Only the space character is skipped, so a tab counts as
    // text.
    return omschrijving.Get().find_first_not_of(' ') == std::string::npos;
}

std::string AndereOnroerendeZaken(bool heleJaarFiPa, const std::string& naamFiPa) {
    return heleJaarFiPa ? "de andere onroerende zaken van uzelf en " + naamFiPa
                        : "uw andere onroerende zaken";
}

std::string EnigeEigenaren(bool heleJaarFiPa, const std::string& naamFiPa) {
    return heleJaarFiPa ? "Waren u en/of " + naamFiPa + " de enige eigenaren"
                        : "Was u de enige eigenaar";
}

std::string Verhuurde(bool heleJaarFiPa, const std::string& naamFiPa) {
    return heleJaarFiPa ? "Verhuurden u en/of " + naamFiPa : "Verhuurde u";
}

std::string Verpachtte(bool heleJaarFiPa, const std::string& naamFiPa) {
    return heleJaarFiPa ? "Verpachtten u en/of " + naamFiPa : "Verpachtte u";
}

}  // namespace onroerend
