#include "Rekenhulp.h"

CRekenhulp::CRekenhulp(int minimum, int maximum) : m_minimum(minimum), m_maximum(maximum) {}

EVariant CRekenhulp::BlokIsLeeg(const EVariant&, bool, bool) {
    return EVariant(Valid());
}

bool CRekenhulpInvoer::Valid() {
    if (!Component::Valid()) return false;
    CRekenhulp* hulp = Base();
    if (!hulp || Bool(hulp->BlokIsLeeg())) return true;
    Reset();
    return false;
}
