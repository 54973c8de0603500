#pragma once

// The two partner relations of the civil-status section: the marriage and the cohabitation,
// with the questions only one of them asks, the housemate criteria, the care home and the help
// periods of the fiscal partnership. Each relation computes from its answers whether its
// partner is the fiscal partner for the whole year or part of it and the first and last day
// of that period; the civil-status section decides which relation makes the fiscal partner.

#include "form/return/PartnerVragen.h"
#include "form/return/Perioden.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

class CBurgerlijkeStaat;
class CGetrouwd;
class CSamenwonend;

// The shared-address question of part of the year; every concrete relation replaces it.
class CDeelJaarAdresVraag : public CVraag {
public:
    bool Valid() override { return false; }
};

class CRelatie : public Component, public CKeuzeRelatie {
public:
    ComponentArrayOf<CVraag> deelJaarAdresVraag;
    ComponentArrayOf<CAdresPeriode> adresPeriode;
    ComponentArrayOf<CVraag> overlijdensVraag;
    ComponentArrayOf<COverlijdensDatum> overlijdensDatum;
    ComponentArrayOf<CKeuzeFiscalePartnerVraag> keuzeFiscalePartnerVraag;

    void Create() override;
    bool Valid() override = 0;

    virtual EVariant BeginVanPeriode() = 0;
    virtual EVariant EindeVanPeriode() = 0;
    bool HulpDeelFiscalePartner() override = 0;
    virtual bool HeleJaar() = 0;
    virtual bool GeenParterNaHuwelijk() { return true; }
    virtual bool heleJaarAdresVraagADB() { return true; }
    virtual bool overlijdensVraagADB() = 0;
    bool keuzeFiscalePartnerVraagADB() override = 0;

    bool HulpHeleJaarFiscalePartner();
    bool HulpMeerDan6MaandenVoorAHK();
    bool Hulp6OfMeerMaanden();

    // The civil-status section that owns the relation.
    CBurgerlijkeStaat* Staat() const;

protected:
    // The month count from the start to the end of the partner period.
    EVariant Maanden();
};

// ---- Marriage ----

class CGetrouwdHeleJaarAdresVraag : public CVraag {
public:
    bool Valid() override;
};
class CGetrouwdDeelJaarAdresVraag : public CVraag {
public:
    bool Valid() override;
};
class CScheidingsVerzoek : public CVraag {
public:
    bool Valid() override;
};
class CGetrouwdOverlijdensVraag : public CVraag {
public:
    bool Valid() override;
};
class CPartnerNaHuwelijkVraag : public CVraag {
public:
    bool Valid() override;
};

class CGetrouwd : public CRelatie {
public:
    GOM_MEMBERS(CGetrouwd, CRelatie);
    GOM_RULE(ERREindeZonderReden);
    GOM_END_MEMBERS();

    ComponentArrayOf<CVraag> heleJaarVraag;
    ComponentArrayOf<CGetrouwdPeriode> getrouwdPeriode;
    ComponentArrayOf<CVraag> scheidingsVerzoek;
    ComponentArrayOf<CScheidingsVerzoekDatum> scheidingsVerzoekDatum;
    ComponentArrayOf<CPartnerNaHuwelijkVraag> partnerNaHuwelijkVraag;
    ComponentArrayOf<CGetrouwdHeleJaarAdresVraag> heleJaarAdresVraag;

    void Create() override;
    bool Valid() override;
    bool Beantwoord() override;
    EVariant BeginVanPeriode() override;
    EVariant EindeVanPeriode() override;
    bool HulpDeelFiscalePartner() override;
    bool HeleJaar() override;
    bool GeenParterNaHuwelijk() override;
    bool heleJaarAdresVraagADB() override;
    bool overlijdensVraagADB() override;
    bool keuzeFiscalePartnerVraagADB() override;

    bool scheidingsVerzoekADB();
    bool partnerNaHuwelijkVraagADB();
    // The spouse is a candidate for the rules on the general tax credit of a partner.
    bool KandidaatVoorAHK();
};

// ---- Cohabitation ----

class CSamenwonendVraag : public CVraag {
public:
    bool Valid() override;
};
class CSamenwonendHeleJaarAdresVraag : public CVraag {
public:
    bool Valid() override;
};
class CSamenwonendDeelJaarAdresVraag : public CVraag {
public:
    bool Valid() override;
};
class CSamenwonendOverlijdensVraag : public CVraag {
public:
    bool Valid() override;
};

