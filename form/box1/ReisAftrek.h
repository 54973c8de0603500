#pragma once

// The public-transport travel deduction of one person's box 1 (child "reisAftrek"): the days
// travelled and the block of journeys.

#include "runtime/blocks/Blok.h"
#include "runtime/blocks/Vraag.h"

class CBox1;

// ---- Public-transport travel deduction ----

class CAantalDagenGereisd : public Component {
public:
    GOM_MEMBERS(CAantalDagenGereisd, Component);
    GOM_SAVED(aDagen, Dagen, WS_GETAL);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
    // Refuses a number of days below 1 or above the days of the tax year (message 5508).
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;
};

class CRegelAftrekOV : public CRegel {
public:
    GOM_MEMBERS(CRegelAftrekOV, CRegel);
    GOM_SAVED(sPlaats, Plaats, TextKind(35));
    GOM_SAVED(dmVan, Van, AD_DAGMND);
    GOM_SAVED(dmTot, Tot, AD_DAGMND);
    GOM_SAVED(aKm, Km, WS_GETAL);
    GOM_SAVED(aWeekdagen, Weekdagen, WS_GETAL);
    GOM_RULE(AantalDagenInPeriode);
    GOM_RULE(ERRVanDatumVoorGeboortedatum);
    GOM_RULE(ERRTotDatumOpOfNaOverlijdensdatum);
    GOM_RULE(ERRDagenPWMeerDanPeriode);
    GOM_RULE(ERRDagenGereisdMeerDanPeriode);
    GOM_RULE(WRNDagenPerWeekMeerDanPerJaar);
    GOM_RULE(ERRAantalDagenKomtNietOvereenMetPeriodeEnDagen);
    GOM_RULE(Bedrag);
    GOM_END_MEMBERS();

    ComponentArrayOf<CAantalDagenGereisd> aantalDagenGereisd;

    void Create() override;
    // Refuses days a week outside 1 to 7 (message 5504).
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;
    bool IsVol() override;
    bool IsLeeg() override;

private:
    EVariant DagenGereisd();
};

class CBlokAftrekOV : public CBlok {
public:
    CBlokAftrekOV(int minimum, int maximum) : CBlok(minimum, maximum) {}

    GOM_MEMBERS(CBlokAftrekOV, CBlok);
    GOM_SAVED(wVergoeding, Vergoeding, AD_WAARDE);
    GOM_SAVED(wMeerWerkzaanheden, MeerWerkzaanheden, AD_WAARDE);
    GOM_RULE(SomBedragen);
    GOM_RULE(SubTotaal);
    GOM_RULE(Totaal);
    GOM_RULE(VISMaximaleReisAftrek);
    GOM_RULE(VISMeerWerkzaanheden);
    GOM_RULE(VISTxtDagenGereisd);
    GOM_RULE(WRNMeerderePlaatsen);
    GOM_RULE(BERplaats);
    GOM_RULE(BERbedrag);
    GOM_RULE(BERvan);
    GOM_RULE(BERtot);
    GOM_RULE(BERkm);
    GOM_RULE(BERweekdagen);
    GOM_RULE(BERaantalDagenGereisd);
    GOM_END_MEMBERS();

    CRegelAftrekOV* regels(unsigned short i) const {
        return static_cast<CRegelAftrekOV*>(CBlok::regels(i));
    }

    // A new return starts with a first row covering the whole tax year.
    void InitData() override;
    void Create() override;
    bool Valid() override;

private:
    // Row n for a message line below 10; null for another line or a block that does not apply.
    CRegelAftrekOV* BerRegel(const EVariant& line);
};

class CReisAftrek : public Component {
public:
    GOM_MEMBERS(CReisAftrek, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(VISLetOpText);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBlokAftrekOV> aftrekOV;
    ComponentArrayOf<CVraag> meerderePlaatsenVraag;

    void Create() override;
    bool Valid() override;
};
