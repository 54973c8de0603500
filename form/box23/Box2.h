#pragma once

// Box 2, substantial interest: one section for the household (the return root's shared child
// "box2"). It asks whether there was a substantial interest, lists the shareholdings and takes
// the regular benefit with its costs and the sale and purchase price of shares sold; its total
// is the household's box-2 income. When the total changes, both persons' division of it is
// cleared so that it is entered again.

#include "form/return/Secties.h"
#include "runtime/blocks/Blok.h"
#include "runtime/model/Component.h"

class CRegelAandeel : public CRegel {
public:
    GOM_MEMBERS(CRegelAandeel, CRegel);
    GOM_SAVED(aStuks, Stuks, WS_GETAL);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(60));
    GOM_END_MEMBERS();
    bool IsVol() override;
    bool IsLeeg() override;
};

class CBlokAandeel : public CBlok {
public:
    CBlokAandeel() : CBlok(2, 5) {}
    void Create() override;
    void InitData() override;
    CRegelAandeel* regels(unsigned short i) const {
        return static_cast<CRegelAandeel*>(CBlok::regels(i));
    }
};

class CVoordeelUitAB : public Component {
public:
    GOM_MEMBERS(CVoordeelUitAB, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(wRegulierVoordeel, RegulierVoordeel, AD_WAARDE);
    GOM_SAVED(wRegulierKosten, RegulierKosten, AD_WAARDE);
    GOM_SAVED(wVerkoopPrijs, VerkoopPrijs, AD_WAARDE);
    GOM_SAVED(wAankoopPrijs, AankoopPrijs, AD_WAARDE);
    GOM_RULE(RegVoordMinKosten);
    GOM_RULE(VervrVoordUitAB);
    GOM_RULE(Totaal);
    GOM_RULE(ERRRegelOK);
    GOM_END_MEMBERS();
    void Create() override {}
};

// Never applies: both amounts read empty.
class CAandeelInVoordeelAB : public Component {
public:
    GOM_MEMBERS(CAandeelInVoordeelAB, Component);
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_SAVED(wBedragPartner, BedragPartner, AD_WAARDE);
    GOM_END_MEMBERS();
    void Create() override {}
    bool Valid() override { return false; }
};

class CAanmBelang : public Component {
public:
    GOM_MEMBERS(CAanmBelang, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(AandelenNietOK);
    GOM_RULE(ERRVoordeelUitABOntvinkt);
    GOM_RULE(HeeftAandelen);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBlokAandeel> aandeel;
    ComponentArrayOf<CVoordeelUitAB> voordeelUitAB;
    ComponentArrayOf<CAandeelInVoordeelAB> aandeelInVoordeelAB;

    void Create() override;
    // Box 2 applies and there was a substantial interest.
    bool Valid() override;
};

class CBox2 : public CBox2Sectie {
public:
    GOM_MEMBERS(CBox2, CBox2Sectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(cAanmBelang, AanmBelang, AD_CHAR);
    GOM_RULE(ACTSaveValues);
    GOM_RULE(ACTTotaalGewijzigd);
    GOM_RULE(VISWelAanmerkelijkBelang);
    GOM_RULE(Totaal);
    GOM_VRULE(TotaalDisplay);
    GOM_RULE(VoordeelAB);
    GOM_RULE(NegatiefVoordeelAB);
    GOM_RULE(TotaalPositief);
    GOM_RULE(TotaalNegatief);
    GOM_END_MEMBERS();

    ComponentArrayOf<CAanmBelang> aanmBelang;

    void Create() override;
    // The owner applies and the declarant (and a partner where there is one) is identified.
    bool Valid() override;
    // Forgets the snapshot with the rest of the model.
    void ResetDataHook() override;
    bool SectieDone() override { return Bool(Done()); }
    bool Box2DoneRaw() override { return Bool(Done(EVariant::NULLVariant, true)); }

private:
    // Totaal as taken by ACTSaveValues (not saved, not in the member table).
    EVariant m_opgeslagenTotaal{AD_WAARDE};
};
