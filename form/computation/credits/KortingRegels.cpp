// The credits of the credit section: general credit, labour credit and work bonus, combination
// credit, single-parent, life-course and parental-leave credits, young-disabled and elderly
// credits, and the investment credits.

#include "form/box1/Box1.h"
#include "form/computation/credits/Korting.h"
#include "form/computation/credits/KortingHulp.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/values/Valuta.h"

using namespace korting;
using modelpad::GeldigOp;
using modelpad::LeesOp;

namespace {

// The birth years that bound the phase-out of the general credit's payout; fixed years, not
// relative to the tax year.
constexpr int kGeborenTotEnMet1962 = 1962;
// Both bounds are inclusive: 1962 still falls in the first group and 1971 in the second.
constexpr int kGeborenTotEnMet1971 = 1971;

// The person's birth year; 0 without a birth date.
int GeboorteJaar(CKorting* k) {
    return AangifteVan(k)->GeboorteDatum().Year();
}

}  // namespace

// ---- General credit ----

EVariant CKorting::AlgemeneHeffingsKorting(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        // The fixed credit is scaled with the old-age-pension share included, then held at zero or
        // more and rounded up, because the scaling returns a full credit unrounded.
        const EVariant k = ZQPlusPVDeelHeffingskorting(Bedrag(theValuta->GeneralTaxCredit()), true);
        return kit::NaarBoven(NietNegatief(k));
    });
}

EVariant CKorting::HulpAfbouwAHK() {
    return Memo([&] {
        // The empty result is typed as a plain number, not an amount, because this rule yields a
        // factor.
        if (!Valid()) return EVariant(WS_GETAL);
        const int jaar = GeboorteJaar(this);
        // The tests run from old to young, so each needs only its upper bound: 1965 fails the
        // first and passes the second, while 1975 passes neither and depends on the six-months
        // answer. A missing birth date counts as year 0 and so takes the first factor.
        if (jaar <= kGeborenTotEnMet1962) return Bedrag(theValuta->PhaseOutFactorTo1962());
        if (jaar <= kGeborenTotEnMet1971) return Bedrag(theValuta->PhaseOutFactor1963To1971());
        if (aftoppingAHK(0)->meerDan6MaandenVraag(0)->Ja())
            return Bedrag(theValuta->PhaseOutFactorFrom1972SixMonths());
        return Bedrag(theValuta->PhaseOutFactorFrom1972());
    });
}

bool CKorting::HulpAHKViaVoorlopigeAanslag() {
    return Memo([&] {
        if (!Valid()) return false;
        CInkomensToetsAHK* toets = uitbetalingAHK(0)->inkomensToetsAHK(0);
        // All three conditions must hold: a possible right, no yes to the parental-support
        // question, and an income of the other person strictly above Bedrag4.
        return toets->HLPMogelijkRechtOpAHK() && !toets->oudersOnderhoudenVraag(0)->Ja() &&
               InkomenTotaalAnder() > Bedrag4();
    });
}

EVariant CKorting::Bedrag4(const EVariant&, bool, bool) {
    if (!Valid()) return LeegBedrag();
    // It is the partner's age that selects the limit, also when the partner's own section asks.
    const bool partnerJonger65 = Bool(Wortel()->Partner()->persoon(0)->Jonger65());
    return Bedrag(partnerJonger65 ? theValuta->PayoutIncomeLimit()
                                  : theValuta->PayoutIncomeLimit65());
}

EVariant CKorting::Bedrag5(const EVariant&, bool, bool) {
    if (!Valid()) return LeegBedrag();
    return Bedrag(theValuta->PayoutLowerIncomeLimit());
}

// ---- Labour credit and work bonus ----

