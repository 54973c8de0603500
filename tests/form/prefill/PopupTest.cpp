// Whether the overview of the pre-filled data is due over the first screen: only while somebody
// uses pre-filled data and nobody confirmed the popup. The model root names its script only once
// after an import (the walkthrough of the popup imports), never for a return merely opened.

#include "tests/form/prefill/PrefillFixture.h"

namespace {

class OvixPopup : public PrefillTest {};

TEST_F(OvixPopup, IsDueWhilePrefilledDataAreUsedAndNotConfirmed) {
    struct Geval {
        const char* naam;
        bool heeftOvix;        // bHasOVIX of the declarant's record
        const char* aangever;  // the declarant's own number in the record
        const char* partner;   // the partner's own number in the record
        bool bevestigd;        // bPopupDone
        bool starting;         // the program is in its starting state
        bool tonen;
    };
    const Geval gevallen[] = {
        {"imported, not confirmed", true, "111222333", nullptr, false, false, true},
        {"imported, confirmed", true, "111222333", nullptr, true, false, false},
        {"no pre-filled data", false, "111222333", nullptr, false, false, false},
        {"flag without a number", true, nullptr, nullptr, false, false, false},
        {"only the partner's number", true, nullptr, "123456782", false, false, true},
        {"both, confirmed", true, "111222333", "123456782", true, false, false},
        {"while starting", true, "111222333", nullptr, false, true, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Vul(OA(), {{"bHasOVIX", EVariant(g.heeftOvix)},
                   {"sSoFiNummer", g.aangever ? EVariant(g.aangever) : EVariant(AD_STRING)}});
        Vul(OP(), {{"sSoFiNummer", g.partner ? EVariant(g.partner) : EVariant(AD_STRING)}});
        Vul(G(), {{"bPopupDone", EVariant(g.bevestigd)}});
        host.starting = g.starting;
        Cache::Reset();
        EXPECT_EQ(G()->OvixPopupTonen(), g.tonen);
        EXPECT_EQ(root->ZelfOpenendePopup(), nullptr);
        host.starting = false;
    }
}

}  // namespace
