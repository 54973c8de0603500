/*
 * Adds up one person's income over the three boxes and picks the source for the other person's
 * total. The box 1 and box 2 parts are rules of their own, each net of its share of the personal
 * deductions, and VerzamelInkomen adds the box 3 income to them. The other person's total comes
 * from that person's own overview where possible, otherwise from the credit questions through a
 * virtual method that the income-tax version overrides.
 */
#include "form/computation/assessment/VerzamelInkomen.h"

#include "form/computation/assessment/Overzicht.h"
#include "form/computation/assessment/OverzichtRekenen.h"
#include "form/computation/credits/Korting.h"
#include "form/return/ZQCGOM.h"

using overzicht::LeegBedrag;

COverzicht* COverzichtVerzamelInkomen::Overzicht() const {
    return static_cast<COverzicht*>(Base());
}

ZQCACAangifte* COverzichtVerzamelInkomen::Aangifte() const {
    // Two levels up: the overview first, then the return that holds it. The cast is unchecked, so
    // this component must stay at that depth.
    return static_cast<ZQCACAangifte*>(Base()->Base());
}

EVariant COverzichtVerzamelInkomen::InkomenUitWerkEnWoning(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        COverzicht* overzicht = Overzicht();
        return overzicht->overzichtBox1(0)->InkomstenUitWerkEnWoning() -
               overzicht->overzichtPGA(0)->PGABox1();
    });
}

EVariant COverzichtVerzamelInkomen::InkomenUitAanmerkelijkBelang(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        // This person's part of the box 2 income (the whole of it where nothing is divided).
        const EVariant deel =
            overzicht::LeesBedrag(overzicht::Kind(Aangifte(), {"verdeling", "box2"}), "Bedrag");
        return deel - Overzicht()->overzichtPGA(0)->PGABox2();
    });
}

EVariant COverzichtVerzamelInkomen::VerzamelInkomen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        EVariant totaal = InkomenUitWerkEnWoning();
        totaal += InkomenUitAanmerkelijkBelang();
        totaal += Overzicht()->overzichtBox3(0)->BelastbaarInkomen();
        // A total that is still empty after the additions becomes 0, so empty is left to mean an
        // overview that is not valid.
        return totaal.IsNil() ? EVariant(0) : totaal;
    });
}

EVariant COverzichtVerzamelInkomen::BERVerzamelInkomenAnder(const EVariant&, bool, bool) {
    if (!Valid()) return LeegBedrag();
    ZQCACAangifte* aangifte = Aangifte();
    // Only for a person who claims the payout of the general tax credit.
    if (aangifte->korting(0)->BERRechtOpUitbetalingAHK() != EVariant('J')) return LeegBedrag();
    // A partner, or a declarant in a joint return, reads the other overview directly; only a
    // declarant filing alone reaches the questions below.
    if (!Bool(aangifte->IsAangever()) || Bool(aangifte->GezamenlijkeAangifte()))
        return static_cast<COverzichtVerzamelInkomen*>(Ander())->VerzamelInkomen();
    return VerzamelInkomenPartnerUitVragen();
}

EVariant COverzichtVerzamelInkomen::VerzamelInkomenPartnerUitVragen() {
    return Aangifte()->korting(0)->HulpVerzamelinkomenPartner();
}

EVariant ZQCOverzichtVerzamelInkomen::VerzamelInkomenPartnerUitVragen() {
    ZQCACAangifte* aangifte = Aangifte();
    Component* partnerBox1 = overzicht::Kind(aangifte, {"hulpInkomenPartner", "box1"});
    EVariant ambtenaar = overzicht::LeesBedrag(partnerBox1, "wInkFunctionaris");
    ambtenaar += overzicht::LeesBedrag(partnerBox1, "wInkFunctionarisVroeger");
    // The qualified call picks the base version; an unqualified one would call this override again
    // without end. With 30000 from the questions and 2000 + 1000 as an official, the result is
    // 27000.
    return COverzichtVerzamelInkomen::VerzamelInkomenPartnerUitVragen() - ambtenaar;
}
