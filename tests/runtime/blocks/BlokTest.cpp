#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runtime/blocks/BlocksModel.h"

namespace {

// Fills the row with a description and an amount (either may be LEEG / null for empty).
void Vul(CRegelSpec* regel, const char* omschrijving, double bedrag) {
    regel->Omschrijving(EVariant(omschrijving ? omschrijving : ""), true);
    regel->Bedrag(Bedrag(bedrag), true);
}

TEST_F(BlocksTest, AResetBlockShowsItsMinimumRowsAndHidesTheOthers) {
    Aan<CBlokSpec>* blok = root->blok2(0);  // CBlokSpec(2, 17)
    EXPECT_EQ(blok->CBlok::regels.Count(), 17);
    EXPECT_EQ(Int(blok->AantalZichtbareRegels()), 2);
    for (unsigned short i = 0; i < 17; ++i)
        EXPECT_EQ(blok->regels(i)->Valid(), i < 2) << "row " << i;

    CRegelSpec* vijf = blok->regels(5);
    vijf->Bedrag(EVariant(77), true);
    EXPECT_TRUE(Lees(vijf, "wBedrag").IsNil()) << "a row beyond the count reads as empty";
    EXPECT_EQ(Int(vijf->Bedrag(EVariant::NULLVariant, true)), 77) << "but keeps its value";
    EXPECT_EQ(vijf->GetIndex(), 0);
    EXPECT_EQ(blok->regels(1)->GetIndex(), 1);

    EXPECT_EQ(Tekst(blok->regels(0), "TXTIndexPlus1"), "1");
    EXPECT_EQ(Tekst(blok->regels(1), "TXTIndexPlus1"), "2");
    EXPECT_EQ(Tekst(vijf, "TXTIndexPlus1"), "");
    EXPECT_TRUE(Bool(Lees(blok->regels(0), "VISEersteRegel")));
    EXPECT_FALSE(Bool(Lees(blok->regels(1), "VISEersteRegel")));

    // Raising the count makes the next rows apply.
    Zet(blok, "iAantalZichtbareRegels", EVariant(6));
    EXPECT_EQ(Int(Lees(vijf, "wBedrag")), 77);

    // A block that does not apply has no applying rows.
    blok->aan = false;
    Cache::Reset();
    EXPECT_FALSE(blok->regels(0)->Valid());
    EXPECT_FALSE(Bool(Lees(blok->regels(0), "VISEersteRegel")));
    EXPECT_FALSE(Bool(Lees(blok, "ERRBlokOK")));
    EXPECT_FALSE(Bool(Lees(blok, "ERRIsLeeg")));
    EXPECT_TRUE(blok->IsLeeg());

    // Nor does a block whose count is empty.
    blok->aan = true;
    ZetRaw(blok, "iAantalZichtbareRegels", EVariant(WS_GETAL));
    EXPECT_FALSE(blok->regels(0)->Valid());
    EXPECT_TRUE(Bool(Lees(blok, "RGLSchonen")));
    EXPECT_TRUE(Lees(blok, "iAantalZichtbareRegels").IsNil());
}

TEST_F(BlocksTest, RGLSchonenDropsOnlyTrailingEmptyRowsAndNeverGoesBelowTheMinimum) {
    struct Geval {
        int minimum;
        int aantal;
        std::vector<int> gevuld;  // rows with an amount
        int verwacht;
    } gevallen[] = {
        {2, 5, {0, 1, 2}, 3},                                    // rows 3 and 4 empty
        {2, 5, {0}, 2},                                          // rows 1 to 4 empty: the minimum
        {1, 5, {0}, 1},       {0, 5, {}, 0}, {2, 5, {1, 3}, 4},  // an empty row in the middle stays
        {2, 5, {4}, 5},  // the last row filled: nothing to drop
        {2, 2, {}, 2},   // at the minimum: nothing changes
        {1, 0, {}, 0},   // below the minimum: nothing changes
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE("minimum " + std::to_string(g.minimum) + ", count " +
                     std::to_string(g.aantal));
        Aan<CBlokSpec>* blok = g.minimum == 0   ? root->blok0(0)
                               : g.minimum == 1 ? root->blok1(0)
                                                : root->blok2(0);
        blok->Reset();
        ZetRaw(blok, "iAantalZichtbareRegels", EVariant(g.aantal));
        for (int i : g.gevuld)
            Vul(blok->regels(static_cast<unsigned short>(i)), nullptr, 10);
        host.notified.clear();

        CTransaction::Start();
        EXPECT_TRUE(Bool(Lees(blok, "RGLSchonen")));
        EXPECT_EQ(Int(Lees(blok, "iAantalZichtbareRegels")), g.verwacht);
        EXPECT_TRUE(host.notified.empty()) << "the trim itself does not notify the screens";
        CTransaction::End(false);
        EXPECT_EQ(Int(Lees(blok, "iAantalZichtbareRegels")), g.aantal) << "the trim is undone";
    }
}

TEST_F(BlocksTest, ACountFromAFileBeyondTheBlocksBoundsNeverReachesPastItsRows) {
    Aan<CBlokSpec>* blok = root->blok1(0);  // CBlokSpec(1, 17)
    for (unsigned short i = 0; i < 3; ++i)
        Vul(blok->regels(i), "rij", 10);

    struct Geval {
        double opgeslagen;
        int zichtbaar;     // AantalZichtbaar
        double geschoond;  // the count after RGLSchonen
    } gevallen[] = {
        {40, 17, 3},  // rows past the allocated ones count as empty
        {1e12, 17, 3},
        {-5, 0, -5},  // below the minimum: left alone
        {2.5, 2, 2.5},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.opgeslagen);
        ZetRaw(blok, "iAantalZichtbareRegels", EVariant(g.opgeslagen));
        EXPECT_EQ(blok->AantalZichtbaar(), g.zichtbaar);
        EXPECT_TRUE(Bool(Lees(blok, "RGLSchonen")));
        EXPECT_EQ(Double(Lees(blok, "iAantalZichtbareRegels")), g.geschoond);
    }

