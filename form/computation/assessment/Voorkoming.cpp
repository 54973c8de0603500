/*
 * Pure arithmetic for the foreign reliefs: nothing is stored and no model component is read, so
 * each result depends on the arguments alone. The pro-rata functions yield a tax share that the
 * caller passes on to the relief functions as `correctie`, `elders` or `eldersBox3`. Tests for
 * empty and zero come before the divisions, and caps come last, after rounding up.
 */
#include "form/computation/assessment/Voorkoming.h"

#include "runtime/blocks/RegelKit.h"
#include "runtime/values/EWaarde.h"

namespace voorkoming {

namespace {

const EVariant& Nul() {
    static const EVariant nul(0);
    return nul;
}

using kit::LeegBedrag;

}  // namespace

EVariant CorrectieBox1(const EVariant& v, const EVariant& s1, const EVariant& i) {
    if (v <= Nul() || s1 <= Nul()) return EVariant(0);
    // Must precede the comparison below: with i at 0 or under, any positive v would reach it and
    // claim the whole tax.
    if (i.IsNil() || i <= Nul()) return EVariant(0);
    if (v >= i) return s1;
    // With s1 = 1000, v = 1 and i = 3 this is 333.33, rounded up to 334.
    return kit::NaarBoven(s1 * (v / i));
}

EVariant VrijstellingBox1(const EVariant& v, const EVariant& belastbaarBox1,
                          const EVariant& correctie) {
    if (v.IsNil()) return LeegBedrag();
    if (belastbaarBox1 <= Nul()) return EVariant(0);
    return correctie;
}

EVariant VerrekeningBox1(const EVariant& v, const EVariant& b, const EVariant& rest,
                         const EVariant& belastbaarBox1, const EVariant& correctie) {
    if (v.IsNil() || b.IsNil()) return LeegBedrag();
    if (rest <= Nul() || belastbaarBox1 <= Nul()) return EVariant(0);
    EVariant r = kit::KleinsteNietLeeg(correctie, b);
    // With correctie 500, b 300 and rest 200 the relief is 200.
    if (!r.IsNil() && r > rest) r = rest;
    return r;
}

EVariant EldersBox2(const EVariant& a, const EVariant& d, const EVariant& t2) {
    if (a.IsNil() || d.IsNil()) return LeegBedrag();
    if (d == Nul()) return EVariant(0);
    if (a < d) return kit::NaarBoven(t2 * (a / d));
    return t2;
}

EVariant VerrekeningBox2(const EVariant& belastbaarBox2, const EVariant& w, const EVariant& a,
                         double tarief, const EVariant& elders, const EVariant& t2) {
    if (belastbaarBox2 <= Nul()) return EVariant(0);
    const EVariant x = kit::NaarBoven(a * EVariant(tarief));
    EVariant r = kit::KleinsteNietLeeg(w, x);
    r = kit::KleinsteNietLeeg(r, elders);
    if (r > t2) r = t2;
    return r;
}

EVariant FactorBuitenland(const EVariant& n, const EVariant& d) {
    if (n.IsNil()) return LeegBedrag();
    if (n != Nul() && !d.IsNil() && d != Nul()) return n / d;
    return EVariant(0);
}

EVariant EldersBox3(const EVariant& t3, const EVariant& factor) {
    EVariant r = kit::NaarBoven(t3 * factor);
    // The factor can exceed 1, and rounding up can also pass t3, so the cap comes after both.
    if (r > t3) r = t3;
    return r;
}

EVariant BronbelastingBox3(const EVariant& bron, const EVariant& t3, const EVariant& eldersBox3) {
    const EVariant over = t3 - eldersBox3;
    EVariant r = bron;
    // With t3 = 900, eldersBox3 = 300 and bron = 800, 600 is left and the relief is 600.
    if (r > over) r = over;
    return r;
}

}  // namespace voorkoming
