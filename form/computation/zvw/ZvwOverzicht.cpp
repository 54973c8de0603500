/*
 * Works out one person's Zvw contribution as a chain of rules that call one another. Box 1 amounts
 * add up to a subtotal, the correction and the reduction are taken off it, and a pro-rata variant
 * is made from the days of obligation. The smallest of these incomes and the room left under the
 * maximum is then clamped, multiplied by the rate and set against the provisional assessments.
 * Rules fetch their own inputs, so callers need no order of calls. The visibility and text rules
 * read the same amounts as the calculation, so a change in one step also shifts what is shown.
 */
#include "form/computation/zvw/ZvwOverzicht.h"

#include <string>

#include "form/box1/Box1.h"
#include "form/computation/assessment/Overzicht.h"
#include "form/computation/assessment/OverzichtRekenen.h"
#include "form/computation/zvw/Zvw.h"
#include "form/computation/zvw/ZvwDagen.h"
#include "form/return/ZQCGOM.h"
#include "form/return/text/ZQCTxtRepl.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/values/Valuta.h"

namespace {

using overzicht::LeegBedrag;

// A full year is 360 and not 365, because the day counts follow 30-day months.
EVariant HeelJaar() {
    return EVariant(360);
}

// Used both as the base that is reduced for the days and as the final cap in BijdrageZvw.
EVariant MaximumInkomen() {
    return EVariant(static_cast<long>(theValuta->HealthContributionMaxIncome()));
}

// Null without a model root or when its text child is of another class, so the text rules test the
// result before they use it.
ZQCATxtRepl* Tekst() {
    CGOM* root = CGOM::getGOM();
    return root ? dynamic_cast<ZQCATxtRepl*>(root->txt(0)) : nullptr;
}

}  // namespace

// The cast is unchecked: this object may only hang under an overview whose base is a
// ZQCACAangifte.
ZQCACAangifte* COverzichtZvw::Aangifte() const {
    return static_cast<ZQCACAangifte*>(Overzicht()->Base());
}

CZvw* COverzichtZvw::Zvw() const {
    return Aangifte()->zvw(0);
}

// Divisor of the pro-rata income; the rule that divides by it first tests for empty and zero.
EVariant COverzichtZvw::ZQPlichtDagen() {
    return static_cast<COverzicht*>(Overzicht())->overzichtAanslag(0)->ZQPlichtDagen();
}

// Valid() depends on this amount, so it must not ask Valid() itself, or the two would wait on each
// other. The same holds for BijdrageMogelijk().
EVariant COverzichtZvw::VoorlopigeAanslagen() {
    Component* zvwAanslagen = overzicht::Kind(
        Aangifte(), {"teVerrekenenBedragen", "teVerrekenenVAT", "teVerrekenenVATZVW"});
    return overzicht::LeesBedrag(zvwAanslagen, "wBedrag");
}

bool COverzichtZvw::BijdrageMogelijk() {
    CZvw* zvw = Zvw();
    // The wage question and the military period are consulted only once the section applies.
    return zvw->Valid() && !zvw->loonZvwVraag(0)->Ja() &&
           !zvw->militairPeriodeZvw(0)->HeleJaarMilitair();
}

// ---- Applicability ----

bool COverzichtZvw::Valid() {
    // With provisional assessments of 300 and no contribution possible the object still applies:
    // the contribution due is then 0 and the balance 0 - 300 = -300, money to get back.
    return Memo([&] {
        if (!Overzicht()->Valid()) return false;
        // The provisional assessments are settled also when no contribution is owed.
        return BijdrageMogelijk() || VoorlopigeAanslagen() > EVariant(0);
    });
}

// Tells apart the two grounds on which Valid() can hold: a contribution that may be due, or merely
// provisional assessments to settle.
EVariant COverzichtZvw::VISVerschuldigedeBijdrageZvw(const EVariant&, bool, bool) {
    return EVariant(Valid() && BijdrageMogelijk());
}

// ---- Days of obligation ----

