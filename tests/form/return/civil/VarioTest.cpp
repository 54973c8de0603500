// The joint-return step of the person check: when the joint return ends, shared tick boxes that
// the declarant did not tick himself are unticked and their task must be done again; when it
// begins, the declarant's own tick boxes take the shared answers and the partner's matching
// tasks must be done again. The snapshot is the program's, forgotten with a new return, and the
// changes it makes are undone with the screen's frame.

#include <initializer_list>

#include "runtime/model/Transaction.h"
#include "tests/form/return/civil/PartnerFixture.h"

namespace {

class Vario : public PartnerTest {
protected:
    CBox1* B() const { return A()->box1(0); }
    CBox1* PB() const { return P()->box1(0); }
    static bool Tick(CBool* b) { return Bool(b->Geselecteerd(EVariant::NULLVariant, true)); }
    static bool IsDone(Component* c) { return Bool(modelpad::Lees(c, "bDone", true)); }
    // Leaves the personal data once (the first check only records that it ran) and records the
    // situation, as the screen's actions do.
    void Opslaan() {
        A()->ACTPersoonCheck();
        A()->ACTSaveValues();
    }
    bool Check() {
        Cache::Reset();
        return Bool(A()->ACTPersoonCheck());
    }
    // Work and other income ticked for the household; the declarant ticked his own wages only.
    void Vinkjes() {
        Zet(B()->binnenlandVraag(0), "bGeselecteerd", EVariant(true));
        Zet(B()->pensioenVraag(0), "bGeselecteerd", EVariant(true));
        Zet(B()->overigVraag(0), "bGeselecteerd", EVariant(true));
        Zet(B()->loonCheck(0), "bGeselecteerd", EVariant(true));
        for (Component* c : std::initializer_list<Component*>{B()->werk(0), B()->andereInkomsten(0),
                                                              B()->lijfrente(0)}) {
            Zet(c, "bDone", EVariant(true));
        }
    }
};

TEST_F(Vario, EndOfTheJointReturnKeepsOnlyWhatTheDeclarantTicked) {
    PartnerDoetAangifte(true);
    ASSERT_TRUE(Bool(A()->GezamenlijkeAangifte()));
    Vinkjes();
    Opslaan();
    Vraag(A()->gezamenlijkeAangifteVraag(0), 'N');
    EXPECT_TRUE(Check());
    EXPECT_TRUE(Tick(B()->binnenlandVraag(0)));  // his own wages tick
    EXPECT_FALSE(Tick(B()->pensioenVraag(0)));
    EXPECT_FALSE(Tick(B()->overigVraag(0)));
    EXPECT_FALSE(IsDone(B()->werk(0)));
    EXPECT_FALSE(IsDone(B()->andereInkomsten(0)));
    EXPECT_TRUE(IsDone(B()->lijfrente(0)));  // nothing of it was unticked
}

TEST_F(Vario, StartOfTheJointReturnGivesTheDeclarantTheSharedTicks) {
    PartnerDoetAangifte(false);
    Vinkjes();
    Zet(PB()->loon(0)->binnenland(0), "bDone", EVariant(true));
    Zet(PB()->perAliment(0), "bDone", EVariant(true));
    Zet(PB()->terugInk(0), "bDone", EVariant(true));
    Zet(B()->loonCheck(0), "bGeselecteerd", EVariant(false));
    Opslaan();
    Vraag(A()->gezamenlijkeAangifteVraag(0), 'J');
    EXPECT_TRUE(Check());
    EXPECT_TRUE(Tick(B()->loonCheck(0)));
    EXPECT_TRUE(Tick(B()->pensioenCheck(0)));
    EXPECT_TRUE(Tick(B()->overigCheck(0)));
    EXPECT_FALSE(Tick(B()->perAlimentCheck(0)));
    for (Component* c : std::initializer_list<Component*>{
             PB()->loon(0)->binnenland(0), PB()->perAliment(0), PB()->terugInk(0), B()->werk(0),
             B()->andereInkomsten(0), B()->lijfrente(0)}) {
        EXPECT_FALSE(IsDone(c)) << c->Name();
    }
    // The shared questions themselves are left as they were.
    EXPECT_TRUE(Tick(B()->binnenlandVraag(0)));
}

TEST_F(Vario, UnchangedJointReturnTouchesNothing) {
    PartnerDoetAangifte(true);
    Vinkjes();
    Opslaan();
    EXPECT_TRUE(Check());
    EXPECT_TRUE(Tick(B()->pensioenVraag(0)));
    EXPECT_TRUE(IsDone(B()->werk(0)));
}

TEST_F(Vario, RollingBackTheScreenUndoesTheSplit) {
    PartnerDoetAangifte(true);
    Vinkjes();
    Opslaan();
    CTransaction::Start();
    Vraag(A()->gezamenlijkeAangifteVraag(0), 'N');
    EXPECT_TRUE(Check());
    ASSERT_FALSE(Tick(B()->pensioenVraag(0)));
    CTransaction::End(false);
    Cache::Reset();
    EXPECT_TRUE(Bool(A()->GezamenlijkeAangifte()));
    EXPECT_TRUE(Tick(B()->pensioenVraag(0)));
    EXPECT_TRUE(Tick(B()->overigVraag(0)));
    EXPECT_TRUE(IsDone(B()->werk(0)));
    EXPECT_TRUE(IsDone(B()->andereInkomsten(0)));
}

TEST_F(Vario, RollingBackTheFirstCheckClearsItsFlag) {
    CTransaction::Start();
    EXPECT_TRUE(Bool(A()->ACTPersoonCheck()));
    EXPECT_TRUE(Bool(A()->AangeverWasDone()));
    CTransaction::End(false);
    EXPECT_TRUE(A()->AangeverWasDone(EVariant::NULLVariant, true).IsNil());
}

TEST_F(Vario, ANewReturnForgetsTheSnapshot) {
    PartnerDoetAangifte(true);
    Vinkjes();
    Opslaan();
    ASSERT_TRUE(ZQCAangifte::bAVrijfunc == false);
    CGOM::CreateNewGOM(true);
    Huishouden(true);
    Vinkjes();
    // A split or join from the old snapshot would change the ticks of the new return.
    A()->DoResetVario();
    A()->DoSetVario();
    EXPECT_TRUE(Tick(B()->pensioenVraag(0)));
    EXPECT_TRUE(Tick(B()->loonCheck(0)));
    EXPECT_TRUE(IsDone(B()->werk(0)));
}

TEST_F(Vario, AnOpenedReturnIsNotComparedWithTheReturnBefore) {
    // The return before: no partner at all, recorded.
    Alleenstaand();
    Opslaan();
    // The opened return: its person check ran before, whole-year partners with box 2 done.
    CGOM::CreateNewGOM(true);
    Huishouden(true);
    PartnerDoetAangifte(true);
    Vinkjes();
    Zet(A(), "bAangeverWasDone", EVariant(true));
    Zet(A()->box2(0), "bDone", EVariant(true));
    RecordingHost& m = Meldingen();
    EXPECT_TRUE(Check());
    EXPECT_TRUE(m.shown.empty());
    EXPECT_TRUE(IsDone(A()->box2(0)));
    EXPECT_TRUE(Tick(B()->pensioenVraag(0)));
}

TEST_F(Vario, BeforeAnyRecordingSplitAndJoinChangeNoTick) {
    Vinkjes();
    A()->DoResetVario();
    A()->DoSetVario();
    EXPECT_TRUE(Tick(B()->pensioenVraag(0)));
    EXPECT_FALSE(Tick(B()->pensioenCheck(0)));
}

}  // namespace

