#pragma once

// The special situations of one person ("bijzondereSituaties"): separated private assets (APV),
// revision interest on annuities bought out, and income to be conserved. Each has a question
// both persons share; in a joint return a tick box per person says whose it is.

#include "form/return/Secties.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"

class ZQCACAangifte;
class CBijzondereSituaties;

// ---- Revision interest ----

// Asked once for both when either person's box 1 holds low lump sums or foreign former wages.
class CRevisieRenteVraag : public CBool {
public:
    bool Valid() override;
};

// Joint return: the revision interest is this person's.
class CRevisieRenteCheck : public CBool {
public:
    GOM_MEMBERS(CRevisieRenteCheck, CBool);
    GOM_RULE(ERRRevisieRente);
    GOM_END_MEMBERS();

    bool Valid() override;
};

class CRevisieRente : public Component {
public:
    GOM_MEMBERS(CRevisieRente, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_RULE(WRNRevisierenteGroterDanAfkoopsom);
    GOM_RULE(WRNGeenBedragIngevuldVerplichteRevisierente);
    GOM_RULE(ERRVerplichtVeld);
    GOM_VRULE(VISHelpScreenTekst);
    GOM_RULE(VISScreenTekst);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;

private:
    // Buy-outs of annuities or high lump sums are entered: the interest is due without asking.
    bool Verplicht();
};

// ---- Income to be conserved ----

class CTeConserverenInkomenCheck : public CBool {
public:
    bool Valid() override;
};

class CTeConserverenInkomen : public Component {
public:
    GOM_MEMBERS(CTeConserverenInkomen, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
};

// ---- Separated private assets ----

class CErfgenaamVermogenInAPVvraag : public CVraag {
public:
    bool Valid() override;
};
class CAanspraakVermogenUitAPVvraag : public CVraag {
public:
    bool Valid() override;
};
class CTransactieMetEenAPVVraag : public CVraag {
public:
    bool Valid() override;
};
// Joint return: this person has separated private assets.
class CApvCheck : public CBool {
public:
    bool Valid() override;
};

// One APV: name, country code, legal form and whether it paid tax.
class CApvRegel : public CRegel {
public:
    GOM_MEMBERS(CApvRegel, CRegel);
    GOM_SAVED(sNaamAPV, NaamAPV, TextKind(70));
    GOM_SAVED(sLandAPV, LandAPV, TextKind(3));
    GOM_SAVED(sRechtsvormAPV, RechtsvormAPV, TextKind(35));
    GOM_RULE(ERRLandcodeTeKort);
    GOM_END_MEMBERS();

    ComponentArrayOf<CVraag> betaaldAPVbelastingVraag;

    void Create() override;
    bool IsLeeg() override;
    bool IsVol() override;
    static constexpr int kMeldingLandcodeTeLang = 5790;
    // A typed country code longer than three characters is refused with a message.
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;
};

// One transaction with an APV.
class COmschrijvingRegel : public CRegel {
public:
    GOM_MEMBERS(COmschrijvingRegel, CRegel);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(70));
    GOM_SAVED(wTransactieBedrag, TransactieBedrag, AD_WAARDE);
    GOM_END_MEMBERS();

    bool IsLeeg() override;
    bool IsVol() override;
};

class CTransactieMetEenAPVBlok : public CBlok {
public:
    CTransactieMetEenAPVBlok() : CBlok(2, 10) {}
    void Create() override;
    bool Valid() override;
};

// A box-2 amount attributed from the APV.
class CBox2Bedrag : public CBedrag {
public:
    GOM_MEMBERS(CBox2Bedrag, CBedrag);
    GOM_RULE(WRNGeenBox2);
    GOM_RULE(WRNGeenBox2Aandelen);
    GOM_END_MEMBERS();
};

// The box-3 value attributed from the APV at the start of the year.
class CBox3BeginBelJaar : public CBedrag {
public:
    GOM_MEMBERS(CBox3BeginBelJaar, CBedrag);
    GOM_RULE(WRNGeenBox3);
    GOM_END_MEMBERS();
};

// The amounts attributed to the person when an APV paid no tax.
class CEconomischeVerkeerBlok : public Component {
public:
    GOM_MEMBERS(CEconomischeVerkeerBlok, Component);
    GOM_SAVED(wBox1Inkomsten, Box1Inkomsten, AD_WAARDE);
    GOM_SAVED(wEigenVermogen, EigenVermogen, AD_WAARDE);
    GOM_SAVED(wIncouranteBezitting, IncouranteBezitting, AD_WAARDE);
    GOM_SAVED(wCouranteBezitting, CouranteBezitting, AD_WAARDE);
    GOM_RULE(WRNGeenOverigeBox1);
    GOM_END_MEMBERS();

