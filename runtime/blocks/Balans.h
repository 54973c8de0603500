#pragma once

// Balances: a value at the beginning and at the end of the tax year, with their average.
//
// CBalans is the pair; sections that compute a result from assets and debts own CBalans
// children. The balance aid completes the family: rows with a description and a balance
// (CRegelBalans), a block of them with column totals (CBlokBalans), the direct part
// (CRekenhulpInvoerBalans) and the aid that chooses between them (CRekenhulpBalans).

#include "runtime/blocks/Blok.h"
#include "runtime/blocks/Rekenhulp.h"

class CBalans : public Component {
public:
    GOM_MEMBERS(CBalans, Component);
    GOM_SAVED(wBegin, Begin, AD_WAARDE);
    GOM_SAVED(wEinde, Einde, AD_WAARDE);
    // (begin + end) / 2 rounded up to whole units; a missing value counts as nothing, an empty
    // balance has an empty average.
    GOM_RULE(Gemiddeld);
    // Applies and is either empty or full.
    GOM_VRULE(ERRBalansOK);
    // Applies and is full.
    GOM_RULE(EDIVolledigIngevuld);
    GOM_END_MEMBERS();

    // Both values filled / both empty; false when the balance does not apply.
    virtual bool IsVol();
    virtual bool IsLeeg();
    // Applies and has at least one value.
    virtual bool IsGevuld();

    void Create() override {}
};

class CRegelBalans : public CRegel {
public:
    CRegelBalans() = default;
    // A row whose description holds at most maxOmschrijving characters.
    explicit CRegelBalans(int maxOmschrijving);

    GOM_MEMBERS(CRegelBalans, CRegel);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(60));
    GOM_END_MEMBERS();

    // Applies, and is empty or has a description and a balance with at least one value.
    GOM_OVERRIDE(ERRRegelOK);

    // Description filled and balance full / description and balance empty; false when the row
    // does not apply.
    bool IsVol() override;
    bool IsLeeg() override;

    void Create() override;

    ComponentArrayOf<CBalans> balans;
};

class CBlokBalans : public CBlok {
public:
    CBlokBalans(int minimum, int maximum) : CBlok(minimum, maximum) {}

    GOM_MEMBERS(CBlokBalans, CBlok);
    // Column totals over the visible rows (memoised); empty while every term is empty.
    GOM_RULE(Begin);
    GOM_RULE(Einde);
    GOM_END_MEMBERS();

    // Creates CRegelBalans rows unless a derived block created its own rows first.
    void Create() override;

    CRegelBalans* regels(unsigned short i) const {
        return static_cast<CRegelBalans*>(CBlok::regels(i));
    }

private:
    // The sum of one column of the visible rows' balances.
    EVariant Kolomtotaal(bool einde);
};

class CRekenhulpInvoerBalans : public CRekenhulpInvoer {
public:
    void Create() override;

    ComponentArrayOf<CBalans> balans;
};

class CRekenhulpBalans : public CRekenhulp {
public:
    CRekenhulpBalans(int minimum, int maximum) : CRekenhulp(minimum, maximum) {}

    GOM_MEMBERS(CRekenhulpBalans, CRekenhulp);
    // The block's column totals while the block is filled, else the direct balance; empty when
    // the aid does not apply.
    GOM_VRULE(Begin);
    GOM_VRULE(Einde);
    // Marks the aid done (directly: no undo record, no notification). True.
    GOM_RULE(ACTbDone);
    // The aid applies, its block is filled and it is not marked done.
    GOM_RULE(ERRNotDone);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(BlokIsLeeg);

    // Creates the block and the direct part, each unless a derived aid created it first.
    void Create() override;

    ComponentArrayOf<CBlokBalans> blok;
    ComponentArrayOf<CRekenhulpInvoerBalans> invoer;
};
