/*
 * Checks how a calculation aid chooses between an itemised block and an amount entered directly,
 * for single amounts and for begin and end balances. The tests write members with Zet and read
 * rules with Lees. Once a row is filled, the direct part stops applying and its stored value is
 * emptied, which in turn decides what the aid's own totals return. Calls with true as second
 * argument reach the stored value itself, past the question whether the part applies. Where a flag
 * or a raw write changes the model after earlier reads, Cache::Reset comes before the next read of
 * a rule.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/runtime/blocks/BlocksModel.h"

namespace {

TEST_F(BlocksTest, TheItemisationAidChoosesBetweenBlockAndDirectAmount) {
    struct Rij {
        const char* omschrijving;
        double bedrag;
    };
    // LEEG means no amount, which is not the same as zero: a direct 0 gives 0 and counts as not
    // negative, while no amount gives an empty result for which VISBedragNietNegatief is false. In
    // "description only" the text alone fills the row, so the direct 250 is dropped and the result
    // is empty, not 250.
    struct Geval {
        const char* naam;
        double direct;
        std::vector<Rij> rijen;
        double bedrag;
        bool nietNegatief;
    } gevallen[] = {
        {"direct only", 250, {}, 250, true},
        {"a filled row wins", 250, {{"giften", 100}}, 100, true},
        {"block total", LEEG, {{"a", 100}, {"b", -30}}, 70, true},
        {"negative", LEEG, {{"", -50}}, -50, false},
        {"description only", 250, {{"alleen tekst", LEEG}}, LEEG, false},
        {"zero", 0, {}, 0, true},
        {"nothing", LEEG, {}, LEEG, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TRekenhulpSpec* hulp = root->hulp(0);
        CBlokSpec* blok = hulp->blok(0);
        // All cases share one aid. Without the reset the text row of "description only" would
        // still fill the block in the "zero" case, and the direct 0 would not count.
        hulp->Reset();
        ZetRaw(blok, "iAantalZichtbareRegels", EVariant(5));
        Zet(hulp->invoer(0), "wBedrag", Bedrag(g.direct));
        for (std::size_t i = 0; i < g.rijen.size(); ++i) {
            CRegelSpec* regel = blok->regels(static_cast<unsigned short>(i));
            Zet(regel, "sOmschrijving", EVariant(g.rijen[i].omschrijving));
            Zet(regel, "wBedrag", Bedrag(g.rijen[i].bedrag));
        }
        // For "block total" the rows give 100 + -30 = 70.
        EXPECT_EQ(Lees(hulp, "Bedrag"), Bedrag(g.bedrag));
        EXPECT_EQ(Bool(Lees(hulp, "VISBedragNietNegatief")), g.nietNegatief);
        EXPECT_EQ(Bool(Lees(hulp, "BlokIsLeeg")), g.rijen.empty());
    }

    // A row beyond the visible count adds nothing, whatever it still holds.
    TRekenhulpSpec* hulp = root->hulp(0);
    CBlokSpec* blok = hulp->blok(0);
    ZetRaw(blok, "iAantalZichtbareRegels", EVariant(2));
    Zet(blok->regels(0), "wBedrag", EVariant(100));
    Zet(blok->regels(1), "wBedrag", EVariant(-30));
    // Index 2 is the third row while two are visible; counting it would give 1069 instead of 70.
    blok->regels(2)->Bedrag(EVariant(999), true);
    Cache::Reset();
    EXPECT_EQ(Int(Lees(blok, "Bedrag")), 70);

    // An aid that does not apply has no amount.
    hulp->aan = false;
    Cache::Reset();
    EXPECT_TRUE(Lees(hulp, "Bedrag").IsNil());
    EXPECT_FALSE(Bool(Lees(hulp, "VISBedragNietNegatief")));
}

TEST_F(BlocksTest, AFilledBlockEmptiesTheDirectPartThroughTheUndoLog) {
    TRekenhulpSpec* hulp = root->hulp(0);
    CRekenhulpInvoerSpec* direct = hulp->invoer(0);
    CRegelSpec* regel = hulp->blok(0)->regels(0);
    Zet(direct, "wBedrag", EVariant(250));

    // The transaction holds the two row writes and also the emptying of the direct part that they
    // cause, so one undo covers them together.
    CTransaction::Start();
    Zet(regel, "sOmschrijving", EVariant("gift"));
    Zet(regel, "wBedrag", EVariant(100));
    EXPECT_EQ(Int(Lees(hulp, "Bedrag")), 100);
    EXPECT_FALSE(direct->Valid());
    // Reads the stored value, so this shows that the 250 is really gone and not merely hidden
    // because the direct part does not apply.
    EXPECT_TRUE(direct->Bedrag(EVariant::NULLVariant, true).IsNil()) << "emptied when asked";

    // Ending with false rolls back: the row is unfilled again, and the direct part applies with
    // its old 250.
    CTransaction::End(false);
    EXPECT_EQ(Int(Lees(direct, "wBedrag")), 250) << "undoing the screen brings it back";

    // Emptying the block again makes the direct part apply again, empty.
    Zet(regel, "wBedrag", EVariant(100));
    EXPECT_FALSE(direct->Valid());
    // The description was undone along with the transaction, so without its amount the row holds
    // nothing and the block is empty again. The 250 does not return this time, because clearing a
    // row is a new edit and not an undo.
    Zet(regel, "wBedrag", EVariant(WS_BEDRAG));
    EXPECT_TRUE(direct->Valid());
    EXPECT_TRUE(Lees(direct, "wBedrag").IsNil());
    Zet(direct, "wBedrag", EVariant(40));
    EXPECT_EQ(Int(Lees(hulp, "Bedrag")), 40);
}

TEST_F(BlocksTest, ChangesOfRowsAndDirectPartReachTheAidsHooks) {
    TRekenhulpSpec* hulp = root->hulp(0);
    CRegelSpec* regel = hulp->blok(0)->regels(0);
    Zet(hulp->invoer(0), "wBedrag", EVariant(5));
    EXPECT_EQ(hulp->bedragGewijzigd, 1);
    Zet(regel, "sOmschrijving", EVariant("a"));
    Zet(regel, "wBedrag", EVariant(1));
    EXPECT_EQ(hulp->omschrijvingGewijzigd, 1);
    EXPECT_EQ(hulp->bedragGewijzigd, 2);
    // The counters stood at 2 for the amount and 1 for the description, so a sum of 3 means that
    // neither moved.
    Zet(regel, "bDone", EVariant(true));
    EXPECT_EQ(hulp->bedragGewijzigd + hulp->omschrijvingGewijzigd, 3) << "other members: no hook";

    // Rows beyond the count and a direct part that does not apply call nothing.
    Zet(hulp->blok(0)->regels(3), "wBedrag", EVariant(7));
    // The first row is filled by now, so the direct part does not apply and the counter stays at
    // 2.
    Zet(hulp->invoer(0), "wBedrag", EVariant(8));
    EXPECT_EQ(hulp->bedragGewijzigd, 2);

    // An itemisation block outside an aid has no hooks to call.
    CRegelSpec* los = root->klein(0)->regels(0);
    Zet(los, "wBedrag", EVariant(3));
    EXPECT_EQ(Int(Lees(los, "wBedrag")), 3);
}

TEST_F(BlocksTest, BalanceAveragesAndCompleteness) {
    // IsVol needs both values, IsGevuld at least one. A balance is in order with both or with
    // neither, but complete only with both. The average takes a missing side as zero and rounds
    // upwards: 1001 alone gives 500.5, so 501, and -3 with -4 gives -3.5, so -3.
    struct Geval {
        double begin, einde;
        bool vol, gevuld, ok, volledig;
        double gemiddeld;
    } gevallen[] = {
        {0, 0, true, true, true, true, 0},          {10000, LEEG, false, true, false, false, 5000},
        {3, 4, true, true, true, true, 4},  // 3.5 rounded up
        {1001, 2000, true, true, true, true, 1501}, {LEEG, 1001, false, true, false, false, 501},
        {-3, -4, true, true, true, true, -3},       {LEEG, LEEG, false, false, true, false, LEEG},
    };
    Aan<CBalans>* balans = root->balans(0);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.begin) + " / " + std::to_string(g.einde));
        Zet(balans, "wBegin", Bedrag(g.begin));
        Zet(balans, "wEinde", Bedrag(g.einde));
        EXPECT_EQ(balans->IsVol(), g.vol);
        EXPECT_EQ(balans->IsGevuld(), g.gevuld);
        EXPECT_EQ(balans->IsLeeg(), !g.gevuld);
        EXPECT_EQ(Bool(Lees(balans, "ERRBalansOK")), g.ok);
        EXPECT_EQ(Bool(Lees(balans, "EDIVolledigIngevuld")), g.volledig);
        EXPECT_EQ(Lees(balans, "Gemiddeld"), Bedrag(g.gemiddeld));
    }

    // The last case left the balance empty and in order, so both answers turn false purely because
    // it no longer applies.
    balans->aan = false;
    EXPECT_FALSE(balans->IsLeeg());
    EXPECT_FALSE(balans->IsVol());
    EXPECT_FALSE(Bool(Lees(balans, "ERRBalansOK")));
    EXPECT_TRUE(Lees(balans, "Gemiddeld").IsNil());
}

TEST_F(BlocksTest, TheBalanceAidTotalsItsRowsOrTakesTheDirectBalance) {
    Aan<CRekenhulpBalans>* hulp = root->balanshulp(0);  // (1, 3)
    CBlokBalans* blok = hulp->blok(0);
    CBalans* direct = hulp->invoer(0)->balans(0);
    Zet(direct, "wBegin", EVariant(7));
    Zet(direct, "wEinde", EVariant(8));
    EXPECT_EQ(Int(Lees(hulp, "Begin")), 7);
    EXPECT_EQ(Int(Lees(hulp, "Einde")), 8);
    EXPECT_FALSE(Bool(Lees(hulp, "ERRNotDone")));

    // A row with a description and only an end value: not full, but in order.
    Zet(blok, "iAantalZichtbareRegels", EVariant(2));
    CRegelBalans* rij = blok->regels(0);
    Zet(rij, "sOmschrijving", EVariant("spaarrekening"));
    Zet(rij->balans(0), "wEinde", EVariant(200));
    EXPECT_FALSE(rij->IsVol());
    EXPECT_TRUE(Bool(Lees(rij, "ERRRegelOK")));
    Zet(blok->regels(1)->balans(0), "wBegin", EVariant(50));
    EXPECT_FALSE(Bool(Lees(blok->regels(1), "ERRRegelOK"))) << "a balance without description";
    blok->regels(2)->balans(0)->Begin(EVariant(999), true);  // beyond the count
    Cache::Reset();

    // The first row has only an end of 200 and the second only a begin of 50, so each total comes
    // from one row; the 999 beyond the count stays out.
    EXPECT_EQ(Int(Lees(hulp, "Begin")), 50);
    EXPECT_EQ(Int(Lees(hulp, "Einde")), 200);
    EXPECT_TRUE(Lees(direct, "wBegin").IsNil());
    EXPECT_TRUE(direct->Begin(EVariant::NULLVariant, true).IsNil()) << "direct part emptied";
    EXPECT_TRUE(direct->Einde(EVariant::NULLVariant, true).IsNil());
    EXPECT_TRUE(Bool(Lees(hulp, "ERRNotDone")));

    // Marking the aid done is not an edit of the return: no undo record, no notification.
    CTransaction::Start();
    host.notified.clear();
    // Reading this rule performs the action: it sets bDone. ERRNotDone was read as true before,
    // hence the cache reset before it is read again.
    EXPECT_TRUE(Bool(Lees(hulp, "ACTbDone")));
    EXPECT_TRUE(CTransaction::IsEmpty());
    EXPECT_TRUE(host.notified.empty());
    Cache::Reset();
    EXPECT_FALSE(Bool(Lees(hulp, "ERRNotDone")));
    EXPECT_TRUE(Bool(Lees(hulp, "bDone")));

    hulp->aan = false;
    Cache::Reset();
    EXPECT_TRUE(Lees(hulp, "Begin").IsNil());
    EXPECT_TRUE(Lees(hulp, "Einde").IsNil());
}

// While its block is filled, the direct part is emptied once (logged and announced), not again
// on every later read.
TEST_F(BlocksTest, TheDirectPartIsEmptiedOnceWhileTheBlockIsFilled) {
    TRekenhulpSpec* hulp = root->hulp(0);
    hulp->Reset();
    ZetRaw(hulp->blok(0), "iAantalZichtbareRegels", EVariant(5));
    Zet(hulp->invoer(0), "wBedrag", EVariant(250));
    Zet(hulp->blok(0)->regels(0), "sOmschrijving", EVariant("giften"));
    Zet(hulp->blok(0)->regels(0), "wBedrag", EVariant(100));
    const int invoer = hulp->invoer(0)->Item();
    // Counts the announcements about the direct part alone, by its item number, since
    // host.notified collects those of other objects too.
    auto announced = [&] {
        int n = 0;
        for (const auto& [object, member] : host.notified)
            n += object == invoer ? 1 : 0;
        return n;
    };

    // Cleared after the row writes, so a count above zero shows that the emptying is announced by
    // the reads that follow.
    host.notified.clear();
    EXPECT_FALSE(hulp->invoer(0)->Valid());
    EXPECT_TRUE(hulp->invoer(0)->Bedrag(EVariant::NULLVariant, true).IsNil());
    const int once = announced();
    EXPECT_GT(once, 0);
    // Dropping the cache in each pass makes Valid work out its answer anew; a remembered answer
    // could hide a repeated emptying.
    for (int i = 0; i < 5; ++i) {
        Cache::Reset();
        EXPECT_FALSE(hulp->invoer(0)->Valid());
        EXPECT_EQ(Int(Lees(hulp, "Bedrag")), 100);
    }
    EXPECT_EQ(announced(), once);

    // A value written raw while the block is filled is emptied again at the next read.
    hulp->invoer(0)->Bedrag(EVariant(7), true);
    EXPECT_FALSE(hulp->invoer(0)->Valid());
    EXPECT_TRUE(hulp->invoer(0)->Bedrag(EVariant::NULLVariant, true).IsNil());
}

}  // namespace
