#pragma once

// The threshold income of the other person for the outgoing message: seen from the declarant's
// return the partner's, from the partner's return the declarant's. While the declarant states the
// income of a partner who does not file (the help section for the partner's income), the
// declarant's return takes the figures typed there.

#include "form/deductions/Aftrek.h"

class ZQCDrempelInkomen : public CDrempelInkomen {
public:
    GOM_MEMBERS(ZQCDrempelInkomen, CDrempelInkomen);
    GOM_RULE(BERLoonAnder);
    GOM_RULE(BERFooienAnder);
    GOM_RULE(BERPensioenAnder);
    GOM_RULE(BERAfkoopsommenLijfrenteAnder);
    GOM_RULE(BERInkFunctionarisAnder);
    GOM_RULE(BERInkFunctionarisVroegerAnder);
    GOM_RULE(BERBuitenlandAnder);
    GOM_RULE(BERBuitenlandVroegerAnder);
    GOM_RULE(BERWinstOndernemingAnder);
    GOM_RULE(BERResWerkzaamhedenAnder);
    GOM_RULE(BERInkVermogenAnder);
    GOM_RULE(BERInkAlimentatieAnder);
    GOM_RULE(BERPerUitkAnder);
    GOM_RULE(BEROverigInkAnder);
    GOM_RULE(BERNegPGAAnder);
    GOM_RULE(BERNegInkAnder);
    GOM_RULE(BERReisAftrekAnder);
    GOM_RULE(BERInkVoorzAnder);
    GOM_RULE(BEREigenWoningAnder);
    GOM_RULE(BERAftrekGeringeEWSAnder);
    GOM_RULE(BERBox2Ander);
    GOM_RULE(BERBox3Ander);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(BERdrempelinkomenAnder);

    // Where one box-1 part comes from: the component path below the other person's return and
    // the member or rule read there, and the member of the help section's "box1".
    struct Deel {
        const char* pad;
        const char* lid;
        const char* hulpLid;
    };
    // The path constants of the parts (also for tests that answer for those sections).
    static const Deel kLoon, kFooien, kPensioen, kAfkoopsommen, kFunctionaris, kFunctionarisVroeger,
        kBuitenland, kBuitenlandVroeger, kResWerkzaamheden, kInkVermogen, kInkAlimentatie, kPerUitk,
        kOverigInk, kNegPGA, kNegInk, kReisAftrek, kInkVoorz;

private:
    // The other person's return (the partner while the declarant's return is selected).
    static ZQCACAangifte* AnderePersoon();
    // The help section for a partner's income applies and the declarant's return is selected.
    static bool HulpsectieGeldt();
    EVariant Deelwaarde(const Deel& deel);
};