EVariant CKorting::HulpBerekendeArbeidskorting() {
    if (!Valid()) return LeegBedrag();
    // An empty base gives an empty credit, not zero, so that Arbeidskorting can tell a person
    // without labour income from one whose credit works out at 0.
    const EVariant g = HulpArbeidskortingGrondslag();
    if (g.IsNil()) return LeegBedrag();
    const EVariant eind = Bedrag(theValuta->LabourCreditBracketEnd());
    // Splits the base at the bracket end. With made-up figures, an end of 9000 and a base of 12000
    // give a = 9000 and b = 3000; at 2% and 12% these become 180 and 360. A first maximum of 150
    // would cut the first part, for a total of 510.
    EVariant a = g > eind ? eind : g;
    EVariant b = g > eind ? g - eind : Bedrag(0);
    // A negative base lies wholly in the first part, so b is already 0 and the credit becomes 0.
    if (a < Bedrag(0)) {
        a = Bedrag(0);
    } else {
        a = kit::KleinsteNietLeeg(kit::NaarBoven(a * Bedrag(theValuta->LabourCreditFirstRate())),
                                  Bedrag(theValuta->LabourCreditFirstMaximum()));
    }
    if (b > Bedrag(0)) b = kit::NaarBoven(b * Bedrag(theValuta->LabourCreditRate()));
    return a + b;
}

EVariant CKorting::HulpBeperkingArbeidskorting() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        // Only income above the reduction income counts. With a made-up rate of 1% and an income
        // bound of 40000, a base of 45000 reduces the maximum credit by 50, and a base of 38000 by
        // nothing.
        const EVariant r =
            Bedrag(theValuta->LabourCreditReductionRate()) *
            (HulpArbeidskortingGrondslag() - Bedrag(theValuta->LabourCreditReductionIncome()));
        const EVariant maximum = Bedrag(theValuta->LabourCreditReductionMaximum());
        if (r < Bedrag(0)) return Bedrag(0);
        if (r > maximum) return maximum;
        // The reduction is rounded down while the credits are rounded up, so both roundings favour
        // the person.
        return NaarBeneden(r);
    });
}

EVariant CKorting::Arbeidskorting(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        EVariant l = HulpBerekendeArbeidskorting();
        const EVariant betaald = AangifteVan(this)
                                     ->box1(0)
                                     ->loon(0)
                                     ->binnenland(0)
                                     ->loonTegenwoordig(0)
                                     ->Arbeidskorting();
        // A credit already granted by the payers replaces a smaller computed one and is not
        // scaled; only the computed credit goes through the scaling. Both remain subject to the
        // cap below.
        if (betaald > l)
            l = betaald;
        else
            l = ZQPlusPVDeelHeffingskorting(l, true);
        // Without a base and without the payers' credit there is no labour credit (the maximum
        // must not stand in for it).
        if (l.IsNil()) return LeegBedrag();
        // The cap is scaled like the credit itself. With a maximum of 1000, a reduction of 400 and
        // all premiums paid, the cap is 600, so a payers' credit of 700 comes out as 600.
        const EVariant m = ZQPlusPVDeelHeffingskorting(
            Bedrag(theValuta->LabourCreditMaximum()) - HulpBeperkingArbeidskorting(), true);
        l = kit::KleinsteNietLeeg(l, m);
        // A credit of exactly zero is reported as empty, so the result is either absent or a real
        // amount.
        return l == Bedrag(0) ? LeegBedrag() : l;
    });
}

EVariant CKorting::HulpDoorwerkbonusGrondslag() {
    if (!Valid()) return LeegBedrag();
    // Only the part of the labour income above the threshold earns the bonus: with a threshold of
    // 9000, an income of 30000 gives 21000, which is then held to the base maximum.
    const EVariant g = HulpArbeidskortingGrondslag() - Bedrag(theValuta->WorkBonusWageThreshold());
    if (g < Bedrag(0)) return Bedrag(0);
    return kit::KleinsteNietLeeg(g, Bedrag(theValuta->WorkBonusBaseMaximum()));
}

