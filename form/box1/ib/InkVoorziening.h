#pragma once

// The income provisions of one person's box 1 (child "inkVoorziening"): annuity premiums paid
// and premiums for disability insurance (premium itemisations with their payment rows),
// voluntary contributions, premiums for an annuity for an invalid child, the annual-margin rows
// with their calculation aid, the premium basis of a person of 66 or older and the values of the
// outgoing message. The income-tax classes (ZQC...) are the ones the model builds.

#include <array>

#include "form/box1/ib/OmschrBedrag.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/Keuze.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"

class CBox1;
class CInkVoorziening;

// ---- Payments made in the tax year ----

// The account number of a payment: up to 20 characters.
class CRekeningBetaaldInBeljaar : public CRekening {
public:
    CRekeningBetaaldInBeljaar() { sNr.SetMaxLength(20); }
};

class CRegelBetaaldInBeljaar : public CRegelOmschrRekBedrag {
public:
    GOM_MEMBERS(CRegelBetaaldInBeljaar, CRegelOmschrRekBedrag);
    GOM_SAVED(bOVIXvoorgevuld, OVIXvoorgevuld, AD_BOOLEAN);
    // Removes the row; does nothing here.
    GOM_VRULE(ACTVerwijder);
    GOM_END_MEMBERS();

    // A reset row is not pre-filled.
    void InitData() override;
    void Create() override;
    // Applies and has an amount (description and account number are not needed).
    bool IsVol() override;
};

// A payment row of the income-tax model: removing it asks first (message 5525).
class ZQCRegelBetaaldInBeljaar : public CRegelBetaaldInBeljaar {
public:
    static constexpr int kMeldingVerwijder = 5525;
    GOM_OVERRIDE(ACTVerwijder);
};

class CBetaaldInBeljaar : public CBlokOmschrRekBedrag {
public:
    using CBlokOmschrRekBedrag::CBlokOmschrRekBedrag;

    // A visible row has an amount but no description or no account number.
    bool OmschrijvingOfRekNrLeeg();

    CRegelBetaaldInBeljaar* regels(unsigned short i) const {
        return static_cast<CRegelBetaaldInBeljaar*>(CBlok::regels(i));
    }
    void Create() override;
};

class ZQCBetaaldInBeljaar : public CBetaaldInBeljaar {
public:
    using CBetaaldInBeljaar::CBetaaldInBeljaar;
    ZQCRegelBetaaldInBeljaar* regels(unsigned short i) const {
        return static_cast<ZQCRegelBetaaldInBeljaar*>(CBlok::regels(i));
    }
    void Create() override;
};

// Voluntary contributions: only for persons born from 1 January 1950 to 30 June 1956.
class CPremiesVrijBijdragenANW : public CBedrag {
public:
    bool Valid() override;
};

// ---- Premium itemisations ----

class CSpecInkvoorz : public Component {
public:
    GOM_MEMBERS(CSpecInkvoorz, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(ACTOkay);
    GOM_RULE(IsLeeg);
    GOM_RULE(VISSpecificeer);
    GOM_RULE(VISWijzig);
    // The total of the payments (memoised); empty when the itemisation does not apply.
    GOM_VRULE(Bedrag);
    GOM_RULE(WRNBankOfNummerIsLeeg);
    GOM_RULE(ERRSpecificeer);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBetaaldInBeljaar> betaaldInBeljaar;

    CInkVoorziening* Sectie() const;
    void Create() override;
    bool Valid() override = 0;
};

// Annuity premiums paid; only for persons born in the tax year minus 72 or later.
class CBetaaldeLijfrente : public CSpecInkvoorz {
public:
    bool Valid() override;
};

// Premiums for disability insurance.
class CSpecPremiesAOV : public CSpecInkvoorz {
public:
    bool Valid() override;
};

class ZQCBetaaldeLijfrente : public CBetaaldeLijfrente {
public:
    void Create() override;
};

class ZQCSpecPremiesAOV : public CSpecPremiesAOV {
public:
    void Create() override;
};

// ---- Premium basis of a person of 66 or older ----

class CBlkPremieGrondslag;

// An entrepreneur's amount: counts only after a yes to the enterprise question.
class CPremieGrondslagOndernemerBedrag : public CBedrag {
public:
    bool Valid() override;
};

class CPremieGrondslag : public Component {
public:
    GOM_MEMBERS(CPremieGrondslag, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(HLPNormBedrag);
    GOM_RULE(TXTPremieGrondSlagPercentage);
    GOM_RULE(VISKlikOpTekst);
    GOM_RULE(ACTOkay);
    GOM_END_MEMBERS();

    // The block's premium basis once the aid is confirmed; else empty.
    EVariant HLPPremiegrondslag();

    ComponentArrayOf<CVraag> wiaVraag;
    ComponentArrayOf<CBlkPremieGrondslag> blkPremieGrondslag;

    void Create() override;
    bool Valid() override;
};

class ZQCPremieGrondslag : public CPremieGrondslag {
public:
    GOM_MEMBERS(ZQCPremieGrondslag, CPremieGrondslag);
    GOM_SAVED(bOVIXvoorgevuld, OVIXvoorgevuld, AD_BOOLEAN);
    GOM_END_MEMBERS();