EVariant COverzichtZvw::AwbzZvwPlichtDagen() {
    if (!Valid()) return LeegBedrag();
    // Tested before the insured period is read, so a whole-year exemption wins over the dates. It
    // gives a known count of 0, not the empty amount.
    if (Aangifte()->vrijstVerm(0)->vrijstVermPV(0)->HeleJaarVrijgesteldAWBZZVW())
        return EVariant(0);
    CPremieAWBZ* awbz = static_cast<COverzicht*>(Overzicht())->overzichtAanslag(0)->premieAWBZ(0);
    return ZQCAGOM::AantalDagenPeriode(awbz->VerplichtVerzekerdVan(),
                                       awbz->VerplichtVerzekerdTot());
}

EVariant COverzichtZvw::ZvwPlichtdagen() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        CPremieAWBZ* awbz =
            static_cast<COverzicht*>(Overzicht())->overzichtAanslag(0)->premieAWBZ(0);
        CMilitairPeriodeZvw* dienst = Zvw()->militairPeriodeZvw(0);
        // The insured dates go along with the day counts, because military service only reduces
        // the obligation as far as it lies inside the insured period.
        zvw::PlichtInvoer in;
        in.premiePlichtDagen = awbz->PremiePlichtDagen();
        in.awbzDagen = AwbzZvwPlichtDagen();
        in.verzekerdVan = awbz->VerplichtVerzekerdVan();
        in.verzekerdTot = awbz->VerplichtVerzekerdTot();
        in.militairVan = dienst->Van();
        in.militairTot = dienst->Tot();
        return zvw::PlichtDagen(in);
    });
}

// ---- Maximum and room under it ----

EVariant COverzichtZvw::MaximuminkomenBijdrageZvw(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant maximum = MaximumInkomen();
        const EVariant dagen = ZvwPlichtdagen();
        ZQCACAangifte* aangifte = Aangifte();
        // The return of a fiscal partner who died in the year keeps the whole maximum.
        const bool herleiden =
            Bool(aangifte->IsAangever()) || !aangifte->burgerlijkeStaat(0)->IsPartnerOverleden();
        // With a maximum of 30000 and 180 days this gives 30000 * (180 / 360) = 15000, rounded
        // down; at 360 days the maximum stays whole.
        if (herleiden && dagen < HeelJaar())
            return kit::NaarBeneden(maximum * (dagen / HeelJaar()));
        return maximum;
    });
}

EVariant COverzichtZvw::BijdrageInkomenLoonZvw() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        // May turn negative: a maximum of 15000 and wages of 20000 leave -5000. That value is kept
        // here, wins as the smallest in TotaalBijdrageInkomen and only becomes 0 in BijdrageZvw.
        return MaximuminkomenBijdrageZvw() - Zvw()->loonZvw(0)->Bedrag();
    });
}

// ---- Income that bears the contribution ----

EVariant COverzichtZvw::PerAlimentZvw(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        CZvw* zvw = Zvw();
        // Yes keeps the alimony out of the contribution income, no brings in the full box 1 total,
        // and without an answer the amount stays empty.
        if (zvw->alimentatieZvwVraag(0)->Ja()) return EVariant(0);
        if (zvw->alimentatieZvwVraag(0)->Nee()) return Aangifte()->box1(0)->perAliment(0)->Totaal();
        return LeegBedrag();
    });
}

// Unlike the alimony, this amount and the two after it do not test Valid(); the subtotal does so
// before it adds them.
EVariant COverzichtZvw::PerUitkeringZvw(const EVariant&, bool, bool) {
    return Aangifte()->box1(0)->perUitkering(0)->Totaal();
}

EVariant COverzichtZvw::BuitenlandLoonVroegerZvw(const EVariant&, bool, bool) {
    return Aangifte()->box1(0)->loon(0)->buitenland(0)->loonVroeger(0)->Totaal();
}

EVariant COverzichtZvw::InkOverigZvw(const EVariant&, bool, bool) {
    return Aangifte()->box1(0)->resultaatArbeid(0)->Totaal();
}

EVariant COverzichtZvw::SubTotaalBijdrageInkomen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        // Starts at 0 and not at empty, so the subtotal is a number even when no source has a
        // value.
        EVariant totaal(0);
        totaal += PerAlimentZvw();
        totaal += PerUitkeringZvw();
        totaal += BuitenlandLoonVroegerZvw();
        totaal += InkOverigZvw();
        totaal += Zvw()->buitenlandLoonZvwGeenInhouding(0)->Bedrag();
        return totaal;
    });
}