    ComponentArrayOf<CTransactieMetEenAPVBlok> transactieMetEenAPVBlok;
    ComponentArrayOf<CBox2Bedrag> box2Voordeel;
    ComponentArrayOf<CBox2Bedrag> box2BeginBelJaar;
    ComponentArrayOf<CBox3BeginBelJaar> box3BeginBelJaar;

    void Create() override;
    bool Valid() override;
};

class CApvBlok : public CBlok {
public:
    CApvBlok() : CBlok(1, 5) {}

    ComponentArrayOf<CEconomischeVerkeerBlok> economischeVerkeerBlok;

    void Create() override;
    bool Valid() override;
    // Among the visible rows one says the APV paid no tax.
    bool MinimaalEenKeerNee();
    CApvRegel* regels(unsigned short i) const { return static_cast<CApvRegel*>(CBlok::regels(i)); }
};

class CApv : public Component {
public:
    GOM_MEMBERS(CApv, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(TXTHebtuHeeftNaamFiPa);
    GOM_RULE(TXTUwVermogenOfInkomstenVanNaamFiPa);
    GOM_RULE(VISBoxVragen);
    GOM_RULE(BERapv);
    GOM_END_MEMBERS();

    ComponentArrayOf<CVraag> vermogenInAPVvraag;
    ComponentArrayOf<CErfgenaamVermogenInAPVvraag> erfgenaamVermogenInAPVvraag;
    ComponentArrayOf<CAanspraakVermogenUitAPVvraag> aanspraakVermogenUitAPVvraag;
    ComponentArrayOf<CTransactieMetEenAPVVraag> transactieMetEenAPVVraag;
    ComponentArrayOf<CApvBlok> apvBlok;

    void Create() override;
    bool Valid() override;
    CBijzondereSituaties* Sectie() const;
};

// ---- The section ----

class CBijzondereSituaties : public CBijzondereSituatiesSectie {
public:
    GOM_MEMBERS(CBijzondereSituaties, CBijzondereSituatiesSectie);
    GOM_TRANSIENT(bTaskDone, TaskDone, AD_BOOLEAN);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(ERRApv);
    GOM_RULE(ERRTeConserverenInkomen);
    GOM_END_MEMBERS();

    // ---- The person's own, then the questions both share, then the person's tick boxes ----
    ComponentArrayOf<CApv> apv;
    ComponentArrayOf<CRevisieRente> revisieRente;
    ComponentArrayOf<CTeConserverenInkomen> teConserverenInkomen;
    static inline ComponentArrayOf<CRevisieRenteVraag> _revisieRenteVraag{
        indexvolgorde::kBijzondereSituaties};
    static inline ComponentArrayOf<CBool> _apvVraag{indexvolgorde::kBijzondereSituaties};
    static inline ComponentArrayOf<CBool> _teConserverenInkomenVraag{
        indexvolgorde::kBijzondereSituaties};
    ComponentArrayOf<CApvCheck> apvCheck;
    ComponentArrayOf<CRevisieRenteCheck> revisieRenteCheck;
    ComponentArrayOf<CTeConserverenInkomenCheck> teConserverenInkomenCheck;

    CRevisieRenteVraag* revisieRenteVraag(unsigned short i) const { return _revisieRenteVraag(i); }
    CBool* apvVraag(unsigned short i) const { return _apvVraag(i); }
    CBool* teConserverenInkomenVraag(unsigned short i) const {
        return _teConserverenInkomenVraag(i);
    }

    ZQCACAangifte* Aangifte() const;

    void Create() override;
    bool Valid() override;
    bool SituatiesTaakDone() override { return Bool(TaskDone()); }
};

// The special situations of a person's return, typed.
CBijzondereSituaties* BijzondereSituatiesVan(ZQCACAangifte* aangifte);
