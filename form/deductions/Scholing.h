#pragma once

// Study costs ("scholing" of the deductions section), one part for the declarant and one for the
// partner. Each part gathers three calculation aids: costs of a study without a study grant,
// costs of the tax year with a grant (norm amounts per month of study less the grant), and the
// earlier years 2001-2011 with a grant that did not become a gift, one row per year. The part's
// deduction is the sum less a threshold; the section adds both parts.

#include "runtime/blocks/Blok.h"
#include "runtime/blocks/Itemisation.h"
#include "runtime/blocks/Keuze.h"
#include "runtime/blocks/Rekenhulp.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

class CScholingsUitgaven;

// ---- Choice lists of a study period ----

class COnderwijsType : public CKeuzelijst {
public:
    const CKeuzeRegel* Lijst() override;
};

// The months January to December.
class CPediodeLijst : public CKeuzelijst {
public:
    const CKeuzeRegel* Lijst() override;
};

// ---- Study periods ----

// One period of education: its kind and its first and last month.
class CAftrekbareKostenRegel : public CRegel {
public:
    GOM_MEMBERS(CAftrekbareKostenRegel, CRegel);
    GOM_RULE(Normbedrag);
    GOM_RULE(ERROverlappendePeriodes);
    GOM_RULE(ERRPeriodeOngeldig);
    GOM_END_MEMBERS();

    ComponentArrayOf<COnderwijsType> onderwijsType;
    ComponentArrayOf<CPediodeLijst> periodeVan;
    ComponentArrayOf<CPediodeLijst> periodeTot;

    void Create() override;
    // All three answered / none answered / at least one answered (memoised; false when the row
    // does not apply).
    bool IsVol() override;
    bool IsLeeg() override;
    bool IsGevuld() override;

    // The norm amount of the period for each kind of education; 0 here, the rows of the tax year
    // and of an earlier year give their own.
    virtual EVariant PeriodeNormbedragenMBO();
    virtual EVariant PeriodeNormbedragenHBO();

    // The first and last month as numbers; 0 when unanswered or not a month.
    int Van();
    int Tot();

protected:
    // The period's norm amount from the table of year (0: none) and kind (memoised per kind by
    // the callers).
    EVariant PeriodeNorm(int jaar, int soort);
};

// A period of the tax year.
class CAftrekbareKostenWelBeursRegel : public CAftrekbareKostenRegel {
public:
    EVariant PeriodeNormbedragenMBO() override;
    EVariant PeriodeNormbedragenHBO() override;
    // The monthly norm of month 1 to 12 of the tax year; 0.0 outside.
    double NormbedragenMBO(int maand);
    double NormbedragenHBOWO(int maand);
};

// A period of an earlier year: the norms of the year chosen in the year row that holds it.
class CAftrekbareKostenGeenGiftRegel : public CAftrekbareKostenRegel {
public:
    EVariant PeriodeNormbedragenMBO() override;
    EVariant PeriodeNormbedragenHBO() override;
    // The monthly norm of that year and month; 0.0 outside the tables.
    double NormbedragenMBO(int jaar, int maand);
    double NormbedragenHBOWO(int jaar, int maand);
    // The chosen year of the year row; 0 when none.
    int GekozenJaar();
};

// The block of study periods with the norm total.
class CAftrekbareKostenBlok : public CBlok {
public:
    CAftrekbareKostenBlok(int minimum, int maximum) : CBlok(minimum, maximum) {}

    GOM_MEMBERS(CAftrekbareKostenBlok, CBlok);
    GOM_RULE(TotaalNormbedrag);
    GOM_END_MEMBERS();

    void Create() override;
    CAftrekbareKostenRegel* regels(unsigned short i) const {
        return static_cast<CAftrekbareKostenRegel*>(CBlok::regels(i));
    }
    // Whether the full rows 0 to n have a month in common.
    bool CheckOverlappendePeriodes(int n);
};

class CAftrekbareKostenWelBeursBlok : public CAftrekbareKostenBlok {
public:
    using CAftrekbareKostenBlok::CAftrekbareKostenBlok;
    void Create() override;
};