namespace {

// The income-tax return's own shared part: the exempt income of officials.
TEST_F(Vario, ExemptOfficialsIncomeIsSplitAndJoinedLikeTheOtherParts) {
    auto* box = static_cast<ZQCBox1*>(B());
    auto* pbox = static_cast<ZQCBox1*>(PB());
    PartnerDoetAangifte(false);
    Zet(box->vrijfuncVraag(0), "bGeselecteerd", EVariant(true));
    Zet(pbox->vrijfunc(0), "bDone", EVariant(true));
    Opslaan();
    EXPECT_TRUE(ZQCAangifte::bAVrijfunc);
    Vraag(A()->gezamenlijkeAangifteVraag(0), 'J');
    EXPECT_TRUE(Check());
    EXPECT_TRUE(Tick(box->vrijfuncCheck(0)));
    EXPECT_FALSE(IsDone(pbox->vrijfunc(0)));

    // Back to separate returns after the partner ticked it only for himself.
    Zet(box->vrijfuncCheck(0), "bGeselecteerd", EVariant(false));
    Zet(B()->werk(0), "bDone", EVariant(true));
    A()->ACTSaveValues();
    EXPECT_FALSE(ZQCAangifte::bAVrijfuncGeselecteerd);
    Vraag(A()->gezamenlijkeAangifteVraag(0), 'N');
    EXPECT_TRUE(Check());
    EXPECT_FALSE(Tick(box->vrijfuncVraag(0)));
    EXPECT_FALSE(IsDone(B()->werk(0)));
}

}  // namespace