// ---- Corrections, reduction and the pro-rata income ----

EVariant COverzichtZvw::BijdrageInkomenCorrectie(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return SubTotaalBijdrageInkomen() - Zvw()->inkomenCorrectie(0)->Bedrag();
    });
}

EVariant COverzichtZvw::BijdrageInkomenCorrectieEnVermindering(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        // Builds on the corrected income, so the reduction comes on top of the correction.
        return BijdrageInkomenCorrectie() - Zvw()->inkomenVermindering(0)->Bedrag();
    });
}

EVariant COverzichtZvw::HulpZVWInkomenCorrectieEnTijdsevenredig() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant plicht = ZQPlichtDagen();
        const EVariant dagen = ZvwPlichtdagen();
        // Without this test the division below could run on an unknown or zero number of days.
        if (plicht.IsNil() || plicht == EVariant(0) || dagen.IsNil()) return LeegBedrag();
        // Only the correction is taken off here; the reduction belongs to the other candidate,
        // with which this one competes.
        const EVariant gecorrigeerd =
            SubTotaalBijdrageInkomen() - Zvw()->inkomenCorrectie(0)->Bedrag();
        // A corrected income of 20000 with 180 of 360 days gives 10000.
        return kit::NaarBeneden(gecorrigeerd * (dagen / plicht));
    });
}

EVariant COverzichtZvw::InkomenVermindering(const EVariant&, bool, bool) {
    if (!Valid()) return LeegBedrag();
    // Shown only when the reduced income, not the pro-rata one, counts.
    if (BijdrageInkomenCorrectieEnVermindering() <= HulpZVWInkomenCorrectieEnTijdsevenredig())
        return Zvw()->inkomenVermindering(0)->Bedrag();
    // Empty and not 0, because VISInkomenEnOfVermindering tests this result with IsNil().
    return LeegBedrag();
}

// ---- Contribution income, contribution and what is left to pay ----

EVariant COverzichtZvw::TotaalBijdrageInkomen() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        // Takes the minimum in steps: room 12000, reduced income 15000 and pro-rata income 10000
        // give 10000.
        EVariant totaal = BijdrageInkomenLoonZvw();
        const EVariant verminderd = BijdrageInkomenCorrectieEnVermindering();
        if (verminderd < totaal) totaal = verminderd;
        const EVariant tijdsevenredig = HulpZVWInkomenCorrectieEnTijdsevenredig();
        if (tijdsevenredig < totaal) totaal = tijdsevenredig;
        return totaal;
    });
}

EVariant COverzichtZvw::BijdrageZvw(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant totaal = TotaalBijdrageInkomen();
        if (totaal < EVariant(0)) return EVariant(0);
        // Caps at the whole-year maximum; the one reduced for the days has already worked through
        // the room under the maximum.
        if (totaal > MaximumInkomen()) return MaximumInkomen();
        return totaal;
    });
}

EVariant COverzichtZvw::BijdrageVerschuldigd(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        // Without this test an object that applies only because of provisional assessments would
        // still be charged a contribution.
        if (!Bool(VISVerschuldigedeBijdrageZvw())) return EVariant(0);
        // Rounded down: an income of 12345 at a rate of 0.05 is 617.25 and becomes 617.
        return kit::NaarBeneden(BijdrageZvw() * EVariant(theValuta->HealthContributionRate()));
    });
}

EVariant COverzichtZvw::DefinitieveAanslag(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant verschuldigd = BijdrageVerschuldigd();
        const EVariant grens(static_cast<long>(theValuta->HealthContributionNoAssessmentBound()));
        // The bound itself is included: with a bound of 40, a contribution of 40 gives 0 and one
        // of 41 gives empty. Empty means that the contribution stands as calculated.
        if (verschuldigd >= EVariant(0) && verschuldigd <= grens) return EVariant(0);
        return LeegBedrag();
    });
}

