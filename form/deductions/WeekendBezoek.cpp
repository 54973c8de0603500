// Weekend visits of disabled children: the amount per child with halving, the total less the
// compensation, and the checks of the birth date and the days at home.

#include "form/deductions/WeekendBezoek.h"

#include <cstdlib>

#include "form/deductions/Aftrek.h"
#include "form/deductions/AftrekRekenen.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/values/EDatum.h"

namespace {

// A child under 21 by year, and more days at home than can be.
constexpr int kMeldingKindJongerDan21 = 5530;
constexpr int kMeldingTeVeelDagen = 5531;
constexpr long kMaxDagenThuis = 260;

// The cast is unchecked. It holds because CRegelGehandicaptKind::Create makes the gegevens with
// the row itself as their base.
CRegelGehandicaptKind* KindVanGegevens(CGegevensGK* g) {
    return static_cast<CRegelGehandicaptKind*>(g->Base());
}

// The visible rows of the block have one whose figures make test true.
template <class Test>
bool InZichtbareRegel(CBlokGehandicaptKind* blok, Test test) {
    // An empty number of visible rows means there is nothing to test, so the answer is false
    // before any row is touched.
    if (!blok->Valid() || blok->AantalZichtbareRegels().IsNil()) return false;
    for (int i = 0; i < blok->AantalZichtbaar(); ++i)
        if (test(blok->regels(static_cast<unsigned short>(i))->gegevens(0))) return true;
    return false;
}

}  // namespace

// ---- CWeekendBezoek ----

bool CWeekendBezoek::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<CAftrek*>(Base());
        // Both are needed: the deductions section itself must apply and its weekend-visit box must
        // be ticked.
        return sectie->Valid() && CAftrek::Aangevinkt(sectie->weekendBezoekCheck);
    });
}

EVariant CWeekendBezoek::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        // The compensation comes off the sum of all children, not per child, so compensation above
        // the costs of one child also lowers what is left for another.
        return aftrek::MinVergoeding(gehandicaptKind(0)->Totaal(), Vergoeding());
    });
}

// ---- CBlokGehandicaptKind ----

EVariant CBlokGehandicaptKind::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        if (!Valid() || AantalZichtbareRegels().IsNil()) return totaal;
        // Only visible rows count. A row without a result yet returns an empty amount, and the
        // total starts empty, so a block without any figures doesn't begin at 0.
        for (int i = 0; i < AantalZichtbaar(); ++i)
            totaal += regels(static_cast<unsigned short>(i))->Totaal();
        return totaal;
    });
}

EVariant CBlokGehandicaptKind::VISAantalDagenEnKm(const EVariant&, bool, bool) {
    return Memo([&] {
        // One visible child with initials and birth date is enough to show the days and kilometres
        // for the block.
        return EVariant(InZichtbareRegel(this, [](CGegevensGK* g) { return g->Valid(); }));
    });
}

EVariant CBlokGehandicaptKind::VISPartnerVraag(const EVariant&, bool, bool) {
    return Memo([&] {
        return EVariant(
            InZichtbareRegel(this, [](CGegevensGK* g) { return g->partnerVraag(0)->Valid(); }));
    });
}

// ---- CRegelGehandicaptKind ----

bool CRegelGehandicaptKind::Validate(MemberFn member, const EVariant& value,
                                     BaseController* controller) {
    // Only the years are compared: with kit::Jaar() 2012 a child born in December 1991 passes as
    // 21, one born in January 1992 is refused. ERRMaxDagenBereikt later looks at the full birth
    // date. An empty value goes on to the base class, so the field can be cleared.
    if (Geboorte_CMP(member) && !value.IsNil() && kit::Jaar() - value.Year() < 21) {
        kit::Weiger(kMeldingKindJongerDan21, controller);
        return false;
    }
    return CRegel::Validate(member, value, controller);
}

