#pragma once

// The own-home list (child "eigenwoningen" of box 1, one for declarant and partner together):
// whether the own-home section applies, the household's own-home result that box 1 takes over,
// the rules the own-home screen, the printout and the outgoing message name, the flags of the
// screen and the wizards, and the snapshot of the main residences that later changes are
// compared with. Its children are the one home, the additional borrowing and the deduction for
// little or no own-home debt, in that order.

#include <array>

#include "form/ownhome/AftrekGeringeEWS.h"
#include "form/ownhome/Bijleen.h"
#include "form/ownhome/EigenWoning.h"
#include "form/return/Secties.h"

class CEigenWoningen : public CEigenWoningenSectie {
public:
    GOM_MEMBERS(CEigenWoningen, CEigenWoningenSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(bSchermAangeroepen, SchermAangeroepen, AD_BOOLEAN);
    GOM_SAVED(bMeldingGeenOVIX, MeldingGeenOVIX, AD_BOOLEAN);
    // The largest exempt capital insurance linked to the home (memoised).
    GOM_RULE(MaxBedragVrijstellingKEW);
    GOM_RULE(TotaalDisplay);
    // The household's own-home result: the home's result (memoised).
    GOM_VRULE(Totaal);
    GOM_VRULE(TotaalForfaitBijzSit);
    GOM_RULE(VISTotaalPositief);
    GOM_RULE(VISTotaalNegatief);
    GOM_RULE(VISForfaitBijzSit);
    GOM_VRULE(HulpBedragAftrekEWSBlok3);
    // Records the result (and, in the income-tax layer, the main residences) as they stand.
    GOM_VRULE(ACTSaveValues);
    // Shows, once, that main residences were taken over from the pre-filled data.
    GOM_RULE(ACTMeldingenOVIX);
    // Resets both persons' division of the own home when the result changed since the record.
    GOM_RULE(ACTTotaalGewijzigd);
    GOM_RULE(ACTSchermAangeroepen);
    // The home's values of the outgoing message.
    GOM_VRULE(EDITotaalForfait);
    GOM_VRULE(EDIAdresEnOmsch);
    GOM_VRULE(BERBijzondereSituatie);
    GOM_VRULE(EDIvan);
    GOM_VRULE(EDItot);
    GOM_VRULE(EDIwoz);
    GOM_VRULE(EDIpcEigendom);
    GOM_END_MEMBERS();

    // The message that main residences were taken over.
    static constexpr int kMeldingOvix = 5479;

    ComponentArrayOf<CEigenWoning> eigenwoning;
    ComponentArrayOf<CBijleen> bijleen;
    ComponentArrayOf<CAftrekGeringeEWS> aftrekGeringeEWS;

    void InitData() override;
    void Create() override;
    // Box 1 applies and its own-home tick box is ticked (memoised).
    bool Valid() override;

    // The home's own-home debt on 31 December (memoised).
    virtual EVariant WoningSchuldOp3112();

    // The result recorded by ACTSaveValues (empty before).
    const EVariant& OpgeslagenTotaal() const { return m_opgeslagenTotaal; }

    // What the listed buildings read (CEigenWoningenSectie): the home's smallest WOZ value; the
    // recorded main residences, none in this class.
    EVariant KleinsteWozEersteWoning() override { return eigenwoning(0)->kleinsteWoZWaarde(); }
    EVariant BewaardeWoz(int) override { return EVariant(); }
    EVariant BewaardEigendom(int) override { return EVariant(); }
    EVariant BewaardeVolEigendom() override { return EVariant(); }

private:
    EVariant m_opgeslagenTotaal{WS_BEDRAG};
};

class ZQCEigenWoningen : public CEigenWoningen {
public:
    GOM_MEMBERS(ZQCEigenWoningen, CEigenWoningen);
    GOM_RULE(BERWOZObjectnummer);
    GOM_RULE(BERWOZObjectNrAanhorigheid);
    GOM_END_MEMBERS();

    void Create() override;
    GOM_OVERRIDE(ACTSaveValues);

    // What ACTSaveValues recorded of the main residences: the WOZ value and the ownership
    // percentage of rows 0 to 3 and the full-ownership answer (the none value before).
    static constexpr int kRijen = 4;
    const EVariant& WozSnapshot(int rij) const { return m_woz[Rij(rij)]; }
    const EVariant& EigendomSnapshot(int rij) const { return m_eigendom[Rij(rij)]; }
    const EVariant& VolEigendomSnapshot() const { return m_volEigendom; }
    EVariant BewaardeWoz(int rij) override { return WozSnapshot(rij); }
    EVariant BewaardEigendom(int rij) override { return EigendomSnapshot(rij); }
    EVariant BewaardeVolEigendom() override { return VolEigendomSnapshot(); }

private:
    static std::size_t Rij(int rij) {
        return static_cast<std::size_t>(rij < 0 ? 0 : rij >= kRijen ? kRijen - 1 : rij);
    }
    std::array<EVariant, kRijen> m_woz;
    std::array<EVariant, kRijen> m_eigendom;
    EVariant m_volEigendom;
};
