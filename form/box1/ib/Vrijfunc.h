#pragma once

// Exempt income of officials (child "vrijfunc" of each person's income-tax box 1): a block of
// current exempt wages and a block of exempt pensions, each row a name and an amount. The
// section applies by the person's own check in a joint return, else by the household tick box.

#include "runtime/blocks/Blok.h"
#include "runtime/blocks/Vraag.h"

class ZQCRegelVrijfunc : public CRegel {
public:
    GOM_MEMBERS(ZQCRegelVrijfunc, CRegel);
    GOM_SAVED(sNaam, Naam, TextKind(35));
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_END_MEMBERS();

    // Applies and name and amount are both empty / applies and the amount is filled.
    bool IsLeeg() override;
    bool IsVol() override;
};

class ZQCBlokVrijfunc : public CBlok {
public:
    ZQCBlokVrijfunc(int minimum, int maximum) : CBlok(minimum, maximum) {}

    GOM_MEMBERS(ZQCBlokVrijfunc, CBlok);
    // The sum of the visible rows, 0 when it is below 0; empty when nothing is entered.
    GOM_RULE(Bedrag);
    GOM_END_MEMBERS();

    // The sum of the visible rows' amounts (empty when none holds one).
    EVariant SomVanRegels();

    ZQCRegelVrijfunc* regels(unsigned short i) const {
        return static_cast<ZQCRegelVrijfunc*>(CBlok::regels(i));
    }
    void Create() override;
};

class ZQCVrijfunc : public Component {
public:
    GOM_MEMBERS(ZQCVrijfunc, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(Totaal);
    GOM_RULE(TXTvanNaamAangVanNaamFiPa);
    GOM_RULE(TXTUwVrijgesteldLoon);
    GOM_RULE(TXTUwVrijgesteldPensioen);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCBlokVrijfunc> tegenwoordig;
    ComponentArrayOf<ZQCBlokVrijfunc> vroeger;

    void Create() override;
    bool Valid() override;

private:
    bool IsAangever();
};
