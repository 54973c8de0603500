// Gifts: the rules gather the block totals and the threshold income; threshold, maxima and the
// cultural extra are computed in AftrekRekenen.

#include "form/deductions/Giften.h"

#include "form/deductions/Aftrek.h"
#include "form/deductions/AftrekRekenen.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"

namespace {

aftrek::GiftenParameters Parameters() {
    return aftrek::GiftenParameters::UitTabel();
}

}  // namespace

// ---- The aids ----

bool CBlokSpecGiften::Valid() {
    // A block applies only while its aid does and its item is answered with yes; BlokTotaal relies
    // on this to leave out amounts behind an unticked item.
    return Memo([&] {
        auto* hulp = static_cast<CRekenhulpGift*>(Component::Base());
        return hulp->Valid() && hulp->onderdelenCheck(0)->Ja();
    });
}

void CRekenhulpGift::Create() {
    onderdelenCheck.Create(this, "onderdelenCheck", 1);
    // The block is created with the aid's own row limits, and it exists before the base class
    // continues with its part of the creation.
    blok.Create<CBlokSpecGiften>(this, "blok", 1, MinAantalRegels(), MaxAantalRegels());
    CRekenhulpSpec::Create();
}

EVariant CRekenhulpGift::BlokTotaal() {
    CBlokSpecGiften* b = Blok();
    // Entered amounts are not erased when the block stops applying; they just no longer reach any
    // total built on this method.
    return b->Valid() ? b->Bedrag() : kit::LeegBedrag();
}

CGiften* CRekenhulpGiften::Giften() const {
    // The cast requires that the periodic and ordinary aids are placed directly under a CGiften.
    return static_cast<CGiften*>(Base());
}

// All three aids get the same row limits. BerichtRegel depends on that when it turns one running
// index into an aid and a row.
void CRekenhulpGiften::Create() {
    rekenhulpCultureel.Create(this, "rekenhulpCultureel", 1, kMinRegels, kMaxRegels);
    rekenhulpOverig.Create(this, "rekenhulpOverig", 1, kMinRegels, kMaxRegels);
    rekenhulpVereniging.Create(this, "rekenhulpVereniging", 1, kMinRegels, kMaxRegels);
}

bool CRekenhulpGiften::IsLeeg() {
    // An aid that does not apply answers false, so "not empty" by itself is no proof that rows are
    // filled.
    if (!Valid()) return false;
    return rekenhulpCultureel(0)->Blok()->IsLeeg() && rekenhulpOverig(0)->Blok()->IsLeeg() &&
           rekenhulpVereniging(0)->Blok()->IsLeeg();
}

EVariant CRekenhulpGiften::ACTbDone(const EVariant&, bool, bool) {
    // Only the first call changes anything. The cache is reset because memoised answers such as
    // ToonBlok1 look at Done through VISWijzig and would otherwise keep their old value; repeated
    // calls avoid a needless reset.
    if (!Bool(Done())) {
        Done(EVariant(true), true, false);
        Cache::Reset();
    }
    return EVariant(true);
}

EVariant CRekenhulpGiften::VISWijzig(const EVariant&, bool, bool) {
    return EVariant(Bool(Done()) && !IsLeeg());
}

// Exactly one of this rule and VISWijzig is true at any time, so the two choices never appear
// together.
EVariant CRekenhulpGiften::VISSpecificeer(const EVariant&, bool, bool) {
    return EVariant(!Bool(VISWijzig()));
}

EVariant CRekenhulpGiften::ExtraAftrekCultureleGiften(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    // The cap comes from the kind of gift: periodic gifts may use the whole common maximum,
    // ordinary gifts what remains. With a maximum of 1000 and a rate of 25%, periodic cultural
    // gifts of 3000 take 750; ordinary ones of 2000 would earn 500 but get 250. The ordinary side
    // thus asks the periodic side, and the reverse dependency would make the calls circular.
    return aftrek::ExtraCultureel(rekenhulpCultureel(0)->BlokTotaal(), HulpMaximaleExtraAftrek(),
                                  Parameters());
}

