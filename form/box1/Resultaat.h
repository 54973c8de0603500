/*
 * Declares the components for four kinds of box 1 income: results from other work, results from
 * assets made available, alimony and periodic benefits. Each section keeps its entered state in
 * saved members, offers its totals and warnings as rules, and overrides Valid to decide for itself
 * whether it applies. The two result sections are trees: Create builds child arrays for
 * carried-over questions, balances, revenue and costs. The alimony and benefit sections hold plain
 * amounts of their own, so their Create has nothing to build.
 */
#pragma once

// The results from other work and from assets made available, and the alimony and periodic
// benefits received, of one person's box 1.

#include "runtime/blocks/Balans.h"
#include "runtime/blocks/Itemisation.h"
#include "runtime/blocks/Vraag.h"

class CBox1;

// ---- Results from other work and from assets made available ----

class CPostenVraag : public CVraag {
public:
    bool Valid() override;
};
// Carried-over results have one question class per section, because each class supplies its own
// Valid and so its own condition.
class CDoorgeschovenResArbVraag : public CVraag {
public:
    bool Valid() override;
};
class CDoorgeschovenResVermVraag : public CVraag {
public:
    bool Valid() override;
};

// For work, the three balances sit in a component of their own, with one check over them.
// CResultaatVermogen declares the same three arrays and the same-named check directly, so a change
// made here does not reach the assets side.
class CResultaatArbeidBalans : public Component {
public:
    GOM_MEMBERS(CResultaatArbeidBalans, Component);
    GOM_RULE(ERRMinimaalGevuldOK);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBalans> saldoOnrZaken;
    ComponentArrayOf<CBalans> saldoRoerZaken;
    ComponentArrayOf<CBalans> saldoSchulden;

    void Create() override;
    bool Valid() override;
};

class CResultaatArbeid : public Component {
public:
    GOM_MEMBERS(CResultaatArbeid, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    // Each section has its own copy of this flag, so setting it in one section leaves the warning
    // of the others unaffected.
    GOM_SAVED(bWrnAlleenAftrekGetoond, WrnAlleenAftrekGetoond, AD_BOOLEAN);
    GOM_SAVED(wLoonhArtiest, LoonhArtiest, AD_WAARDE);
    GOM_RULE(ResarbTot);
    GOM_RULE(Totaal);
    GOM_RULE(WRNGeenInkomstenMaarWelAftrekVanKosten);
    GOM_END_MEMBERS();

    ComponentArrayOf<CPostenVraag> postenVraag;
    ComponentArrayOf<CDoorgeschovenResArbVraag> doorgeschovenVraag;
    // Balances are reached through this extra level, while revenue and costs hang directly under
    // the section.
    ComponentArrayOf<CResultaatArbeidBalans> resArbBalans;
    ComponentArrayOf<CRekenhulpSpec> opbrengsten;
    ComponentArrayOf<CRekenhulpSpec> kosten;

    void InitData() override;
    void Create() override;
    bool Valid() override;
};

class CResultaatVermogen : public Component {
public:
    GOM_MEMBERS(CResultaatVermogen, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(bWrnAlleenAftrekGetoond, WrnAlleenAftrekGetoond, AD_BOOLEAN);
    GOM_RULE(Vrijstelling);
    GOM_RULE(Totaal);
    GOM_RULE(WRNGeenInkomstenMaarWelAftrekVanKosten);
    GOM_RULE(ERRMinimaalGevuldOK);
    GOM_END_MEMBERS();

    ComponentArrayOf<CDoorgeschovenResVermVraag> doorgeschovenVraag;
    ComponentArrayOf<CBalans> saldoOnrZaken;
    ComponentArrayOf<CBalans> saldoRoerZaken;
    ComponentArrayOf<CBalans> saldoSchulden;
    ComponentArrayOf<CRekenhulpSpec> opbrengsten;
    ComponentArrayOf<CRekenhulpSpec> kosten;

    void InitData() override;
    void Create() override;
    bool Valid() override;

private:
    // Revenue minus costs; empty when neither is given.
    EVariant Netto();
};

// ---- Alimony and periodic benefits received ----

class CPerAliment : public Component {
public:
    GOM_MEMBERS(CPerAliment, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(wOntvangen, Ontvangen, AD_WAARDE);
    GOM_SAVED(wKosten, Kosten, AD_WAARDE);
    GOM_SAVED(bWrnAlleenAftrekGetoond, WrnAlleenAftrekGetoond, AD_BOOLEAN);
    GOM_RULE(Totaal);
    GOM_RULE(WRNGeenInkomstenMaarWelAftrekVanKosten);
    GOM_END_MEMBERS();

    void InitData() override;
    void Create() override {}
    bool Valid() override;
};

class CPerUitkering : public Component {
public:
    GOM_MEMBERS(CPerUitkering, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(bWrnAlleenAftrekGetoond, WrnAlleenAftrekGetoond, AD_BOOLEAN);
    GOM_SAVED(wBijdrageWoning, BijdrageWoning, AD_WAARDE);
    GOM_SAVED(wOverige, Overige, AD_WAARDE);
    GOM_SAVED(wKosten, Kosten, AD_WAARDE);
    GOM_RULE(SubTotaal);
    GOM_RULE(Totaal);
    GOM_RULE(TXTUwEigenWoningDeWoningVanNaamFiPa);
    GOM_RULE(WRNGeenInkomstenMaarWelAftrekVanKosten);
    GOM_END_MEMBERS();

    void InitData() override;
    void Create() override {}
    bool Valid() override;
};
