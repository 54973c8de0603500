// The reliefs for foreign income and tax levied elsewhere as rules of the income-tax assessment:
// each gathers the box tax, the incomes of the overview and the foreign entries of the exemption
// section ("vrijstVerm.dubbelBel"), and computes with the functions of Voorkoming.h. Within box 1
// each credit relief takes only what the reliefs before it left of the box 1 tax.

#include <functional>

#include "form/box1/Box1.h"
#include "form/computation/assessment/Overzicht.h"
#include "form/computation/assessment/OverzichtAanslag.h"
#include "form/computation/assessment/OverzichtRekenen.h"
#include "form/computation/assessment/Voorkoming.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/values/Valuta.h"

using overzicht::Kind;
using overzicht::LeegBedrag;
using overzicht::LeesBedrag;

namespace {

COverzicht* OverzichtVan(const ZQCOverzichtAanslag* aanslag) {
    // The assessment sits directly under its overview, which sits under the return; both casts
    // here rely on that nesting and are unchecked.
    return static_cast<COverzicht*>(aanslag->Base());
}

ZQCACAangifte* AangifteVan(const ZQCOverzichtAanslag* aanslag) {
    return static_cast<ZQCACAangifte*>(aanslag->Base()->Base());
}

// The exemption section of a person's return, whose double-taxation relief holds the foreign
// entries per box.
CVrijstVerm* VrijstVerm(ZQCACAangifte* aangifte) {
    return aangifte->vrijstVerm(0);
}

// The question whether there was income from abroad is answered no in this return.
bool GeenInkomenUitBuitenland(ZQCACAangifte* aangifte) {
    return kit::Nee(Kind(aangifte, {"vrijstVerm", "dubbelBel", "inkomenUitBuitenlandVraag"}));
}

// The box 1 tax that falls pro rata on a foreign income.
EVariant CorrectieBuitenlandsBelastingBox1(ZQCOverzichtAanslag* aanslag, const EVariant& v) {
    COverzichtBox1* box1 = OverzichtVan(aanslag)->overzichtBox1(0);
    ZQCACAangifte* aangifte = AangifteVan(aanslag);
    EVariant inkomen;
    // The answer on foreign income decides the income that the foreign part is measured against.
    // After a no it is the floored taxable income with the losses added back; otherwise it is the
    // income from work and home plus the total of inkVoorziening. A larger divisor gives a smaller
    // relief.
    if (GeenInkomenUitBuitenland(aangifte)) {
        inkomen = box1->BelastbaarInkomenGeminimaliseerd() + box1->Verliezen();
    } else {
        inkomen = box1->InkomstenUitWerkEnWoning() + aangifte->box1(0)->inkVoorziening(0)->Totaal();
    }
    return voorkoming::CorrectieBox1(v, aanslag->BelBox1SubTotaal(), inkomen);
}

// One credit relief of box 1: the block's income and withheld tax against the tax left.
EVariant VerrekeningBox1(ZQCOverzichtAanslag* aanslag, CVrijstVerm::BronBlok blok,
                         const EVariant& rest) {
    CVrijstVerm* vrijstVerm = VrijstVerm(AangifteVan(aanslag));
    const EVariant v = vrijstVerm->SomVerrekenbareInkomsten(blok);
    const EVariant b = vrijstVerm->Bronbelasting(blok);
    // Leaves before the pro-rata tax is worked out, so a block without income or without withheld
    // tax stays empty rather than 0.
    if (v.IsNil() || b.IsNil()) return LeegBedrag();
    return voorkoming::VerrekeningBox1(v, b, rest,
                                       OverzichtVan(aanslag)->overzichtBox1(0)->BelastbaarInkomen(),
                                       CorrectieBuitenlandsBelastingBox1(aanslag, v));
}

// The box 2 tax that falls pro rata on the foreign box 2 income (memoised).
EVariant AftrekEldersBox2(ZQCOverzichtAanslag* aanslag) {
    // This is a free function, so the result is cached against the assessment instead of through a
    // member's Memo.
    return Cache::Memo(aanslag, [&] {
        if (!aanslag->Valid()) return LeegBedrag();
        COverzicht* overzicht = OverzichtVan(aanslag);
        EVariant d = overzicht->overzichtBox2(0)->BelastbaarInkomenGeminimaliseerd();
        // Unless foreign income was answered no, the personal deduction set off in box 2 is added
        // back: a taxable 8000 after a deduction of 2000 gives a divisor of 10000.
        if (!GeenInkomenUitBuitenland(AangifteVan(aanslag)))
            d += overzicht->overzichtPGA(0)->PGABox2();
        return voorkoming::EldersBox2(VrijstVerm(AangifteVan(aanslag))->DividendBox2Bedrag(), d,
                                      aanslag->BelNormaalTariefBox2());
    });
}

// The part of the person's box 3 that lies abroad.
EVariant FactorBuitenland(ZQCOverzichtAanslag* aanslag) {
    ZQCACAangifte* aangifte = AangifteVan(aanslag);
    ZQCAGOM* root = ZQCAGOM::Root();
    // A no from the declarant selects this method for both persons, while a no from the partner
    // selects it only for the partner's own assessment.
    const bool methodeA =
        root && (GeenInkomenUitBuitenland(root->Aangever()) ||
                 (!Bool(aangifte->IsAangever()) && GeenInkomenUitBuitenland(root->Partner())));
    const EVariant buitenland = VrijstVerm(aangifte)->VrijstellingBox3Totaal();
    if (methodeA) {
        // The divisor here is an income, not a capital, so the foreign capital is first turned
        // into a yield. At a rate of 0.04, 10000 abroad becomes 400; against a taxable income of
        // 2000 the factor is 0.2.
        const EVariant n = buitenland * EVariant(theValuta->Box3YieldRate());
        return voorkoming::FactorBuitenland(
            n, OverzichtVan(aanslag)->overzichtBox3(0)->BelastbaarInkomen());
    }
    Component* box3 = Kind(aangifte, {"box3"});
    Component* grondslag = Kind(aangifte, {"verdeling", "box3", "grondslagBox3"});
    EVariant d;
    if (overzicht::Geldt(grondslag)) {
        const EVariant g = LeesBedrag(grondslag, "Bedrag");
        // The person's share of the base gets the same share of the exempt capital added back,
        // which makes it comparable with the foreign capital before exemption. With g = 30000 out
        // of a base of 60000 and 40000 exempt, d = 30000 + 40000 x 0.5 = 50000.
        d = g + LeesBedrag(box3, "HeffingvrijVermogen") *
                    (g / LeesBedrag(box3, "GrondslagVoordeelSparenBeleggen"));
    } else {
        // Without a divided base the person's total capital serves as divisor, with no exempt part
        // to add back.
        d = LeesBedrag(box3, "TotaalVermogen");
    }
    return voorkoming::FactorBuitenland(buitenland, d);
}

}  // namespace