class CAftrekbareKostenGeenGiftBlok : public CAftrekbareKostenBlok {
public:
    using CAftrekbareKostenBlok::CAftrekbareKostenBlok;
    void Create() override;
    // A full row ends after June (memoised).
    bool HeeftPerdiodeNaJuni();
};

// ---- Costs without a study grant ----

class CKostenGeenVergoedingRek : public CRekenhulpSpec {
public:
    CKostenGeenVergoedingRek(int, int) : CRekenhulpSpec(2, 5) {}

    GOM_MEMBERS(CKostenGeenVergoedingRek, CRekenhulpSpec);
    GOM_SAVED(wOntvangenVergoedingen, OntvangenVergoedingen, AD_WAARDE);
    GOM_RULE(Totaal);
    GOM_VRULE(ACTbDone);
    GOM_RULE(TXTUNaamFipa);
    GOM_RULE(VISSpecificeer);
    GOM_RULE(VISWijzig);
    GOM_END_MEMBERS();

    // The part applies and its question of a study without a grant is yes.
    bool Valid() override;
    // Neither a reimbursement nor a filled visible row (memoised; false when not applying).
    virtual bool IsLeeg();
    // A reimbursement typed below 0 is refused (5703): it would raise the costs.
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;

    CScholingsUitgaven* Base() const;
};

// ---- Costs of the tax year with a study grant ----

// The actual costs were higher than the norm amounts.
class CStudiekostenHogerVraag : public CVraag {
public:
    bool Valid() override;
};

class CAftrekbareKostenWelBeursRek : public CRekenhulp {
public:
    CAftrekbareKostenWelBeursRek(int minimum, int maximum) : CRekenhulp(minimum, maximum) {}

    GOM_MEMBERS(CAftrekbareKostenWelBeursRek, CRekenhulp);
    GOM_SAVED(wWerkelijkeKosten, WerkelijkeKosten, AD_WAARDE);
    GOM_SAVED(wOntvangenBeurs, OntvangenBeurs, AD_WAARDE);
    GOM_SAVED(bOVIXvoorgevuld, OVIXvoorgevuld, AD_BOOLEAN);
    GOM_RULE(SubtotaalNormbedrag);
    GOM_RULE(Totaal);
    GOM_RULE(TXTMinimaalNormbedrag);
    GOM_RULE(TXTTweeKeerTotaalNormbedrag);
    GOM_RULE(ACTbDone);
    GOM_RULE(VISSpecificeer);
    GOM_RULE(VISWijzig);
    GOM_RULE(VISStudiekostenHogerVraagBeantwoord);
    GOM_END_MEMBERS();

    ComponentArrayOf<CAftrekbareKostenWelBeursBlok> aftrekbareKostenWelBeursBlok;
    ComponentArrayOf<CStudiekostenHogerVraag> studiekostenHogerVraag;

    void InitData() override;
    void Create() override;
    // The part applies and its question of a study with a grant this year is yes.
    bool Valid() override;
    // Every visible period row is empty (memoised; false when not applying).
    virtual bool IsLeeg();

    // The norm total N of the periods.
    EVariant Norm();
    // The higher-costs answer: 'J', 'N' or 0.
    char Antwoord();
    CScholingsUitgaven* Base() const;
};

// ---- Earlier years ----

class CDefinitieveLening : public CBedrag {
public:
    GOM_MEMBERS(CDefinitieveLening, CBedrag);
    GOM_RULE(ERRLeeg);
    GOM_RULE(ERRTeHoog);
    GOM_END_MEMBERS();
    bool Valid() override;
};

class COntvangenBeurs : public CBedrag {
public:
    GOM_MEMBERS(COntvangenBeurs, CBedrag);
    GOM_RULE(ERRLeeg);
    GOM_END_MEMBERS();
    bool Valid() override;
};

class CWerkelijkeKosten : public CBedrag {
public:
    GOM_MEMBERS(CWerkelijkeKosten, CBedrag);
    GOM_RULE(ERRLeeg);
    GOM_RULE(ERRKostenTeLaag);
    GOM_RULE(WRNKostenTeLaag);
    GOM_END_MEMBERS();
    bool Valid() override;
};

// The recomputed study costs are higher (years after 2008, and 2008 with a period after June).
class CHerrekendeStudiekostenVraag : public CVraag {
public:
    bool Valid() override;
};

