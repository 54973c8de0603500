#pragma once

// The assessment overview of one person's return: COverzicht with its nine children, built twice
// per return (as ZQCOverzicht in "overzicht", and as CTSZOverzicht in "overzichtTSZ", where the
// personal deductions leave out the specific healthcare costs). The children collect the taxable
// income of box 1 (COverzichtBox1), box 2 and box 3 (COverzichtBox2, COverzichtBox3), set the
// personal deductions off against them (COverzichtPGA), hold the credits that can be applied
// (COverzichtKorting), and compute the tax, premiums and amount due (COverzichtAanslag,
// OverzichtAanslag.h). Every value is a rule computed on demand; only the done flag is saved.

#include "form/computation/assessment/OverzichtAanslag.h"
#include "form/computation/assessment/OverzichtRekenen.h"
#include "form/computation/standins/ComputationStandIns.h"
#include "form/computation/zvw/ZvwOverzicht.h"
#include "form/return/Secties.h"
#include "runtime/model/Component.h"
#include "runtime/model/MemberTable.h"

class ZQCACAangifte;
class COverzicht;

// ---- Set-off of the personal deductions against box 1, then box 3, then box 2 ----

class COverzichtPGA : public Component {
public:
    GOM_MEMBERS(COverzichtPGA, Component);
    GOM_VRULE(PGABox1);
    GOM_VRULE(PGABox2);
    GOM_RULE(PGABox3);
    GOM_VRULE(PersoonsgebondenAftrek);
    GOM_RULE(RestantVerrekening);
    GOM_RULE(VISAliment);
    GOM_RULE(VISLevendh);
    GOM_RULE(VISSpecZorgKstn);
    GOM_RULE(VISBezoekgk);
    GOM_RULE(VISScholing);
    GOM_RULE(VISGiften);
    GOM_RULE(VISMonupand);
    GOM_RULE(VISDurfkap);
    GOM_RULE(VISRespga);
    GOM_END_MEMBERS();

    void Create() override {}

protected:
    COverzicht* Overzicht() const;
    ZQCACAangifte* Aangifte() const;
    // The set-off of this person's deductions against the three boxes.
    overzicht::Verrekening Verreken();
    // The undivided line of a deduction item is shown: the item is not divided and its deduction
    // is filled.
    bool ToonOngedeeld(const char* item);
};

// In "overzichtTSZ": the personal deductions without the specific healthcare costs.
class CTSZOverzichtPGA : public COverzichtPGA {
public:
    GOM_OVERRIDE(PersoonsgebondenAftrek);
};

// ---- Box 1 ----

// This person's deduction for little or no own-home debt, divided between fiscal partners.
class COverzichtAftrekGeringeEWS : public Component {
public:
    GOM_MEMBERS(COverzichtAftrekGeringeEWS, Component);
    GOM_RULE(BedragOverzichtAftrekGeringeEWS);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
};

class COverzichtBox1 : public Component {
public:
    GOM_MEMBERS(COverzichtBox1, Component);
    GOM_RULE(Verliezen);
    GOM_VRULE(BelastbaarInkomen);
    GOM_VRULE(SubInkomstenUitArbeid);
    GOM_VRULE(SubInkomstenUitWerkEnWoning);
    GOM_VRULE(InkomstenUitWerkEnWoning);
    GOM_VRULE(BedragEigenWoning);
    GOM_VRULE(TXTInkomsten);
    GOM_END_MEMBERS();

    ComponentArrayOf<COverzichtAftrekGeringeEWS> overzichtAftrekGeringeEWS;

    // The room left for losses of earlier years after the personal deductions.
    virtual EVariant MaxVerliezen();
    // The taxable income, or 0 when it is below 0: the income the brackets tax.
    EVariant BelastbaarInkomenGeminimaliseerd();

    void Create() override;

protected:
    COverzicht* Overzicht() const;
    ZQCACAangifte* Aangifte() const;
};

// The income-tax box 1 overview: with its switch on, the income from work and home includes the
// exempt income of officials. The assessment turns the switch on only between two resets of the
// evaluation cache.
class ZQCOverzichtBox1 : public COverzichtBox1 {
public:
    GOM_OVERRIDE(InkomstenUitWerkEnWoning);
    // The income from work and home plus the exempt income of officials, whatever the switch.
    virtual EVariant InkomstenUitWerkEnWoningVrijFunc();

    void SetMetVrijgesteldInkomen(bool aan) { bMetVrijgesteldInkomen = aan; }
    bool MetVrijgesteldInkomen() const { return bMetVrijgesteldInkomen; }
    void InitData() override;

private:
    EVariant VrijgesteldInkomenAmbtenaren();
    bool bMetVrijgesteldInkomen = false;
};

