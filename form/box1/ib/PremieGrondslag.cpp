// The premium basis of a person of 66 or older who paid annuity premiums: incomes minus
// deductions minus the franchise, between the minimum and the maximum, and 17% of it rounded up
// and capped as the norm amount.

#include "form/box1/Box1.h"
#include "form/box1/Box1Rekenen.h"
#include "form/box1/ib/InkVoorziening.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/text/TxtRepl.h"
#include "runtime/values/EWaarde.h"
#include "runtime/values/Valuta.h"

using box1::LeegBedrag;

namespace {

// The age from which the premium basis replaces the annual margin.
constexpr int kLeeftijdPremieGrondslag = 66;

}  // namespace

// ---- The aid ----

void CPremieGrondslag::Create() {
    wiaVraag.Create(this, "wiaVraag", 1);
    blkPremieGrondslag.Create(this, "blkPremieGrondslag", 1);
}

// Needs an applicable section, an annuity premium that is filled in, and an age of at least 66 on
// 31 December. Someone who turns 66 on that last day qualifies, and someone who is still 65 then
// does not.
bool CPremieGrondslag::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<CInkVoorziening*>(Base());
        if (!sectie->Valid() || sectie->betaaldeLijfrente(0)->Bedrag().IsNil()) return false;
        const EVariant leeftijd =
            static_cast<ZQCACAangifte*>(sectie->Box1()->Base())->LeeftijdOp(31, 12);
        return leeftijd >= EVariant(static_cast<long>(kLeeftijdPremieGrondslag));
    });
}

// Stays empty until ACTOkay has set Done, even when the block could already work out an amount.
// HLPPremiegrondslag below keeps to the same condition.
EVariant CPremieGrondslag::HLPNormBedrag(const EVariant&, bool, bool) {
    if (!Valid() || !Bool(Done())) return LeegBedrag();
    return blkPremieGrondslag(0)->HLPNormBedrag();
}

EVariant CPremieGrondslag::HLPPremiegrondslag() {
    if (!Valid() || !Bool(Done())) return LeegBedrag();
    return blkPremieGrondslag(0)->HLPPremiegrondslag();
}

EVariant CPremieGrondslag::TXTPremieGrondSlagPercentage(const EVariant&, bool, bool) {
    EVariant percentage(theValuta->AnnualMarginPercentage(kit::Jaar()));
    percentage.SetSubtype(WS_GETAL);
    return percentage;
}

// True while the aid applies but yields no norm amount: either it was not confirmed yet, or it was
// confirmed while the block does not apply because its question is open.
EVariant CPremieGrondslag::VISKlikOpTekst(const EVariant&, bool, bool) {
    return EVariant(Valid() && HLPNormBedrag().IsNil());
}

EVariant CPremieGrondslag::ACTOkay(const EVariant&, bool, bool) {
    if (!Bool(bDone)) {
        Done(EVariant(true), true, false);
        // Memoised results may still rest on Done being false, so they are dropped after the
        // change. A second confirmation skips both steps.
        Cache::Reset();
    }
    return EVariant(true);
}

void ZQCPremieGrondslag::InitData() {
    CPremieGrondslag::InitData();
    bOVIXvoorgevuld = EVariant(false);
}

// ---- The entry block ----

void CBlkPremieGrondslag::Create() {
    winstUitOnderneming.Create(this, "winstUitOnderneming", 1);
    toenameOudedagreserve.Create(this, "toenameOudedagreserve", 1);
    afnameOudedagreserve.Create(this, "afnameOudedagreserve", 1);
}

// Either answer opens the block. Only the entrepreneur amounts below need a yes, and they check
// this block first.
bool CBlkPremieGrondslag::Valid() {
    return Memo([&] { return Hulp()->Valid() && Hulp()->wiaVraag(0)->Beantwoord(); });
}

bool CPremieGrondslagOndernemerBedrag::Valid() {
    return Memo([&] {
        auto* blok = static_cast<CBlkPremieGrondslag*>(Base());
        return blok->Valid() && blok->Hulp()->wiaVraag(0)->Ja();
    });
}