EVariant CRegelGehandicaptKind::BerekenAftrek() {
    CGegevensGK* g = gegevens(0);
    return aftrek::WeekendKosten(g->Km(), g->DagenThuis(), aftrek::WeekendParameters::UitTabel());
}

EVariant CRegelGehandicaptKind::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        CGegevensGK* g = gegevens(0);
        if (!g->Valid()) return kit::LeegBedrag();
        CPartnerVraag* vraag = g->partnerVraag(0);
        EVariant bedrag = kit::LeegBedrag();
        // Three cases: the partner question doesn't apply and the full amount counts; it applies
        // but is unanswered and the amount stays empty; it is answered and yes halves the amount.
        if (!vraag->Valid()) {
            bedrag = BerekenAftrek();
        } else if (vraag->Beantwoord()) {
            bedrag = BerekenAftrek();
            // Halving comes before the rounding below: 101 becomes 50.50 and then 51. The amount
            // is still empty when days or kilometres are missing, so that is tested before
            // dividing.
            if (vraag->Ja() && !bedrag.IsNil()) bedrag = bedrag / EVariant(2);
        }
        return bedrag.IsNil() ? bedrag : kit::NaarBoven(bedrag);
    });
}

bool CRegelGehandicaptKind::IsVol() {
    return Memo([&] {
        return Valid() && !Voorletters().IsNil() && !Geboorte().IsNil() && gegevens(0)->IsVol();
    });
}

bool CRegelGehandicaptKind::IsLeeg() {
    return Memo([&] {
        // Without initials and birth date the gegevens are not valid, and their IsLeeg then
        // returns true. Days or kilometres still stored there therefore don't keep the row from
        // counting as empty.
        return Valid() && Voorletters().IsNil() && Geboorte().IsNil() && gegevens(0)->IsLeeg();
    });
}

// ---- CGegevensGK ----

bool CGegevensGK::Valid() {
    return Memo([&] {
        CRegelGehandicaptKind* kind = KindVanGegevens(this);
        // These two fields open up the figures of the child. Clearing one of them also takes the
        // child out of the total, since CRegelGehandicaptKind::Totaal asks this first.
        return kind->Valid() && !kind->Geboorte().IsNil() && !kind->Voorletters().IsNil();
    });
}

bool CGegevensGK::Validate(MemberFn member, const EVariant& value, BaseController* controller) {
    // The limit holds for DagenThuis alone; kilometres go straight to the base class. Exactly 260
    // days is accepted, 261 is refused.
    if (DagenThuis_CMP(member) && !value.IsNil() && std::labs(Int(value)) > kMaxDagenThuis) {
        kit::Weiger(kMeldingTeVeelDagen, controller);
        return false;
    }
    return Component::Validate(member, value, controller);
}

EVariant CGegevensGK::ERRMaxDagenBereikt(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    const EVariant dagen = DagenThuis();
    const EVariant geboorte = KindVanGegevens(this)->Geboorte();
    if (dagen.IsNil() || geboorte.IsNil()) return EVariant(false);
    // The limit follows from the full birth date and the age of 21, which adds to the check by
    // year in the row's Validate. Days equal to the limit are still accepted.
    const int grens =
        EDatum::AantalDagenLeeftijd(geboorte.Day(), geboorte.Month(), geboorte.Year(), 21);
    return EVariant(Int(dagen) > grens);
}

bool CGegevensGK::IsLeeg() {
    // Figures that don't apply count as empty, while IsVol returns false for them. With only one
    // of the two fields given, both return false.
    return Memo([&] { return !Valid() || (DagenThuis().IsNil() && Km().IsNil()); });
}

bool CGegevensGK::IsVol() {
    return Memo([&] { return Valid() && !DagenThuis().IsNil() && !Km().IsNil(); });
}

// ---- CPartnerVraag ----

bool CPartnerVraag::Valid() {
    // While this is false, CRegelGehandicaptKind::Totaal counts the full amount without waiting
    // for an answer.
    return Memo([&] { return Base()->Valid() && CAftrek::DeelJaarFiscalePartner(); });
}