// ---- Box 2 and box 3 ----

class COverzichtBox2 : public Component {
public:
    GOM_MEMBERS(COverzichtBox2, Component);
    GOM_VRULE(BelastbaarInkomen);
    GOM_VRULE(BelastbaarInkomenGeminimaliseerd);
    GOM_VRULE(MaxVerlies);
    GOM_VRULE(VoordeelUitAanmerkelijkBelang);
    GOM_VRULE(VrijgesteldInkomen);
    GOM_END_MEMBERS();

    void Create() override {}

private:
    ZQCACAangifte* Aangifte() const;
    EVariant PGABox2();
};

class COverzichtBox3 : public Component {
public:
    GOM_MEMBERS(COverzichtBox3, Component);
    GOM_VRULE(BelastbaarInkomen);
    GOM_VRULE(PercVanGrondslag);
    GOM_VRULE(VISBox3);
    GOM_RULE(VISUwHetDeel);
    GOM_VRULE(EDIheffingvrijVermogen);
    GOM_RULE(BERTussensaldoRendementsgrondslagOuderentoeslag);
    GOM_RULE(BEROuderentoeslag);
    GOM_END_MEMBERS();

    void Create() override {}

private:
    ZQCACAangifte* Aangifte() const;
    EVariant TotaalVermogen();
};

// ---- Credits that can be applied ----

class COverzichtKorting : public Component {
public:
    GOM_MEMBERS(COverzichtKorting, Component);
    GOM_VRULE(VISMaximumBedragenHeffingskortingen);
    GOM_END_MEMBERS();

    void Create() override {}

protected:
    ZQCACAangifte* Aangifte() const;
};

class ZQCOverzichtKorting : public COverzichtKorting {
public:
    GOM_MEMBERS(ZQCOverzichtKorting, COverzichtKorting);
    GOM_RULE(Maximum);
    GOM_RULE(VISMaximum);
    GOM_RULE(VISGeenRechtOpKortingen);
    GOM_RULE(VISLetOp);
    GOM_END_MEMBERS();
};

// ---- Exempt income: never applies ----

class COverzichtVrijgesteldInkomen : public Component {
public:
    GOM_MEMBERS(COverzichtVrijgesteldInkomen, Component);
    GOM_VRULE(Totaal);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override { return false; }
};

// ---- The overview ----

class COverzicht : public COverzichtSectie {
public:
    GOM_MEMBERS(COverzicht, COverzichtSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(TSZ);
    GOM_VRULE(VIStextEffectBelastingPartner);
    GOM_RULE(TXTUwInkomenHetInkomenVanFiPa);
    GOM_VRULE(ACTNietVolledig);
    GOM_VRULE(WRNTerugbetalenAlgemeneHeffingskorting);
    GOM_END_MEMBERS();

    ComponentArrayOf<COverzichtPGA> overzichtPGA;
    ComponentArrayOf<COverzichtBox1> overzichtBox1;
    ComponentArrayOf<COverzichtBox2> overzichtBox2;
    ComponentArrayOf<COverzichtBox3> overzichtBox3;
    ComponentArrayOf<COverzichtKorting> overzichtKorting;
    ComponentArrayOf<COverzichtAanslag> overzichtAanslag;
    ComponentArrayOf<COverzichtVerzamelInkomen> overzichtVerzamelInkomen;
    ComponentArrayOf<COverzichtZvw> overzichtZvw;
    ComponentArrayOf<COverzichtVrijgesteldInkomen> overzichtVRINK;

    // True when a task of the return is not done (the same in both persons' overviews).
    virtual EVariant WRNNietVolledig();

    // The person's return that owns this overview.
    ZQCACAangifte* Aangifte() const;

    // The return's view (form/return/Secties.h).
    bool SectieDone() override { return Bool(Done()); }
    bool ZonderPremieVolksverzekeringen() override;
    EVariant InkomstenUitWerkEnWoningVrijFunc() override;

    void Create() override;
    bool Valid() override;
};

// The income-tax overview ("overzicht").
class ZQCOverzicht : public COverzicht {
public:
    GOM_MEMBERS(ZQCOverzicht, COverzicht);
    GOM_RULE(VISdeelAHK);
    GOM_RULE(VISVerrekendeVerliezenIngevuld);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(VIStextEffectBelastingPartner);
    GOM_OVERRIDE(WRNTerugbetalenAlgemeneHeffingskorting);
    EVariant WRNNietVolledig() override;

    void Create() override;
};

// The overview without the specific healthcare costs ("overzichtTSZ").
class CTSZOverzicht : public ZQCOverzicht {
public:
    void Create() override;
};
