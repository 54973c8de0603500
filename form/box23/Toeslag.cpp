/*
 * Works out the box-3 tax-free capital, the elderly allowance of the declarant and the partner,
 * and when the questions about the partner's income are asked. Each allowance class first decides
 * in Valid whether it applies, from box 3, age and a balance limit, and then hands an income and
 * the limits of theValuta to the box23 functions. The base classes supply an empty income; the ZQC
 * classes override HLPInkomenOuderenToeslag with the person's box-1 income. Without a joint return
 * the partner's allowance rests on the answers in CBlkOuderenToeslagPartner instead.
 */
#include "form/box23/Toeslag.h"

#include "form/box23/Box23Rekenen.h"
#include "form/box23/Box3.h"
#include "form/computation/assessment/Overzicht.h"
#include "form/return/KitAangifte.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/values/Valuta.h"

namespace {

box23::ToeslagGrenzen Grenzen() {
    // The values go in by position: lower and upper income limit, then the full and the half
    // allowance.
    return {EVariant(theValuta->ElderlyAllowanceIncomeLower()),
            EVariant(theValuta->ElderlyAllowanceIncomeUpper()),
            EVariant(theValuta->ElderlyAllowanceFull()),
            EVariant(theValuta->ElderlyAllowanceHalf())};
}

EVariant SaldoGrens(bool verdubbeld) {
    const int32_t grens = theValuta->ElderlyAllowanceBalanceLimit();
    return verdubbeld ? EVariant(grens) * EVariant(2) : EVariant(grens);
}

bool Is65(ZQCACAangifte* aangifte) {
    return aangifte && Bool(aangifte->persoon(0)->Is65Geworden());
}

ZQCACAangifte* Aangever() {
    ZQCAGOM* root = ZQCAGOM::Root();
    return root ? root->Aangever() : nullptr;
}

ZQCACAangifte* Partner() {
    ZQCAGOM* root = ZQCAGOM::Root();
    return root ? root->Partner() : nullptr;
}

// Box-1 income from work and home with the exempt income of officials, 0 when empty.
EVariant InkomenBox1(ZQCACAangifte* aangifte) {
    // A missing return and an overview whose box-1 part is not a ZQCOverzichtBox1 both leave box1
    // null and so end as 0.
    auto* box1 = aangifte
                     ? dynamic_cast<ZQCOverzichtBox1*>(aangifte->overzicht(0)->overzichtBox1(0))
                     : nullptr;
    const EVariant inkomen = box1 ? box1->InkomstenUitWerkEnWoningVrijFunc() : EVariant();
    return inkomen.IsNil() ? EVariant(0) : inkomen;
}

}  // namespace

EVariant CHeffingvrijVermogen::Bedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        const EVariant bedrag(theValuta->TaxFreeCapital());
        // With a tax-free amount of 20,000, whole-year fiscal partners get 40,000.
        return kit::HeleJaarFiscalePartner() ? bedrag * EVariant(2) : bedrag;
    });
}

CBox3* COuderenToeslag::Box3() const {
    return static_cast<CBox3*>(Base());
}

bool COuderenToeslag::Valid() {
    return Memo([&] { return Box3()->Valid() && Box3()->HLPBezitGroterDanBedrag1(); });
}

EVariant COuderenToeslag::Bedrag(const EVariant&, bool, bool) {
    return kit::LeegBedrag();
}

bool COuderenToeslagAangever::Valid() {
    return Memo([&] {
        // The qualified call runs the base test on the assets instead of dispatching back to this
        // override. The balance limit is doubled for whole-year partners: 1,000 becomes 2,000.
        return Box3()->Valid() && Is65(Aangever()) && COuderenToeslag::Valid() &&
               box23::SaldoBinnenGrens(Box3()->HLPSaldoGrondslag(),
                                       SaldoGrens(kit::HeleJaarFiscalePartner()));
    });
}

EVariant COuderenToeslagAangever::HLPInkomenOuderenToeslag() {
    return kit::LeegBedrag();
}

EVariant COuderenToeslagAangever::Bedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        return box23::ToeslagVoorInkomen(HLPInkomenOuderenToeslag(), Grenzen());
    });
}

