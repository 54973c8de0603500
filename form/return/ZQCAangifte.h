#pragma once

// ZQCAangifte: the concrete return of one person in the income-tax model, the declarant's
// ("aangever"); ZQCPartner is the partner's ("partner"). Both are built by the same Create, so
// the partner's subtree lies at a fixed distance from the declarant's (Component::Ander). A
// return builds its sections as the income-tax classes, fills the display sequence of the
// personal-data screen and answers whether the return is joint, whether the partner files,
// which personal values may still be edited once pre-filled data supplied them and which
// pre-filled screens apply.

#include "form/return/ZQCACAangifte.h"

class ZQCAangifte : public ZQCACAangifte {
public:
    GOM_MEMBERS(ZQCAangifte, ZQCACAangifte);
    GOM_VRULE(MUTNaam);
    GOM_RULE_ALIAS(MUTSofi, MUTSofiRule);
    GOM_VRULE(VISOvixGeboorte);
    GOM_VRULE(VISOvixRekNr);
    GOM_VRULE(VISAangeverPartnerEnBoxbepwoDone);
    GOM_RULE(TXTmenuVIWOZ);
    GOM_RULE(TXTmenuVIWLENEN);
    GOM_RULE(WRN_OvixPersoonlijkeSituatieGewijzigdInOngetrouwd);
    GOM_RULE(EDIOverlijdensDatumPartner);
    GOM_VRULE(ACTResetPartner);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(IsAangever);
    GOM_OVERRIDE(GezamenlijkeAangifte);
    GOM_OVERRIDE(GeenGezamenlijkeAangifte);
    GOM_OVERRIDE(BERNaamAnder);
    GOM_OVERRIDE(VISDranvikVersion);
    EVariant PartnerDoetAangifte() override;
    bool MUTSofi(const EVariant& = EVariant::NULLVariant, bool = false, bool = false) override;
    bool VISOvixRekeningen() override;
    bool VISOvixEffectenRekeningen() override;

    // ---- Sections of this layer ----
    ComponentArrayOf<ZQCOvix> ovix;
    static inline ComponentArrayOf<ZQCGegevens> _gegevens{indexvolgorde::kConcreteAangifte};
    static inline ComponentArrayOf<ZQCOnroerendeZaken> _onrZakenWizard{
        indexvolgorde::kConcreteAangifte};
    static inline ComponentArrayOf<ZQCSchulden> _schuldWizard{indexvolgorde::kConcreteAangifte};

    // The part-selection snapshot of this layer (civil/PartnerReset.cpp): per optional part the
    // shared question's tick or applicability and the declarant's own tick, and whether the two
    // wizards show. Held by the program for both persons, not saved, not in the undo log;
    // recorded by ACTSaveValues and forgotten when a new or another return is started.
    static inline bool bAVrijfunc = false;
    static inline bool bAVrijfuncGeselecteerd = false;
    static inline bool bAVrijstellingOfVerminderingPV = false;
    static inline bool bAVrijstellingOfVerminderingPVGeselecteerd = false;
    static inline bool bACompRegeling = false;
    static inline bool bACompRegelingGeselecteerd = false;
    static inline bool bADubbelBel = false;
    static inline bool bADubbelBelGeselecteerd = false;
    static inline bool bABronheff = false;
    static inline bool bABronheffGeselecteerd = false;
    static inline bool bOnrZakenWizard = false;
    static inline bool bSchuldWizard = false;

    // The collective income with the exempt income of officials of box 1 (memoised).
    EVariant VerzamelInkomen() override;
    void DataResetPartner() override;
    void TakenResetPartner(bool alles) override;
    void GetVarioInfo() override;
    void DoSetVario() override;
    void DoResetVario() override;
    void ResetDataHook() override;

    ZQCGegevens* gegevens(unsigned short i) const { return _gegevens(i); }
    ZQCOnroerendeZaken* onrZakenWizard(unsigned short i) const { return _onrZakenWizard(i); }
    ZQCSchulden* schuldWizard(unsigned short i) const { return _schuldWizard(i); }

    void Create() override;
    bool Valid() override { return true; }

private:
    // The member-table entry of MUTSofi (a rule with the model signature).
    EVariant MUTSofiRule(const EVariant& = EVariant::NULLVariant, bool = false, bool = false);
    void VulToonVolgorde();
};

class ZQCPartner : public ZQCAangifte {
public:
    GOM_OVERRIDE(IsAangever);
    bool Valid() override;
    // The pre-filled data in the partner's return are the partner's own (memoised).
    bool HLPPartnerIsOVIXDownloadpartner();
};
