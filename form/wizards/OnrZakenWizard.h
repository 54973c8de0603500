#pragma once

// The real-estate wizard ("onrZakenWizard"): one section for the household that the declarant's
// return makes through its slot (ZQCAangifte::maakOnrZakenWizard). It holds the household's
// properties (BoxBepaling.h), takes them over from the pre-filled data and tells the return
// whether its screens are in use.

#include "form/return/OvixSectie.h"
#include "form/wizards/BoxBepaling.h"

class ZQCAangifte;

class ZQCOnroerendeZaken : public CWizardSectie {
public:
    GOM_MEMBERS(ZQCOnroerendeZaken, CWizardSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    // 'J' the wizard is used, 'N' not; empty while not decided.
    GOM_SAVED(cGebruikWizard, GebruikWizard, AD_CHAR);
    // Shown: the user's choice, or, once both returns are done and the wizards were filled from
    // the pre-filled data, whether a property is more than a main residence (decided once).
    GOM_VRULE(VISOnrZakenWizardZichtbaar);
    GOM_RULE(ACTResetWasDoneFlag);
    GOM_RULE(ACTSaveValues);
    // Before the wizard is completed once the tax screens were filled: message 5411.
    GOM_VRULE(ACTOverschrijfWaarschuwing);
    GOM_RULE(PRTme);
    GOM_RULE(WRNGewijzigdHoofdverblijf);
    GOM_RULE(TXTPartnerLangerIngeschrevenVolgensGBA);
    GOM_RULE(TXTInOfBuitenNederland);
    // The task in the menu: offered, or declined (the answer can still be changed).
    GOM_RULE(VISTaakInMenu);
    // The take-over places the wizard's outcomes: it applies and was not declined.
    GOM_RULE(VISUitkomstenOvernemen);
    // On opening the wizard's screen: remembers whether it was declined.
    GOM_RULE(ACTOnthoudGebruik);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCBoxBepBlokOnroerendeZaken> onroerendeZaken;

    void Create() override { onroerendeZaken.Create(this, "onroerendeZaken", 1, 1, 20); }
    void ResetDataHook() override;
    // The declarant's return applies, pre-filled data were imported and they list a full
    // property (the declarant's, or a whole-year partner's own).
    bool Valid() override;

    // Some applicable property has a situation that is not a main residence.
    bool SchermWordtGebruikt();
    // A main residence changed in the current screen.
    bool GewijzigdHoofdverblijf();
    bool WasAlDone() const { return m_wasAlDone; }
    ZQCBoxBepBlokOnroerendeZaken* Lijst() const { return onroerendeZaken(0); }

    // Fills the wizard from both persons' pre-filled properties (once per import, on an emptied
    // wizard).
    void ACT_VI_VIWOZ();
    // Adds the unique properties of one person's pre-filled data from row *teller on.
    void VoegOnroerendeZakenToe(ZQCAangifte* aangifte, int* teller);

    bool WizardDone(bool raw) override { return Bool(Done(EVariant::NULLVariant, raw)); }
    bool WizardZichtbaar() override { return Bool(VISOnrZakenWizardZichtbaar()); }
    bool WizardInGebruik() override { return SchermWordtGebruikt(); }
    bool HulpAfgewezen() override;
    std::vector<std::string> TePlaatsen() override;
    void VulWizardVoor() override { ACT_VI_VIWOZ(); }

    // ---- Placing the outcomes in the return (OnrZakenPlaatsen*.cpp) ----
    // Empties what an earlier placing wrote in the own home and box 3 (whether the wizard
    // applies or not); box 1's ticks and box 3's questions stay.
    void ACTPoetsen();
    // Places the outcomes in own home, box 1 and box 3 when the wizard applies.
    virtual void ACT_VI_OZB();
    void ACTVoorinvullenHoofdverblijven();
    void ACTVoorinvullenBijzondereSituaties();
    void ACTVoorinvullenBox12AndereInkomsten();
    void ACTVoorinvullenBox3OnroerendeZaken();
    void ACTVoorinvullenBox3SparenEnBeleggen();
    void PoetsEerderePlaatsing() override { ACTPoetsen(); }
    void PlaatsUitkomsten() override { ACT_VI_OZB(); }
    bool EigenWoningTePlaatsen() override;
    bool PandUitVoorinvulling() override;

private:
    bool m_wasAlDone = false;
};