// The actual study costs are higher (the other years).
class CWerkelijkeStudiekostenVraag : public CVraag {
public:
    bool Valid() override;
};

class CRegelAftrekKostenVorigeJarenGeenGift;

// The aid of one earlier year.
class CAftrekbareStudiekostenGeenGiftRek : public CRekenhulp {
public:
    CAftrekbareStudiekostenGeenGiftRek(int minimum, int maximum) : CRekenhulp(minimum, maximum) {}

    GOM_MEMBERS(CAftrekbareStudiekostenGeenGiftRek, CRekenhulp);
    GOM_SAVED(bOVIXvoorgevuld, OVIXvoorgevuld, AD_BOOLEAN);
    GOM_RULE(Totaal);
    GOM_RULE(TXTTweeKeerTotaalNormbedrag);
    GOM_RULE(TXTGeselecteerdJaar);
    GOM_RULE(ACTbDone);
    GOM_RULE(VISSpecificeer);
    GOM_RULE(VISWijzig);
    GOM_RULE(VISHerrekendeOfWerkelijkeStudiekostenVraag);
    GOM_RULE(VISAftrekbaarBedrag);
    GOM_END_MEMBERS();

    ComponentArrayOf<CAftrekbareKostenGeenGiftBlok> aftrekbareKostenGeenGiftBlok;
    ComponentArrayOf<CDefinitieveLening> definitieveLening;
    ComponentArrayOf<COntvangenBeurs> ontvangenBeurs;
    ComponentArrayOf<CWerkelijkeKosten> werkelijkeKosten;
    ComponentArrayOf<CHerrekendeStudiekostenVraag> herrekendeStudiekostenHogerVraag;
    ComponentArrayOf<CWerkelijkeStudiekostenVraag> werkelijkeStudiekostenHogerVraag;

    void InitData() override;
    void Create() override;
    // Loan and grant empty and no visible period row filled (memoised; false when not applying).
    virtual bool IsLeeg();

    // The norm total N, the loan L, the grant B and the costs W.
    EVariant Norm();
    EVariant L();
    EVariant B();
    EVariant W();
    // The question that applies to this year.
    int WelkeVraag();
    CRegelAftrekKostenVorigeJarenGeenGift* Base() const;
};

// The year of a row: 2001 to 2011. A change made on a screen is checked after it is made: a year
// chosen twice is undone (5701), a changed year on a filled aid is confirmed (5702).
class CJaar : public CKeuzelijst {
public:
    const CKeuzeRegel* Lijst() override;
    void evtBeforeSetValue(MemberFn member) override;
    void evtAfterSetValue(MemberFn member) override;

    CRegelAftrekKostenVorigeJarenGeenGift* Base() const;

private:
    // The year before the change being made; -1 for none. Not a model member.
    int iVorigJaar = -1;
};

// One earlier year.
class CRegelAftrekKostenVorigeJarenGeenGift : public CRegel {
public:
    GOM_MEMBERS(CRegelAftrekKostenVorigeJarenGeenGift, CRegel);
    GOM_RULE(TXTGekozenJaar);
    GOM_RULE(WRNJaarGewijzigdGevuldeRekenhulp);
    GOM_RULE(ERRJaarLeeg);
    GOM_RULE(ERRAftrekbareStudieKostenVorigeJaren);
    GOM_RULE(ERRSpecificatieLeeg);
    GOM_END_MEMBERS();

    ComponentArrayOf<CJaar> jaar;
    ComponentArrayOf<CAftrekbareStudiekostenGeenGiftRek> aftrekbareStudiekostenGeenGiftRek;

    void Create() override;
    bool IsVol() override;
    bool IsLeeg() override;
    bool IsGevuld() override;

    // The chosen year as a number; 0 when none is chosen (empty, "0" or outside 2001-2011).
    int GekozenJaar();
    // A year is chosen: its answer is neither empty nor "0".
    bool JaarGekozen();
    // Message 5700 shown for this row and not yet answered by a choice of year.
    bool jaarLeegGemeld = false;
};

class CAftrekbareKostenVorigeJarenGeenGift : public CBlok {
public:
    CAftrekbareKostenVorigeJarenGeenGift(int minimum, int maximum) : CBlok(minimum, maximum) {}

