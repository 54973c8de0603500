#pragma once

// The arithmetic of the box-3 investments as pure functions: the exempt and non-exempt parts of
// the social and venture-capital blocks, the directly exempt venture capital, and which entry of
// the message's investment series a position names. They take the figures a rule gathered (an
// empty EVariant meaning "not given") and read no model.

#include <span>
#include <string>

#include "runtime/values/EVariant.h"

namespace box23 {

// The exemption limit of one block: the limit, doubled for whole-year fiscal partners.
EVariant BelegVrijstellingsGrens(int grens, bool heleJaarFiPa);

// A block total split at the exemption limit.
struct BelegVrijstelling {
    EVariant vrijgesteld;      // the total, capped at the limit; empty with an empty total
    EVariant nietVrijgesteld;  // what exceeds the limit; empty (not 0) within the limit
};
BelegVrijstelling SplitsBelegVrijstelling(const EVariant& totaal, const EVariant& grens);

// One venture-capital row as the direct exemption reads it: the kind letter answered for it and
// the balance in its details (both empty for a row that does not apply).
struct DurfkapRegel {
    std::string soort;
    EVariant saldo;
};
// The balances of the rows of kind "D" (venture capital) or "C" (cultural funds), capped at the
// limit; empty when no such row has a balance.
EVariant DurfkapVrijgestDirect(std::span<const DurfkapRegel> regels, const EVariant& grens);

// Which entry a position of the message's investment series names: the k-th full row of the
// other investments, the non-exempt social investments (position n) or the non-exempt venture
// capital (position n + 1), with n the number of full rows; nothing for any other position.
struct BelegPositie {
    enum Soort { kGeen, kRegel, kMaatsch, kDurfkap } soort = kGeen;
    int volleRegel = 0;  // for kRegel: the number of the full row, counted from 1
};
BelegPositie BelegPositieVan(const EVariant& positie, int volleRegels);

// The balance that foreign interest stands for at the box-3 yield rate, not rounded; empty for
// empty interest or a rate not above 0.
EVariant FictiefSaldoBuitenland(const EVariant& rente, double rendement);

// The warning on foreign balances: the person (not the pre-filled data) answered no to assets
// above the tax-free capital, while the notional foreign balance and the pre-filled savings and
// investments together exceed it.
struct BuitenlandWaarschuwing {
    bool neeDoorPersoon = false;  // the question is answered "N" and not marked pre-filled
    EVariant fictiefSaldo;        // the notional foreign balance
    EVariant voorinvulTotaal;     // the pre-filled savings and investments
    EVariant heffingvrij;         // the household's tax-free capital
};
bool WelBuitenlandseTegoeden(const BuitenlandWaarschuwing& w);

}  // namespace box23
