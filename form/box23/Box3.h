#pragma once

// Box 3, savings and investments: one section for the household (the return root's shared child
// "box3"). It asks the questions that open the parts of box 3 in a display sequence, holds the
// tax-free capital and the elderly allowances, the detail sections (bank accounts, investments,
// real estate, other assets and debts) and computes total assets, debts after the threshold, net
// assets, the yield base and the notional yield.

#include "form/box23/Bank.h"
// The investments section (its own files).
#include "form/box23/Beleg.h"
#include "form/box23/Rekening.h"
#include "form/return/Secties.h"
#include "runtime/blocks/DisplaySequence.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

class CBox3;

// A yes/no question whose answer may come from the pre-filled data; it remembers that and warns
// when such an answer is turned into "N".
class COvixVraag : public CVraag {
public:
    GOM_MEMBERS(COvixVraag, CVraag);
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_BOOLEAN);
    GOM_RULE(WRNVoorinvulwaardeOpNee);
    GOM_END_MEMBERS();
    // Answers the question from pre-filled data and marks it; a marked question that already
    // has this answer is left alone (no undo entry, no notification).
    void SetVoorinvulAntwoord(const EVariant& antwoord);

protected:
    // The box-3 section that owns the question.
    CBox3* Box3() const;
};

// The household had box-3 assets.
class CBezittingenVraag : public COvixVraag {};
// Those assets exceeded the tax-free capital.
class CVrijstellingBox3Vraag : public COvixVraag {
public:
    bool Valid() override;
};
// Exempt investments (social and venture-capital investments).
class CBelegMetVrijstellingVraag : public COvixVraag {
public:
    bool Valid() override;
};
// Other investments, real estate, other assets, debts: asked above the tax-free capital.
class CSparenEnBeleggenVraag : public COvixVraag {
public:
    bool Valid() override;
};

// The real estate of box 3 (OnroerendeZaken.h).
class CBox3OnroerendeZaken;

class CBlkOuderenToeslagPartner;
class CHeffingvrijVermogen;
class COuderenToeslagAangever;
class COuderenToeslagPartner;
class CBox3Overig;
class CBox3Schuld;

class CBox3 : public CBox3Sectie {
public:
    CBox3();
    ~CBox3() override;

    GOM_MEMBERS(CBox3, CBox3Sectie);
    GOM_TRANSIENT(bTaskDone, TaskDone, AD_BOOLEAN);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(TXTVanNaamAangEnNaamFiPa);
    GOM_RULE(TXTHadUEnNaamFiPa);
    GOM_RULE(TXThadUEnNaamFiPa);
    GOM_RULE(TXTVanUEnNaamFiPa);
    GOM_RULE(TXTUwDe);
    GOM_RULE(TXTHadHaddenLower);
    GOM_RULE(TXTUEnNaamFiPa);
    GOM_RULE(TotaalBezit);
    GOM_RULE(TotaalSchulden);
    GOM_RULE(TotaalVermogen);
    GOM_RULE(HeffingvrijVermogen);
    GOM_RULE(GrondslagVoordeelSparenBeleggen);
    GOM_RULE(Totaal);
    GOM_RULE(VISBlokHeffingvrijVermogen);
    // The box's result for the message, where the printed return shows it: only when the
    // capital is more than the exempt capital; empty otherwise.
    GOM_RULE(BERRendementsgrondslag);
    GOM_RULE(BERHeffingvrijVermogen);
    GOM_RULE(BERGrondslagSparenBeleggen);
    GOM_RULE(BERVoordeelSparenBeleggen);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBezittingenVraag> bezittingenVraag;
    ComponentArrayOf<CVrijstellingBox3Vraag> vrijstellingBox3Vraag;
    ComponentArrayOf<CBelegMetVrijstellingVraag> belegMetVrijstellingVraag;
    ComponentArrayOf<CSparenEnBeleggenVraag> andereBeleggingenVraag;
    ComponentArrayOf<CSparenEnBeleggenVraag> tweedeWoningVraag;
    ComponentArrayOf<CSparenEnBeleggenVraag> overigeBezittingenVraag;
    ComponentArrayOf<CSparenEnBeleggenVraag> schuldenVraag;
    ComponentArrayOf<CBlkOuderenToeslagPartner> blkOuderenToeslagPartner;
    ComponentArrayOf<CHeffingvrijVermogen> heffingvrijVermogen;
    ComponentArrayOf<COuderenToeslagAangever> ouderenToeslagAangever;
    ComponentArrayOf<COuderenToeslagPartner> ouderenToeslagPartner;
    ComponentArrayOf<CBox3Bank> bank;
    ComponentArrayOf<CBox3Beleg> beleg;
    ComponentArrayOf<CBox3OnroerendeZaken> onrzaken;
    ComponentArrayOf<CBox3Overig> overig;
    ComponentArrayOf<CBox3Schuld> schuld;