EVariant CRekenhulpGiften::TotaalGiften(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        EVariant totaal = kit::LeegBedrag();
        totaal += rekenhulpCultureel(0)->BlokTotaal();
        // A cultural gift counts for its own amount plus the extra: 400 at a rate of 25% adds 500
        // to the total.
        totaal += ExtraAftrekCultureleGiften();
        totaal += rekenhulpOverig(0)->BlokTotaal();
        totaal += rekenhulpVereniging(0)->BlokTotaal();
        return totaal;
    });
}

EVariant CRekenhulpGiften::TXTMultiplier(const EVariant&, bool, bool) {
    return aftrek::TekstPercentage(Parameters().cultureelPerc);
}

// ---- Periodic gifts ----

bool CPeriodiekeGiften::Valid() {
    return Memo([&] {
        CGiften* giften = Giften();
        return giften->Valid() && giften->vastgelegdBijNotarisVraag(0)->Ja();
    });
}

EVariant CPeriodiekeGiften::HulpMaximaleExtraAftrek() {
    if (!Valid()) return kit::LeegBedrag();
    return Giften()->HulpMaximaleExtraPeriodiekeAftrek();
}

EVariant CPeriodiekeGiften::TotaalAftrek(const EVariant&, bool, bool) {
    // Periodic gifts are deducted in full, extra included; the threshold and the maximum are
    // applied to ordinary gifts only.
    return Memo([&] { return Valid() ? TotaalGiften() : kit::LeegBedrag(); });
}

EVariant CPeriodiekeGiften::ToonBlok1(const EVariant&, bool, bool) {
    return Memo([&] {
        // The block waits until the question about ordinary gifts is answered, with either yes or
        // no.
        return EVariant(Bool(VISWijzig()) && Giften()->gewoneGiftenVraag(0)->Beantwoord());
    });
}

EVariant CPeriodiekeGiften::BERTotaalOverigeGiften(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    // Cultural gifts are left out, matching the two aids whose rows BerichtRegel can reach.
    EVariant totaal = rekenhulpOverig(0)->BlokTotaal();
    totaal += rekenhulpVereniging(0)->BlokTotaal();
    return totaal;
}

// Maps one running index onto the rows of two aids, first the other gifts and then the
// associations. If kMaxRegels were 10, index 3 would be row 3 of the first aid and index 13 row 3
// of the second. An index outside both gives null.
CRegelSpec* CPeriodiekeGiften::BerichtRegel(const EVariant& i) {
    if (i.IsNil() || i.IsNone()) return nullptr;
    const double rij = Double(i);
    // Written as a negated comparison so that a NaN is refused as well. The range is checked
    // before the cast, since converting a double that does not fit in an int is undefined; a
    // fraction is cut off, so 2.9 means row 2.
    if (!(rij >= 0.0) || rij >= 2.0 * kMaxRegels) return nullptr;
    const int n = static_cast<int>(rij);
    CRekenhulpGift* hulp = n < kMaxRegels ? rekenhulpOverig(0) : rekenhulpVereniging(0);
    return hulp->Blok()->regels(static_cast<unsigned short>(n % kMaxRegels));
}

EVariant CPeriodiekeGiften::BEROmschrijving(const EVariant& i, bool, bool) {
    CRegelSpec* regel = Valid() ? BerichtRegel(i) : nullptr;
    return regel ? regel->Omschrijving() : EVariant(AD_STRING);
}

// Uses the same index mapping as BEROmschrijving, so that description and amount of one index
// belong to the same row.
EVariant CPeriodiekeGiften::BERWaarde(const EVariant& i, bool, bool) {
    CRegelSpec* regel = Valid() ? BerichtRegel(i) : nullptr;
    return regel ? regel->Bedrag() : kit::LeegBedrag();
}

// ---- Ordinary gifts ----

bool CGewoneGiften::Valid() {
    return Memo([&] {
        CGiften* giften = Giften();
        return giften->Valid() && giften->gewoneGiftenVraag(0)->Ja();
    });
}