EVariant COverzichtZvw::TeBetalenTerugteOntvangenZvw(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        EVariant bedrag = DefinitieveAanslag();
        // Due 500 with 300 provisional leaves 200. When the bound turned the assessment into 0,
        // the same 300 gives -300.
        if (bedrag.IsNil()) bedrag = BijdrageVerschuldigd();
        return bedrag - VoorlopigeAanslagen();
    });
}

EVariant COverzichtZvw::PosTeBetalenTerugteOntvangenZvw(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant bedrag = TeBetalenTerugteOntvangenZvw();
        // The sign is dropped here; TXTteBetalenTerugteOntvangenZvw takes the direction from the
        // signed amount.
        return bedrag < EVariant(0) ? -bedrag : bedrag;
    });
}

// ---- Visibility ----

EVariant COverzichtZvw::VISLoonZvw(const EVariant&, bool, bool) {
    // The total is the minimum of the candidates, so this holds when the room under the maximum is
    // the one that decided it.
    return Memo([&] { return Valid() && BijdrageInkomenLoonZvw() <= TotaalBijdrageInkomen(); });
}

EVariant COverzichtZvw::VISInkomenEnOfVermindering(const EVariant&, bool, bool) {
    return Memo([&] {
        return Valid() &&
               (!InkomenVermindering().IsNil() || !Zvw()->inkomenCorrectie(0)->Bedrag().IsNil());
    });
}

EVariant COverzichtZvw::VISBijdrageZvw(const EVariant&, bool, bool) {
    // They differ when the floor of 0, the cap or another candidate has changed the reduced
    // income.
    return EVariant(Valid() && BijdrageZvw() != BijdrageInkomenCorrectieEnVermindering());
}

EVariant COverzichtZvw::VISExclusiefHeffingsrente(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant bedrag = TeBetalenTerugteOntvangenZvw();
        if (!bedrag.IsNil() && bedrag != EVariant(0)) return EVariant(true);
        // The answer is true or an empty boolean, never false.
        return EVariant(AD_BOOLEAN);
    });
}

// ---- Texts ----

EVariant COverzichtZvw::TXTHerleid(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return ZvwPlichtdagen() != HeelJaar() ? EVariant("(herleid)") : kit::LeegTekst();
}

EVariant COverzichtZvw::TXTMinimaalNulEuro(const EVariant&, bool, bool) {
    ZQCATxtRepl* tekst = Tekst();
    if (!Valid() || !tekst) return kit::LeegTekst();
    return tekst->MinimaalNulEuro(BijdrageInkomenLoonZvw());
}

EVariant COverzichtZvw::TXTMinimaalHerleid(const EVariant&, bool, bool) {
    ZQCATxtRepl* tekst = Tekst();
    if (!Valid() || !tekst) return kit::LeegTekst();
    const EVariant tijdsevenredig = HulpZVWInkomenCorrectieEnTijdsevenredig();
    const EVariant verminderd = BijdrageInkomenCorrectieEnVermindering();
    // Comes before the comparison below, so a negative candidate gets the minimum text even if the
    // pro-rata income is also the lower one.
    if (tijdsevenredig < EVariant(0) || verminderd < EVariant(0)) {
        const std::string minimaal = "(minimaal " + tekst->FormatBedrag(EVariant(0)).Get() + ")";
        return EVariant(minimaal.c_str());
    }
    if (tijdsevenredig < verminderd) return EVariant("(herleid)");
    return kit::LeegTekst();
}

EVariant COverzichtZvw::TXTteBetalenTerugteOntvangenZvw(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    // A balance of exactly 0 reads as an amount to pay.
    return TeBetalenTerugteOntvangenZvw() >= EVariant(0) ? EVariant("Te betalen")
                                                         : EVariant("Terug te krijgen");
}

EVariant COverzichtZvw::TXTpercZvw(const EVariant&, bool, bool) {
    if (!Valid()) return LeegBedrag();
    EVariant percentage(theValuta->HealthContributionRate());
    // Subtype and decimals are set on a local value for display; BijdrageVerschuldigd reads the
    // rate from the table itself.
    percentage.SetSubtype(WS_GETAL);
    percentage.SetDecimals(2);
    return percentage;
}