    void InitData() override;
};

class CBlkPremieGrondslag : public Component {
public:
    GOM_MEMBERS(CBlkPremieGrondslag, Component);
    GOM_SAVED(wHuidigeDienst, HuidigeDienst, AD_WAARDE);
    GOM_SAVED(wVroegereDienst, VroegereDienst, AD_WAARDE);
    GOM_SAVED(wBuitenlandseDienst, BuitenlandseDienst, AD_WAARDE);
    GOM_SAVED(wOverigeInk, OverigeInk, AD_WAARDE);
    GOM_SAVED(wInkVermogen, InkVermogen, AD_WAARDE);
    GOM_SAVED(wUitkeringen, Uitkeringen, AD_WAARDE);
    GOM_SAVED(wReisaftrekOV, ReisaftrekOV, AD_WAARDE);
    GOM_RULE(HLPPremiegrondslag);
    GOM_VRULE(HLPNormBedrag);
    GOM_RULE(TXTMinMaxPremiegrondslag);
    GOM_END_MEMBERS();

    EVariant HLPTotaalInkomsten();
    EVariant HLPTotaalAftrek();

    ComponentArrayOf<CPremieGrondslagOndernemerBedrag> winstUitOnderneming;
    ComponentArrayOf<CPremieGrondslagOndernemerBedrag> toenameOudedagreserve;
    ComponentArrayOf<CPremieGrondslagOndernemerBedrag> afnameOudedagreserve;

    CPremieGrondslag* Hulp() const { return static_cast<CPremieGrondslag*>(Base()); }
    void Create() override;
    bool Valid() override;

private:
    // Incomes minus deductions minus the franchise, not clamped.
    EVariant OngeklemdeGrondslag();
};

// ---- Annual-margin calculation aid ----

class CJaarruimteRekenhulp;
class CBlkJaarruimte;

// The inputs of the aid and of its income block; each applies by its own rule.
#define JAARRUIMTE_INVOER(Name, Base) \
    class Name : public Base {        \
    public:                           \
        bool Valid() override;        \
    }

JAARRUIMTE_INVOER(CPensioenAangroeiVraag, CVraag);
JAARRUIMTE_INVOER(CPensioenAangroei, CBedrag);
JAARRUIMTE_INVOER(CReedsAfgetrokkenLijfrenteVraag, CVraag);
JAARRUIMTE_INVOER(CReedsAfgetrokkenLijfrente, CBedrag);
JAARRUIMTE_INVOER(CWerknemersSpaarregelingVraag, CVraag);
JAARRUIMTE_INVOER(CWerknemersSpaarregeling, CBedrag);
JAARRUIMTE_INVOER(CBlkJaarruimteOndernemerBedrag, CBedrag);
JAARRUIMTE_INVOER(CBijtellingAuto, CBedrag);
JAARRUIMTE_INVOER(CZeedagenAftrek, CBedrag);
JAARRUIMTE_INVOER(CVerplAfnOudedagreserveVraag, CVraag);

#undef JAARRUIMTE_INVOER

// The compulsory part of a release from the old-age reserve.
class CVerplAfnOudedagreserve : public CBedrag {
public:
    GOM_MEMBERS(CVerplAfnOudedagreserve, CBedrag);
    // The compulsory part exceeds the release.
    GOM_RULE(ERRTeHoog);
    GOM_END_MEMBERS();

