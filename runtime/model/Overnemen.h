#pragma once

// COvernemen: the take-over of last year's return, the model root's child "overnemenGeg".
//
// When the take-over screen starts (ACTInitOvernemen) the section looks in the folders of last
// year's returns of every file kind for last year's returns that read whole: for exactly one it
// keeps the names and citizen numbers of its header, its year and its kind of form, for several
// only that there are several. The screen asks one of two questions; its OK (ACTDoOk) opens the
// one return as the current return (reading it is what takes its values over), opens the file
// manager in the folder of the several, or otherwise marks the take-over handled; a return that
// did not open leaves it unhandled. Whether the take-over was handled is kept by the model root,
// not here.

#include <string>

#include "runtime/model/Component.h"

// A yes/no question of the take-over screen: 'J' yes, 'N' no; not saved.
class COvernemenVraag : public Component {
public:
    GOM_MEMBERS(COvernemenVraag, Component);
    GOM_TRANSIENT(cAntwoord, Antwoord, AD_CHAR);
    GOM_END_MEMBERS();

    void Create() override {}
    // Answered yes.
    bool Ja() { return Char(Antwoord()) == 'J'; }
};

class COvernemen;

// Take over the one return found?
class CEnkeleAangifteOvernemenVraag : public COvernemenVraag {
public:
    bool Valid() override;
};

// Choose one of the several returns found?
class CMeerdereAangiftesOvernemenVraag : public COvernemenVraag {
public:
    bool Valid() override;
};

class COvernemen : public Component {
public:
    GOM_MEMBERS(COvernemen, Component);
    GOM_SAVED(sOverneemNaam, OverneemNaam, TextKind(72));
    GOM_SAVED(sOverneemSoFiNr, OverneemSoFiNr, TextKind(11));
    GOM_SAVED(sOverneemNaamPartner, OverneemNaamPartner, TextKind(72));
    GOM_SAVED(sOverneemSoFiNrPartner, OverneemSoFiNrPartner, TextKind(11));
    GOM_SAVED(sOverneemJaar, OverneemJaar, TextKind(35));
    GOM_SAVED(sOverneemType, OverneemType, TextKind(35));
    GOM_VRULE(ACTDoOk);
    GOM_VRULE(ACTInitOvernemen);
    GOM_VRULE(ACTNietInTaakHistory);
    GOM_RULE(VISOvernemenJa);
    GOM_END_MEMBERS();

    ComponentArrayOf<CEnkeleAangifteOvernemenVraag> enkeleAangifteOvernemenVraag;
    ComponentArrayOf<CMeerdereAangiftesOvernemenVraag> meerdereAangiftesOvernemenVraag;

    // Last year's data was found; the full name of the one return found; the full name of a
    // return in the folder where several were found. Not in the member table.
    EVariant GegevensUitAangifte() const { return bGegevensUitAangifte; }
    EVariant BestandNaam() const { return sBestandNaam; }
    EVariant BestandPath() const { return sBestandPath; }

    void Create() override;
    // Applies while the take-over was not handled and last year's data was found.
    bool Valid() override;
    // A new return forgets what was found.
    void ResetDataHook() override;

    // Searches the folders of last year's returns; true when anything was found.
    bool HaalGegevensUitAangifteVorigJaar();
    // Opens the file manager for last year's returns, in dir when given.
    bool OpenNieuwMetOvernemen(const char* dir);
    // The kind of form of a product type (two letters, the first in the high byte):
    // "aangifte", "aanvraag", "verzoek", or "" for an unknown code.
    static const char* TXTOverneemType(int type);

private:
    EVariant bGegevensUitAangifte{AD_BOOLEAN};
    EVariant sBestandNaam{TextKind(4096)};
    EVariant sBestandPath{TextKind(4096)};
};