bool COuderenToeslagPartner::Valid() {
    return Memo([&] {
        ZQCACAangifte* aangever = Aangever();
        // The null test on aangever must precede the read of the civil status. That read already
        // requires a whole-year partnership, so the balance limit below is always the doubled one.
        return Box3()->Valid() && aangever &&
               Bool(aangever->burgerlijkeStaat(0)->HeleJaarFiscalePartner()) && Is65(Partner()) &&
               COuderenToeslag::Valid() &&
               box23::SaldoBinnenGrens(Box3()->HLPSaldoGrondslag(), SaldoGrens(true));
    });
}

EVariant COuderenToeslagPartner::HLPInkomenOuderenToeslag() {
    return kit::LeegBedrag();
}

EVariant COuderenToeslagPartner::Bedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        ZQCACAangifte* aangever = Aangever();
        // A joint return uses the same income calculation as the declarant's allowance. Valid has
        // already ruled out a null aangever.
        if (Bool(aangever->GezamenlijkeAangifte()))
            return box23::ToeslagVoorInkomen(HLPInkomenOuderenToeslag(), Grenzen());
        CBlkOuderenToeslagPartner* blok = Box3()->blkOuderenToeslagPartner(0);
        box23::PartnerAntwoorden a;
        // Of the upper-limit question only its applicability is passed on; the lower-limit
        // question passes its yes and its no separately.
        a.hoogVraagGeldt = blok->hogerInkomenDanHoogVraag(0)->Valid();
        a.laagJa = blok->hogerInkomenDanLaagVraag(0)->Ja();
        a.laagNee = blok->hogerInkomenDanLaagVraag(0)->Nee();
        a.inkomenVraagNee = aangever->partnerInkomenVraag(0)->Nee();
        return box23::ToeslagPartnerZonderGezamenlijk(a, Grenzen());
    });
}

EVariant ZQCOuderenToeslagAangever::HLPInkomenOuderenToeslag() {
    // Empty means the allowance does not apply, while 0 means it applies without any income. Valid
    // does not read this income, so the two do not call each other in a circle.
    return Memo([&] { return Valid() ? InkomenBox1(Aangever()) : kit::LeegBedrag(); });
}

EVariant ZQCOuderenToeslagPartner::HLPInkomenOuderenToeslag() {
    return Memo([&] { return Valid() ? InkomenBox1(Partner()) : kit::LeegBedrag(); });
}

// ---- The partner's income questions ----

void CBlkOuderenToeslagPartner::Create() {
    hogerInkomenDanHoogVraag.Create(this, "hogerInkomenDanHoogVraag", 1);
    hogerInkomenDanLaagVraag.Create(this, "hogerInkomenDanLaagVraag", 1);
}

bool CBlkOuderenToeslagPartner::Valid() {
    return Memo([&] {
        auto* box3 = static_cast<CBox3*>(Base());
        // The partner's return asks: it applies only with a fiscal partner, and then reads the
        // shared answers on joint filing and the partner's income as the declarant's does.
        ZQCACAangifte* partner = Partner();
        // Is65 is false for a null partner, so it has to stay ahead of the call on partner at the
        // end.
        return box3->Valid() && box3->Volgorde().Display(this) && Is65(partner) &&
               box3->HLPBezitGroterDanBedrag1() && partner->HulpFunctiePartnerInkomenOnbekend();
    });
}

bool CBlkOuderenToeslagPartner::Beantwoord() {
    return Memo([&] {
        // A block that does not apply counts as answered, so it never holds up completion.
        if (!Valid()) return true;
        CVraag* hoog = hogerInkomenDanHoogVraag(0);
        CVraag* laag = hogerInkomenDanLaagVraag(0);
        if (hoog->Valid() && !hoog->Beantwoord()) return false;
        // After "no" to the upper-limit question the lower one applies and must be answered too;
        // after any other answer it does not apply and is skipped.
        return !(laag->Valid() && !laag->Beantwoord());
    });
}

EVariant CBlkOuderenToeslagPartner::BedragOTHoog(const EVariant&, bool, bool) {
    return EVariant(theValuta->ElderlyAllowanceIncomeUpper());
}

EVariant CBlkOuderenToeslagPartner::BedragOTLaag(const EVariant&, bool, bool) {
    return EVariant(theValuta->ElderlyAllowanceIncomeLower());
}

bool CHogerInkomenDanLaagVraag::Valid() {
    return Memo([&] {
        auto* blok = static_cast<CBlkOuderenToeslagPartner*>(Base());
        return blok->Valid() && blok->hogerInkomenDanHoogVraag(0)->Nee();
    });
}