    bool Valid() override;
};

class CBlkJaarruimte : public Component {
public:
    GOM_MEMBERS(CBlkJaarruimte, Component);
    GOM_SAVED(wHuidigeDienst, HuidigeDienst, AD_WAARDE);
    GOM_SAVED(wVroegereDienst, VroegereDienst, AD_WAARDE);
    GOM_SAVED(wBuitenlandseDienst, BuitenlandseDienst, AD_WAARDE);
    GOM_SAVED(wOverigeInk, OverigeInk, AD_WAARDE);
    GOM_SAVED(wInkVermogen, InkVermogen, AD_WAARDE);
    GOM_SAVED(wUitkeringen, Uitkeringen, AD_WAARDE);
    GOM_SAVED(wReisaftrekOV, ReisaftrekOV, AD_WAARDE);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBlkJaarruimteOndernemerBedrag> winstUitOnderneming;
    ComponentArrayOf<CBlkJaarruimteOndernemerBedrag> toenameOudedagreserve;
    ComponentArrayOf<CBijtellingAuto> bijtellingAuto;
    ComponentArrayOf<CZeedagenAftrek> zeedagenAftrek;
    ComponentArrayOf<CBlkJaarruimteOndernemerBedrag> afnameOudedagreserve;
    ComponentArrayOf<CVerplAfnOudedagreserveVraag> verplAfnOudedagreserveVraag;
    ComponentArrayOf<CVerplAfnOudedagreserve> verplAfnOudedagreserve;

    CJaarruimteRekenhulp* Hulp() const;
    void Create() override;
    bool Valid() override;
};

class CRegelJaarruimte;

class CJaarruimteRekenhulp : public Component {
public:
    GOM_MEMBERS(CJaarruimteRekenhulp, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(bOvergenomen, Overgenomen, AD_BOOLEAN);
    GOM_RULE(IsGevuld);
    GOM_RULE(ACTInitJarenEnBedragen);
    GOM_VRULE(ACTOkay);
    GOM_RULE(ERRGevuldEnNietDone);
    GOM_RULE(HLPJaarruimte);
    GOM_RULE(TXTJaar);
    GOM_RULE(TXTJaar1);
    GOM_RULE(TXTMinimaalNul);
    GOM_RULE(TXTNietGebruikte);
    GOM_RULE(TXTUwDe);
    GOM_RULE(TXTUwDeUpper);
    GOM_RULE(TXTVanNaamFiPa);
    GOM_RULE(TXTOfAlsNietgebruikteJaarruimteJaar);
    GOM_RULE(TXTofUwAangfteJaar3tm4PremiesAfgetrokken);
    GOM_RULE(VISJaarIsBelJaar);
    GOM_END_MEMBERS();

    // No first answer and no values taken over.
    virtual bool IsLeeg();

    EVariant HLPInkomsten();
    EVariant HLPAftrekEnAfnames();
    EVariant HLPPremiegrondslagZonderAOW();
    EVariant HLPPremiegrondslag();
    EVariant HLPNormbedrag();
    EVariant HLPPensioenaangroeiMaalFactor();
    EVariant HLPToenMinAfnOudedagreserve();
    EVariant HLPTotaalCorrectiesPremiegrondslag();

    // The parameters of the chosen year.
    void InitJarenEnBedragen(int jaartal, int jaar1, int jaar2, int jaar3, int maxgrondslag,
                             int mingrondslag, int franchise, int jaarruimtemax, double factor,
                             double percentage);
    int GetJaartal() const { return m_jaartal; }
    int GetJaar1() const { return m_jaar1; }
    int GetJaar2() const { return m_jaar2; }
    int GetJaar3() const { return m_jaar3; }
    int GetMaxgrondslag() const { return m_maxgrondslag; }
    int GetMingrondslag() const { return m_mingrondslag; }
    int GetFranchise() const { return m_franchise; }
    int GetJaarruimtemax() const { return m_jaarruimtemax; }
    double GetFactor() const { return m_factor; }
    double GetPercentage() const { return m_percentage; }
    void SetJaartal(int v) { m_jaartal = v; }
    void SetJaar1(int v) { m_jaar1 = v; }
    void SetJaar2(int v) { m_jaar2 = v; }
    void SetJaar3(int v) { m_jaar3 = v; }
    void SetMaxgrondslag(int v) { m_maxgrondslag = v; }
    void SetMingrondslag(int v) { m_mingrondslag = v; }
    void SetFranchise(int v) { m_franchise = v; }
    void SetJaarruimtemax(int v) { m_jaarruimtemax = v; }
    void SetFactor(double v) { m_factor = v; }
    void SetPercentage(double v) { m_percentage = v; }

    ComponentArrayOf<CVraag> wiaVraag;
    ComponentArrayOf<CPensioenAangroeiVraag> pensioenAangroeiVraag;
    ComponentArrayOf<CPensioenAangroei> pensioenAangroei;
    ComponentArrayOf<CReedsAfgetrokkenLijfrenteVraag> reedsAfgetrokkenLijfrenteVraag;
    ComponentArrayOf<CReedsAfgetrokkenLijfrente> reedsAfgetrokkenLijfrente;
    ComponentArrayOf<CWerknemersSpaarregelingVraag> werknemersSpaarregelingVraag;
    ComponentArrayOf<CWerknemersSpaarregeling> werknemersSpaarregeling;
    ComponentArrayOf<CBlkJaarruimte> blkJaarruimte;

    CRegelJaarruimte* Regel() const;
    // The chosen year of the owning row; empty when none.
    EVariant GekozenJaar();
    void Create() override;
    bool Valid() override;

private:
    // A year before the chosen one has no defined parameters: they start at 0.
    int m_jaartal = 0;
    int m_jaar1 = 0;
    int m_jaar2 = 0;
    int m_jaar3 = 0;
    int m_maxgrondslag = 0;
    int m_mingrondslag = 0;
    int m_franchise = 0;
    int m_jaarruimtemax = 0;
    double m_factor = 0.0;
    double m_percentage = 0.0;
};

class ZQCJaarruimteRekenhulp : public CJaarruimteRekenhulp {
public:
    GOM_MEMBERS(ZQCJaarruimteRekenhulp, CJaarruimteRekenhulp);
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_BOOLEAN);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(ACTOkay);
    bool IsLeeg() override;
};

// ---- Annual-margin rows and years ----

// The chosen year of a row: empty, the tax year or one of the seven years before it.
class CJaarruimteJaar : public CKeuzelijst {
public:
    static constexpr int kMeldingDubbelJaar = 5514;
    static constexpr int kMeldingGeenHulp = 5516;
    static constexpr int kMeldingGegevensWeg = 5517;

