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

}  // namespace box23
