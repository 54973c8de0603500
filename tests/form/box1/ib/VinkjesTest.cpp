// The question before a tick of the box 1 menu with pre-filled data behind it is cleared.

#include "runtime/blocks/Blok.h"
#include "runtime/model/Transaction.h"
#include "tests/form/box1/ib/IbFixture.h"

namespace {

// A pre-filled wages block with full rows, placed where the pre-filled data keep it.
class OvixRegel : public CRegel {
public:
    GOM_MEMBERS(OvixRegel, CRegel);
    GOM_SAVED(wLoon, Loon, AD_WAARDE);
    GOM_END_MEMBERS();
    bool IsVol() override { return !wLoon.IsNil(); }
};

class OvixLoon : public CBlok {
public:
    OvixLoon() : CBlok(2, 17) {}
    void Create() override {
        MaakRegels<OvixRegel>();
        CBlok::Create();
    }
};

class OvixRoot : public ZQCGOM {
public:
    void Create() override {
        ZQCGOM::Create();
        loon.Create(Aangever()->ovix(0), "loon", 1);
    }
    ComponentArrayOf<OvixLoon> loon;
};

class VinkjesTest : public ReturnModelTest<OvixRoot> {
protected:
    ValutaClass valuta;
    IbVragen vragen;
    IbVraagHost vraagHost{vragen};

    ZQCBox1* ZA() const { return static_cast<ZQCBox1*>(A()->box1(0)); }
    static void Vink(CBool* b, bool aan = true) { Zet(b, "bGeselecteerd", EVariant(aan)); }
    void SetUp() override {
        ReturnModelTest<OvixRoot>::SetUp();
        Huishouden(false);
    }
    EVariant Vraag11() {
        int object = -1, member = -1;
        GomRefType kind = GRT_NONE;
        CGOM::Query("aangever.box1.ACTVooringevuldeVinkjesVBOX11Uitgevinkt()", &object, &member, -1,
                    &kind);
        return CGOM::Query(object, member, EVariant::NULLVariant, false, nullptr);
    }
};

TEST_F(VinkjesTest, ClearingAPrefilledTickAsksOnce) {
    ZQCBox1* box = ZA();
    Vink(box->binnenlandVraag(0));
    Vink(box->pensioenVraag(0));
    // Without pre-filled data behind it, clearing asks nothing.
    CTransaction::Start();
    Vink(box->binnenlandVraag(0), false);
    EXPECT_TRUE(Bool(Vraag11()));
    EXPECT_TRUE(vragen.getoond.empty());
    CTransaction::End(false);
    ASSERT_TRUE(box->binnenlandVraag(0)->Ja());

    Zet(root->loon(0)->regels(0), "wLoon", EVariant(30000L));
    EXPECT_TRUE(ZQCBox1::LoonViaOVIXGevuld(A()));
    EXPECT_FALSE(ZQCBox1::LoonViaOVIXGevuld(P()));
    // A tick the screen did not change never asks, even with pre-filled data.
    CTransaction::Start();
    EXPECT_TRUE(ZQCBox1::GetGeselecteerdOld(box->binnenlandVraag(0)).IsNone());
    EXPECT_TRUE(Bool(Vraag11()));
    EXPECT_TRUE(vragen.getoond.empty());

    // Cleared on this screen: one question of two texts; No refuses and keeps asking.
    Vink(box->binnenlandVraag(0), false);
    vragen.antwoorden = {msg::kAntwoordNee, msg::kAntwoordNee};
    EXPECT_FALSE(Bool(Vraag11()));
    ASSERT_EQ(vragen.getoond.size(), 1u);
    EXPECT_EQ(vragen.getoond[0], "M5750.M2404.");
    EXPECT_FALSE(box->bVBOX11Bevestigd);
    EXPECT_FALSE(box->binnenlandVraag(0)->Ja());  // the action changes no tick
    EXPECT_FALSE(Bool(Vraag11()));
    EXPECT_EQ(vragen.getoond.size(), 2u);
    // Yes lets the screen go on and the group is not asked again until a reset.
    EXPECT_TRUE(Bool(Vraag11()));
    EXPECT_TRUE(box->bVBOX11Bevestigd);
    Vink(box->pensioenVraag(0), false);
    EXPECT_TRUE(Bool(Vraag11()));
    EXPECT_EQ(vragen.getoond.size(), 3u);
    CTransaction::End(false);
    // The confirmation is no model value: the screen's rollback leaves it.
    EXPECT_TRUE(box->bVBOX11Bevestigd);
    EXPECT_TRUE(box->binnenlandVraag(0)->Ja());
    box->InitData();
    EXPECT_FALSE(box->bVBOX11Bevestigd);
    // The other groups have nothing pre-filled behind them here.
    EXPECT_TRUE(Bool(box->ACTVooringevuldeVinkjesVBOX12Uitgevinkt()));
    EXPECT_TRUE(Bool(box->ACTVooringevuldeVinkjesVBOX13Uitgevinkt()));
}

}  // namespace
