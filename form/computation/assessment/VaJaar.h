#pragma once

// The provisional assessment for the year after the tax year (section "vaJaar1" of each
// person's return): did the person receive one, and are its data right. When either person says
// they are not, the screen shows a note to check it, naming who should.

#include "form/return/Secties.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

// Are the data of the provisional assessment right; asked once one was received.
class CVaKloppenGegevensVraag : public CVraag {
public:
    bool Valid() override;
};

class CVaJaar1 : public CVaJaar1Sectie {
public:
    GOM_MEMBERS(CVaJaar1, CVaJaar1Sectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(TXTUUofNaamFiPaNaamFiPa);
    GOM_RULE(TXTUUofNaamFiPaNaamFiPa2);
    GOM_RULE(VISControleerVAMelding);
    GOM_END_MEMBERS();

    ComponentArrayOf<CVraag> vaGekregenVraag;
    ComponentArrayOf<CVaKloppenGegevensVraag> vaKloppenGegevensVraag;

    // The return's view (form/return/Secties.h).
    bool SectieDone() override { return Bool(Done()); }

    void Create() override;
    bool Valid() override;
};
