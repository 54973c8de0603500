// The income-tax work items: the old-age pension fund as first former payer, and the revenue of
// other work taken over from pre-filled data.

#include "form/box1/ib/Werk.h"
#include "tests/form/box1/ib/IbFixture.h"

namespace {

TEST_F(IbTest, OldAgePensionFundIsFilledInOnce) {
    Alleen();
    Vink(BA()->pensioenVraag(0));
    auto* blok =
        static_cast<ZQCBlokBinnenlandLoonVroeger*>(BA()->loon(0)->binnenland(0)->loonVroeger(0));
    const char* pad =
        "aangever.box1.loon.binnenland.loonVroeger."
        "ACTVoorinvullenVroegereDienstbetrekking()";
    // 64: nothing, but the block is marked, so a later birth date changes nothing either.
    Geboren(A(), 1, 6, 1948);
    EXPECT_TRUE(Bool(Pad(pad)));
    EXPECT_TRUE(blok->regels(0)->Werkgever().IsNil());
    EXPECT_TRUE(Bool(blok->VroegerVooringevuld()));
    Geboren(A(), 1, 6, 1947);
    Pad(pad);
    EXPECT_TRUE(blok->regels(0)->Werkgever().IsNil());

    // A fresh block for a person of 65.
    Zet(blok, "bVroegerVooringevuld", EVariant(false));
    Pad(pad);
    EXPECT_EQ(blok->regels(0)->Werkgever().Get(), ZQCRegelBinnenlandLoonVroeger::kAOW);
    // Only the payer's name: an empty row that never warns; with wages, no warning either.
    EXPECT_TRUE(blok->regels(0)->IsLeeg());
    Bedrag(blok->regels(0), "wLoon", B(9000));
    EXPECT_FALSE(blok->regels(0)->IsLeeg());
    EXPECT_FALSE(Bool(blok->regels(0)->WRNWelLoonGeenLoonheffing()));
    Zet(blok->regels(0), "sWerkgever", EVariant("Pensioenfonds"));
    EXPECT_TRUE(Bool(blok->regels(0)->WRNWelLoonGeenLoonheffing()));
    // Deleted by the user: later runs do not put it back.
    Zet(blok->regels(0), "sWerkgever", EVariant(""));
    Pad(pad);
    EXPECT_TRUE(blok->regels(0)->Werkgever().IsNil());
}

TEST_F(IbTest, RevenueTakenOverFromPrefilledData) {
    Alleen();
    Vink(BA()->resultaatArbeidVraag(0));
    auto* ra = static_cast<ZQCResultaatArbeid*>(BA()->resultaatArbeid(0));
    EXPECT_TRUE(Bool(Pad("aangever.box1.resultaatArbeid.VISRekenhulp()")));
    EXPECT_FALSE(Bool(ra->VISSpecificeer()));
    EXPECT_FALSE(Bool(ra->VISWijzig()));
    Zet(ra, "bVooringevuld", EVariant(true));
    EXPECT_FALSE(Bool(ra->VISRekenhulp()));
    EXPECT_TRUE(Bool(ra->VISSpecificeer()));
    EXPECT_TRUE(Bool(Pad("aangever.box1.resultaatArbeid.ACTOkay()")));
    EXPECT_FALSE(Bool(ra->VISSpecificeer()));
    EXPECT_TRUE(Bool(ra->VISWijzig()));
    // No pre-filled accounts in this model: movable assets give no warning.
    EXPECT_FALSE(Bool(ra->WRNBezitVooringevuld()));
}

}  // namespace
