/*
 * Totals the partner's box 1 income for a return that needs it for the threshold of a deduction.
 * CAftrekposten decides from the declarant's return whether the income must be asked,
 * CHulpInkomenPartner applies only then, and CAftrekposten::Totaal hands on the sum made by box1.
 * The ZQC classes replace box1 with one that adds further kinds of income to both sums.
 */
#include "form/return/civil/HulpInkomenPartner.h"

#include "form/return/ZQCGOM.h"

// ---- CDoneComponent ----

bool CDoneComponent::Beantwoord() {
    return Bool(Done());
}

EVariant CDoneComponent::ERRDoneOK(const EVariant&, bool, bool) {
    return EVariant(Beantwoord());
}

EVariant CDoneComponent::VISAanroepMENU(const EVariant&, bool, bool) {
    return EVariant(false);
}

EVariant CDoneComponent::VISAanroepHKORTING(const EVariant&, bool, bool) {
    return EVariant(false);
}

EVariant CDoneComponent::TXTRedenUitvraag(const EVariant&, bool, bool) {
    return EVariant(AD_STRING);
}

EVariant CDoneComponent::TXTNaamAangNaamFiPa(const EVariant&, bool, bool) {
    CGOM* root = CGOM::getGOM();
    return root ? root->partner(0)->Naam() : EVariant(AD_STRING);
}

EVariant CDoneComponent::ACTbDone(const EVariant&, bool, bool) {
    return EVariant(true);
}

// ---- CAftrekposten ----

bool CAftrekposten::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!root) return false;
        ZQCACAangifte* aangever = root->Aangever();
        // The tick boxes of the shared deductions (a tick reads empty while it does not apply).
        const bool aangevinkt = Bool(aangever->Cijfer("aftrek.giftenCheck.bGeselecteerd")) ||
                                Bool(aangever->Cijfer("aftrek.specZorgKostenCheck.bGeselecteerd"));
        // A ticked deduction alone is not enough: the partner's income must also still be unknown
        // to the declarant's return.
        return aangevinkt && aangever->HulpFunctiePartnerInkomenOnbekend();
    });
}

EVariant CAftrekposten::VISAanroepMENU(const EVariant&, bool, bool) {
    return EVariant(true);
}

EVariant CAftrekposten::TXTRedenUitvraag(const EVariant&, bool, bool) {
    return EVariant("de drempel voor de aftrek van giften of specifieke zorgkosten");
}

EVariant CAftrekposten::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        // The cast relies on this component being owned by a CHulpInkomenPartner.
        auto* sectie = static_cast<CHulpInkomenPartner*>(Base());
        return Valid() ? sectie->box1(0)->Totaal() : EVariant(WS_BEDRAG);
    });
}

// ---- CHulpInkomenPartnerBox1 ----

EVariant CHulpInkomenPartnerBox1::InkomstenBox1(const EVariant&, bool, bool) {
    // A narrower sum than Totaal: four kinds of earnings, without pensions, benefits or
    // deductions. When the component does not apply, the result is an empty amount.
    EVariant totaal(WS_BEDRAG);
    if (!Valid()) return totaal;
    totaal += Loon();
    totaal += Fooien();
    totaal += ResWerkzaamheden();
    totaal += WinstOnderneming();
    return totaal;
}

EVariant CHulpInkomenPartnerBox1::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal(WS_BEDRAG);
        if (!Valid()) return totaal;
        for (const EVariant& deel :
             {Loon(), Fooien(), Pensioen(), AfkoopLijfrente(), WinstOnderneming(),
              WinstMedegerechtigdheid(), ResWerkzaamheden(), InkVermogen(), PerUitk(),
              InkAlimentatie(), OverigInk(), NegPGA(), NegInk()}) {
            totaal += deel;
        }
        // Only these two are subtracted; NegPGA and NegInk are added above with the sign they
        // carry. Loon 30000 and ReisAftrek 500, with the rest zero, give 29500.
        totaal -= ReisAftrek();
        totaal -= InkVoorz();
        return totaal;
    });
}

// ---- CHulpInkomenPartner ----

void CHulpInkomenPartner::Create() {
    aftrekposten.Create(this, "aftrekposten", 1);
    box1.Create(this, "box1", 1);
}

bool CHulpInkomenPartner::Valid() {
    // aftrekposten does not consult this section in its own Valid, which keeps the two from
    // calling each other endlessly.
    return Memo([&] { return Component::Valid() && aftrekposten(0)->Valid(); });
}

// ---- Income-tax layer ----

void ZQCHulpInkomenPartner::Create() {
    box1.Create<ZQCHulpInkomenPartnerBox1>(this, "box1", 1);
    CHulpInkomenPartner::Create();
}

EVariant ZQCHulpInkomenPartnerBox1::InkomstenBox1(const EVariant&, bool, bool) {
    EVariant totaal(WS_BEDRAG);
    if (!Valid()) return totaal;
    totaal = CHulpInkomenPartnerBox1::InkomstenBox1();
    // The two Vroeger amounts are left out here and count only in Totaal. With Loon 20000,
    // Buitenland 1000 and BuitenlandVroeger 400, and the rest zero, this gives 21000 and Totaal
    // gives 21400.
    totaal += Buitenland();
    totaal += InkFunctionaris();
    return totaal;
}

EVariant ZQCHulpInkomenPartnerBox1::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal(WS_BEDRAG);
        if (!Valid()) return totaal;
        totaal = CHulpInkomenPartnerBox1::Totaal();
        totaal += InkFunctionaris();
        totaal += InkFunctionarisVroeger();
        totaal += Buitenland();
        totaal += BuitenlandVroeger();
        return totaal;
    });
}
