#pragma once

// The rows of the real-estate wizard that the wizard and the pre-filled properties share: a
// property with its property-tax value data and up to two occupancy situations. The wizard's
// own rows and the pre-filled rows derive from these and give the period rules their meaning.

#include "runtime/blocks/Blok.h"

// The occupancy code of a situation (wBewoning).
enum class eBewoning : int {
    kAlle = 0,  // every situation (for the period bounds)
    kHoofdverblijf = 1,
    kOnbewoond = 2,
    kBewoondAnder = 3,
    kGeenWoning = 4,
    kTerrein = 5,
};

// One occupancy situation of a property.
class ZQCRegelOZSituatie : public CRegel {
public:
    GOM_MEMBERS(ZQCRegelOZSituatie, CRegel);
    GOM_SAVED(wBewoning, Bewoning, WS_GETAL);
    // "van dd-mm t/m dd-mm"; empty when the row does not apply or a date is missing.
    GOM_RULE(Periode);
    GOM_RULE(WoningOnbewoond);
    GOM_RULE(WoningBewoondAnder);
    GOM_VRULE(WoningHoofdverblijf);
    GOM_RULE(WoningGeen);
    GOM_RULE(WoningTerrein);
    // The text of the occupancy and the period; the none value here, derived rows give them.
    GOM_VRULE(TXTBewoning);
    GOM_VRULE(BERBeginDatum);
    GOM_VRULE(BEREindDatum);
    GOM_VRULE(BERBeginDagMnd);
    GOM_VRULE(BEREindDagMnd);
    GOM_END_MEMBERS();

    bool IsLeeg() override { return wBewoning.IsNil(); }
    bool IsVol() override { return !wBewoning.IsNil(); }
    // The situation applies and runs from 1 January to 31 December.
    bool PeriodeIsEenJaar();
    // The situation applies and its code is that one.
    bool HeeftBewoning(eBewoning code);
};

// The block of (at most two) situations of one property.
class ZQCBlokOZSituatie : public CBlok {
public:
    ZQCBlokOZSituatie(int minimum, int maximum) : CBlok(minimum, maximum) {}

    // Which end of a period is asked.
    enum ePeriode { kBegin = 0, kEind = 1 };

    void Create() override {
        MaakRegels<ZQCRegelOZSituatie>();
        CBlok::Create();
    }
    ZQCRegelOZSituatie* regels(unsigned short i) const {
        return static_cast<ZQCRegelOZSituatie*>(CBlok::regels(i));
    }

    // The applicable situations with that code (every applicable one for kAlle).
    int AantalWoning(eBewoning code);
    // The earliest begin and the latest end day-month of those situations; empty when none.
    EVariant BeginPeriode(eBewoning code);
    EVariant EindPeriode(eBewoning code);
    // The situations join without a gap: one full row, or two whose periods adjoin in either
    // order (never across the year end).
    bool PeriodenAansluitend();
    // Two full rows share a day (touching periods overlap).
    bool PeriodenOverlappend();
};

// One property with its property-tax value data.
class ZQCRegelOnroerendeZaken : public CRegel {
public:
    GOM_MEMBERS(ZQCRegelOnroerendeZaken, CRegel);
    GOM_SAVED(wWozWaarde, WozWaarde, AD_WAARDE);
    GOM_SAVED(sWozObjectNummer, WozObjectNummer, TextKind(12));
    GOM_SAVED(sWozAdres, WozAdres, TextKind(15));
    GOM_SAVED(sWozObjectNrAanhorigheid, WozObjectNrAanhorigheid, TextKind(12));
    GOM_SAVED(sGemeenteNaam, GemeenteNaam, TextKind(21));
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCBlokOZSituatie> situatie;

    void Create() override { situatie.Create(this, "situatie", 1, 1, 2); }
    // The owner applies and the row is full.
    bool Valid() override;
    // Value, address and municipality are given.
    bool IsVol() override;
    // Those three are empty and no situation is full.
    bool IsLeeg() override;
};

// A block of property rows.
class ZQCBlokOnroerendeZaken : public CBlok {
public:
    ZQCBlokOnroerendeZaken(int minimum, int maximum) : CBlok(minimum, maximum) {}

    void Create() override {
        MaakRegels<ZQCRegelOnroerendeZaken>();
        CBlok::Create();
    }
    ZQCRegelOnroerendeZaken* regels(unsigned short i) const {
        return static_cast<ZQCRegelOnroerendeZaken*>(CBlok::regels(i));
    }
};
