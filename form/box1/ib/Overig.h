#pragma once

// Other income of box 1 (the payout of a capital insurance and its exemption) and the two
// sections whose amounts come back into box 1 income: negative income provisions (annuities
// bought out, refunded premiums) and negative personal deductions (refunds of earlier
// deductions).

#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"

// The payout of a capital insurance.
class CKapitaalVerz : public CBedrag {};

// Whether the payout is exempt.
class CVrijstellingVraag : public CVraag {
public:
    GOM_MEMBERS(CVrijstellingVraag, CVraag);
    // A payout is entered and the question is left open.
    GOM_RULE(ERRVerplicht);
    GOM_END_MEMBERS();
};

// The exempt part of the payout; asked after a yes.
class CVrijstUitkeringKapVerz : public Component {
public:
    GOM_MEMBERS(CVrijstUitkeringKapVerz, Component);
    GOM_SAVED(wVrijstelling, Vrijstelling, AD_WAARDE);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
};

class COverig : public Component {
public:
    GOM_MEMBERS(COverig, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    // The section's part of the box 1 income: the payout as entered (memoised).
    GOM_VRULE(HulpOverigeInkomsten);
    GOM_VRULE(PRTme);
    GOM_RULE(TXTuwVan);
    GOM_RULE(TXTvanNaamAangVanNaamFiPa);
    GOM_END_MEMBERS();

    ComponentArrayOf<CVrijstUitkeringKapVerz> vrijstUitkeringKapVerz;
    ComponentArrayOf<CKapitaalVerz> kapitaalVerz;
    ComponentArrayOf<CVrijstellingVraag> vrijstellingVraag;

    void Create() override;
    bool Valid() override;
};

// Negative income provisions.
class CTerugInk : public Component {
public:
    GOM_MEMBERS(CTerugInk, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(wAfkoopLijfrenten, AfkoopLijfrenten, AD_WAARDE);
    GOM_SAVED(wPremiesLijfrenten, PremiesLijfrenten, AD_WAARDE);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
};

// Negative personal deductions.
class CTerugPGA : public Component {
public:
    GOM_MEMBERS(CTerugPGA, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(wOnderhVerpl, OnderhVerpl, AD_WAARDE);
    GOM_SAVED(wDurfkapitaal, Durfkapitaal, AD_WAARDE);
    GOM_SAVED(wMonumentenUitg, MonumentenUitg, AD_WAARDE);
    GOM_SAVED(wZiekteUitg, ZiekteUitg, AD_WAARDE);
    GOM_SAVED(wSpecZorgKosten, SpecZorgKosten, AD_WAARDE);
    GOM_SAVED(wScholingUitg, ScholingUitg, AD_WAARDE);
    GOM_SAVED(wGiften, Giften, AD_WAARDE);
    GOM_RULE(Totaal);
    GOM_RULE(BERTotaalSpecZorgKosten);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
};
