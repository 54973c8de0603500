// Specific healthcare costs: the rules gather the amounts and the threshold income; the
// thresholds and the increase are computed in AftrekRekenen.

#include <cmath>

#include "form/deductions/Aftrek.h"
#include "form/deductions/AftrekRekenen.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"

namespace {

// Serves the two components that CSpecZorgKstn::Create makes, as their base is the cost object.
// The cast is unchecked, so don't call it with a component from another level.
CSpecZorgKstn* Kosten(Component* c) {
    return static_cast<CSpecZorgKstn*>(c->Base());
}

aftrek::ZorgParameters Parameters() {
    return aftrek::ZorgParameters::UitTabel();
}

}  // namespace

CAftrek* CSpecZorgKstn::Sectie() const {
    return static_cast<CAftrek*>(Base());
}

void CSpecZorgKstn::Create() {
    // The rules below take element 0 of both arrays without a test, so both must be made here.
    grondslVerhogingSpecZorgksten.Create(this, "grondslVerhogingSpecZorgksten", 1);
    verhogingUitgSpecZorgkstn.Create(this, "verhogingUitgSpecZorgkstn", 1);
}

bool CSpecZorgKstn::Valid() {
    return Memo([&] {
        CAftrek* sectie = Sectie();
        // The section decides first; a ticked box has no effect while the section doesn't apply.
        return sectie->Valid() && CAftrek::Aangevinkt(sectie->specZorgKostenCheck);
    });
}

// Doesn't test Valid itself; the callers here do that first, and a new caller should do the same.
EVariant CSpecZorgKstn::DrempelInkomen() {
    return Sectie()->GezamenlijkDrempelInkomen();
}

EVariant CSpecZorgKstn::DrempelUitgavenExtraGezinshulp(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        // Gives a threshold as soon as the section applies, even when no family help is filled in.
        // The BER rule for this threshold adds that condition.
        return aftrek::DrempelGezinshulp(DrempelInkomen(), Parameters());
    });
}

EVariant CSpecZorgKstn::TotaalUitgavenExtrGezHulpNaDrempel(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        // The family help enters the further sums only through this result, not with the amount
        // that was filled in.
        return aftrek::MinDrempel(UitgavenExtraGezinshulp(), DrempelUitgavenExtraGezinshulp());
    });
}

// GeneesEnHeelKunde and ReiskostenZiekenBezoek are left out because they are never raised;
// TotaalSpecifiekeZorgkstn adds them later. This sum serves both as the base of the increase and
// as the plain total when there is no increase, so an amount added here changes both.
EVariant CSpecZorgKstn::HulpTeVerhogen() {
    EVariant som = kit::LeegBedrag();
    som += VoorgeschrMedicijnen();
    som += HulpMiddelen();
    som += VervoerZiekeOfInvalide();
    som += DieetOpDoktersvrschrift();
    som += ExtrUitgKledingEnBeddenGoed();
    som += AanpassingenAanWoning();
    som += AndereAanpassingen();
    som += TotaalUitgavenExtrGezHulpNaDrempel();
    return som;
}

EVariant CSpecZorgKstn::TotaalSpecifiekUitgaven(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        CVerhogingUitgSpecZorgkstn* verhoging = verhogingUitgSpecZorgkstn(0);
        // Without an increase the plain sum counts. With one, the increase and its base are added:
        // base 1000 and increase 400 give 1400. The base is the same HulpTeVerhogen, so it must
        // not be added a second time.
        if (!verhoging->Valid()) return HulpTeVerhogen();
        EVariant totaal = verhoging->Totaal();
        totaal += grondslVerhogingSpecZorgksten(0)->Totaal();
        return totaal;
    });
}

EVariant CSpecZorgKstn::TotaalSpecifiekeZorgkstn(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        EVariant totaal = kit::LeegBedrag();
        // The two amounts that are not raised join here, after the increase: 200 and 100 with
        // raised costs of 1400 give 1700.
        totaal += GeneesEnHeelKunde();
        totaal += ReiskostenZiekenBezoek();
        totaal += TotaalSpecifiekUitgaven();
        return totaal;
    });
}

EVariant CSpecZorgKstn::DrempelSpecZorgkstn(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        ZQCAGOM* root = ZQCAGOM::Root();
        // Without a root the person counts as having no whole-year partner, and the threshold is
        // still computed.
        const bool heleJaar =
            root && Bool(root->Aangever()->burgerlijkeStaat(0)->HeleJaarFiscalePartner());
        return aftrek::DrempelZorgkosten(DrempelInkomen(), heleJaar, Parameters());
    });
}

EVariant CSpecZorgKstn::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        // The threshold is held against the costs including the increase, so the increase can lift
        // costs over it.
        return aftrek::MinDrempel(TotaalSpecifiekeZorgkstn(), DrempelSpecZorgkstn());
    });
}

EVariant CSpecZorgKstn::TXTNietLagerDanNul(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    const EVariant kosten = TotaalSpecifiekeZorgkstn();
    const EVariant drempel = DrempelSpecZorgkstn();
    // Empty costs are treated as 0, so a threshold of 150 then gives the text. Costs equal to the
    // threshold don't give it, as the difference is exactly 0 and nothing was cut off.
    const bool lager =
        !drempel.IsNil() && (kosten.IsNil() ? drempel > EVariant(0) : drempel > kosten);
    return kit::Tekst(lager ? " (niet lager dan 0)" : "");
}

