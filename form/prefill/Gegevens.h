#pragma once

// The overview of the pre-filled data that both persons share (child "gegevens"): the popup's
// done flags, the children that the pre-filled relations of both persons name, whether each
// person uses pre-filled data, and the parental-authority tests of the children's accounts.

#include "form/prefill/Relaties.h"
#include "form/return/OvixSectie.h"

class ZQCGegevens : public CGegevensSectie {
public:
    GOM_MEMBERS(ZQCGegevens, CGegevensSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(bPopupDone, PopupDone, AD_BOOLEAN);
    GOM_RULE(ACTDoOkay);
    GOM_RULE(TXTNaamAangNaamFiPa);
    GOM_RULE(TXTEnKinderenGegBank);
    GOM_RULE(TXTEnKinderenGegBeleg);
    GOM_RULE(VISInkomsten);
    GOM_RULE(VISOnroerendeZaken);
    GOM_RULE(VISBankrekeningen);
    GOM_RULE(VISBeleggingen);
    GOM_RULE(VISSchulden);
    GOM_RULE(VISBouwdepots);
    GOM_RULE(VISSchuldenOverzicht);
    GOM_RULE(VISUitgavenLijfrente);
    GOM_RULE(VISStudiefinanciering);
    GOM_RULE(VISTeVerrekenenBedragen);
    GOM_RULE(VISAangeverGebruiktOVIX);
    GOM_RULE(VISPartnerGebruiktOVIX);
    GOM_RULE(VISHeeftOvixKinderen);
    GOM_RULE(WRNOvixGegevensNietBekeken);
    GOM_END_MEMBERS();

    // The children of both persons' pre-filled relations, each once.
    ComponentArrayOf<COVIXRelatieGegevens> kinderen;

    void Create() override { kinderen.Create(this, "kinderen", kMaxKinderen); }
    // Adds a child relation to the first free place unless it is listed already; a child past
    // the last place is left out.
    void VoegKinderenToe(COVIXRelatieGegevens* kind);
    bool HulpVolledigOuderlijkGezag();
    bool HulpAangeverHeeftVolledigOuderlijkGezag();
    bool HulpPartnerHeeftVolledigOuderlijkGezag();

    static constexpr int kMaxKinderen = 30;

    // What the return asks of the overview.
    bool GegevensDone() override { return Bool(Done()); }
    bool AangeverGebruiktOvix() override { return Bool(VISAangeverGebruiktOVIX()); }
    bool PartnerGebruiktOvix() override { return Bool(VISPartnerGebruiktOVIX()); }
    // The popup of the overview opens by itself while someone uses pre-filled data and nobody
    // confirmed it (WRNOvixGegevensNietBekeken).
    bool OvixPopupTonen() override;
};