    const CKeuzeRegel* Lijst() override;
    void InitData() override;
    void evtBeforeSetValue(MemberFn member) override;
    void evtAfterSetValue(MemberFn member) override;

    // The year held before the change being made, and the last non-empty year (-1: none).
    int VorigJaar() const { return m_vorigJaar; }
    int LaatsteJaar() const { return m_laatsteJaar; }

private:
    // Writes the previous year back (raw, with notification).
    void ZetTerug();

    int m_vorigJaar = -1;
    int m_laatsteJaar = -1;
};

// The margin entered directly: only while the row's aid is untouched.
class CJaarruimteInvoer : public CBedrag {
public:
    bool Valid() override;
};

class CBlokJaarruimte;

class CRegelJaarruimte : public CRegel {
public:
    GOM_MEMBERS(CRegelJaarruimte, CRegel);
    GOM_RULE(AftrekbaarBedrag);
    GOM_RULE(HLPJaarruimte);
    GOM_RULE(TXTGekozenJaar);
    GOM_END_MEMBERS();

    // The chosen year as a number; empty when none.
    EVariant Jaar();

    ComponentArrayOf<CJaarruimteJaar> jaar;
    ComponentArrayOf<CJaarruimteInvoer> jaarruimteInvoer;
    ComponentArrayOf<CJaarruimteRekenhulp> jaarruimteRekenhulp;

    CBlokJaarruimte* Blok() const;
    void Create() override;
    bool IsVol() override;
    bool IsGevuld() override;
    bool IsLeeg() override;
};

class ZQCRegelJaarruimte : public CRegelJaarruimte {
public:
    void Create() override;
};

class CBlokJaarruimte : public CBlok {
public:
    // The selectable years: the tax year and the seven before it.
    static constexpr int kJaren = 8;

    CBlokJaarruimte(int minimum, int maximum) : CBlok(minimum, maximum) {}

    GOM_MEMBERS(CBlokJaarruimte, CBlok);
    GOM_RULE(Bedrag);
    GOM_RULE(AftrekbaarBedrag);
    GOM_RULE(ERRDubbelJaar);
    GOM_RULE(VISMinEenGekozenJaar);
    GOM_END_MEMBERS();

    // The deductible amounts of the visible rows whose year lies before jaar (from 0).
    EVariant EerderAfgetrokkenBedragen(int jaar);