EVariant CGewoneGiften::HulpMaximaleExtraAftrek() {
    if (!Valid()) return kit::LeegBedrag();
    return Giften()->HulpMaximaleExtraGewoneAftrek();
}

// The sum of what was really given: unlike TotaalGiften it leaves out the cultural extra.
EVariant CGewoneGiften::PRTGegeven(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    EVariant totaal = kit::LeegBedrag();
    totaal += rekenhulpCultureel(0)->BlokTotaal();
    totaal += rekenhulpOverig(0)->BlokTotaal();
    totaal += rekenhulpVereniging(0)->BlokTotaal();
    return totaal;
}

EVariant CGewoneGiften::PRTCultureel(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    return rekenhulpCultureel(0)->BlokTotaal();
}

EVariant CGewoneGiften::PRTAndere(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    EVariant totaal = rekenhulpOverig(0)->BlokTotaal();
    totaal += rekenhulpVereniging(0)->BlokTotaal();
    return totaal;
}

EVariant CGewoneGiften::PRTCultureelMetExtra(const EVariant&, bool, bool) {
    const EVariant cultureel = PRTCultureel();
    // Without cultural gifts the result stays empty, and the extra is not asked for.
    if (cultureel.IsNil()) return kit::LeegBedrag();
    return cultureel + ExtraAftrekCultureleGiften();
}

EVariant CGewoneGiften::Drempel(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        // HulpDrempelInkomen supplies 0 for an empty income, so the minimum still applies. With a
        // minimum of 60 and a rate of 1%, no income gives 60 and 20000 gives 200.
        return aftrek::DrempelGiften(Giften()->HulpDrempelInkomen(), Parameters());
    });
}

EVariant CGewoneGiften::TotaalAftrek(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        // The gifts go in with their cultural extra. Gifts of 900 with a threshold of 200 and a
        // maximum of 500 give 500; gifts of 150 fall below the threshold and give 0.
        return aftrek::GewoneAftrek(TotaalGiften(), Drempel(),
                                    Giften()->HulpMaximaleGewoneAftrek());
    });
}

EVariant CGewoneGiften::BERDrempel(const EVariant&, bool, bool) {
    // Drempel yields at least the minimum even when nothing was given, so the message drops it
    // when there are no gifts to set it against.
    if (!Valid() || TotaalGiften().IsNil()) return kit::LeegBedrag();
    return Drempel();
}

bool CGewoneGiftenVraag::Valid() {
    return Memo([&] {
        auto* giften = static_cast<CGiften*>(Base());
        // Any answer to the notary question opens this one; a no serves as well as a yes.
        return giften->Valid() && giften->vastgelegdBijNotarisVraag(0)->Beantwoord();
    });
}

// ---- CGiften ----

CAftrek* CGiften::Sectie() const {
    return static_cast<CAftrek*>(Base());
}

void CGiften::Create() {
    vastgelegdBijNotarisVraag.Create(this, "vastgelegdBijNotarisVraag", 1);
    gewoneGiftenVraag.Create(this, "gewoneGiftenVraag", 1);
    periodiekeGiften.Create(this, "periodiekeGiften", 1);
    gewoneGiften.Create(this, "gewoneGiften", 1);
}

bool CGiften::Valid() {
    return Memo([&] {
        CAftrek* sectie = Sectie();
        return sectie->Valid() && CAftrek::Aangevinkt(sectie->giftenCheck);
    });
}

EVariant CGiften::HulpDrempelInkomen() {
    if (!Valid()) return kit::LeegBedrag();
    EVariant inkomen = Sectie()->GezamenlijkDrempelInkomen();
    // The calculations that use this income need a number, so an applicable but empty joint income
    // counts as 0.
    return inkomen.IsNil() ? EVariant(0) : inkomen;
}

EVariant CGiften::HulpMaximaleExtraPeriodiekeAftrek() {
    if (!Valid()) return kit::LeegBedrag();
    return EVariant(static_cast<long>(Parameters().cultureelMaximum));
}