namespace {
// A figure of the relief as the printed return shows it: only when the person asks relief in the
// box (the relief's part "dubbelBelBox1", "dubbelBelBox2" or "dubbelBelBox3" applies).
EVariant AlsVoorkoming(ZQCOverzichtAanslag* aanslag, const char* box,
                       const std::function<EVariant()>& figuur) {
    // The figure comes in as a function, so it is computed only after these checks pass. This
    // affects the BER rules alone: the underlying reliefs and their total don't look at whether
    // the part applies.
    Component* relief = Kind(AangifteVan(aanslag), {"vrijstVerm", "dubbelBel", box});
    if (!aanslag->Valid() || !relief || !relief->Valid()) return LeegBedrag();
    return figuur();
}
}  // namespace

EVariant ZQCOverzichtAanslag::BERBelastingBox1VoorVoorkoming(const EVariant&, bool, bool) {
    // The box 1 tax before any relief, the same amount from which the credit reliefs below count
    // down.
    return AlsVoorkoming(this, "dubbelBelBox1", [&] { return BelBox1SubTotaal(); });
}
EVariant ZQCOverzichtAanslag::BERAftrekEldersBox1(const EVariant&, bool, bool) {
    return AlsVoorkoming(this, "dubbelBelBox1", [&] { return AftrekEldersBox1(); });
}
EVariant ZQCOverzichtAanslag::BERBuitenlBronBox1(const EVariant&, bool, bool) {
    return AlsVoorkoming(this, "dubbelBelBox1", [&] { return BuitenlBronBox1(); });
}
EVariant ZQCOverzichtAanslag::BERAftrekArtiestOfSporter(const EVariant&, bool, bool) {
    return AlsVoorkoming(this, "dubbelBelBox1", [&] { return AftrekArtiestOfSporter(); });
}
EVariant ZQCOverzichtAanslag::BERAftrekDividend(const EVariant&, bool, bool) {
    return AlsVoorkoming(this, "dubbelBelBox1", [&] { return AftrekDividend(); });
}
EVariant ZQCOverzichtAanslag::BERVerrekBuitlBronBel(const EVariant&, bool, bool) {
    return AlsVoorkoming(this, "dubbelBelBox2", [&] { return VerrekBuitlBronBel(); });
}
EVariant ZQCOverzichtAanslag::BERAftrekEldersBox3(const EVariant&, bool, bool) {
    return AlsVoorkoming(this, "dubbelBelBox3", [&] { return AftrekEldersBox3(); });
}
EVariant ZQCOverzichtAanslag::BERAftrekBronBelasting(const EVariant&, bool, bool) {
    return AlsVoorkoming(this, "dubbelBelBox3", [&] { return AftrekBronBelasting(); });
}

