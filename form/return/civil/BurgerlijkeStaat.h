#pragma once

// The civil-status section (one for both persons, owned by the declarant's return): the
// questions on marriage and cohabitation, the decision who is the fiscal partner (the spouse,
// the housemate or nobody) and for which part of the year, and the partner values of the
// outgoing return message. ZQCBurgerlijkeStaat and the ZQC relation classes add the income-tax
// layer: the visibility rules of the screen, the order of the housemate criteria taken from
// the pre-filled relation code, and the divorce question that a pre-filled death closes.

#include "form/return/civil/Relaties.h"

class CBurgerlijkeStaat : public Component {
public:
    GOM_MEMBERS(CBurgerlijkeStaat, Component);
    GOM_VRULE(OverlijdensDatumPartner);
    GOM_RULE(ERRGescheidenEnNietAdres);
    GOM_RULE(ERROverlapMetGetrouwd);
    GOM_RULE(BERHuisgenootOfEchtgenoot);
    GOM_VRULE(BERHeelBelastJaarGehuwd);
    GOM_VRULE(BERDeelBelastJaarGehuwd);
    GOM_RULE(BERDeelGehuwdHeleJaarAdres);
    GOM_VRULE(BEROngehuwdWelFipa);
    GOM_RULE(BEROngehuwdHeleJaarAdres);
    GOM_RULE(BEROngehuwdDeelJaarAdres);
    GOM_VRULE(BERVerzoekHeelJaarFipa);
    GOM_RULE(BERDatumVerzoekScheiding);
    GOM_RULE(BERPeriodeSamenwonenVan);
    GOM_RULE(BERPeriodeSamenwonenTm);
    GOM_END_MEMBERS();

    ComponentArrayOf<CVraag> getrouwdVraag;
    ComponentArrayOf<CSamenwonendVraag> samenwonendVraag;
    ComponentArrayOf<CGetrouwd> getrouwd;
    ComponentArrayOf<CSamenwonend> samenwonend;
    ComponentArrayOf<CHulpPeriodeGBAFipa> hulpPeriodeGBAFipa;

    void Create() override;
    bool Valid() override;
    bool Beantwoord() override;

    virtual EVariant HeleJaarFiscalePartner();
    virtual bool HulpIACKPartnerIsAangiftePartner();
    virtual bool HulpMeerDan6MaandenFiPaAHK();

    EVariant EerderGetrouwd();
    bool HulpFipaIsEchtgenoot();
    bool HulpFipaIsHuisgenoot();
    // The relation that makes the fiscal partner; null when there is none.
    CRelatie* deFiPa();
    int GetPartnerType();
    bool HulpPartnerAanwezig();
    EVariant NietHeleJaarFiscalePartner();
    bool IsPartnerOverleden();
    bool Hulp6OfMeerMaandenFiPaIACK();
    bool HulpMinderDan6Maanden();
    bool OnveranderdePartnerSituatie();
    bool BijzSitVraagGeldig();
    bool PeriodeSamenwonenMetHuisgenoot();
    bool PeriodeSamenwonenMetEchtgenoot();

private:
    // The message date with dm's day and month in the tax year; empty for an empty dm.
    static EVariant DatumInJaar(const EVariant& dm);
};

// ---- Income-tax layer ----

// A follow-up question whose predecessor depends on the pre-filled relation code of the
// cohabiting relation: the standard order, the order when the housemate was the fiscal partner
// last year, and the order when the two have a child together.
class ZQCVolgVraag : public CVolgVraag {
public:
    using CVolgVraag::Decessor;
    void Decessor(ZQCVolgVraag* standaard, ZQCVolgVraag* eerderViaPartner,
                  ZQCVolgVraag* samenViaKind, char answer);
    CVolgVraag* VorigeVraag() override;

private:
    ZQCVolgVraag* pStandaard = nullptr;         // not owned
    ZQCVolgVraag* pEerderViaPartner = nullptr;  // not owned
    ZQCVolgVraag* pSamenViaKind = nullptr;      // not owned
};

class ZQCNotarielContractVraag : public ZQCVolgVraag {
public:
    bool Valid() override;
};

class ZQCEerderFipaVraag : public ZQCVolgVraag {
public:
    bool Valid() override;
};

class ZQCPartnerCriterium : public CPartnerCriterium {
public:
    void InitData() override;
    void Create() override;

    ZQCVolgVraag* Vraag(const ComponentArray& array) const {
        return static_cast<ZQCVolgVraag*>(array.Item(0));
    }
};

class ZQCScheidingsVerzoek : public CScheidingsVerzoek {
public:
    bool Valid() override;
};

class ZQCGetrouwd : public CGetrouwd {
public:
    void Create() override;
};

class ZQCSamenwonend : public CSamenwonend {
public:
    GOM_MEMBERS(ZQCSamenwonend, CSamenwonend);
    GOM_SAVED(wRelatieCode, RelatieCode, AD_WAARDE);
    GOM_RULE(VISSamenViaKind);
    GOM_RULE(VISEerderViaPartner);
    GOM_END_MEMBERS();

    void Create() override;
    GOM_OVERRIDE(VISNietEerderGetrouwd);
    bool PartnerVragenValid() override;
};

class ZQCBurgerlijkeStaat : public CBurgerlijkeStaat {
public:
    GOM_MEMBERS(ZQCBurgerlijkeStaat, CBurgerlijkeStaat);
    GOM_RULE(VISHeleJaarFipa);
    GOM_RULE(VISDeelsFipa);
    GOM_RULE(VISKiestFipa);
    GOM_RULE(VISGeenFipa);
    GOM_RULE(VISAllesBeantwoord);
    GOM_END_MEMBERS();

    void Create() override;
    bool HulpGeenPartner();
};