    // The balance block sums only existing rows, however large the stored count.
    CBlokBalans* balansblok = root->balanshulp(0)->blok(0);  // CBlokBalans(1, 3)
    for (unsigned short i = 0; i < 3; ++i)
        balansblok->regels(i)->balans(0)->Begin(EVariant(100), true);
    ZetRaw(balansblok, "iAantalZichtbareRegels", EVariant(1e9));
    EXPECT_EQ(Int(Lees(balansblok, "Begin")), 300);
    ZetRaw(balansblok, "iAantalZichtbareRegels", EVariant(-1e9));
    EXPECT_TRUE(Lees(balansblok, "Begin").IsNil());
}

TEST_F(BlocksTest, RemoveAtMovesLaterRowsUpAndEmptiesTheLastRow) {
    struct Geval {
        int index;
        std::vector<double> bedragen;
        std::vector<std::string> omschrijvingen;
    } gevallen[] = {
        {1, {10, 30, 40, LEEG}, {"a", "c", "d", ""}},
        {0, {20, 30, 40, LEEG}, {"b", "c", "d", ""}},
        {3, {10, 20, 30, LEEG}, {"a", "b", "c", ""}},
        {4, {10, 20, 30, 40}, {"a", "b", "c", "d"}},  // no such row: nothing happens
        {-1, {10, 20, 30, 40}, {"a", "b", "c", "d"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE("RemoveAt(" + std::to_string(g.index) + ")");
        Aan<CBlokSpec>* blok = root->klein(0);  // CBlokSpec(1, 4)
        blok->Reset();
        ZetRaw(blok, "iAantalZichtbareRegels", EVariant(4));
        const char* tekst[] = {"a", "b", "c", "d"};
        for (unsigned short i = 0; i < 4; ++i)
            Vul(blok->regels(i), tekst[i], 10.0 * (i + 1));

        CTransaction::Start();
        blok->RemoveAt(g.index);
        EXPECT_EQ(Int(Lees(blok, "iAantalZichtbareRegels")), 4) << "the count stays";
        for (unsigned short i = 0; i < 4; ++i) {
            EXPECT_EQ(Lees(blok->regels(i), "wBedrag"), Bedrag(g.bedragen[i])) << "row " << i;
            EXPECT_EQ(Tekst(blok->regels(i), "sOmschrijving"), g.omschrijvingen[i]) << "row " << i;
        }
        CTransaction::End(false);
        EXPECT_EQ(Int(Lees(blok->regels(1), "wBedrag")), 20) << "the removal is undone";
        EXPECT_EQ(Int(Lees(blok->regels(3), "wBedrag")), 40);
    }

    // A block that does not apply is left alone.
    Aan<CBlokSpec>* blok = root->klein(0);
    blok->aan = false;
    blok->RemoveAt(0);
    EXPECT_EQ(Int(blok->regels(0)->Bedrag(EVariant::NULLVariant, true)), 10);
}

TEST_F(BlocksTest, PlainRowsAreNeverEmptyNorFull) {
    TKaleBlok* blok = root->kaal(0);  // CBlok(1, 3) of plain rows
    CRegel* eerste = blok->regels(0);
    CRegel* derde = blok->regels(2);
    EXPECT_FALSE(eerste->IsLeeg());
    EXPECT_FALSE(eerste->IsVol());
    EXPECT_TRUE(eerste->IsGevuld());
    EXPECT_FALSE(derde->IsGevuld()) << "IsGevuld follows Valid";
    EXPECT_FALSE(Bool(Lees(eerste, "ERRRegelOK")));
    EXPECT_FALSE(blok->IsLeeg()) << "one plain row applies";
    EXPECT_EQ(blok->AantalVolleRegels(), 0);

    Zet(blok, "iAantalZichtbareRegels", EVariant(3));
    EXPECT_TRUE(Bool(Lees(blok, "RGLSchonen")));
    EXPECT_EQ(Int(Lees(blok, "iAantalZichtbareRegels")), 3) << "plain rows are never trimmed";

    Zet(blok, "iAantalZichtbareRegels", EVariant(0));
    EXPECT_TRUE(blok->IsLeeg()) << "no row applies";
    EXPECT_TRUE(Bool(Lees(blok, "ERRIsLeeg")));
    EXPECT_TRUE(Bool(Lees(blok, "ERRBlokOK")));
}

TEST_F(BlocksTest, ItemisedRowsAreEmptyFullOrHalfFilled) {
    Aan<CBlokSpec>* blok = root->klein(0);
    ZetRaw(blok, "iAantalZichtbareRegels", EVariant(4));
    struct Geval {
        const char* omschrijving;
        double bedrag;
        bool leeg, vol, regelOk;
        const char* edi;
    } gevallen[] = {
        {"", LEEG, true, false, true, ""},
        {"   ", LEEG, true, false, true, ""},  // only spaces counts as empty
        {"huur", 100, false, true, true, "huur"},
        {"huur", LEEG, false, false, false, ""},
        {"", 0, false, false, false, ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string("'") + g.omschrijving + "'");
        CRegelSpec* regel = blok->regels(0);
        Vul(regel, g.omschrijving, g.bedrag);
        Cache::Reset();
        EXPECT_EQ(regel->IsLeeg(), g.leeg);
        EXPECT_EQ(regel->IsVol(), g.vol);
        EXPECT_EQ(Bool(Lees(regel, "ERRRegelOK")), g.regelOk);
        EXPECT_EQ(Tekst(regel, "EDIOmschrijving"), g.edi);
        EXPECT_EQ(blok->AantalVolleRegels(), g.vol ? 1 : 0);
    }

    CRegelSpec* regel = blok->regels(1);
    Zet(regel, "sOmschrijving", EVariant(std::string(70, 'x').c_str()));
    EXPECT_EQ(Tekst(regel, "sOmschrijving"), std::string(60, 'x'));
}

}  // namespace