    CRegelJaarruimte* regels(unsigned short i) const {
        return static_cast<CRegelJaarruimte*>(CBlok::regels(i));
    }
    CInkVoorziening* Sectie() const;
    void Create() override;
    bool Valid() override;
};

class ZQCBlokJaarruimte : public CBlokJaarruimte {
public:
    using CBlokJaarruimte::CBlokJaarruimte;
    void Create() override;
};

// ---- Message rows: the unused margin of one year ----

class CBerichtJaarruimteJaar : public Component {
public:
    GOM_MEMBERS(CBerichtJaarruimteJaar, Component);
    GOM_VRULE(BERNietGebruikt);
    // The year the row's unused margin belongs to ("2010"); empty while the row has no margin,
    // so that the message carries a year only beside an amount.
    GOM_RULE(BERJaar);
    GOM_END_MEMBERS();

    // The row stands for the tax year minus index.
    void SetTminIndex(int index) { m_tMin = index; }
    int TminIndex() const { return m_tMin; }
    void Create() override {}

private:
    int m_tMin = 0;
};

// ---- The section ----

class CInkVoorziening : public Component {
public:
    GOM_MEMBERS(CInkVoorziening, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(wLijfrenteInvalideKind, LijfrenteInvalideKind, AD_WAARDE);
    GOM_VRULE(Totaal);
    GOM_VRULE(PRTme);
    GOM_RULE(MaxNGJaarruimte);
    GOM_RULE(TXTUwDeJaarruimteBeljaarVanNaamFipa);
    GOM_RULE(TXTUwDeMaximaleAftrekVanNaamFipa);
    GOM_RULE(TXTJaarruimtePremiegrondslag);
    GOM_RULE(WRNWelBetaaldeBedragenGeenAftrek);
    GOM_RULE(WRNWelReserveringsruimteGeenGrondslagTot65);
    GOM_RULE(WRNWelReserveringsruimteGeenGrondslag65Plus);
    GOM_VRULE(WRNAlleenBelJaarEnBetalingenTeVeel);
    GOM_RULE(WRNGeenAftrekMogelijk);
    GOM_VRULE(BERAftrekbaarBedragBelJaar);
    GOM_VRULE(BERSomVanAftrekbaarBedragenVoorgaandeJaren);
    GOM_RULE(BERPremieGrondslag);
    GOM_RULE(BERJaarruimte);
    GOM_VRULE(BERPensioenaangroeiFactorA);
    GOM_VRULE(BEROpgebouwdeReserveringsruimte);
    GOM_VRULE(BERNietGebruikteJaarruimteInJaar);
    GOM_END_MEMBERS();

    EVariant HLPNormBedrag();
    EVariant HLPTotAftrekbareBedragen();
    virtual EVariant HLPKleinsteBedragNGJ();
    virtual EVariant HLPRestantVoorJaarruimteVanBetPremies();
    // The reserve-margin warning holds: no norm amount for the tax year while earlier years
    // deduct, and the warning was not shown since the last reset.
    bool WelReserveringsruimteGeenGrondslag();
    // The screens showed one of the two reserve-margin warnings: it is not given again until
    // the next reset.
    void ReserveringsWaarschuwingGetoond() { m_reserveGetoond = true; }

    ComponentArrayOf<CBetaaldeLijfrente> betaaldeLijfrente;
    ComponentArrayOf<CSpecPremiesAOV> specPremiesAOV;
    ComponentArrayOf<CBlokJaarruimte> blokJaarruimte;
    ComponentArrayOf<CPremieGrondslag> premieGrondslag;
    ComponentArrayOf<CPremiesVrijBijdragenANW> premiesVrijBijdragenANW;
    ComponentArrayOf<CBerichtJaarruimteJaar> berichtJaarruimteJaren;

    CBox1* Box1() const;
    void InitData() override;
    void Create() override;
    bool Valid() override;

private:
    // The first visible row whose year is jaar; null when none.
    CRegelJaarruimte* EersteRegelVan(int jaar);
    // The aid of the first visible tax-year row whose aid is filled; null when none.
    CJaarruimteRekenhulp* GevuldeHulpVanBelastingjaar();
    // The sum of an amount of the visible rows of earlier years (a row without a year is passed
    // over); empty when the section does not apply or no such row has one.
    EVariant SomVoorgaandeJaren(EVariant (*bedrag)(CRegelJaarruimte*));
    // The row's margin for the message: the aid's figure when it is filled, else the direct
    // entry.
    static EVariant MargeVoorBericht(CRegelJaarruimte* regel);

    bool m_reserveGetoond = false;
};

class ZQCInkVoorziening : public CInkVoorziening {
public:
    void Create() override;
};
