#pragma once

// The part of the rule kit (runtime/blocks/RegelKit.h) that knows the household of the return:
// sections ask it and keep no copies of their own.

#include "form/return/ZQCACAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/return/civil/BurgerlijkeStaat.h"
#include "runtime/blocks/RegelKit.h"

namespace kit {

// The declarant has a fiscal partner for the whole year: the root's rule of that name (the
// declarant's civil status answers it); false without the income-tax root or before the
// declarant's civil status is built.
inline bool HeleJaarFiscalePartner() {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root || root->aangever.IsNotCreated()) return false;
    ZQCACAangifte* aangever = root->Aangever();
    if (!aangever || aangever->_burgerlijkeStaat.IsNotCreated()) return false;
    return Bool(root->HeleJaarFiscalePartner());
}

}  // namespace kit
