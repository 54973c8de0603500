// Every member and rule of box 1 is reached through its model path, as screens, print scripts
// and the return message reach it, and reads without harm in a filled-in return.

#include <cstring>
#include <string>

#include "tests/form/box1/ib/IbFixture.h"

namespace {

// Fills a joint return with the box 1 ticks and two years of the pension aid, then walks the
// component registry and reads the members under either person's box 1. Each member's full path is
// built from its indexes and resolved back, and must give the same pair. The filling comes first
// because the rules read that state.
TEST_F(IbTest, EveryRuleOfBox1ReadsThroughItsPath) {
    Gezamenlijk();
    for (CBox1* box : {BA(), BP()}) {
        Vink(box->inkVoorzieningVraag(0));
        Vink(box->inkVoorzieningCheck(0));
        Vink(box->overigCheck(0));
        Vink(box->terugInkCheck(0));
        Vink(box->terugPGACheck(0));
    }
    Vink(BA()->overigVraag(0));
    Vink(BA()->terugInkVraag(0));
    Vink(BA()->terugPGAVraag(0));
    Vink(ZA()->vrijfuncVraag(0));
    Vink(ZA()->vrijfuncCheck(0));
    Betaald(4000);
    KiesJaar(0, "2012");
    VulHulp(0, 50000, 500);
    KiesJaar(1, "2010");
    VulHulp(1, 45000, 0);

    int gelezen = 0;
    for (int object = 0; object < Component::Count(); ++object) {
        Component* c = Component::Index(object);
        if (!c) continue;
        const std::string pad = Component::FullName(object, -1);
        if (pad.rfind("aangever.box1", 0) != 0 && pad.rfind("partner.box1", 0) != 0) continue;
        for (int member = 0;; ++member) {
            GomRefType soort = GRT_NONE;
            const char* naam = nullptr;
            if (!Component::MemberInfo(c, member, &soort, &naam)) break;
            // Actions are left out because running one can ask a question or write to the model,
            // which would disturb later reads.
            if (soort == GRT_RULE && std::strncmp(naam, "ACT", 3) == 0) continue;
            const std::string volledig = Component::FullName(object, member);
            int o = -1;
            int m = -1;
            GomRefType k = GRT_NONE;
            CGOM::Query(volledig.c_str(), &o, &m, -1, &k);
            ASSERT_EQ(o, object) << volledig;
            ASSERT_EQ(m, member) << volledig;
            CGOM::Query(o, m, EVariant::NULLVariant, false, nullptr);
            ++gelezen;
        }
    }
    // Without this floor a prefix that matched no component would let the loops pass with nothing
    // read.
    EXPECT_GT(gelezen, 1000);
    // A few of the values those paths give.
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.inkVoorziening.blokJaarruimte.AftrekbaarBedrag()"),
                       Regel(0)->AftrekbaarBedrag() + Regel(1)->AftrekbaarBedrag()));
    // The indexes differ on purpose: message row 2 matches aid row 1, which holds 2010.
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.inkVoorziening.berichtJaarruimteJaren(2)."
                           "BERNietGebruikt()"),
                       Regel(1)->HLPJaarruimte()));
}

}  // namespace
