#pragma once

// The other assets and the debts of box 3, with the debt threshold and the income-tax debt rows
// that carry the marks of pre-filled accounts.

#include "form/box23/Rekening.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/model/Component.h"

class CBox3;

class CBox3Overig : public Component {
public:
    GOM_MEMBERS(CBox3Overig, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(bContantGeldWarning, ContantGeldWarning, AD_BOOLEAN);
    GOM_VRULE(Totaal);
    GOM_RULE(BDRVrijstelling);
    GOM_RULE(TXTHebbenUenNaamFiPaSamen);
    GOM_RULE(WRNContantGeld);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBedrag> vorderingenEnContanten;
    ComponentArrayOf<CBedrag> nietVrijgesteldDeelKapitaalVerz;
    ComponentArrayOf<CBedrag> periodiekeUitkeringen;
    ComponentArrayOf<CBedrag> overigeBezittingen;

    void Create() override;
    // Box 3 applies and its other-assets question is "J".
    bool Valid() override;
};

// The part of the debts that falls under the threshold.
class CDrempel : public Component {
public:
    GOM_MEMBERS(CDrempel, Component);
    GOM_RULE(Bedrag);
    GOM_END_MEMBERS();
    void Create() override {}
};

class CBox3Schuld : public Component {
public:
    GOM_MEMBERS(CBox3Schuld, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(SchuldNaDrempel);
    GOM_VRULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<CDrempel> drempel;

    void Create() override;
    // Box 3 applies and its debts question is "J".
    bool Valid() override;

protected:
    CBox3* Box3() const;
};

class ZQCRegelB3SchuldSpec;

// The amount of a debt row: emptying it may clear the row's pre-filled marks.
class ZQCRegelB3RekeningWaarde : public CRegelB3RekeningWaarde {
public:
    void evtAfterSetValue(MemberFn member) override;
};

// One debt: description, account number, amount and the marks of a pre-filled account.
class ZQCRegelB3SchuldSpec : public CRegelB3Rekening {
public:
    GOM_MEMBERS(ZQCRegelB3SchuldSpec, CRegelB3Rekening);
    GOM_SAVED(bOvixVooringevuld, OvixVooringevuld, AD_BOOLEAN);
    GOM_SAVED(bOvixWaarde0101Vooringevuld, OvixWaarde0101Vooringevuld, AD_BOOLEAN);
    GOM_SAVED(bOvixSchuldAangever, OvixSchuldAangever, AD_BOOLEAN);
    GOM_SAVED(bOvixSchuldPartner, OvixSchuldPartner, AD_BOOLEAN);
    GOM_SAVED(wOvixWaardeSchuld, OvixWaardeSchuld, AD_WAARDE);
    GOM_RULE(TXTUwDeelHetDeel);
    GOM_RULE(VISLetOpGezamenlijkeSchuld);
    GOM_RULE(VISLetOpVerbouwingHoofdverblijf);
    GOM_END_MEMBERS();

    void Create() override;
    void evtAfterSetValue(MemberFn member) override;
    // An applying row that is empty loses its pre-filled marks (raw, without notification).
    void ResetVooringevuld();
};

class ZQCBlokB3SchuldSpec : public CBlokB3Rekening {
public:
    ZQCBlokB3SchuldSpec(int minimum, int maximum) : CBlokB3Rekening(minimum, maximum) {}
    GOM_MEMBERS(ZQCBlokB3SchuldSpec, CBlokB3Rekening);
    GOM_SAVED(bOVIXvoorgevuld, OVIXvoorgevuld, AD_BOOLEAN);
    GOM_RULE(TXTZakelijkVermogen);
    GOM_RULE(VISSpecificeer);
    GOM_RULE(VISWijzig);
    GOM_RULE(VISLetOpTekst);
    GOM_RULE(VISLetOpAanmerkelijkBelang);
    GOM_RULE(VISLetOpZakelijkVermogen);
    GOM_RULE(ACTbDone);
    GOM_END_MEMBERS();

    void Create() override;
    ZQCRegelB3SchuldSpec* regels(unsigned short i) const {
        return static_cast<ZQCRegelB3SchuldSpec*>(CBlok::regels(i));
    }

private:
    // Some visible row holds a pre-filled debt amount.
    bool HeeftOvixSchuld();
};

// The income-tax debts: the rows of the block "specificatie"; off while box 3 is marked
// pre-filled.
class ZQCBox3Schuld : public CBox3Schuld {
public:
    GOM_OVERRIDE(Totaal);
    ComponentArrayOf<ZQCBlokB3SchuldSpec> specificatie;
    void Create() override;
    bool Valid() override;
};
