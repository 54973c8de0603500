#pragma once

// Small helpers of the assessment overview's rules: empty amounts, whole-euro rounding of a tax or
// premium, floors, and reading sections of the return by child and member name (a section whose
// own classes are not built yet reads as empty).

#include <initializer_list>

#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Component.h"
#include "runtime/values/EVariant.h"
#include "runtime/values/EWaarde.h"

namespace overzicht {

using kit::Kleinste;
using kit::LeegBedrag;
using kit::NietNegatief;

// The set-off of a person's personal deductions: first against the income from work and home of
// box 1, then against the deemed yield of box 3, last against the share of the box 2 income (only
// with substantial-interest income); each part is capped by its income, and what is left remains.
struct Verrekening {
    EVariant box1;
    EVariant box3;
    EVariant box2;
    EVariant restant;
};
Verrekening VerrekenPersoonsgebondenAftrek(const EVariant& totaal, const EVariant& inkomenBox1,
                                           const EVariant& voordeelBox3, bool welAanmerkelijkBelang,
                                           const EVariant& aandeelBox2);

// Children by name and their members or rules read plainly (none where nothing exists).
using modelpad::Kind;
using modelpad::Lees;
// The same as an amount: the empty amount where nothing is read.
EVariant LeesBedrag(Component* c, const char* lid);
// The component exists and applies.
inline bool Geldt(Component* c) {
    return c && c->Valid();
}

}  // namespace overzicht
