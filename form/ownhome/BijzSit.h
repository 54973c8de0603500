#pragma once

// The special situations of the home (children "bijzSitVraag" and "bijzSit" of the home): five
// situations in which a home that is not the main residence still counts as own home, each with
// up to two periods. This part holds their data; the notional rental values of the periods and
// the question's own conditions come with the next part of the own home (until then the
// question does not apply and the total is empty).

#include "runtime/blocks/Blok.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"

class CEigenWoning;

// Are there special situations? Not asked yet.
class CBijzSitVraag : public CVraag {
public:
    void Create() override {}
    bool Valid() override;
};

// The owner's percentage of a home in a special situation (1 to 100).
class CBijzSitPercentage1_100 : public CPercentage {
public:
    void Create() override {}
};

class CBijzSitRegel : public CRegel {
public:
    GOM_MEMBERS(CBijzSitRegel, CRegel);
    GOM_SAVED(sAdres, Adres, TextKind(15));
    GOM_SAVED(dmVan, Van, AD_DAGMND);
    GOM_SAVED(dmTot, Tot, AD_DAGMND);
    GOM_SAVED(wWoz, Woz, AD_WAARDE);
    // The period's notional rental value (with the next part of the own home; empty now).
    GOM_VRULE(Forfait);
    GOM_END_MEMBERS();

    // The block applies and its situation is ticked.
    bool Valid() override;
    // Applies and WOZ, end and begin are filled (the address is not needed).
    bool IsVol() override;
    // Applies and address, begin, end and WOZ are all empty.
    bool IsLeeg() override;
};

class CBijzSitPercRegel : public CBijzSitRegel {
public:
    ComponentArrayOf<CBijzSitPercentage1_100> eigendom;
    void Create() override;
    bool IsVol() override;
    bool IsLeeg() override;
};
class CBijzSitTijdelijkeOverplaatsingPercRegel : public CBijzSitPercRegel {};

class ZQCBijzSitRegel : public CBijzSitRegel {
public:
    GOM_MEMBERS(ZQCBijzSitRegel, CBijzSitRegel);
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_BOOLEAN);
    GOM_SAVED(sWozObjectNummer, WozObjectNummer, TextKind(12));
    GOM_SAVED(sWozObjectNrAanhorigheid, WozObjectNrAanhorigheid, TextKind(12));
    GOM_SAVED(sAdresOvix, AdresOvix, TextKind(15));
    GOM_END_MEMBERS();
};
class ZQCBijzSitPercRegel : public CBijzSitPercRegel {
public:
    GOM_MEMBERS(ZQCBijzSitPercRegel, CBijzSitPercRegel);
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_BOOLEAN);
    GOM_SAVED(sWozObjectNummer, WozObjectNummer, TextKind(12));
    GOM_SAVED(sWozObjectNrAanhorigheid, WozObjectNrAanhorigheid, TextKind(12));
    GOM_SAVED(sAdresOvix, AdresOvix, TextKind(15));
    GOM_END_MEMBERS();
};
class ZQCBijzSitTijdelijkeOverplaatsingPercRegel : public CBijzSitTijdelijkeOverplaatsingPercRegel {
public:
    GOM_MEMBERS(ZQCBijzSitTijdelijkeOverplaatsingPercRegel,
                CBijzSitTijdelijkeOverplaatsingPercRegel);
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_BOOLEAN);
    GOM_SAVED(sWozObjectNummer, WozObjectNummer, TextKind(12));
    GOM_SAVED(sWozObjectNrAanhorigheid, WozObjectNrAanhorigheid, TextKind(12));
    GOM_SAVED(sAdresOvix, AdresOvix, TextKind(15));
    GOM_END_MEMBERS();
};

// A situation: ticked or not, and two periods.
class CBijzSitBlok : public CBlok {
public:
    CBijzSitBlok() : CBlok(2, 2) {}
    GOM_MEMBERS(CBijzSitBlok, CBlok);
    GOM_SAVED(bGeselecteerd, Geselecteerd, AD_BOOLEAN);
    GOM_END_MEMBERS();

    void Create() override;
    CBijzSitRegel* regels(unsigned short i) const {
        return static_cast<CBijzSitRegel*>(CBlok::regels(i));
    }
};
class CBijzSitPercBlok : public CBijzSitBlok {
public:
    void Create() override;
};
class CBijzSitTijdelijkeOverplaatsingBlok : public CBijzSitPercBlok {
public:
    GOM_MEMBERS(CBijzSitTijdelijkeOverplaatsingBlok, CBijzSitPercBlok);
    // The two periods overlap (with the next part of the own home; false now).
    GOM_VRULE(ERRCheckOverlap);
    GOM_END_MEMBERS();
    void Create() override;
};
class ZQCBijzSitBlok : public CBijzSitBlok {
public:
    void Create() override;
};
class ZQCBijzSitPercBlok : public CBijzSitPercBlok {
public:
    void Create() override;
};
class ZQCBijzSitTijdelijkeOverplaatsingBlok : public CBijzSitTijdelijkeOverplaatsingBlok {
public:
    void Create() override;
};

class CBijzSit : public Component {
public:
    GOM_MEMBERS(CBijzSit, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(bOVIXvoorgevuld, OVIXvoorgevuld, AD_BOOLEAN);
    GOM_VRULE(ACTbDone);
    GOM_VRULE(IsLeeg);
    // The notional rental value of all periods (with the next part of the own home; empty now).
    GOM_VRULE(Totaal);
    GOM_VRULE(VISTotaal);
    GOM_VRULE(VISSpecificeer);
    GOM_VRULE(VISWijzig);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBijzSitBlok> vroegerHoofdLeegEnTeKoop;
    ComponentArrayOf<CBijzSitBlok> toekomstigHoofdLeeg;
    ComponentArrayOf<CBijzSitPercBlok> vroegerHoofdBewoondDoorPartner;
    ComponentArrayOf<CBijzSitPercBlok> vroegerHoofdAWBZ;
    ComponentArrayOf<CBijzSitTijdelijkeOverplaatsingBlok> woningOnbewoond;

    void InitData() override;
    void Create() override;
    // The home applies, its ownership question is answered, and the question on special
    // situations is answered yes or does not apply (memoised).
    bool Valid() override;
    // The five situations in the order they are read.
    CBijzSitBlok* Blok(int i) const;
    static constexpr int kAantalBlokken = 5;
};
class ZQCBijzSit : public CBijzSit {
public:
    void Create() override;
};
