#pragma once

// Alimony and other maintenance obligations ("alimentatie" of the deductions section): five
// amounts and up to four recipients.

#include "runtime/blocks/Blok.h"
#include "runtime/model/Component.h"

class CAftrek;

// One recipient: name, address and date of birth.
class CRegelAlimentatie : public CRegel {
public:
    GOM_MEMBERS(CRegelAlimentatie, CRegel);
    GOM_SAVED(sVoorletters, Voorletters, TextKind(10));
    GOM_SAVED(sTussenvoegsels, Tussenvoegsels, TextKind(10));
    GOM_SAVED(sAchternaam, Achternaam, TextKind(200));
    GOM_SAVED(sStraat, Straat, TextKind(24));
    GOM_SAVED(wHuisnummer, Huisnummer, WS_GETAL);
    GOM_SAVED(sHuisnummerToevoeging, HuisnummerToevoeging, TextKind(4));
    GOM_SAVED(sPostcode, Postcode, TextKind(9));
    GOM_SAVED(sPlaats, Plaats, TextKind(24));
    GOM_SAVED(dDatum, Datum, AD_DATUM);
    GOM_RULE(ERRVoorlettersVerplicht);
    GOM_RULE(ERRAchternaamVerplicht);
    GOM_RULE(ERRGeboorteDatumVerplicht);
    // For the printout: the name (initials, prefix and surname) and the address (street, house
    // number and suffix, postcode and place), the parts filled in, each with one space between
    // them; empty when no part is filled in.
    GOM_RULE(PRTNaam);
    GOM_RULE(PRTAdres);
    GOM_END_MEMBERS();

    // Applies and one of the seven required fields (all but the name prefix and the house-number
    // suffix) is empty; an empty row that applies is not complete.
    bool IsNietVolledig();
    // Applies and all seven required fields are filled.
    bool IsVol() override;
    // Applies and all nine fields are empty.
    bool IsLeeg() override;
};

// The recipients; they are asked once an amount has been entered.
class CBlokAlimentatie : public CBlok {
public:
    CBlokAlimentatie() : CBlok(1, 4) {}

    GOM_MEMBERS(CBlokAlimentatie, CBlok);
    GOM_RULE(WRNNietVolledig);
    GOM_END_MEMBERS();

    CRegelAlimentatie* regels(unsigned short i) const {
        return static_cast<CRegelAlimentatie*>(CBlok::regels(i));
    }
    void Create() override {
        MaakRegels<CRegelAlimentatie>();
        CBlok::Create();
    }
    bool Valid() override;
};

class CAlimentatie : public Component {
public:
    GOM_MEMBERS(CAlimentatie, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(wAlimentatie, Alimentatie, AD_WAARDE);
    GOM_SAVED(wBijstand, Bijstand, AD_WAARDE);
    GOM_SAVED(wPerUitker, PerUitker, AD_WAARDE);
    GOM_SAVED(wVerrekening, Verrekening, AD_WAARDE);
    GOM_SAVED(wOnderhoudsverplichtingen, Onderhoudsverplichtingen, AD_WAARDE);
    GOM_VRULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBlokAlimentatie> blokAlimentatie;

    void Create() override { blokAlimentatie.Create(this, "blokAlimentatie", 1); }
    bool Valid() override;
};
