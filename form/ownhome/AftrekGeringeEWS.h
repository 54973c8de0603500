#pragma once

// The deduction for little or no own-home debt (child "aftrekGeringeEWS" of the own-home list):
// while the home's rental values exceed its interest, costs and ground rent (the list's measure
// of that is above 0), the excess, corrected by three questions with their amounts, never below
// 0. Box 1 subtracts its total from the own-home result.

#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"

class CEigenWoning;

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
    // The list applies and its HulpBedragAftrekEWSBlok3 is above 0 (memoised).
    bool Valid() override;
    // Rental values of main residences and special situations less interest, costs and ground
    // rent; empty while the section does not apply.
    virtual EVariant HLPAftrekEigenwoningschuld();
    // The list's one home.
    CEigenWoning* Woning() const;
};