    GOM_MEMBERS(CAftrekbareKostenVorigeJarenGeenGift, CBlok);
    GOM_RULE(Bedrag);
    GOM_RULE(ERRDubbelJaar);
    GOM_END_MEMBERS();

    void Create() override;
    // The part applies and its question of earlier years with a grant is yes.
    bool Valid() override;
    // Row 0 is empty.
    bool IsLeeg() override;

    CRegelAftrekKostenVorigeJarenGeenGift* regels(unsigned short i) const {
        return static_cast<CRegelAftrekKostenVorigeJarenGeenGift*>(CBlok::regels(i));
    }
    CScholingsUitgaven* Base() const;
};

// ---- One person's part ----

class CScholingsUitgaven : public Component {
public:
    GOM_MEMBERS(CScholingsUitgaven, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(bStudieZonderBeursHuidigJaar, StudieZonderBeursHuidigJaar, AD_BOOLEAN);
    GOM_SAVED(bStudieMetBeursHuidigJaar, StudieMetBeursHuidigJaar, AD_BOOLEAN);
    GOM_SAVED(bStudieMetBeursVorigeJaren, StudieMetBeursVorigeJaren, AD_BOOLEAN);
    GOM_RULE(SomAftrekbareKosten);
    GOM_RULE(Drempel);
    GOM_RULE(Totaal);
    GOM_RULE(WRNMaxScholing);
    GOM_RULE(MaxScholingBedrag);
    GOM_RULE(ERRAftrekbareStudieKostenMetBeurs);
    GOM_RULE(TXTVanNaamAangVanNaamFiPa);
    GOM_RULE(TXTURechtHebtNaamFipaRechtHeeft);
    GOM_RULE(TXTUwBeursDeBeursVanNaamFiPa);
    GOM_RULE(TXTUwDiplTermDeDiplTermVanNaamFiPa);
    GOM_RULE(TXTUNaamFiPa);
    GOM_RULE(VISPartnerBinnenlandBelastPlicht);
    GOM_RULE(VISSomAftrekbareKosten);
    GOM_END_MEMBERS();

    ComponentArrayOf<CKostenGeenVergoedingRek> kostenGeenVergoedingRek;
    ComponentArrayOf<CAftrekbareKostenWelBeursRek> aftrekbareKostenWelBeursRek;
    ComponentArrayOf<CAftrekbareKostenVorigeJarenGeenGift> aftrekbareKostenVorigeJarenGeenGift;

    void Create() override;
    // The part is the declarant's.
    virtual bool AangeverStuk() { return true; }

    // The expense list of the outgoing message at position n: description and amount.
    EVariant UitgavenOmschrijving(const EVariant& n);
    EVariant UitgavenBedrag(const EVariant& n);
};

class CScholingAangever : public CScholingsUitgaven {
public:
    bool Valid() override;
};

class CScholingPartner : public CScholingsUitgaven {
public:
    bool Valid() override;
    bool AangeverStuk() override { return false; }
};

class CScholing : public Component {
public:
    GOM_MEMBERS(CScholing, Component);
    GOM_SAVED(bDonePartner, DonePartner, AD_BOOLEAN);
    GOM_RULE(BERTotaleKostenNaAftrek);
    GOM_RULE(BERTotaleKostenNaAftrekPartner);
    GOM_RULE(BERDrempel);
    GOM_RULE(BERDrempelPartner);
    GOM_RULE(BERTotaleKostenNaVergoed);
    GOM_RULE(BERTotaleKostenNaVergoedPartner);
    GOM_RULE(BERUitgavenOmschrijving);
    GOM_RULE(BERUitgavenOmschrijvingPartner);
    GOM_RULE(BERUitgavenBedrag);
    GOM_RULE(BERUitgavenBedragPartner);
    GOM_RULE(BERVergoeding);
    GOM_RULE(BERVergoedingPartner);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<CScholingAangever> scholingAangever;
    ComponentArrayOf<CScholingPartner> scholingPartner;

    void Create() override;
    bool Valid() override;

    // The part of the person whose message is built (andere: of the other person).
    CScholingsUitgaven* Deel(bool andere);
};
