// The income-tax layer of the assessment: the tax per box after the reliefs, the 2001 loss
// credit, the credits applied, the withholdings, the premium income and the what-if totals with
// the exempt income of officials included.

#include "form/box1/Box1.h"
#include "form/computation/assessment/Overzicht.h"
#include "form/computation/assessment/OverzichtAanslag.h"
#include "form/computation/assessment/OverzichtRekenen.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"

using overzicht::Kind;
using overzicht::LeegBedrag;
using overzicht::Lees;
using overzicht::LeesBedrag;
using overzicht::NietNegatief;

namespace {

EVariant VrijgesteldInkomenAmbtenaren(ZQCACAangifte* aangifte) {
    return LeesBedrag(Kind(aangifte->box1(0), {"vrijfunc"}), "Totaal");
}

}  // namespace

Component* ZQCOverzichtAanslag::VrijstVermPV() const {
    return Kind(Aangifte()->vrijstVerm(0), {"vrijstVermPV"});
}

// Gives the full credit, not limited to the tax. Each caller has to apply the limit itself.
EVariant ZQCOverzichtAanslag::BelastingkortingBox2In2001() {
    return Aangifte()->TeVerrekenenSectie()->TeVerrekenenVerlies(
        CTeVerrekenenSectie::Verlies::kBelastingkortingBox2In2001);
}

// Starting from 0 makes the result filled even when the subtotal is empty, unlike the base
// version. Relief beyond the tax is lost at the floor and does not reduce the premiums: with 300
// tax, 500 relief and 200 premiums, AanslagInkBox1VoorAanmBelang gives 0 + 200 = 200.
EVariant ZQCOverzichtAanslag::InkBelBox1(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        EVariant r(0);
        r += BelBox1SubTotaal();
        r -= AftrekEldersBox1();
        r -= BuitenlBronBox1();
        r -= AftrekArtiestOfSporter();
        r -= AftrekDividend();
        return NietNegatief(r);
    });
}

EVariant ZQCOverzichtAanslag::AanslagInkBox1VoorAanmBelang(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return NietNegatief(InkBelBox1() + PVBelasting());
    });
}

// The part of the 2001 credit that box 1 can absorb: a credit of 700 against 500 of tax and
// premiums gives 500, a credit of 300 gives 300.
EVariant ZQCOverzichtAanslag::MaxBelKortingVerlAanmBelangIn2001(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant korting = BelastingkortingBox2In2001();
        const EVariant box1 = AanslagInkBox1VoorAanmBelang();
        return korting > box1 ? box1 : korting;
    });
}

// Turns a credit of 0 into empty.
EVariant ZQCOverzichtAanslag::PRTBelastingkortingBox2In2001(const EVariant&, bool, bool) {
    const EVariant korting = MaxBelKortingVerlAanmBelangIn2001();
    return korting > EVariant(0) ? korting : LeegBedrag();
}

// The sign is kept: 12 gives 12 and -10 gives -10, while 60 lies outside the band and gives empty.
EVariant ZQCOverzichtAanslag::PRTKleinVerschil(const EVariant&, bool, bool) {
    if (!Valid() || !definitieveAanslag(0)->Valid()) return LeegBedrag();
    const EVariant verschil = AanslagVerschZQNaTeruggaaf();
    return verschil == EVariant(0) ? LeegBedrag() : verschil;
}

// Subtracts the full credit and lets the floor do the limiting, which equals subtracting the
// capped amount: 500 - 700 becomes 0, as does 500 - 500. A change to the cap above must be
// mirrored here.
EVariant ZQCOverzichtAanslag::AanslagInkBox1(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return NietNegatief(AanslagInkBox1VoorAanmBelang() - BelastingkortingBox2In2001());
    });
}

EVariant ZQCOverzichtAanslag::AanslagInkBox2(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return NietNegatief(BelNormaalTariefBox2() - VerrekBuitlBronBel());
    });
}

// Both reliefs come off before the floor is applied once, so their order does not matter.
EVariant ZQCOverzichtAanslag::AanslagInkBox3(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return NietNegatief(AanslagBox3VoorEldersBelast() - AftrekEldersBox3() -
                            AftrekBronBelasting());
    });
}

// There is no floor at this step, so a credit larger than the total gives a negative amount that
// flows on. The cast requires that the overview holds the income-tax credit class.
EVariant ZQCOverzichtAanslag::AanslagVerschZQ(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        auto* korting = static_cast<ZQCOverzichtKorting*>(Overzicht()->overzichtKorting(0));
        return AanslagInkTotaal() - korting->Maximum();
    });
}

// Continues from the amount after credits. The base class picks this result up to add the
// provisional refund, so that refund must not be included here.
EVariant ZQCOverzichtAanslag::AanslagVerschZQNaInhoudingen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        Component* bronheffing =
            Kind(Aangifte()->teVerrekenenBedragen.Item(0), {"teVerrekenenBronheffing"});
        return AanslagVerschZQ() - AanslagLoonheffing() - LeesBedrag(bronheffing, "Totaal");
    });
}

