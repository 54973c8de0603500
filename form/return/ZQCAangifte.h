#pragma once

// ZQCAangifte: the concrete return of one person in the income-tax model, the declarant's
// ("aangever"); ZQCPartner is the partner's ("partner"). Both are built by the same Create, so
// the partner's subtree lies at a fixed distance from the declarant's (Component::Ander). A
// return builds its sections as the income-tax classes, fills the display sequence of the
// personal-data screen and answers whether the return is joint, whether the partner files,
// which personal values may still be edited once pre-filled data supplied them and which
// pre-filled screens apply.

#include "form/return/OvixSectie.h"
#include "form/return/ZQCACAangifte.h"

class ZQCOvix;
class ZQCGegevens;
class ZQCOnroerendeZaken;
class ZQCSchulden;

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
    static constinit inline SectieMaker<ZQCOvix> maakOvix{"ovix"};
    static inline ComponentArrayOf<ZQCGegevens> _gegevens{indexvolgorde::kConcreteAangifte};
    static constinit inline SectieMaker<ZQCGegevens> maakGegevens{"gegevens"};
    // ---- The wizards (form/wizards), shared by both persons ----
    static inline ComponentArrayOf<ZQCOnroerendeZaken> _onrZakenWizard{
        indexvolgorde::kConcreteAangifte};
    static constinit inline SectieMaker<ZQCOnroerendeZaken> maakOnrZakenWizard{"onrZakenWizard"};
    static inline ComponentArrayOf<ZQCSchulden> _schuldWizard{indexvolgorde::kConcreteAangifte};
    static constinit inline SectieMaker<ZQCSchulden> maakSchuldWizard{"schuldWizard"};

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

    // The typed views of the pre-filled data; gegevens(i) and ovix(i) are typed where the
    // pre-filled data's headers are included.
    template <class G = ZQCGegevens>
    G* gegevens(unsigned short i) const {
        return static_cast<G*>(_gegevens.Item(i));
    }
    COvixSectie* Ovix() const { return static_cast<COvixSectie*>(ovix.Item(0)); }
    // A return's pre-filled data as the return sees them; null for anything but a return.
    static COvixSectie* OvixVan(Component* aangifte) {
        auto* eigen = dynamic_cast<ZQCAangifte*>(aangifte);
        return eigen ? eigen->Ovix() : nullptr;
    }
    CGegevensSectie* Gegevens() const { return static_cast<CGegevensSectie*>(_gegevens.Item(0)); }
    // The wizards as the return asks them; onrZakenWizard(i) and schuldWizard(i) are typed
    // where the wizards' header is included.
    CWizardSectie* OnrZakenWizard() const {
        return static_cast<CWizardSectie*>(_onrZakenWizard.Item(0));
    }
    CWizardSectie* SchuldWizard() const {
        return static_cast<CWizardSectie*>(_schuldWizard.Item(0));
    }
    template <class W = ZQCOnroerendeZaken>
    W* onrZakenWizard(unsigned short i) const {
        return static_cast<W*>(_onrZakenWizard.Item(i));
    }
    template <class W = ZQCSchulden>
    W* schuldWizard(unsigned short i) const {
        return static_cast<W*>(_schuldWizard.Item(i));
    }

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
