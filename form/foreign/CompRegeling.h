#pragma once

// The compensation scheme of one person ("vrijstVerm.compRegeling"): three yes/no questions that
// end in one amount. Only screens, printouts and the outgoing message read them.

#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

class ZQCCompAlgemeenVraag : public CVraag {};

class ZQCCompBijzonderVraag : public CVraag {
public:
    bool Valid() override;
};

class ZQCCompAndereWerkgeverVraag : public CVraag {
public:
    bool Valid() override;
};

class ZQCCompRegelingBedrag : public Component {
public:
    GOM_MEMBERS(ZQCCompRegelingBedrag, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_RULE(VIScompensatieregeling);
    GOM_END_MEMBERS();

    void Create() override {}
    // Asked after Yes, No; or after Yes, Yes and an answer to the third question.
    bool Valid() override;
};

class ZQCCompRegeling : public Component {
public:
    GOM_MEMBERS(ZQCCompRegeling, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(VISNietVanToepassing);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCCompAlgemeenVraag> compAlgemeenVraag;
    ComponentArrayOf<ZQCCompBijzonderVraag> compBijzonderVraag;
    ComponentArrayOf<ZQCCompRegelingBedrag> compRegelingBedrag;
    ComponentArrayOf<ZQCCompAndereWerkgeverVraag> compAndereWerkgeverVraag;

    void Create() override;
    // Applies with its section: in a joint return when this person's tick box is ticked,
    // otherwise when the shared question is ticked.
    bool Valid() override;
};