EVariant CKorting::Doorwerkbonus(const EVariant&, bool, bool) {
    return Memo([&] {
        // This is the age reached in the course of the tax year, whatever the birthday: someone
        // born in 1948 counts as 62 for all of tax year 2010.
        if (!Valid()) return LeegBedrag();
        // The rate by birth year relative to the tax year.
        const int leeftijd = Jaar() - GeboorteJaar(this);
        // The index into the bonus rates runs from 0 to 4, with 65 and 66 sharing group 3. It
        // stays -1 below 62, and the test after the chain returns before that value can reach
        // WorkBonusRate.
        int groep = -1;
        if (leeftijd == 62)
            groep = 0;
        else if (leeftijd == 63)
            groep = 1;
        else if (leeftijd == 64)
            groep = 2;
        else if (leeftijd == 65 || leeftijd == 66)
            groep = 3;
        else if (leeftijd > 66)
            groep = 4;
        if (groep < 0) return LeegBedrag();
        EVariant bonus = HulpDoorwerkbonusGrondslag() * Bedrag(theValuta->WorkBonusRate(groep));
        // The old-age-pension share is left out of the scaling, so an exemption from that premium
        // alone does not lower the bonus.
        bonus = kit::NaarBoven(ZQPlusPVDeelHeffingskorting(bonus, false));
        return bonus > Bedrag(0) ? bonus : LeegBedrag();
    });
}

// ---- Combination credit ----

bool CKorting::IACKconditie() {
    // Kept as a virtual method so that a derived section can set another condition without
    // rewriting the credit.
    return minstens6maandenVraag(0)->Ja();
}

namespace {

EVariant DrempelIACK() {
    return Bedrag(theValuta->CombinationCreditWageThreshold());
}

}  // namespace

bool CKorting::HulpIACKAangeverLagerInkomen() {
    return Memo([&] {
        const EVariant d = HulpArbeidskortingGrondslagAangever();
        const EVariant q = HulpArbeidskortingGrondslagPartner();
        ZQCAGOM* root = Wortel();
        // On equal incomes the older person counts as the lower earner, and with equal birth dates
        // the declarant does. If both earn 20000 and share a birth date, only the declarant
        // qualifies, provided 20000 exceeds the threshold. An income at or below the threshold
        // never qualifies.
        return d > DrempelIACK() && (d < q || (d == q && root->Aangever()->GeboorteDatum() <=
                                                             root->Partner()->GeboorteDatum()));
    });
}

bool CKorting::HulpIACKPartnerLagerInkomen() {
    return Memo([&] {
        const EVariant d = HulpArbeidskortingGrondslagAangever();
        const EVariant q = HulpArbeidskortingGrondslagPartner();
        ZQCAGOM* root = Wortel();
        // Mirror of the declarant's test, but with a strict date comparison. Using "or equal" here
        // too would let both persons qualify on a full tie.
        return q > DrempelIACK() && (q < d || (q == d && root->Partner()->GeboorteDatum() <
                                                             root->Aangever()->GeboorteDatum()));
    });
}

bool CKorting::HulpIACKuitvraagAangeverLagerInkomen() {
    return Memo([&] {
        ZQCAGOM* root = Wortel();
        const EVariant aangever = root->Aangever()->GeboorteDatum();
        const EVariant partner = root->Partner()->GeboorteDatum();
        CHogerLagerVraag* vraag = hogerLagerVraag(0);
        // The meaning of the answer follows the word chosen by TXTHogerLager. If the declarant was
        // born in 1960 and the partner in 1965, the word can be "hoger", and a no marks the
        // declarant as the lower earner; with the dates swapped it is "lager" and a yes does so.
        if (!aangever.IsNil() && !partner.IsNil() && aangever <= partner) return vraag->Nee();
        if (partner.IsNil() || aangever > partner) return vraag->Ja();
        return false;
    });
}

