#pragma once

// The amounts one person sets off against the tax due ("teVerrekenenBedragen"): dividend tax
// withheld and gaming tax paid, losses of earlier years, provisional assessments and refunds
// already imposed, and EU source tax withheld abroad. Six questions are shared by both persons;
// in a joint return a tick box per person says whose each item is (the dividend rows are shared
// and divided between the partners instead).

#include "form/box1/ib/OmschrBedrag.h"
#include "form/return/Secties.h"
#include "form/return/lists/Land.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"

class ZQCACAangifte;
class CTeVerrekenenBedragen;

// ---- Questions and tick boxes ----

// The gaming-tax question: asked only when results from other work are ticked in box 1.
class CKansspelbelastingVraag : public CBool {
public:
    bool Valid() override;
};
// Joint return: the gaming tax concerns this person (who has results from other work).
class CKansspelbelastingCheck : public CBool {
public:
    bool Valid() override;
};
// Joint return: the losses concern this person.
class CVerliezenCheck : public CBool {
public:
    bool Valid() override;
};
// Joint return: the provisional assessment for income tax and premiums concerns this person.
class CVoorlopigeAanslagTeruggaafZQPVCheck : public CBool {
public:
    bool Valid() override;
};
// The partner's return is joint: the health-insurance assessment concerns this person.
class CVoorlopigeAanslagTeruggaafZVWCheck : public CBool {
public:
    bool Valid() override;
};
// The source-tax tick box of the shared layer: never applies.
class CBronheffingCheck : public CBool {
public:
    bool Valid() override { return false; }
};
// Joint return: the EU source tax concerns this person.
class ZQCBronheffingCheck : public CBronheffingCheck {
public:
    bool Valid() override;
};

// ---- Losses ----

class CTeVerrekenenVerliezen : public Component {
public:
    GOM_MEMBERS(CTeVerrekenenVerliezen, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(wVerliezenBox1, VerliezenBox1, AD_WAARDE);
    GOM_SAVED(wVerliezenBox2, VerliezenBox2, AD_WAARDE);
    GOM_SAVED(wBelastingkortingBox2In2001, BelastingkortingBox2In2001, AD_WAARDE);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
};

// ---- Provisional assessments ----

class CTeVerrekenenVATZQPV : public Component {
public:
    GOM_MEMBERS(CTeVerrekenenVATZQPV, Component);
    GOM_SAVED(wBedragVA, BedragVA, AD_WAARDE);
    GOM_SAVED(wBedragVT, BedragVT, AD_WAARDE);
    // An assessment and a refund cannot both be given.
    GOM_RULE(ERRBetaaldEnOntvangen);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
};

class CTeVerrekenenVATZVW : public CBedrag {
public:
    bool Valid() override;
};

class CTeVerrekenenVAT : public Component {
public:
    GOM_MEMBERS(CTeVerrekenenVAT, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_END_MEMBERS();

    ComponentArrayOf<CTeVerrekenenVATZQPV> teVerrekenenVATZQPV;
    ComponentArrayOf<CTeVerrekenenVATZVW> teVerrekenenVATZVW;

    void Create() override;
    bool Valid() override;
};

class ZQCTeVerrekenenVAT : public CTeVerrekenenVAT {
public:
    GOM_MEMBERS(ZQCTeVerrekenenVAT, CTeVerrekenenVAT);
    // The amounts came from the pre-filled data; no rule reads it.
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_BOOLEAN);
    GOM_END_MEMBERS();
};

// ---- EU source tax ----

// The country of a source-tax row: only the countries flagged for source tax are offered.
class ZQCBronLand : public CLand {
public:
    bool NextIsInFilter() override;
};

class ZQCRegelBronheffing : public CRegel {
public:
    GOM_MEMBERS(ZQCRegelBronheffing, CRegel);
    GOM_SAVED(wBronheffing, Bronheffing, AD_WAARDE);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCBronLand> land;

