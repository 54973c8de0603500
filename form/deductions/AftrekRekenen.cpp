// The computations of the personal deductions (see AftrekRekenen.h).

#include "form/deductions/AftrekRekenen.h"

#include <cmath>
#include <string>

#include "runtime/blocks/RegelKit.h"
#include "runtime/values/Valuta.h"

namespace aftrek {

namespace {

EVariant Geheel(long waarde) {
    return EVariant(waarde);
}

}  // namespace

// The values are filled in by position, so their order must match the fields of the struct. There
// are three family-help bounds but four rates; the last rate is for incomes above the highest
// bound.
ZorgParameters ZorgParameters::UitTabel() {
    const ValutaClass& v = *theValuta;
    return {v.HealthcareThresholdBound(),
            v.HealthcareThresholdMinimum(),
            v.HealthcareThresholdRate(0),
            v.HealthcareThresholdRate(1),
            v.HealthcareIncreaseRate(false),
            v.HealthcareIncreaseRate(true),
            {v.FamilyHelpBound(0), v.FamilyHelpBound(1), v.FamilyHelpBound(2)},
            {v.FamilyHelpRate(0), v.FamilyHelpRate(1), v.FamilyHelpRate(2), v.FamilyHelpRate(3)},
            v.HealthcareIncreaseIncomeLimit()};
}

// Two slices with a minimum. With a bound of 40000 and rates of 0.02 and 0.05, an income of 50000
// gives 800 + 500 = 1300.
EVariant DrempelZorgkosten(const EVariant& i, bool heleJaarPartner, const ZorgParameters& p) {
    const EVariant grens = Geheel(p.drempelGrens);
    EVariant t;
    if (i <= grens) {
        t = i * EVariant(p.drempelPerc1);
    } else {
        // The first slice is rounded down by itself before the second is added, so rounding only
        // at the end could give a different result.
        t = kit::NaarBeneden(grens * EVariant(p.drempelPerc1));
        t += (i - grens) * EVariant(p.drempelPerc2);
    }
    const EVariant minimum = Geheel(heleJaarPartner ? 2 * p.drempelMinimum : p.drempelMinimum);
    // An empty outcome also becomes the minimum, which is doubled for a whole-year partner.
    if (t.IsNil() || t < minimum) t = minimum;
    return kit::NaarBeneden(t);
}

EVariant DrempelGezinshulp(const EVariant& i, const ZorgParameters& p) {
    // Preset to the rate above the last bound, which stays when the loop finds no bracket.
    double perc = p.gezinshulpPerc[3];
    for (int schijf = 0; schijf < 3; ++schijf) {
        if (i <= Geheel(p.gezinshulpGrens[schijf])) {
            perc = p.gezinshulpPerc[schijf];
            break;
        }
    }
    // The rate found applies to the whole income, not per slice: bounds of 1000, 2000 and 3000
    // with a third rate of 0.03 give 2500 * 0.03 = 75. A negative outcome becomes 0.
    return kit::NaarBeneden(kit::NietNegatief(i * EVariant(perc)));
}

bool KrijgtVerhoging(const EVariant& i, const ZorgParameters& p) {
    // An income exactly on the limit still gets the increase.
    return i <= Geheel(p.verhogingInkomensGrens);
}

EVariant Verhoging(const EVariant& grondslag, double perc) {
    if (grondslag.IsNil()) return kit::LeegBedrag();
    // Rounded up where the thresholds are rounded down, so both roundings favour the claimant.
    return kit::NaarBoven(grondslag * EVariant(perc));
}

EVariant MinDrempel(const EVariant& bedrag, const EVariant& drempel) {
    if (bedrag.IsNil()) return kit::LeegBedrag();
    EVariant rest = bedrag;
    // An empty threshold takes nothing off, while a threshold above the amount leaves 0 and not a
    // negative number.
    if (!drempel.IsNil()) rest = bedrag - drempel;
    return kit::NietNegatief(rest);
}

GiftenParameters GiftenParameters::UitTabel() {
    const ValutaClass& v = *theValuta;
    return {v.GiftsMinimum(), v.GiftsThresholdRate(), v.GiftsMaximumRate(),
            v.CulturalGiftsMaximum(), v.CulturalGiftsRate()};
}

// A single rate with a fixed minimum, which also applies when the income is empty.
EVariant DrempelGiften(const EVariant& i, const GiftenParameters& p) {
    EVariant t = i * EVariant(p.drempelPerc);
    const EVariant minimum = Geheel(p.drempelMinimum);
    if (t.IsNil() || t < minimum) t = minimum;
    return kit::NaarBeneden(t);
}

EVariant ExtraCultureel(const EVariant& cultureel, const EVariant& maximum,
                        const GiftenParameters& p) {
    if (cultureel.IsNil()) return kit::LeegBedrag();
    EVariant e = cultureel * EVariant(p.cultureelPerc);
    // The cap comes before the rounding up, so the rounding works on the capped amount.
    if (e > maximum) e = maximum;
    return kit::NaarBoven(e);
}

EVariant RestMaximumCultureel(const EVariant& extraPeriodiek, const GiftenParameters& p) {
    EVariant rest = Geheel(p.cultureelMaximum);
    // The periodic gifts use up the cultural maximum first: 1000 with 400 used leaves 600.
    if (!extraPeriodiek.IsNil()) rest = rest - extraPeriodiek;
    return rest.IsNil() ? EVariant(0) : rest;
}

EVariant MaximumGewoneGiften(const EVariant& i, const EVariant& extraGewoon,
                             const GiftenParameters& p) {
    EVariant m = kit::LeegBedrag();
    // Only a positive income raises the maximum: 20000 at 0.1 gives 2000, and a cultural extra of
    // 150 makes it 2150. With neither, the maximum is 0 and not empty.
    if (i > EVariant(0)) m += i * EVariant(p.maximumPerc);
    m += extraGewoon;
    if (m.IsNil()) m = EVariant(0);
    return kit::NaarBoven(m);
}

EVariant GewoneAftrek(const EVariant& giften, const EVariant& drempel, const EVariant& maximum) {
    if (giften.IsNil()) return kit::LeegBedrag();
    EVariant d = drempel.IsNil() ? giften : giften - drempel;
    // The threshold goes off before the cap: 3000 - 200 = 2800, capped at 2150. Gifts of 150 would
    // end at 0.
    if (d > maximum) d = maximum;
    return kit::NietNegatief(d);
}

EVariant TekstGewoneAftrek(const EVariant& giften, const EVariant& drempel,
                           const EVariant& aftrek) {
    if (giften.IsNil() || aftrek.IsNil()) return EVariant("");
    // Repeats the subtraction of GewoneAftrek without its limits, so a difference from the
    // deduction tells which limit worked: 2800 against 2150 is the maximum, -50 against 0 the
    // minimum.
    const EVariant d = drempel.IsNil() ? giften : giften - drempel;
    if (d > aftrek) return EVariant(" (maximaal)");
    if (d < aftrek) return EVariant(" (minimaal)");
    return EVariant("");
}

KinderParameters KinderParameters::UitTabel() {
    return {theValuta->ChildMaintenance(0), theValuta->ChildMaintenance(1),
            theValuta->ChildMaintenance(2), theValuta->ChildMaintenance(3),
            theValuta->ChildMaintenance(4), theValuta->ChildMaintenance(5),
            theValuta->ChildMaintenance(6)};
}

int LeeftijdInKwartaal(int jaar, int geboorteJaar, int geboorteMaand, int kwartaalMaand) {
    // A birthday in or after the given month has not yet counted: born in May 2000, a child is 5
    // for month 4 of 2006 and 6 for month 7.
    return jaar - geboorteJaar - (kwartaalMaand <= geboorteMaand ? 1 : 0);
}

EVariant KwartaalAftrek(const EVariant& leeftijd, const EVariant& kosten, char thuis, char aandeel,
                        const KinderParameters& p) {
    if (leeftijd.IsNil() || kosten.IsNil()) return kit::LeegBedrag();
    const long age = Int(leeftijd);
    const auto bedrag = Geheel;
    // Ages 0 to 20 can give an amount, and costs below the minimum give none at any age.
    if (age < 0 || age >= 21 || kosten < EVariant(p.minimum)) return kit::LeegBedrag();
    if (age < 6) return bedrag(p.bedragTot6);
    if (age < 12) return bedrag(p.bedragTot12);
    if (age < 18) return bedrag(p.bedragTot18);
    // From 18 on the costs decide as well, and grens1 and grens2 serve both as cost bounds and as
    // amounts.
    if (kosten < EVariant(p.grens1)) return bedrag(p.bedrag18);
    if (kosten < EVariant(p.grens2)) {
        if (aandeel == '0') return bedrag(p.bedrag18);
        if (aandeel == '5') return bedrag(p.grens1);
        // An unlisted value of aandeel gives the empty amount, not a default.
        return kit::LeegBedrag();
    }
    if (thuis == 'J') {
        if (aandeel == '0') return bedrag(p.bedrag18);
        if (aandeel == '5') return bedrag(p.grens1);
    } else if (thuis == 'N') {
        // The highest amount is reached only here, with thuis 'N', aandeel '9' and costs of at
        // least grens2.
        if (aandeel == '9') return bedrag(p.grens2);
        if (aandeel == '5') return bedrag(p.grens1);
        if (aandeel == '0') return bedrag(p.bedrag18);
    }
    return kit::LeegBedrag();
}

EVariant Helft(const EVariant& bedrag) {
    if (bedrag.IsNil()) return kit::LeegBedrag();
    // Rounded up, so half of 291 becomes 146.
    return kit::NaarBoven(bedrag / EVariant(2));
}

WeekendParameters WeekendParameters::UitTabel() {
    return {theValuta->WeekendVisitPerDay(), theValuta->WeekendVisitPerKilometre()};
}

EVariant WeekendKosten(const EVariant& km, const EVariant& dagen, const WeekendParameters& p) {
    // Distance and days are both required; with one of them empty there is no partial amount.
    if (km.IsNil() || dagen.IsNil()) return kit::LeegBedrag();
    EVariant kosten = kit::LeegBedrag();
    kosten += Geheel(Int(km)) * EVariant(p.perKm);
    kosten += Geheel(Int(dagen) * p.perDag);
    return kosten;
}

EVariant MinVergoeding(const EVariant& totaal, const EVariant& vergoeding) {
    EVariant rest = totaal;
    rest -= vergoeding;
    // A reimbursement above the costs leaves 0.
    return kit::NietNegatief(rest);
}

EVariant TekstPercentage(double perc) {
    // Rounds instead of cutting off, because 0.29 * 100.0 comes out just under 29 in floating
    // point. Fractions of a percent are lost: 0.0165 shows as 2%.
    const long procent = std::lround(perc * 100.0);
    return EVariant((std::to_string(procent) + "%").c_str());
}

}  // namespace aftrek
