/*
 * Keeps "not given" apart from 0: a missing total, balance or interest comes out as an empty
 * amount. The functions hold no state and do not call each other, so they can be used in any
 * order.
 */
#include "form/box23/BelegRekenen.h"

#include "runtime/blocks/RegelKit.h"

namespace box23 {

EVariant BelegVrijstellingsGrens(int grens, bool heleJaarFiPa) {
    return EVariant(static_cast<double>(heleJaarFiPa ? 2 * grens : grens));
}

BelegVrijstelling SplitsBelegVrijstelling(const EVariant& totaal, const EVariant& grens) {
    if (totaal.IsNil()) return {kit::LeegBedrag(), kit::LeegBedrag()};
    // Copies, not assignments: the exempt part keeps the decimals of the total.
    const EVariant vrijgesteld = totaal > grens ? grens : totaal;
    // With a limit of 100, a total of 130 gives 100 and 30; a total of exactly 100 gives 100 and
    // an empty remainder.
    return {vrijgesteld, totaal > vrijgesteld ? totaal - vrijgesteld : kit::LeegBedrag()};
}

EVariant DurfkapVrijgestDirect(std::span<const DurfkapRegel> regels, const EVariant& grens) {
    EVariant som = kit::LeegBedrag();
    for (const DurfkapRegel& regel : regels) {
        if ((regel.soort != "D" && regel.soort != "C") || regel.saldo.IsNil()) continue;
        // The sum stays empty until a row counts, so a counted balance of 0 still gives 0 rather
        // than empty.
        som = som.IsNil() ? regel.saldo : som + regel.saldo;
    }
    if (!som.IsNil() && som > grens) som = grens;
    return som;
}

BelegPositie BelegPositieVan(const EVariant& positie, int volleRegels) {
    if (positie.IsNil()) return {};
    // Positions count from 0. With 3 full rows, positions 0 to 2 name rows 1 to 3, position 3 the
    // social and position 4 the venture entry. Widening before adding 1 keeps the highest int from
    // overflowing.
    const long long k = static_cast<long long>(Int(positie)) + 1;
    if (k < 1) return {};
    if (k <= volleRegels) return {BelegPositie::kRegel, static_cast<int>(k)};
    if (k == volleRegels + 1LL) return {BelegPositie::kMaatsch, 0};
    if (k == volleRegels + 2LL) return {BelegPositie::kDurfkap, 0};
    return {};
}

EVariant FictiefSaldoBuitenland(const EVariant& rente, double rendement) {
    // The negated comparison also turns away a rate that is not a number, so the division below
    // has a divisor above 0.
    if (rente.IsNil() || !(rendement > 0.0)) return kit::LeegBedrag();
    return rente / EVariant(rendement);
}

bool WelBuitenlandseTegoeden(const BuitenlandWaarschuwing& w) {
    EVariant som = kit::LeegBedrag();
    som += w.fictiefSaldo;
    som += w.voorinvulTotaal;
    return w.neeDoorPersoon && som > w.heffingvrij;
}

}  // namespace box23
