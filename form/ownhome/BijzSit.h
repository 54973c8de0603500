#pragma once

// The special situations of the home (children "bijzSitVraag" and "bijzSit" of the home): five
// situations in which a home that is not the main residence still counts as own home, each with
// up to two periods and their notional rental values: 0 for a former home for sale or a future
// home standing empty, the main-residence brackets times the share for a former home lived in by
// the former partner or left for a care home, and one flat rate times the share for a home not
// lived in during a temporary transfer.

#include "form/ownhome/WoningRekenen.h"
#include "form/ownhome/WozLeden.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"

class CEigenWoning;

// The message asked after a pre-filled WOZ value of a special situation was changed.
inline constexpr int kMeldingBijzSitWozGewijzigd = 5476;

// Are there special situations? Asked once the ownership question is answered, when the home
// was sold or bought in the year or the civil status asks for it (memoised).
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
    GOM_LIST(WOZ_PERIODE_LEDEN);
    // The period's notional rental value: 0 for a complete row of these situations, empty while
    // WOZ, begin or end is missing (memoised).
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
    // The main-residence brackets for the period times the share (always; an empty share gives
    // empty), rounded down.
    GOM_OVERRIDE(Forfait);

protected:
    EVariant ForfaitMet(const eigenwoning::Schijven& schijven);
};
class CBijzSitTijdelijkeOverplaatsingPercRegel : public CBijzSitPercRegel {
public:
    // As the percentage rows, with the flat rate of a temporary transfer.
    GOM_OVERRIDE(Forfait);
};

class ZQCBijzSitRegel : public CBijzSitRegel {
public:
    GOM_MEMBERS(ZQCBijzSitRegel, CBijzSitRegel);
    GOM_LIST(WOZ_VOORINVUL_LEDEN);
    GOM_END_MEMBERS();

    // A changed pre-filled WOZ value asks whether it is meant (message 5476).
    void evtAfterSetValue(MemberFn member) override;
    EVariant BERWOZObjectnum();
    EVariant BERWOZObjectNumAanhorigheid();
};
class ZQCBijzSitPercRegel : public CBijzSitPercRegel {
public:
    GOM_MEMBERS(ZQCBijzSitPercRegel, CBijzSitPercRegel);
    GOM_LIST(WOZ_VOORINVUL_LEDEN);
    GOM_END_MEMBERS();

    // A changed pre-filled WOZ value asks whether it is meant (message 5476).
    void evtAfterSetValue(MemberFn member) override;
    EVariant BERWOZObjectnum();
    EVariant BERWOZObjectNumAanhorigheid();
};
class ZQCBijzSitTijdelijkeOverplaatsingPercRegel : public CBijzSitTijdelijkeOverplaatsingPercRegel {
public:
    GOM_MEMBERS(ZQCBijzSitTijdelijkeOverplaatsingPercRegel,
                CBijzSitTijdelijkeOverplaatsingPercRegel);
    GOM_LIST(WOZ_VOORINVUL_LEDEN);
    GOM_END_MEMBERS();

    // A changed pre-filled WOZ value asks whether it is meant (message 5476).
    void evtAfterSetValue(MemberFn member) override;
    EVariant BERWOZObjectnum();
    EVariant BERWOZObjectNumAanhorigheid();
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
    // Both rows have a WOZ value and their periods share a day.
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
    // The notional rental value of all periods of the ticked situations; empty when none has
    // one (memoised).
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
