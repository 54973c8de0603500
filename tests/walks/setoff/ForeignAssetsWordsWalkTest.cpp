// The relief for foreign assets in box 3 asks for the amount that box 3 counts: walked through
// the installed screens (headless). Box 3 takes the assets as they were on 1 January 2012, and so
// does the relief, which takes the foreign part of them: the relief's words say so (they once
// asked for "de waarde" without a date, and a value at the end of the year gave another relief).
//
// A single employee (wage 40,000) had other possessions of 100,000 on 1 January 2012, of which
// a house in France worth 60,000 on that day, without debts (worth 70,000 at the end of the year).
// By hand, with the 2012 parameters: box 3 base 100,000 - 21,139 tax-free = 78,861; yield 4 % =
// 3,154.44, rounded down 3,154; tax 30 % = 946.20, rounded down 946. The relief is the part of
// that tax which falls on the French house: 946 x 60,000 / 100,000 = 567.60, rounded up 568 (the
// end-of-year value would have given 946 x 70,000 / 100,000 = 662.20, 663); box 3 tax after the
// relief 946 - 568 = 378.

#include <string>

#include "tests/support/WalkFixture.h"

namespace {

class ForeignAssetsWords : public WalkFixture {
protected:
    static double Euro(const std::string& path) { return Double(Value(path)); }
};

TEST_F(ForeignAssetsWords, TheHouseAbroadIsTypedAtItsValueOnTheFirstOfJanuary) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(OkTot("BOX3"));
    const std::string box3 = "aangever.box3.";
    EXPECT_TRUE(Answer(box3 + "bezittingenVraag", 'J'));
    EXPECT_TRUE(Answer(box3 + "vrijstellingBox3Vraag", 'J'));
    EXPECT_TRUE(Answer(box3 + "belegMetVrijstellingVraag", 'N'));
    EXPECT_TRUE(Answer(box3 + "andereBeleggingenVraag", 'N'));
    EXPECT_TRUE(Answer(box3 + "tweedeWoningVraag", 'N'));
    EXPECT_TRUE(Answer(box3 + "overigeBezittingenVraag", 'J'));
    EXPECT_TRUE(Answer(box3 + "schuldenVraag", 'N'));
    for (int i = 0; i < 6 && ActiveScript() != "B3OVERIG"; ++i) {
        if (Field(box3 + "bank.rekInBuitenlandVraag.cAntwoord")) {
            EXPECT_TRUE(Answer(box3 + "bank.rekInBuitenlandVraag", 'N'));
        }
        ASSERT_TRUE(main->doOk()) << ActiveScript() << ::testing::PrintToString(Shown());
    }
    ASSERT_EQ(ActiveScript(), "B3OVERIG");
    EXPECT_TRUE(Type(box3 + "overig.overigeBezittingen.wBedrag", "100000"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(OkTot("VVRIJVER"));
    EXPECT_TRUE(Tick("aangever.vrijstVerm.dubbelBelVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "DUBBEL");

    const std::string relief = "aangever.vrijstVerm.dubbelBel.";
    EXPECT_TRUE(Click(relief + "bDubbelBelBox3"));
    EXPECT_TRUE(Click(relief + "dubbelBelBox3.bOnroerendGeselecteerd"));
    // What the words ask: each asset at its value on 1 January 2012, with its debts then.
    const std::string vraagt = ShownLabelStarting("Vul per bezitting");
    EXPECT_NE(vraagt.find("de waarde op 1 januari 2012"), std::string::npos) << vraagt;
    const std::string rij = relief + "dubbelBelBox3.vrijstelling.regels(0).";
    EXPECT_TRUE(Type(rij + "sOmschrijving", "Huis in Frankrijk"));
    EXPECT_TRUE(Type(rij + "wBezittingen", "60000"));
    EXPECT_TRUE(Type(rij + "wSchulden", "0"));
    EXPECT_TRUE(modelpath::Set(rij + "land.sAntwoord", EVariant("FRA")));
    EXPECT_TRUE(Answer(relief + "inkomenUitBuitenlandVraag", 'J'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    const std::string aanslag = "aangever.overzicht.overzichtAanslag.";
    EXPECT_EQ(Euro(aanslag + "AanslagBox3VoorEldersBelast()"), 946.0);
    EXPECT_EQ(Euro(aanslag + "AftrekEldersBox3()"), 568.0);
    EXPECT_EQ(Euro(aanslag + "AanslagInkBox3()"), 378.0);
}

}  // namespace
