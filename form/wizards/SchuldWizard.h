#pragma once

// The debts wizard ("schuldWizard"): one section for the household that the declarant's return
// makes through its slot (ZQCAangifte::maakSchuldWizard). It holds 40 debt slots that the
// pre-filled debts of both persons fill, the spending totals of the debts and two questions on
// the surplus value of a home sold before.

#include "form/return/OvixSectie.h"
#include "form/wizards/SchuldSpecificatie.h"

class ZQCAangifte;
class ZQCOVIXBlokSchuld;

// A spending total over the debts, per person and per date: the sums of the debts' outcomes of
// one kind. The base answers empty; each concrete total overrides what it sums.
class ZQCSchuldbestedingTotaal : public Component {
public:
    GOM_MEMBERS(ZQCSchuldbestedingTotaal, Component);
    // The filer's name as the column label, when both persons have a total.
    GOM_VRULE(TXTVanNaamAang);
    GOM_VRULE(VISTotaal);
    GOM_VRULE(BDRBegin);
    GOM_VRULE(BDREinde);
    GOM_VRULE(VISTotaalPartner);
    GOM_VRULE(BDRBeginPartner);
    GOM_VRULE(BDREindePartner);
    GOM_END_MEMBERS();
    void Create() override {}
    ZQCSchulden* Sectie() const;

    // At least two debts contribute (to the filer's, to the partner's total). Not in the member
    // table: the section and the placing call them on the object.
    virtual bool HulpMinstensTwee() { return false; }
    virtual bool HulpMinstensTweePartner() { return false; }
    // The filer's, the partner's total is filled (through the overrides' sums).
    virtual EVariant HLPAanwezig();
    virtual EVariant HLPAanwezigPartner();
};

// The box-1 totals: real estate made available, other work; per person.
class ZQCBox1SchuldTotaal : public ZQCSchuldbestedingTotaal {
public:
    bool HulpMinstensTwee() override;
    bool HulpMinstensTweePartner() override;
    EVariant VISTotaal(const EVariant& = EVariant::NULLVariant, bool = false,
                       bool = false) override;
    EVariant BDRBegin(const EVariant& = EVariant::NULLVariant, bool = false, bool = false) override;
    EVariant BDREinde(const EVariant& = EVariant::NULLVariant, bool = false, bool = false) override;
    EVariant VISTotaalPartner(const EVariant& = EVariant::NULLVariant, bool = false,
                              bool = false) override;
    EVariant BDRBeginPartner(const EVariant& = EVariant::NULLVariant, bool = false,
                             bool = false) override;
    EVariant BDREindePartner(const EVariant& = EVariant::NULLVariant, bool = false,
                             bool = false) override;

protected:
    using Uitkomst = EVariant (ZQCSchuldSpecificatie::*)(const EVariant&, bool, bool);
    struct Regels {
        Uitkomst beginAangever, eindeAangever, beginPartner, eindePartner;
    };
    virtual Regels UitkomstRegels() const = 0;
};
class ZQCBesteedAanTBSOnroerendeZaakTotaal : public ZQCBox1SchuldTotaal {
protected:
    Regels UitkomstRegels() const override;
};
class ZQCBesteedAanOverigWerkTotaal : public ZQCBox1SchuldTotaal {
protected:
    Regels UitkomstRegels() const override;
};
// The box-3 total: the debts at 1 January only.
class ZQCBesteedOverigeTotaal : public ZQCSchuldbestedingTotaal {
public:
    bool HulpMinstensTwee() override;
    EVariant VISTotaal(const EVariant& = EVariant::NULLVariant, bool = false,
                       bool = false) override;
    EVariant BDRBegin(const EVariant& = EVariant::NULLVariant, bool = false, bool = false) override;
};

// Was a home sold after 2004 with surplus value; was that value used for the new home.
class ZQCOverwaardeVerkoopNa2004Vraag : public CVraag {
public:
    bool Valid() override;
};
class ZQCOverwaardeGebruiktVoorNieuweWoningVraag : public CVraag {
public:
    bool Valid() override;
};

class ZQCSchulden : public CWizardSectie {
public:
    static constexpr int kMaxSchulden = 40;
    // The kind of loan a debt takes over when its pre-filled row has none: a loan other than a
    // mortgage ("51"), whose purposes the help asks like those of any other loan, so that the
    // debt is not lost for want of a kind the file may leave out.
    static constexpr const char* kSoortOnbekend = "00";