    void Create() override;
    bool IsVol() override;
    bool IsLeeg() override;
};

class ZQCBlokBronheffing : public CBlok {
public:
    ZQCBlokBronheffing() : CBlok(1, 5) {}
    void Create() override;
    // Applies with its owner (not memoised).
    bool Valid() override;
    ZQCRegelBronheffing* regels(unsigned short i) const {
        return static_cast<ZQCRegelBronheffing*>(CBlok::regels(i));
    }
};

class ZQCTeVerrekenenBronheffing : public Component {
public:
    GOM_MEMBERS(ZQCTeVerrekenenBronheffing, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    // The source tax of the visible rows; empty when the item does not apply or no row has one.
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCBlokBronheffing> blok;

    void Create() override;
    bool Valid() override;
};

// ---- Dividend tax: rows and block, both persons' ----

class CRegelDividendbelasting : public CRegelOmschrRekBedrag {
public:
    // Description, account number and amount all filled.
    bool IsVol() override;
};

// The account number of a dividend row, with the pre-filled joint and child marks.
class ZQCEnOfRekening : public CRekeningLang {
public:
    GOM_MEMBERS(ZQCEnOfRekening, CRekeningLang);
    GOM_SAVED(bIsEnOf, IsEnOf, AD_BOOLEAN);
    GOM_SAVED(bIsVanKind, IsVanKind, AD_BOOLEAN);
    GOM_END_MEMBERS();

    void InitData() override;
    // A typed account number clears both marks and the row's pre-filled marks once it is empty.
    void evtAfterSetValue(MemberFn member) override;
};

class ZQCRegelDividendbelasting : public CRegelDividendbelasting {
public:
    GOM_MEMBERS(ZQCRegelDividendbelasting, CRegelDividendbelasting);
    GOM_SAVED(wOvixSaldo, OvixSaldo, AD_WAARDE);
    GOM_SAVED(bOVIXvoorgevuld, OVIXvoorgevuld, AD_BOOLEAN);
    GOM_SAVED(bBedragVooringevuld, BedragVooringevuld, AD_BOOLEAN);
    GOM_SAVED(bIsRekeningAangever, IsRekeningAangever, AD_BOOLEAN);
    GOM_SAVED(bIsRekeningPartner, IsRekeningPartner, AD_BOOLEAN);
    GOM_SAVED(bIsRekeningKind, IsRekeningKind, AD_BOOLEAN);
    GOM_SAVED(bDubbeleRekening, DubbeleRekening, AD_BOOLEAN);
    GOM_SAVED(bDubbeleRekeningAangeverMetPartner, DubbeleRekeningAangeverMetPartner, AD_BOOLEAN);
    GOM_SAVED(bEnOfRekening3, EnOfRekening3, AD_BOOLEAN);
    GOM_RULE(TXTUwDeelDeelFipaDeelGezamenlijk);
    GOM_RULE(VISIngehoudenDiviBelastingEnOfRekeningGezamenlijk);
    GOM_RULE(VISIngehoudenDiviBelastingMinderjarigKind);
    GOM_RULE(VISIngehoudenDiviBelastingEnOfRekening);
    GOM_RULE(VISRegelTekst);
    GOM_END_MEMBERS();

    void Create() override;
    void evtAfterSetValue(MemberFn member) override;
    // Clears the pre-filled marks of a row that has become empty (raw, without notifying).
    void ResetVooringevuld();
    // The holders are children only / no child holds the account.
    bool HulpAlleenKinderenRekeninghouder();
    bool HulpGeenKinderenRekeninghouder();

    ZQCEnOfRekening* Rekening() const { return static_cast<ZQCEnOfRekening*>(rekening(0)); }

private:
    // Which note a taken-over row without its amount shows.
    int Notitie();
};

class CDividendbelasting : public CBlokOmschrRekBedrag {
public:
    using CBlokOmschrRekBedrag::CBlokOmschrRekBedrag;
    void Create() override;
    // The declarant's set-off section applies and the dividend question is ticked.
    bool Valid() override;
};

class ZQCDividendbelasting : public CDividendbelasting {
public:
    using CDividendbelasting::CDividendbelasting;

    GOM_MEMBERS(ZQCDividendbelasting, CDividendbelasting);
    GOM_SAVED(bOVIXvoorgevuld, OVIXvoorgevuld, AD_BOOLEAN);
    GOM_RULE(VISAanmerkelijkBelang);
    GOM_RULE(VISInkomstenUitOverigWerk);
    GOM_RULE(VISLetOpMaxGevuldOvix);
    GOM_RULE(TXTUwNaamNaamVanNaamFiPa);
    GOM_RULE(TXTHadHadden);
    GOM_RULE(TXTOuderlijkGezag);
    GOM_RULE(OntvinkAanmerkelijkBelang);
    GOM_END_MEMBERS();