EVariant ZQCOverzichtAanslag::AftrekEldersBox1(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant v = VrijstVerm(AangifteVan(this))->TotaalVrijstelling();
        // Without exempt foreign income the relief is empty, not 0, and the pro-rata tax is never
        // computed.
        if (v.IsNil()) return LeegBedrag();
        return voorkoming::VrijstellingBox1(
            v, OverzichtVan(this)->overzichtBox1(0)->BelastbaarInkomen(),
            CorrectieBuitenlandsBelastingBox1(this, v));
    });
}

EVariant ZQCOverzichtAanslag::BuitenlBronBox1(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return VerrekeningBox1(this, CVrijstVerm::BronBlok::kLoon,
                               BelBox1SubTotaal() - AftrekEldersBox1());
    });
}

EVariant ZQCOverzichtAanslag::AftrekArtiestOfSporter(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return VerrekeningBox1(this, CVrijstVerm::BronBlok::kSport,
                               BelBox1SubTotaal() - AftrekEldersBox1() - BuitenlBronBox1());
    });
}

EVariant ZQCOverzichtAanslag::AftrekDividend(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        // Last in the chain: with a box 1 tax of 5000, an exemption of 1000, 1500 for wages and
        // 500 for sport, at most 2000 is left for dividends. A new box 1 relief must be subtracted
        // in each rule that follows it, or together they could exceed the tax.
        return VerrekeningBox1(
            this, CVrijstVerm::BronBlok::kDividend,
            BelBox1SubTotaal() - AftrekEldersBox1() - BuitenlBronBox1() - AftrekArtiestOfSporter());
    });
}

EVariant ZQCOverzichtAanslag::VerrekBuitlBronBel(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        CVrijstVerm* vrijstVerm = VrijstVerm(AangifteVan(this));
        // The box 2 tax enters twice: inside AftrekEldersBox2 as the amount to be split pro rata,
        // and here as the final cap. Box 2 has a single relief, so no remainder is passed on as in
        // box 1.
        return voorkoming::VerrekeningBox2(
            OverzichtVan(this)->overzichtBox2(0)->BelastbaarInkomen(),
            vrijstVerm->DividendBox2Bronbelasting(), vrijstVerm->DividendBox2Bedrag(),
            theValuta->Box2Rate(), AftrekEldersBox2(this), BelNormaalTariefBox2());
    });
}

EVariant ZQCOverzichtAanslag::AftrekEldersBox3(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        // The factor arrives neither rounded nor capped; EldersBox3 does both. A factor of 1.2 on
        // a tax of 900 gives 1080 and is cut back to 900.
        return voorkoming::EldersBox3(AanslagBox3VoorEldersBelast(), FactorBuitenland(this));
    });
}

EVariant ZQCOverzichtAanslag::AftrekBronBelasting(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant bron = VrijstVerm(AangifteVan(this))->TotaalBronBelasting();
        // The exemption relief goes first and the source tax gets what remains, so both must start
        // from the same box 3 tax. With a tax of 1000 and an exemption relief of 400, a source tax
        // of 700 counts for 600, and the two together stay at 1000.
        return voorkoming::BronbelastingBox3(bron, AanslagBox3VoorEldersBelast(),
                                             AftrekEldersBox3());
    });
}

EVariant voorkoming::HulpDubbelleBelasting(ZQCOverzichtAanslag* aanslag) {
    return Cache::Memo(aanslag, [&] {
        if (!aanslag->Valid()) return LeegBedrag();
        // The order of adding doesn't decide who gets the remaining tax: each rule fetches the
        // reliefs that precede it by itself. A relief added to the assessment must also be added
        // here to count in the total.
        EVariant r = aanslag->AftrekEldersBox1();
        r += aanslag->BuitenlBronBox1();
        r += aanslag->AftrekArtiestOfSporter();
        r += aanslag->AftrekDividend();
        r += aanslag->VerrekBuitlBronBel();
        r += aanslag->AftrekBronBelasting();
        r += aanslag->AftrekEldersBox3();
        return r;
    });
}