    GOM_MEMBERS(ZQCSchulden, CWizardSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(cGebruikWizard, GebruikWizard, AD_CHAR);
    // Offered: 'J', or undecided once both returns are done and the wizards were filled (which
    // stores 'J').
    GOM_RULE(VISSchuldWizardZichtbaar);
    GOM_RULE(ACTResetWasDoneFlag);
    GOM_RULE(ACTSaveValues);
    // Screens already filled from the pre-filled data will be filled again (message 5431).
    GOM_RULE(ACTOverschrijfWaarschuwing);
    GOM_RULE(TXTVanNaamAangEnNaamFiPa);
    // Message 5432 once debts of both persons are listed.
    GOM_RULE(TXTSchuldenUitAangeverEnPartnerBericht);
    GOM_RULE(VISHeelJaarFiPaOverleden);
    GOM_RULE(VISSchuldTotalenAangever);
    GOM_RULE(VISSchuldTotalenPartner);
    GOM_RULE(VISSchuldTotalenRubriek);
    GOM_RULE(VISSchuldTotalenAangeverBegin);
    GOM_RULE(VISSchuldTotalenAangeverEinde);
    GOM_RULE(VISSchuldTotalenPartnerBegin);
    GOM_RULE(VISSchuldTotalenPartnerEinde);
    GOM_RULE(VISMaxEenHypotheekschuld);
    GOM_RULE(VISMinEenAankoopAanmerkelijkbelangAandelen);
    GOM_RULE(VISAlleSchuldenVerwijderd);
    GOM_RULE(VISMinimaal1Schuld);
    GOM_RULE(VISBesteedAanHoofdverblijfTotaal);
    GOM_RULE(BDRBesteedAanHoofdverblijfTotaalEinde);
    GOM_RULE(BDRBesteedAanHoofdverblijfTotaalRente);
    GOM_RULE(WRNOverwaarde);
    // The checks of the surplus-value questions on the wizard's screen: an answer is missing
    // while a debt in use shows the questions (one that financed the main residence).
    GOM_RULE(ERROverwaardeVerkoopNa2004Open);
    GOM_RULE(ERROverwaardeGebruiktOpen);
    // The task in the menu: offered, or declined (the answer can still be changed).
    GOM_RULE(VISTaakInMenu);
    // The take-over places the wizard's outcomes: it applies and was not declined.
    GOM_RULE(VISUitkomstenOvernemen);
    // On opening the wizard's screen: remembers whether it was declined.
    GOM_RULE(ACTOnthoudGebruik);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCSchuldSpecificatie> schuldSpecificatie;
    ComponentArrayOf<ZQCBesteedAanTBSOnroerendeZaakTotaal> besteedAanTBSOnroerendeZaakTotaal;
    ComponentArrayOf<ZQCBesteedAanOverigWerkTotaal> besteedAanOverigWerkTotaal;
    ComponentArrayOf<ZQCBesteedOverigeTotaal> besteedOverigeTotaal;
    ComponentArrayOf<ZQCOverwaardeVerkoopNa2004Vraag> overwaardeVerkoopNa2004;
    ComponentArrayOf<ZQCOverwaardeGebruiktVoorNieuweWoningVraag> overwaardeGebruiktVoorNieuweWoning;

    void Create() override;
    // Pre-filled data were imported and list a debt of the declarant or of a whole-year fiscal
    // partner whose own data the partner's are.
    bool Valid() override;
    void ResetDataHook() override;

    bool SchermWordtGebruikt();
    int MaxAantalRegels() const { return kMaxSchulden; }
    int AantalVolleRegels();
    int AantalHypothecaireLeningen();
    bool HulpMinstensTwee();
    bool HulpNieuwBouwDepotVraagGesteld();
    // Some debt in use shows the surplus-value questions.
    bool EenSchuldToontOverwaardeVraag();
    EVariant HLPBesteedAanHoofdverblijfAanwezig();
    bool WasAlDone() const { return bWasDone; }

    // Takes the pre-filled debts of both persons over, mortgages first, next-year debts before
    // the others, the declarant's before the partner's.
    EVariant ACT_VI_VIWLENEN();
    // Takes the rows of one person's pre-filled block that belong to pass (0-3) into the next
    // free slots; count is the number of slots filled so far.
    void VoegSchuldenToe(char bron, ZQCOVIXBlokSchuld* blok, int* count, int pas);

    // Placing the outcomes in the return: the own-home debt rows, box 1's other work and assets
    // made available per person, box 2, the box-3 debt rows; and clearing what a placement wrote
    // before. Every write is raw and unannounced, and recorded in the undo log.
    EVariant ACT_VI_LENEN();
    void PoetsEerderVooringevuldegegevens();
    void NeemSchuldenOverInWONINRH2();
    // Writes own-home row *row (nothing past the block's last row) and moves *row on.
    void VoegSchuldEnRenteToeAanWONINRH2(EVariant* omschrijving, EVariant* rekeningNr,
                                         EVariant* schuld3112, EVariant* rente, int* row);
    void SchuldWizardUitkomstenVoorinvullen();
    void NeemSchuldenOverInSCHULRH1();
    // Writes box-3 debt row *row of the household (nothing past the block's last row) and moves
    // *row on.
    void VoegSchuldToeAanSCHULRH1(ZQCAangifte* aangifte, EVariant* schuld0101,
                                  EVariant* omschrijving, EVariant* rekeningNr, int* row);

    bool WizardDone(bool raw) override { return Bool(Done(EVariant::NULLVariant, raw)); }
    bool WizardZichtbaar() override { return Bool(VISSchuldWizardZichtbaar()); }
    bool WizardInGebruik() override { return SchermWordtGebruikt(); }
    bool HulpAfgewezen() override;
    std::vector<std::string> TePlaatsen() override;
    void VulWizardVoor() override { ACT_VI_VIWLENEN(); }
    void PoetsEerderePlaatsing() override { PoetsEerderVooringevuldegegevens(); }
    void PlaatsUitkomsten() override { ACT_VI_LENEN(); }
    bool BouwdepotVraagGesteld() override { return HulpNieuwBouwDepotVraagGesteld(); }
    bool BestedingAanwezig(Besteding soort, bool partner) override;
    bool HoofdverblijfBesteedAanwezig() override {
        return Bool(HLPBesteedAanHoofdverblijfAanwezig());
    }

private:
    // Whether bDone was set when the screen's values were last saved; neither saved nor logged.
    bool bWasDone = false;
};
