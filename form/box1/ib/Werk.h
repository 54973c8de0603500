#pragma once

// The income-tax layer of the results from other work and from assets made available.

#include "form/box1/Resultaat.h"

// Income-tax layer of the result from other work: revenue taken over from the pre-filled data
// is specified or changed through its own screens, and movable assets entered beside pre-filled
// bank or securities accounts are warned about.
class ZQCResultaatArbeid : public CResultaatArbeid {
public:
    GOM_MEMBERS(ZQCResultaatArbeid, CResultaatArbeid);
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_NONE);
    GOM_RULE(WRNBezitVooringevuld);
    GOM_RULE(VISSpecificeer);
    GOM_RULE(VISWijzig);
    GOM_RULE(VISRekenhulp);
    GOM_RULE(ACTOkay);
    GOM_END_MEMBERS();
};

class ZQCResultaatVermogen : public CResultaatVermogen {
public:
    GOM_MEMBERS(ZQCResultaatVermogen, CResultaatVermogen);
    GOM_RULE(WRNBezitVooringevuld);
    GOM_END_MEMBERS();
};