// The increase of the reserve counts as income here, while its decrease is deducted in
// HLPTotaalAftrek. Keep the two on opposite sides, or the basis shifts by twice the amount.
EVariant CBlkPremieGrondslag::HLPTotaalInkomsten() {
    return Memo([&] {
        EVariant totaal = LeegBedrag();
        if (!Valid()) return totaal;
        totaal = winstUitOnderneming(0)->Bedrag();
        totaal += toenameOudedagreserve(0)->Bedrag();
        for (const EVariant* bedrag : {&wHuidigeDienst, &wVroegereDienst, &wBuitenlandseDienst,
                                       &wOverigeInk, &wInkVermogen, &wUitkeringen})
            totaal += *bedrag;
        return totaal;
    });
}

EVariant CBlkPremieGrondslag::HLPTotaalAftrek() {
    return Memo([&] {
        EVariant totaal = LeegBedrag();
        if (!Valid()) return totaal;
        totaal = wReisaftrekOV;
        totaal += afnameOudedagreserve(0)->Bedrag();
        return totaal;
    });
}

// The basis before the limits are applied, which can be negative. With incomes of 50,000,
// deductions of 2,000 and a franchise of 12,000, chosen for illustration, it is 36,000. It does
// not test Valid itself; both callers do so first.
EVariant CBlkPremieGrondslag::OngeklemdeGrondslag() {
    EVariant grondslag = HLPTotaalInkomsten();
    grondslag -= HLPTotaalAftrek();
    grondslag -= EVariant(static_cast<long>(theValuta->AnnualMarginFranchise(kit::Jaar())));
    return grondslag;
}

// An applicable block never gives less than the minimum or more than the maximum; a basis exactly
// on a limit passes unchanged. With illustrative limits of 10,000 and 100,000, a basis of 8,000
// becomes 10,000 and one of 120,000 becomes 100,000.
EVariant CBlkPremieGrondslag::HLPPremiegrondslag(const EVariant&, bool, bool) {
    if (!Valid()) return LeegBedrag();
    const int jaar = kit::Jaar();
    const EVariant minimum(static_cast<long>(theValuta->AnnualMarginMinBasis(jaar)));
    const EVariant maximum(static_cast<long>(theValuta->AnnualMarginMaxBasis(jaar)));
    const EVariant grondslag = OngeklemdeGrondslag();
    if (grondslag < minimum) return minimum;
    if (grondslag > maximum) return maximum;
    return grondslag;
}

EVariant CBlkPremieGrondslag::HLPNormBedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const int jaar = kit::Jaar();
        EVariant norm = HLPPremiegrondslag();
        norm = norm * EVariant(theValuta->AnnualMarginPercentage(jaar));
        // Rounding comes before the cap, so rounding up cannot lift the result over the maximum.
        // At 17% a basis of 30,001 gives 5,100.17, which is rounded up; with an illustrative
        // maximum of 5,100 the result is then cut back to 5,100.
        norm = kit::NaarBoven(norm);
        const EVariant maximum(static_cast<long>(theValuta->AnnualMarginMaximum(jaar)));
        if (norm > maximum) return maximum;
        return norm;
    });
}

EVariant CBlkPremieGrondslag::TXTMinMaxPremiegrondslag(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant tekst(AD_STRING);
        if (!Valid()) return tekst;
        const int jaar = kit::Jaar();
        const EVariant minimum(static_cast<long>(theValuta->AnnualMarginMinBasis(jaar)));
        const EVariant maximum(static_cast<long>(theValuta->AnnualMarginMaxBasis(jaar)));
        // The unlimited basis is needed here, because HLPPremiegrondslag returns the limit itself
        // and no longer shows whether it was applied. A basis exactly equal to a limit gets no
        // text. The comparisons must stay in step with those in HLPPremiegrondslag, or the text
        // contradicts the amount shown.
        const EVariant grondslag = OngeklemdeGrondslag();
        CTxtRepl* txt = CGOM::getGOM()->txt(0);
        if (grondslag < minimum) {
            tekst = EVariant(" (minimaal ");
            tekst += txt->FormatBedrag(minimum);
            tekst += EVariant(")");
        } else if (grondslag > maximum) {
            tekst = EVariant(" (maximaal ");
            tekst += txt->FormatBedrag(maximum);
            tekst += EVariant(")");
        }
        return tekst;
    });
}
