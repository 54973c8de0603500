#pragma once

// Gifts ("giften" of the deductions section): periodic gifts laid down at a notary, deducted in
// full, and ordinary gifts above a threshold and up to a maximum, each kind with three aids
// (cultural institutions, other institutions, associations) and an extra deduction for cultural
// gifts with one maximum for both kinds. One object for both partners.

#include "runtime/blocks/Itemisation.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

class CAftrek;
class CGiften;
class CRekenhulpGiften;

// The rows of one aid; a block whose tick is not set reads as empty.
class CBlokSpecGiften : public CBlokSpec {
public:
    CBlokSpecGiften(int minimum, int maximum) : CBlokSpec(minimum, maximum) {}
    bool Valid() override;
};

// One aid: its tick ("onderdelenCheck") and its rows of description and amount.
class CRekenhulpGift : public CRekenhulpSpec {
public:
    CRekenhulpGift(int minimum, int maximum) : CRekenhulpSpec(minimum, maximum) {}

    ComponentArrayOf<CBool> onderdelenCheck;

    CBlokSpecGiften* Blok() const { return static_cast<CBlokSpecGiften*>(blok(0)); }
    // The block total while the block applies; else empty.
    EVariant BlokTotaal();
    void Create() override;
};

// The gifts of one kind, periodic or ordinary.
class CRekenhulpGiften : public Component {
public:
    static constexpr int kMinRegels = 2;
    static constexpr int kMaxRegels = 19;

    GOM_MEMBERS(CRekenhulpGiften, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(ACTbDone);
    GOM_RULE(VISSpecificeer);
    GOM_RULE(VISWijzig);
    GOM_RULE(ExtraAftrekCultureleGiften);
    GOM_RULE(TotaalGiften);
    GOM_RULE(TXTMultiplier);
    GOM_END_MEMBERS();

    ComponentArrayOf<CRekenhulpGift> rekenhulpCultureel;
    ComponentArrayOf<CRekenhulpGift> rekenhulpOverig;
    ComponentArrayOf<CRekenhulpGift> rekenhulpVereniging;

    // The most the cultural extra of this kind may be.
    virtual EVariant HulpMaximaleExtraAftrek() = 0;
    // False while the aid does not apply; else whether all three blocks are empty.
    bool IsLeeg();
    CGiften* Giften() const;

    void Create() override;
};

class CPeriodiekeGiften : public CRekenhulpGiften {
public:
    GOM_MEMBERS(CPeriodiekeGiften, CRekenhulpGiften);
    GOM_RULE(TotaalAftrek);
    GOM_RULE(ToonBlok1);
    GOM_RULE(BERTotaalOverigeGiften);
    GOM_RULE(BEROmschrijving);
    GOM_RULE(BERWaarde);
    GOM_END_MEMBERS();

    EVariant HulpMaximaleExtraAftrek() override;
    bool Valid() override;

    // The row of message row number i (0..18 the other institutions, 19..37 the associations);
    // null for an empty, negative or larger number.
    CRegelSpec* BerichtRegel(const EVariant& i);
};

class CGewoneGiften : public CRekenhulpGiften {
public:
    GOM_MEMBERS(CGewoneGiften, CRekenhulpGiften);
    GOM_RULE(TotaalAftrek);
    GOM_RULE(Drempel);
    GOM_RULE(BERDrempel);
    // For the printout: the gifts given, without the extra deduction for cultural gifts; of them
    // the gifts to cultural institutions, and the others; the cultural gifts with their extra.
    GOM_RULE(PRTGegeven);
    GOM_RULE(PRTCultureel);
    GOM_RULE(PRTAndere);
    GOM_RULE(PRTCultureelMetExtra);
    GOM_END_MEMBERS();

    EVariant HulpMaximaleExtraAftrek() override;
    bool Valid() override;
};

// Whether there are ordinary gifts; asked once the notary question is answered.
class CGewoneGiftenVraag : public CVraag {
public:
    bool Valid() override;
};

class CGiften : public Component {
public:
    GOM_MEMBERS(CGiften, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(Totaal);
    GOM_RULE(TXTMaximaleExtraPeriodiekeAftrek);
    GOM_RULE(TXTMaximaleExtraGewoneAftrek);
    GOM_RULE(TXTMaximaleGewoneAftrek);
    GOM_RULE(VISToonUitkomst);
    GOM_RULE(VISToonOptelstreep);
    // For the printout: the joint threshold income, the maximum of the ordinary gifts without
    // their cultural extra (its rate of that income) and with it.
    GOM_RULE(PRTDrempelInkomen);
    GOM_RULE(PRTMaximumPercentage);
    GOM_RULE(PRTMaximumZonderExtra);
    GOM_RULE(PRTMaximaleGewoneAftrek);
    GOM_END_MEMBERS();

    ComponentArrayOf<CVraag> vastgelegdBijNotarisVraag;
    ComponentArrayOf<CGewoneGiftenVraag> gewoneGiftenVraag;
    ComponentArrayOf<CPeriodiekeGiften> periodiekeGiften;
    ComponentArrayOf<CGewoneGiften> gewoneGiften;

    EVariant HulpMaximaleExtraPeriodiekeAftrek();
    EVariant HulpMaximaleExtraGewoneAftrek();
    EVariant HulpMaximaleGewoneAftrek();
    // The joint threshold income (an empty value read as 0); empty while the gifts do not apply.
    EVariant HulpDrempelInkomen();
    CAftrek* Sectie() const;

    void Create() override;
    bool Valid() override;
};
