#pragma once

// The deductible interest and financing costs of the home (child "renteEnFinanKstn"): the
// own-home debts (each with description, account number, the debt on 31 December and the
// deductible interest) and the financing costs; their total, the state of the itemising
// screen, three warnings on the size of the debt and the items of the outgoing message.

#include <vector>

#include "form/box1/ib/OmschrBedrag.h"
#include "form/ownhome/WoningRekenen.h"

class CRegelEigenWoningSchuld : public CRegelOmschrRekBedrag {
public:
    GOM_MEMBERS(CRegelEigenWoningSchuld, CRegelOmschrRekBedrag);
    GOM_SAVED(wAftrekbareRente, AftrekbareRente, AD_WAARDE);
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_BOOLEAN);
    GOM_END_MEMBERS();

    // Applies with description, debt and interest filled (the account number is not needed).
    bool IsVol() override;
    // Applies with description, debt, account number and interest all empty.
    bool IsLeeg() override;
};

class CEigenWoningSchuld : public CBlokOmschrRekBedrag {
public:
    CEigenWoningSchuld() : CBlokOmschrRekBedrag(2, 41) {}
    GOM_MEMBERS(CEigenWoningSchuld, CBlokOmschrRekBedrag);
    // The deductible interest of all debt rows (memoised).
    GOM_RULE(TotaalAftrekbareRente);
    GOM_END_MEMBERS();

    void Create() override;
    CRegelEigenWoningSchuld* regels(unsigned short i) const {
        return static_cast<CRegelEigenWoningSchuld*>(CBlok::regels(i));
    }
    // Rows with a description include both a pre-filled one and one of the user's own.
    bool HulpMinimaalEenOmschrijving();
};

class CAftrekbareFinanKstn : public CBlokOmschrBedrag {
public:
    CAftrekbareFinanKstn() : CBlokOmschrBedrag(2, 10) {}
};

class CRenteEnFinanKstn : public Component {
public:
    GOM_MEMBERS(CRenteEnFinanKstn, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(bOVIXvoorgevuld, OVIXvoorgevuld, AD_BOOLEAN);
    // Deductible interest plus financing costs; empty when nothing is entered (memoised).
    GOM_RULE(Bedrag);
    GOM_RULE(IsLeeg);
    GOM_RULE(VISSpecificeer);
    GOM_RULE(VISWijzig);
    GOM_RULE(VISGegevensOVIX);
    GOM_RULE(ACTbDone);
    GOM_RULE(ERROvixEnNietDone);
    GOM_RULE(WRNGeenEigenWoningSchuldIngevuld);
    GOM_RULE(WRNAftrekHogerDanSchuld);
    GOM_RULE(WRNOverwaardeEigenwoningSchuld);
    // Description, account number and amount of item i of the outgoing message (0-based).
    GOM_RULE(BEROmschrijving);
    GOM_RULE(BERRekening);
    GOM_RULE(BERBedrag);
    GOM_END_MEMBERS();

    ComponentArrayOf<CEigenWoningSchuld> eigenWoningSchuld;
    ComponentArrayOf<CAftrekbareFinanKstn> aftrekbareFinanKstn;

    void InitData() override;
    void Create() override;

private:
    // The complete debts and costs in row order, and the item at index (none beyond the list).
    std::optional<eigenwoning::Post> Post(const EVariant& index);
};