    void Create() override;
    // The owner applies and the declarant (and a partner where there is one) is identified.
    bool Valid() override;
    // The section applies and the assets exceeded the tax-free capital.
    virtual bool HLPBezitGroterDanBedrag1();
    // Net assets minus the tax-free amount alone, not below 0: what the elderly allowances test.
    virtual EVariant HLPSaldoGrondslag();
    const CDisplaySequence& Volgorde() const { return m_volgorde; }
    bool SectieDone() override { return Bool(Done()); }
    bool Box3DoneRaw() override { return Bool(Done(EVariant::NULLVariant, true)); }
    bool Box3TaakDone() override { return Bool(TaskDone()); }

    // Reductions of the WOZ value of real estate (they read nothing of this section).
    EVariant HulpPercentageJaarhuurVanWOZ(EVariant woz, EVariant huur);
    EVariant HulpHuurbeschermingstabel(EVariant woz, EVariant huur);
    EVariant HulpWozReductieHuurbeschermingOfVerpachting(EVariant woz, EVariant huur, bool vast);
    EVariant HulpWozReductieErfpacht(EVariant canon);

    // The shared box-3 section of the model in force; null without one.
    static CBox3* Gedeeld();

private:
    CDisplaySequence m_volgorde;
};

// The income-tax box 3: pre-filled mark, the answers from pre-filled totals and its own detail
// classes.
class ZQCBox3 : public CBox3 {
public:
    GOM_MEMBERS(ZQCBox3, CBox3);
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_BOOLEAN);
    GOM_RULE(WRNWelBuitenlandseTegoeden);
    GOM_RULE(ACTResetVooringevuld);
    GOM_END_MEMBERS();

    void Create() override;
    // Answers the box-3 questions from the pre-filled totals (only yes, never no).
    void ACT_VI_BEZIT_VragenVoorinvullen(bool forceerBezittingen, bool andereBeleggingen);
    // The real-estate wizard's placing: marked pre-filled, three questions answered yes
    // (Box3Onroerend.cpp).
    void OnroerendeZakenVoorinvullen() override;
    // Box 3 was answered from pre-filled data (read plainly).
    bool IsVooringevuld();
    // The interest of the unique foreign bank and investment accounts in the pre-filled data
    // (the partner's too for a whole-year partner who is the download partner); empty while box
    // 3 does not apply.
    EVariant HLPRentebedragBuitenland();
    // The balance that interest stands for at the box-3 yield rate.
    EVariant HulpFictiefSaldoBuitenland();
    // The pre-filled balances of the bank accounts and the investments.
    EVariant HulpTotaalSpaartegoedenEnBeleggingen();

    // ---- The joint take-over of the pre-filled accounts (Box3Voorinvul.cpp) ----
    int OvixZichtbareRegels(OvixBlok blok) override;
    void OvixVraagJa(OvixVraag vraag) override;
    void OvixVragenVoorinvullen(bool forceerBezittingen, bool andereBeleggingen) override {
        ACT_VI_BEZIT_VragenVoorinvullen(forceerBezittingen, andereBeleggingen);
    }
    void OvixWisBuitenlandseBeleggingen(int vanaf) override;
};