EVariant CSpecZorgKstn::BERdrempelUitgavenExtraGezinshulp(const EVariant&, bool, bool) {
    // Shows the threshold only once family help is filled in, though the threshold itself already
    // has a value before that.
    if (!Valid() || UitgavenExtraGezinshulp().IsNil()) return kit::LeegBedrag();
    return DrempelUitgavenExtraGezinshulp();
}

EVariant CSpecZorgKstn::BERtotaalUitgavenExtraGezinshulpNaDrempel(const EVariant&, bool, bool) {
    if (!Valid() || UitgavenExtraGezinshulp().IsNil()) return kit::LeegBedrag();
    return TotaalUitgavenExtrGezHulpNaDrempel();
}

EVariant CSpecZorgKstn::BERDrempelSpecZorgkstn(const EVariant&, bool, bool) {
    // The threshold is left empty while there are no costs above 0 to set it against.
    if (!Valid() || !(TotaalSpecifiekeZorgkstn() > EVariant(0))) return kit::LeegBedrag();
    return DrempelSpecZorgkstn();
}

EVariant CSpecZorgKstn::EDIUitgSpecZorgKstnVoorVerhoging(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    EVariant totaal = TotaalSpecifiekeZorgkstn();
    CVerhogingUitgSpecZorgkstn* verhoging = verhogingUitgSpecZorgkstn(0);
    // The total already contains the increase, added by TotaalSpecifiekUitgaven under this same
    // condition, so it is taken out again: 1700 with an increase of 400 gives 1300. If the two
    // conditions differed, an increase could be subtracted that was never added.
    if (verhoging->Valid()) totaal = totaal - verhoging->Totaal();
    return totaal;
}

// ---- The base of the increase and the increase ----

bool CGrondslVerhogingSpecZorgksten::Valid() {
    return Memo([&] {
        CSpecZorgKstn* kosten = Kosten(this);
        // The section is tested before the income because DrempelInkomen relies on the caller for
        // that. Don't use TotaalSpecifiekUitgaven in this method: it asks for the validity of the
        // increase, which asks for this one again, and the calls would go round in a circle.
        if (!kosten->Valid() || !aftrek::KrijgtVerhoging(kosten->DrempelInkomen(), Parameters()))
            return false;
        const EVariant amounts[] = {
            kosten->VoorgeschrMedicijnen(),        kosten->HulpMiddelen(),
            kosten->VervoerZiekeOfInvalide(),      kosten->DieetOpDoktersvrschrift(),
            kosten->ExtrUitgKledingEnBeddenGoed(), kosten->AanpassingenAanWoning(),
            kosten->AndereAanpassingen(),
        };
        // One amount that is filled in is enough, and a 0 counts as filled in.
        for (const EVariant& a : amounts)
            if (!a.IsNil()) return true;
        // The family help is a computed result and may be 0 after its threshold, so here only an
        // amount above 0 counts.
        return kosten->TotaalUitgavenExtrGezHulpNaDrempel() > EVariant(0);
    });
}

EVariant CGrondslVerhogingSpecZorgksten::Totaal(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? Kosten(this)->HulpTeVerhogen() : kit::LeegBedrag(); });
}

EVariant CGrondslVerhogingSpecZorgksten::PRTPercentage(const EVariant&, bool, bool) {
    return HulpPercentageVerhoging();
}

EVariant CGrondslVerhogingSpecZorgksten::PRTGrondslag(const EVariant&, bool, bool) {
    const EVariant grondslag = Totaal();
    // Returns an empty number, so that a missing base doesn't print as 0.
    if (grondslag.IsNil()) return EVariant(WS_GETAL);
    // Rounds to the nearest whole number, halves away from zero: 1234.50 becomes 1235. This is for
    // the printout only; the increase is computed from the unrounded base.
    EVariant getal(static_cast<int>(std::lround(Double(grondslag))));
    getal.SetSubtype(WS_GETAL);
    return getal;
}

EVariant CGrondslVerhogingSpecZorgksten::HulpPercentageVerhoging() {
    if (!Valid()) return EVariant(WS_GETAL);
    ZQCAGOM* root = ZQCAGOM::Root();
    bool ouder65 = false;
    if (root) {
        // One person over 65 is enough for the higher rate. The partner's age is looked at only
        // with a whole-year partner, so a part-year partner over 65 doesn't change the rate.
        ouder65 =
            Bool(root->Aangever()->persoon(0)->Ouder65()) ||
            (Bool(root->HeleJaarFiscalePartner()) && Bool(root->Partner()->persoon(0)->Ouder65()));
    }
    const aftrek::ZorgParameters p = Parameters();
    return EVariant(ouder65 ? p.verhogingPerc65 : p.verhogingPerc);
}

bool CVerhogingUitgSpecZorgkstn::Valid() {
    return Memo([&] {
        CSpecZorgKstn* kosten = Kosten(this);
        // The increase depends on its base and never the other way round, which keeps the two
        // Valid methods from calling each other endlessly.
        return kosten->Valid() && aftrek::KrijgtVerhoging(kosten->DrempelInkomen(), Parameters()) &&
               kosten->grondslVerhogingSpecZorgksten(0)->Valid();
    });
}

EVariant CVerhogingUitgSpecZorgkstn::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        CGrondslVerhogingSpecZorgksten* grondslag = Kosten(this)->grondslVerhogingSpecZorgksten(0);
        // Valid has already established that the base applies, so the rate is not empty here and
        // can be converted to a number.
        const EVariant perc = grondslag->HulpPercentageVerhoging();
        return aftrek::Verhoging(grondslag->Totaal(), Double(perc));
    });
}