// The criteria that make a housemate the fiscal partner, asked one after another until the
// first yes.
class CPartnerCriterium : public Component, public CContractLeeftijd {
public:
    ComponentArrayOf<CVolgVraag> samenKind;
    ComponentArrayOf<CVolgVraag> notarielContract;
    ComponentArrayOf<CVolgVraag> erkendKind;
    ComponentArrayOf<CVolgVraag> partnerPensioen;
    ComponentArrayOf<CVolgVraag> eigenWoning;
    ComponentArrayOf<CVolgVraag> kindOpAdres;
    ComponentArrayOf<CVolgVraag> huisgenootWasFipa;

    void InitData() override;
    void Create() override;
    bool Beantwoord() override;
    bool Valid() override;
    bool Voldoet();
    bool IsOudGenoegVoorContract(const EVariant& geboorte) override;

    CSamenwonend* Relatie() const;
};

// ---- Care home and help periods ----

class CVerzorgingshuisVraag : public CVraag {
public:
    bool Valid() override;
};
class CVerzorgingsHuisgenootWasFipaVraag : public CVraag {
public:
    bool Valid() override;
};
class CPartnerBlijvenVraag : public CVraag {
public:
    bool Valid() override;
};

class CVerzorgingshuisPeriode : public Component {
public:
    GOM_MEMBERS(CVerzorgingshuisPeriode, Component);
    GOM_SAVED(dmTot, Tot, AD_DAGMND);
    GOM_RULE(Van);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Beantwoord() override;
    bool Valid() override;
    bool Vanaf0101();
    bool TotEnMet3112();
    bool Voor3112();
};

class CVerzorgingshuis : public Component {
public:
    ComponentArrayOf<CVerzorgingsHuisgenootWasFipaVraag> huisgenootWasFipa;
    ComponentArrayOf<CVerzorgingshuisPeriode> verzorgingshuisPeriode;
    ComponentArrayOf<CPartnerBlijvenVraag> partnerBlijvenVraag;

    void Create() override;
    bool Beantwoord() override;
    bool Valid() override;
    CSamenwonend* Relatie() const;
};

// The period in which a housemate in a care home counts as fiscal partner.
class CHulpPeriodeFipaAWBZ : public Component {
public:
    void Create() override {}
    bool Valid() override;
    EVariant Van();
    EVariant Tot();
    EVariant IsGevuld();
    EVariant Vanaf0101();
    EVariant TotEnMet3112();

private:
    CVerzorgingshuisPeriode* Periode() const;
};

// The period of the shared registered address of the fiscal partner.
class CHulpPeriodeGBAFipa : public Component {
public:
    void Create() override {}
    bool Valid() override;
    virtual EVariant Van();
    virtual EVariant Tot();
};

class CSamenwonend : public CRelatie {
public:
    GOM_MEMBERS(CSamenwonend, CRelatie);
    GOM_RULE(TXT_vanaf_GBA_Plus1);
    GOM_RULE(TXTTotDeOverlijdensdatum);
    GOM_RULE(VISEerderGetrouwd);
    GOM_VRULE(VISNietEerderGetrouwd);
    GOM_END_MEMBERS();

    ComponentArrayOf<CVerzorgingshuisVraag> verzorgingshuisVraag;
    ComponentArrayOf<CVerzorgingshuis> verzorgingshuis;
    ComponentArrayOf<CPartnerCriterium> partnerCriterium;
    ComponentArrayOf<CSamenwonendHeleJaarAdresVraag> heleJaarAdresVraag;
    ComponentArrayOf<CHulpPeriodeFipaAWBZ> hulpPeriodeFipaAWBZ;

    void Create() override;
    bool Beantwoord() override;
    bool Valid() override;
    EVariant BeginVanPeriode() override;
    EVariant EindeVanPeriode() override;
    bool HulpDeelFiscalePartner() override;
    bool HeleJaar() override;
    bool overlijdensVraagADB() override;
    bool keuzeFiscalePartnerVraagADB() override;
    virtual bool PartnerVragenValid();

    bool verzorgingshuisVraagADB();
    bool partnerCriteriumADB();
    bool partnerBlijvenVraagADB();
    bool HulpFiscaalSamenWonend();
    bool HetHeleJaar();
    bool NietHetHeleJaar();
    bool HuisgenootZonderEchtgenoot();
    EVariant GBAplus1();
    EVariant BerekeningEindeVanPeriode();
    EVariant BERPeriodeSamenwonenVan();

    CGetrouwd* Huwelijk() const;
    CVerzorgingshuisPeriode* VerzorgingshuisPeriode() const;
};