    void InitData() override;
    void Create() override;
    ZQCRegelDividendbelasting* regels(unsigned short i) const {
        return static_cast<ZQCRegelDividendbelasting*>(CBlok::regels(i));
    }
};

// ---- Gaming tax and the part both persons share ----

class CKansspelbelasting : public CBedrag {
public:
    GOM_MEMBERS(CKansspelbelasting, CBedrag);
    // Applies but empty (0 is a value).
    GOM_RULE(ERRVerplichtVeld);
    GOM_END_MEMBERS();

    // The declarant's field.
    bool Valid() override;
};

class CKansspelbelastingPartner : public CKansspelbelasting {
public:
    bool Valid() override;
};

class CTeVerrekenenDividendOfKansspelbelasting : public Component {
public:
    GOM_MEMBERS(CTeVerrekenenDividendOfKansspelbelasting, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(TXTDividendEnOfKansspel);
    GOM_RULE(TXTDividendEnOfKansspelBelasting);
    GOM_RULE(TXTVanNaamAangEnOfFiPa);
    GOM_END_MEMBERS();

    ComponentArrayOf<CDividendbelasting> dividendbelasting;
    ComponentArrayOf<CKansspelbelasting> kansspelbelasting;
    ComponentArrayOf<CKansspelbelastingPartner> kansspelbelastingPartner;

    void Create() override;
    bool Valid() override;
    // The set-off section that owns the part (the declarant's).
    CTeVerrekenenBedragen* Sectie() const;
};

class ZQCTeVerrekenenDividendOfKansspelbelasting : public CTeVerrekenenDividendOfKansspelbelasting {
public:
    void Create() override;
    ZQCDividendbelasting* Blok() const {
        return static_cast<ZQCDividendbelasting*>(dividendbelasting(0));
    }
};

// ---- The section ----

class CTeVerrekenenBedragen : public CTeVerrekenenSectie {
public:
    GOM_MEMBERS(CTeVerrekenenBedragen, CTeVerrekenenSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_TRANSIENT(bTaskDone, TaskDone, AD_BOOLEAN);
    GOM_RULE(BERTeVerrekenenDividendEnKansspelbelasting);
    // The value argument is the message row, 0..20: the dividend rows 0..19 and the gaming
    // tax 20; any other value gives the empty value.
    GOM_RULE(BERTeVerrekenenDivOfKansspelbelOmschrijving);
    GOM_RULE(BERTeVerrekenenDivOfKansspelbelRekeningNr);
    GOM_RULE(BERTeVerrekenenDivOfKansspelbelBedrag);
    GOM_RULE(ERRKansspelbelasting);
    GOM_RULE(ERRVerliezen);
    GOM_RULE(ERRVoorlopigeAanslagTeruggaafZQPV);
    GOM_RULE(ERRVoorlopigeAanslagTeruggaafZVW);
    GOM_VRULE(ERRBronheffing);
    GOM_VRULE(ACTVooringevuldeVinkjesUitgevinkt);
    GOM_END_MEMBERS();

    // ---- Shared by both persons (created by the declarant's section) ----
    static inline ComponentArrayOf<CTeVerrekenenDividendOfKansspelbelasting>
        _teVerrekenenDividendOfKansspelbelasting{indexvolgorde::kVerrekenen};
    static inline ComponentArrayOf<CBool> _dividendbelastingVraag{indexvolgorde::kVerrekenen};
    static inline ComponentArrayOf<CKansspelbelastingVraag> _kansspelbelastingVraag{
        indexvolgorde::kVerrekenen};
    static inline ComponentArrayOf<CBool> _verliezenVraag{indexvolgorde::kVerrekenen};
    static inline ComponentArrayOf<CBool> _voorlopigeAanslagTeruggaafZQPVVraag{
        indexvolgorde::kVerrekenen};
    static inline ComponentArrayOf<CBool> _voorlopigeAanslagTeruggaafZVWVraag{
        indexvolgorde::kVerrekenen};
    static inline ComponentArrayOf<CBool> _bronheffingVraag{indexvolgorde::kVerrekenen};

    CTeVerrekenenDividendOfKansspelbelasting* teVerrekenenDividendOfKansspelbelasting(
        unsigned short i) const {
        return _teVerrekenenDividendOfKansspelbelasting(i);
    }
    CBool* dividendbelastingVraag(unsigned short i) const { return _dividendbelastingVraag(i); }
    CKansspelbelastingVraag* kansspelbelastingVraag(unsigned short i) const {
        return _kansspelbelastingVraag(i);
    }
    CBool* verliezenVraag(unsigned short i) const { return _verliezenVraag(i); }
    CBool* voorlopigeAanslagTeruggaafZQPVVraag(unsigned short i) const {
        return _voorlopigeAanslagTeruggaafZQPVVraag(i);
    }
    CBool* voorlopigeAanslagTeruggaafZVWVraag(unsigned short i) const {
        return _voorlopigeAanslagTeruggaafZVWVraag(i);
    }
    CBool* bronheffingVraag(unsigned short i) const { return _bronheffingVraag(i); }

    // ---- The person's own ----
    ComponentArrayOf<CTeVerrekenenVerliezen> teVerrekenenVerliezen;
    ComponentArrayOf<CTeVerrekenenVAT> teVerrekenenVAT;
    ComponentArrayOf<CKansspelbelastingCheck> kansspelbelastingCheck;
    ComponentArrayOf<CVerliezenCheck> verliezenCheck;
    ComponentArrayOf<CVoorlopigeAanslagTeruggaafZQPVCheck> voorlopigeAanslagTeruggaafZQPVCheck;
    ComponentArrayOf<CVoorlopigeAanslagTeruggaafZVWCheck> voorlopigeAanslagTeruggaafZVWCheck;
    ComponentArrayOf<CBronheffingCheck> bronheffingCheck;

    // The person's return.
    ZQCACAangifte* Aangifte() const;
    bool IsVanAangever() const;

    void Create() override;
    bool Valid() override;

    // What the return and the computation ask.
    bool VerrekenTaakDone() override { return Bool(TaskDone()); }
    EVariant HLPTeVerrekenenDividendEnKansspelbelasting() override;
    EVariant TeVerrekenenVerlies(Verlies soort) override;

    // The tick's value before the open screen transaction changed it; none when unchanged.
    static EVariant GetGeselecteerdOld(CBool* vinkje);
    // The pre-filled data hold dividend tax (the shared block's mark), a provisional assessment
    // for income tax and premiums, or one for the health-insurance contribution.
    static bool DividendbelastingViaOVIXGevuld(ZQCACAangifte* persoon);
    static bool VoorlopigeAanslagTeruggaafZQPVViaOVIXGevuld(ZQCACAangifte* persoon);
    static bool VoorlopigeAanslagTeruggaafZVWViaOVIXGevuld(ZQCACAangifte* persoon);

protected:
    // The section applies, this person's tick box applies (or the other's, with ookAnder), and
    // neither person's is ticked.
    bool NiemandAangevinkt(CBool* eigen, CBool* ander, bool ookAnder = false);
    // This person's gaming-tax field: the declarant's or the partner's.
    CKansspelbelasting* EigenKansspelbelasting() const;
};

// The income-tax section: the source-tax item and the question before pre-filled ticks go.
class ZQCTeVerrekenenBedragen : public CTeVerrekenenBedragen {
public:
    static constexpr int kMeldingVinkjeUit = 5750;
    static constexpr int kMeldingDoorgaan = 2404;

    ComponentArrayOf<ZQCTeVerrekenenBronheffing> teVerrekenenBronheffing;

    GOM_OVERRIDE(ERRBronheffing);
    GOM_OVERRIDE(ACTVooringevuldeVinkjesUitgevinkt);

    // The user confirmed removing pre-filled ticks; not saved, cleared by a reset.
    bool Bevestigd() const { return m_bevestigd; }

    void InitData() override;
    void Create() override;

private:
    bool m_bevestigd = false;
};

// The set-off section of a person's return, typed.
ZQCTeVerrekenenBedragen* VerrekenenVan(ZQCACAangifte* aangifte);
