#pragma once

// Itemisation aids: one amount given directly or as a list of described amounts.
//
// CRekenhulpSpec owns a block "blok" of CRegelSpec rows (description and amount) and a direct
// part "invoer" with one amount. Its Bedrag is the block total while any row is filled and the
// direct amount otherwise. A section derives its own aid (and, when it needs other rows, its own
// block) and fills in the change hooks OmschrijvingGewijzigd and BedragGewijzigd; arrays that a
// derived Create() has built first are left alone by the base.

#include "runtime/blocks/Blok.h"
#include "runtime/blocks/Rekenhulp.h"

class CBlokSpec;
class CRekenhulpSpec;

class CRegelSpec : public CRegel {
public:
    GOM_MEMBERS(CRegelSpec, CRegel);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(60));
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    // The description as the outgoing message carries it: only for a full row.
    GOM_VRULE(EDIOmschrijving);
    GOM_END_MEMBERS();

    // Both fields filled / both empty; false when the row does not apply.
    bool IsVol() override;
    bool IsLeeg() override;
    // A change of the description or the amount calls the aid's change hook.
    void evtAfterSetValue(MemberFn member) override;

    CBlokSpec* Base() const;
};

class CBlokSpec : public CBlok {
public:
    CBlokSpec(int minimum, int maximum) : CBlok(minimum, maximum) {}

    GOM_MEMBERS(CBlokSpec, CBlok);
    // The total of the rows' amounts (memoised); empty while no row has an amount.
    GOM_RULE(Bedrag);
    GOM_END_MEMBERS();

    // Creates CRegelSpec rows unless a derived block created its own rows first.
    void Create() override;

    CRegelSpec* regels(unsigned short i) const {
        return static_cast<CRegelSpec*>(CBlok::regels(i));
    }
    // The owning aid (null when the block is not part of one).
    CRekenhulpSpec* Base() const;
};

class CRekenhulpInvoerSpec : public CRekenhulpInvoer {
public:
    GOM_MEMBERS(CRekenhulpInvoerSpec, CRekenhulpInvoer);
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_END_MEMBERS();

    // A change of the amount calls the aid's BedragGewijzigd.
    void evtAfterSetValue(MemberFn member) override;

    CRekenhulpSpec* Base() const;
};

class CRekenhulpSpec : public CRekenhulp {
public:
    CRekenhulpSpec(int minimum, int maximum) : CRekenhulp(minimum, maximum) {}

    GOM_MEMBERS(CRekenhulpSpec, CRekenhulp);
    // The block total while a row is filled, else the direct amount; empty when not applying.
    GOM_RULE(Bedrag);
    // The aid applies and its amount is at least 0.
    GOM_RULE(VISBedragNietNegatief);
    GOM_END_MEMBERS();

    // The block's emptiness (a block that does not apply is empty).
    GOM_OVERRIDE(BlokIsLeeg);

    // Change hooks of the rows and the direct part; nothing here.
    virtual void OmschrijvingGewijzigd() {}
    virtual void BedragGewijzigd() {}

    // Creates the block and the direct part, each unless a derived aid created it first.
    void Create() override;

    ComponentArrayOf<CBlokSpec> blok;
    ComponentArrayOf<CRekenhulpInvoerSpec> invoer;
};