EVariant CKorting::TXTHogerLager(const EVariant&, bool, bool) {
    if (!Valid()) return LeegTekst();
    ZQCAGOM* root = Wortel();
    // The date comparison has to stay in step with HulpIACKuitvraagAangeverLagerInkomen, which
    // reads the answer by the same order of birth dates.
    const bool hoger = StaatVan(this)->HulpIACKPartnerIsAangiftePartner() &&
                       root->Aangever()->GeboorteDatum() <= root->Partner()->GeboorteDatum();
    return EVariant(hoger ? "hoger" : "lager");
}

EVariant CKorting::InkomensafhankelijkeCombinatieKorting(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid() || !IACKconditie()) return LeegBedrag();
        // A fixed base plus a rate over the income above the threshold. With made-up figures, an
        // income of 24000, a threshold of 4000, a rate of 4% and a base of 800 give 800 + 800 =
        // 1600, which a maximum of 1500 cuts to 1500 before scaling.
        EVariant k = (HulpArbeidskortingGrondslag() - DrempelIACK()) *
                         Bedrag(theValuta->CombinationCreditRate()) +
                     Bedrag(theValuta->CombinationCreditBase());
        k = kit::KleinsteNietLeeg(k, Bedrag(theValuta->CombinationCreditMaximum()));
        return kit::NaarBoven(ZQPlusPVDeelHeffingskorting(k, true));
    });
}

// ---- Single-parent, life-course and parental-leave credits ----

EVariant CKorting::HulpVerhogingAlleenstaandeOuderKorting() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        EVariant v = HulpArbeidskortingGrondslag() * Bedrag(theValuta->SingleParentIncreaseRate());
        // A negative base is raised to zero before the cap, so the increase can never reduce the
        // single-parent credit it is added to.
        v = kit::KleinsteNietLeeg(NietNegatief(v),
                                  Bedrag(theValuta->SingleParentIncreaseMaximum()));
        return kit::NaarBoven(v);
    });
}

EVariant CKorting::AlleenstaandeOuderKorting(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        // A child born in the tax year minus 16 or later.
        const EVariant jongste = HulpGeboortedatumJongsteKind();
        // For tax year 2010 the bound is 1993, so a child born in 1994 counts and one born in 1993
        // does not. Without a birth date there is no young child.
        const bool jongKind = !jongste.IsNil() && jongste.Year() > Jaar() - 17;
        CAlleenstaand* alleen = alleenstaand(0);
        // A yes to the joint-household question gives the right by itself; the same-address answer
        // also needs a young child. In the first case without a young child, only the basic credit
        // is granted.
        const bool recht = alleen->gezamenlijkHuishoudenKindVraag(0)->Ja() ||
                           (alleen->zelfdeAdresKinderenGeborenNa(0)->Ja() && jongKind);
        if (!recht) return LeegBedrag();
        EVariant bedrag = Bedrag(theValuta->SingleParentCredit());
        if (jongKind) bedrag += HulpVerhogingAlleenstaandeOuderKorting();
        return NietNegatief(ZQPlusPVDeelHeffingskorting(bedrag, true));
    });
}

EVariant CKorting::LevensloopVerlofKorting(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant bedrag = AangifteVan(this)
                                    ->box1(0)
                                    ->loon(0)
                                    ->binnenland(0)
                                    ->levensloopVerlofKorting(0)
                                    ->Bedrag();
        // The negated comparison turns away an empty amount together with zero and negative ones.
        if (!(bedrag > Bedrag(0))) return LeegBedrag();
        return NietNegatief(ZQPlusPVDeelHeffingskorting(bedrag, true));
    });
}

EVariant CKorting::OuderschapsverlofKorting(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid() || !opnameVraag(0)->Ja()) return LeegBedrag();
        COuderschapsverlof* verlof = ouderschapsverlof(0);
        const EVariant uren = Bedrag(theValuta->ParentalLeavePerHour()) * verlof->uren(0)->Aantal();
        const EVariant terugval = verlof->terugvalLoon(0)->Bedrag();
        // The credit is the smaller of the hourly amount and the drop in wages: 300 hours at a
        // made-up 4 per hour is 1200, but a drop of 1000 limits it to 1000 before scaling.
        const EVariant k = ZQPlusPVDeelHeffingskorting(uren <= terugval ? uren : terugval, true);
        return k < Bedrag(0) ? Bedrag(0) : kit::NaarBoven(k);
    });
}

