/*
 * Splits one deduction over three incomes in a fixed order and reads amounts by name, with an
 * empty amount for what does not exist.
 */
#include "form/computation/assessment/OverzichtRekenen.h"

#include "runtime/blocks/Vraag.h"

namespace overzicht {

// A total of 5000 against 3000, 800 and 700 gives those three parts and a remainder of 500.
Verrekening VerrekenPersoonsgebondenAftrek(const EVariant& totaal, const EVariant& inkomenBox1,
                                           const EVariant& voordeelBox3, bool welAanmerkelijkBelang,
                                           const EVariant& aandeelBox2) {
    const EVariant nul(0);
    Verrekening v{LeegBedrag(), LeegBedrag(), LeegBedrag(), LeegBedrag()};
    if (!totaal.IsNil()) {
        // An empty or negative income takes 0, so it cannot enlarge what is left.
        v.box1 = inkomenBox1.IsNil() || inkomenBox1 < nul ? nul : Kleinste(totaal, inkomenBox1);
    }
    if (!voordeelBox3.IsNil()) {
        const EVariant rest = totaal - v.box1;
        if (!rest.IsNil()) v.box3 = voordeelBox3 < nul ? nul : Kleinste(rest, voordeelBox3);
    }
    if (welAanmerkelijkBelang) {
        const EVariant rest = totaal - v.box1 - v.box3;
        if (!rest.IsNil()) {
            v.box2 = aandeelBox2.IsNil() || aandeelBox2 < nul ? nul : Kleinste(rest, aandeelBox2);
        }
    }
    v.restant = totaal - v.box1 - v.box3 - v.box2;
    return v;
}

EVariant LeesBedrag(Component* c, const char* lid) {
    // Only none is replaced; other values pass unchanged.
    EVariant waarde = Lees(c, lid);
    return waarde.IsNone() ? LeegBedrag() : waarde;
}

}  // namespace overzicht
