#pragma once

// The deduction for little or no own-home debt (child "aftrekGeringeEWS" of the own-home list):
// its questions and amounts. Its computation comes with the next part of the own home; until
// then the section does not apply and its total is empty, so box 1 subtracts nothing.

#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"

class CRenteBetaaldAndereJarenVraag : public CVraag {
public:
    void Create() override {}
    bool Valid() override;
};
class CEenDeelVanDeRenteBetaald : public CVraag {
public:
    void Create() override {}
    bool Valid() override;
};
class CLagerRenteDanMarktrente : public CVraag {
public:
    void Create() override {}
    bool Valid() override;
};
class CBetaaldeRenteAndereJaren : public CBedrag {
public:
    GOM_MEMBERS(CBetaaldeRenteAndereJaren, CBedrag);
    GOM_VRULE(ERRGroterDanAftrekbaar);
    GOM_END_MEMBERS();
    bool Valid() override;
};
class CRenteBetaaldInAnderJaar : public CBedrag {
public:
    GOM_MEMBERS(CRenteBetaaldInAnderJaar, CBedrag);
    GOM_VRULE(ERRRenteBetaaldNietGevuld);
    GOM_END_MEMBERS();
    bool Valid() override;
};
class CRenteVoordeel : public CBedrag {
public:
    bool Valid() override;
};

class CAftrekGeringeEWS : public Component {
public:
    GOM_MEMBERS(CAftrekGeringeEWS, Component);
    GOM_RULE(ForfaitMinRenteEnKosten);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<CRenteBetaaldAndereJarenVraag> renteBetaaldAndereJarenVraag;
    ComponentArrayOf<CEenDeelVanDeRenteBetaald> eenDeelVanDeRenteBetaald;
    ComponentArrayOf<CBetaaldeRenteAndereJaren> betaaldeRenteAndereJaren;
    ComponentArrayOf<CRenteBetaaldInAnderJaar> renteBetaaldInAnderJaar;
    ComponentArrayOf<CLagerRenteDanMarktrente> lagerRenteDanMarktrente;
    ComponentArrayOf<CRenteVoordeel> renteVoordeel;

    void Create() override;
    // Not yet: the deduction applies from the next part of the own home on.
    bool Valid() override;
    virtual EVariant HLPAftrekEigenwoningschuld();
};
