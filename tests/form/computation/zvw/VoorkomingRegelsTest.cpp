// The reliefs as rules of the assessment: without foreign entries (the exemption section holds
// none) every relief and their total are empty, and the box 1 tax is left as the brackets give it.

#include "form/computation/assessment/OverzichtAanslag.h"
#include "form/computation/assessment/Voorkoming.h"
#include "tests/form/computation/zvw/ZvwFixture.h"

namespace {

class VoorkomingRegels : public ZvwTest {};

TEST_F(VoorkomingRegels, NoForeignEntriesGiveNoRelief) {
    Alleen();
    LoonNederland(32000);
    auto* aanslag = static_cast<ZQCOverzichtAanslag*>(A()->overzicht(0)->overzichtAanslag(0));
    ASSERT_TRUE(aanslag->Valid());
    for (const char* regel :
         {"AftrekEldersBox1", "BuitenlBronBox1", "AftrekArtiestOfSporter", "AftrekDividend",
          "VerrekBuitlBronBel", "AftrekEldersBox3", "AftrekBronBelasting"}) {
        SCOPED_TRACE(regel);
        const std::string pad = std::string("aangever.overzicht.overzichtAanslag.") + regel + "()";
        EXPECT_TRUE(Pad(pad.c_str()).IsNil());
    }
    EXPECT_TRUE(voorkoming::HulpDubbelleBelasting(aanslag).IsNil());
    EXPECT_FALSE(aanslag->BelBox1SubTotaal().IsNil());
}

}  // namespace
