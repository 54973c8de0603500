#include "runtime/blocks/Rekenhulp.h"

CRekenhulp::CRekenhulp(int minimum, int maximum) : m_minimum(minimum), m_maximum(maximum) {}

EVariant CRekenhulp::BlokIsLeeg(const EVariant&, bool, bool) {
    return EVariant(Valid());
}

bool CRekenhulpInvoer::Valid() {
    if (!Component::Valid()) return false;
    CRekenhulp* hulp = Base();
    if (!hulp || Bool(hulp->BlokIsLeeg())) return true;
    // Emptied once: while the block stays filled, further reads find nothing to empty (a reset
    // on every read would rewrite and announce every value of the direct part each time).
    if (!HoldsOnlyEmptyValues()) Reset();
    return false;
}