// ---- Young-disabled and elderly credits ----

EVariant CKorting::JonggehandicaptenKorting(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid() || !wajongVraag(0)->Ja()) return LeegBedrag();
        EVariant k = ZQPlusPVDeelHeffingskorting(Bedrag(theValuta->YoungDisabledCredit()), true);
        // Never both the young-disabled and the elderly credit.
        if (k > Bedrag(0) && OuderenKorting() > Bedrag(0)) k = Bedrag(0);
        // After a yes the result is at least 0; empty is kept for a section that does not apply or
        // a question not answered yes.
        return k > Bedrag(0) ? k : Bedrag(0);
    });
}

EVariant CKorting::OuderenKorting(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid() || !Bool(AangifteVan(this)->persoon(0)->Is65Geworden())) return LeegBedrag();
        const EVariant inkomen =
            IsAangever() ? HulpInkomenTotaalAangever() : HulpInkomenTotaalPartner();
        // An income equal to the limit still qualifies.
        if (!(inkomen <= Bedrag(theValuta->ElderlyCreditIncomeLimit()))) return LeegBedrag();
        return NietNegatief(ZQPlusPVDeelHeffingskorting(Bedrag(theValuta->ElderlyCredit()), false));
    });
}

EVariant CKorting::AlleenstaandeOuderenKorting(const EVariant&, bool, bool) {
    return Memo([&] {
        // The right rests on the answer alone; age and income are not tested again here.
        if (!Valid() || !alleenstaandeOuderenKortingVraag(0)->Ja()) return LeegBedrag();
        return NietNegatief(
            ZQPlusPVDeelHeffingskorting(Bedrag(theValuta->SingleElderlyCredit()), false));
    });
}

// ---- Investment credits ----

namespace {

// The credit on exempt investments: rate times the person's part (when box 3 is divided
// between the partners) or the joint exempt amount, rounded up, scaled without the old-age
// pension share.
EVariant BeleggingsKorting(CKorting* k, const char* blok, const char* totaal, const char* deel) {
    ZQCACAangifte* aangifte = AangifteVan(k);
    const EVariant vrijgesteld = LeesOp(aangifte, blok, totaal);
    // The joint total is tested first, so without exempt investments no credit arises, whatever
    // the division holds.
    if (!(vrijgesteld > Bedrag(0))) return LeegBedrag();
    // With a joint amount of 10000, a part of 6000 and a made-up rate of 1%, the person's credit
    // before scaling is 60; without a valid box 3 division it is calculated over the full 10000
    // and comes to 100.
    const EVariant grondslag =
        GeldigOp(aangifte, pad::kVerdelingBox3) ? LeesOp(aangifte, deel, "Bedrag") : vrijgesteld;
    // A division that applies but holds no part for this person gives no credit; the joint amount
    // is not used in its place.
    if (grondslag.IsNil()) return LeegBedrag();
    const EVariant korting = kit::NaarBoven(grondslag * Bedrag(theValuta->InvestmentCreditRate()));
    return NietNegatief(k->ZQPlusPVDeelHeffingskorting(korting, false));
}

}  // namespace

EVariant CKorting::MaatschappelijkeBeleggingen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return BeleggingsKorting(this, pad::kMaatsch, "TotaalVrijgest", pad::kVerdelingMaatsch);
    });
}

EVariant CKorting::BeleggingenInDurfkapitaal(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return BeleggingsKorting(this, pad::kDurfkap, "TotaalVrijgestDirect",
                                 pad::kVerdelingDurfkap);
    });
}