// Both resets are needed. Without the first, the rule could return a total remembered from the
// ordinary computation; without the second, totals that include the exempt income would later be
// read as the real ones. The result is kept in a local variable across the last reset.
EVariant ZQCOverzichtAanslag::MetVrijgesteldInkomen(
    EVariant (ZQCOverzichtAanslag::*rule)(const EVariant&, bool, bool)) {
    if (!Valid()) return LeegBedrag();
    auto* box1 = static_cast<ZQCOverzichtBox1*>(Overzicht()->overzichtBox1(0));
    // A what-if inside another leaves the outer one's mode in place.
    const bool vorige = box1->MetVrijgesteldInkomen();
    Cache::Reset();
    box1->SetMetVrijgesteldInkomen(true);
    const EVariant resultaat = (this->*rule)(EVariant::NULLVariant, false, false);
    box1->SetMetVrijgesteldInkomen(vorige);
    Cache::Reset();
    return resultaat;
}

// Every read of a what-if total clears the cache twice, after which the ordinary rules must be
// computed again.
EVariant ZQCOverzichtAanslag::HulpTotaalZQPVVrijgesteldeInkomsten(const EVariant&, bool, bool) {
    return MetVrijgesteldInkomen(&ZQCOverzichtAanslag::AanslagInkTotaal);
}

EVariant ZQCOverzichtAanslag::AanslagVerschZQVrijfunc(const EVariant&, bool, bool) {
    return MetVrijgesteldInkomen(&ZQCOverzichtAanslag::AanslagVerschZQ);
}

EVariant ZQCOverzichtAanslag::PremieInkomen() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return Overzicht()->overzichtBox1(0)->BelastbaarInkomenGeminimaliseerd();
    });
}

EVariant ZQCOverzichtAanslag::InkomenVerzekerd() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return Aangifte()->vrijstVerm(0)->vrijstVermPV(0)->InkVerzekerdBedrag();
    });
}

EVariant ZQCOverzichtAanslag::InkomenVermindering() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return Aangifte()->vrijstVerm(0)->vrijstVermPV(0)->InkVerminderingBedrag();
    });
}

// Here an empty income stays empty, whereas PremieInkomenGemaximaliseerd turns it into 0.
EVariant ZQCOverzichtAanslag::GemaximaliseerdPremieInkomen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant inkomen = PremieInkomen();
        if (inkomen.IsNil()) return inkomen;
        return kit::KleinsteNietLeeg(inkomen, MaximumPremieInkomen());
    });
}

// Compares the total that is rounded once with the sum of the premiums as rounded one by one. With
// 10.6, 20.7 and 5.9 that is 37 against 35, so the warning shows; without enough fractions to make
// a whole euro both are equal.
EVariant ZQCOverzichtAanslag::VISWaarschuwingAfronding(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return EVariant(false);
        EVariant som = premieAOW(0)->PVBelasting();
        som += premieANW(0)->PVBelasting();
        som += premieAWBZ(0)->PVBelasting();
        return EVariant(PVBelasting() != som);
    });
}

EVariant ZQCOverzichtAanslag::TXTWaarschuwingAfronding(const EVariant&, bool, bool) {
    if (!Bool(VISWaarschuwingAfronding())) return EVariant(AD_STRING);
    // The two escapes are the accented letters in single-byte Latin-1. A hex escape runs on as
    // long as hex digits follow, so the text after it may not begin with a digit or a letter from
    // a to f.
    return EVariant(
        "De premies zijn samen in \xE9\xE9n keer naar beneden afgerond; daardoor kan het totaal "
        "hoger zijn dan de som van de premies.");
}

EVariant ZQCOverzichtAanslag::VISPremieVolksverzekeringen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid() || Overzicht()->overzichtBox1(0)->BelastbaarInkomenGeminimaliseerd().IsNil()) {
            return EVariant(false);
        }
        Component* pv = VrijstVermPV();
        // Only a no to both questions hides the premiums. A single no, or a question without an
        // answer, leaves them visible.
        const bool beideNee = kit::Nee(Kind(pv, {"verzekerdAowAnwVraag"})) &&
                              kit::Nee(Kind(pv, {"verzekerdAWBZVraag"}));
        return EVariant(!beideNee);
    });
}

// Relies on the higher bracket being empty rather than 0. An income that ends exactly at the first
// bracket, or is 0, also gives true.
EVariant ZQCOverzichtAanslag::VISAlleenSchijf1Gevuld(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(Valid() && !InkSchijf1().IsNil() && InkSchijf2().IsNil()); });
}

// Adds one condition to the base test, which does not look at the exempt income of officials.
EVariant ZQCOverzichtAanslag::VISUitsluitendAOW(const EVariant&, bool, bool) {
    return Memo([&] {
        return EVariant(Bool(COverzichtAanslag::VISUitsluitendAOW()) &&
                        VrijgesteldInkomenAmbtenaren(Aangifte()).IsNil());
    });
}

// The word appears only when the credit is really cut off: 700 against 500 gives it, 500 against
// 500 does not.
EVariant ZQCOverzichtAanslag::TXTMaxBelKortingVerliezenAanmBelang(const EVariant&, bool, bool) {
    if (!Valid() || !(BelastingkortingBox2In2001() > AanslagInkBox1VoorAanmBelang())) {
        return EVariant(AD_STRING);
    }
    return EVariant("maximale ");
}

// Equality is enough because the capped income cannot exceed the ceiling. With a ceiling of 30000,
// incomes of 30000 and 40000 both give the suffix, and 29999 gives none.
EVariant ZQCOverzichtAanslag::TXTmaximum(const EVariant&, bool, bool) {
    if (!Valid() || !(GemaximaliseerdPremieInkomen() == MaximumPremieInkomen())) {
        return EVariant(AD_STRING);
    }
    return EVariant(" (maximum)");
}