EVariant CGiften::HulpMaximaleExtraGewoneAftrek() {
    if (!Valid()) return kit::LeegBedrag();
    // Asking the periodic gifts first gives them priority on the common maximum.
    return aftrek::RestMaximumCultureel(periodiekeGiften(0)->ExtraAftrekCultureleGiften(),
                                        Parameters());
}

EVariant CGiften::HulpMaximaleGewoneAftrek() {
    if (!Valid()) return kit::LeegBedrag();
    // The cultural extra raises the ceiling too, so that it is not cut off again: 10% of 20000
    // plus an extra of 250 makes 2250.
    return aftrek::MaximumGewoneGiften(HulpDrempelInkomen(),
                                       gewoneGiften(0)->ExtraAftrekCultureleGiften(), Parameters());
}

EVariant CGiften::PRTDrempelInkomen(const EVariant&, bool, bool) {
    if (!Valid() || !gewoneGiften(0)->Valid()) return kit::LeegBedrag();
    return HulpDrempelInkomen();
}

EVariant CGiften::PRTMaximumPercentage(const EVariant&, bool, bool) {
    return EVariant(Parameters().maximumPerc);
}

EVariant CGiften::PRTMaximumZonderExtra(const EVariant&, bool, bool) {
    if (!Valid() || !gewoneGiften(0)->Valid()) return kit::LeegBedrag();
    // Passing an empty extra leaves only the part that depends on income, so the printout can show
    // it beside the maximum with the extra.
    return aftrek::MaximumGewoneGiften(HulpDrempelInkomen(), kit::LeegBedrag(), Parameters());
}

EVariant CGiften::PRTMaximaleGewoneAftrek(const EVariant&, bool, bool) {
    if (!Valid() || !gewoneGiften(0)->Valid()) return kit::LeegBedrag();
    return HulpMaximaleGewoneAftrek();
}

EVariant CGiften::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        // Each kind returns an empty amount when it does not apply, so the total is empty only if
        // neither contributes.
        EVariant totaal = periodiekeGiften(0)->TotaalAftrek();
        totaal += gewoneGiften(0)->TotaalAftrek();
        return totaal;
    });
}

namespace {

EVariant Maximaal(const EVariant& extra, const EVariant& maximum) {
    // Reaching the maximum exactly is marked too. Equality alone would not do, because the extra
    // is rounded up after the cap and can end slightly above it.
    return EVariant(extra >= maximum ? " (maximaal)" : "");
}

}  // namespace

EVariant CGiften::TXTMaximaleExtraPeriodiekeAftrek(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant("");
    return Maximaal(periodiekeGiften(0)->ExtraAftrekCultureleGiften(),
                    HulpMaximaleExtraPeriodiekeAftrek());
}

EVariant CGiften::TXTMaximaleExtraGewoneAftrek(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant("");
    return Maximaal(gewoneGiften(0)->ExtraAftrekCultureleGiften(), HulpMaximaleExtraGewoneAftrek());
}

EVariant CGiften::TXTMaximaleGewoneAftrek(const EVariant&, bool, bool) {
    CGewoneGiften* gewoon = gewoneGiften(0);
    if (!Valid() || !gewoon->Valid()) return EVariant("");
    // All three figures come from the same ordinary gifts, so the text can tell from gifts less
    // threshold whether the deduction was lowered or raised.
    return aftrek::TekstGewoneAftrek(gewoon->TotaalGiften(), gewoon->Drempel(),
                                     gewoon->TotaalAftrek());
}

EVariant CGiften::VISToonUitkomst(const EVariant&, bool, bool) {
    // Without the last condition an outcome could appear from the periodic gifts alone, while the
    // ordinary question is still open.
    return EVariant(Valid() && !Totaal().IsNil() && gewoneGiftenVraag(0)->Beantwoord());
}

EVariant CGiften::VISToonOptelstreep(const EVariant&, bool, bool) {
    // The adding line makes sense only with two amounts above it, hence both kinds must apply.
    return EVariant(periodiekeGiften(0)->Valid() && gewoneGiften(0)->Valid());
}
