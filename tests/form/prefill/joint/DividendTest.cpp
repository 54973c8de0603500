// The dividend tax of both persons into the household's block to set off, the clearings of the
// shared blocks before a rerun, and what box 3 and the own home read of the pre-filled accounts.

#include <string>

#include "form/box23/Box3.h"
#include "runtime/model/Transaction.h"
#include "tests/form/prefill/joint/JointFixture.h"

namespace {

// Paths are relative to the component they are looked up in; kDividend lies inside this block, and
// the question that goes with the rows is found by appending its name to this path.
constexpr const char* kVerrekenen = "teVerrekenenBedragen";
constexpr const char* kDividend =
    "teVerrekenenBedragen.teVerrekenenDividendOfKansspelbelasting.dividendbelasting";

// Raw gives a stored value as text, so a set flag is compared with the text of a true EVariant; a
// flag that was never set reads as "".
std::string Ja() {
    return EVariant(true).Get();
}

// Ten rows per person fill the twenty exactly: the declarant's take rows 0 to 9 and the partner's
// 10 to 19, so row 19 holds P9 with 20 + 9 = 29.
TEST_F(JointTest, BothPersonsDividendRowsFollowEachOtherUpToTheBlocksTwentyRows) {
    Gegevens();
    for (int i = 0; i < 10; ++i) {
        Dividend(OA(), i, ("A" + std::to_string(i)).c_str(), kA, 10 + i);
        Dividend(OP(), i, ("P" + std::to_string(i)).c_str(), kP, 20 + i);
    }
    NeemGezamenlijkOver();
    EXPECT_EQ(Raw(Rij(A(), kDividend, 0), "rekening", "sNr"), "A0");
    EXPECT_EQ(Raw(Rij(A(), kDividend, 9), "rekening", "sNr"), "A9");
    EXPECT_EQ(Raw(Rij(A(), kDividend, 10), "rekening", "sNr"), "P0");
    EXPECT_EQ(Raw(Rij(A(), kDividend, 19), "wBedrag"), "29");
    // Unlike the box 3 blocks, which show an empty row after the filled ones, this block shows
    // just the rows taken over.
    EXPECT_EQ(Zichtbaar(A(), kDividend), 20);
    EXPECT_TRUE(Bool(OA()->PartnerStroomMeenemen()));

    // Without the partner's stream only the declarant's rows.
    Zet(OP(), "sSoFiNummer", EVariant("123456782"));
    NeemGezamenlijkOver();
    // Row 10 held P0 after the first run, so this also proves that a rerun removes rows it no
    // longer places.
    EXPECT_EQ(Raw(Rij(A(), kDividend, 10), "rekening", "sNr"), "");
    EXPECT_EQ(Zichtbaar(A(), kDividend), 10);
    EXPECT_TRUE(Bool(OA()->PartnerStroomMeenemen()));
}

// An account of one holder brings its amount. With "02" the amount comes along only if both
// partners have the account, and with "03" it is left to the user even then.
TEST_F(JointTest, ADividendRowBringsItsAmountOnlyWhereTheAccountAllowsIt) {
    Gegevens();
    Kind();
    Dividend(OA(), 0, "EIGEN", kA, 150);
    Dividend(OA(), 1, "SAMEN2", kA, 300, "02");
    // The amount differs from the declarant's 300 on purpose: 280 or 580 in the result would mean
    // that the partner's row had won or that the two were added up.
    Dividend(OP(), 0, "SAMEN2", kP, 280, "02");
    Dividend(OA(), 2, "SAMEN3", kA, 90, "03");
    Dividend(OP(), 1, "SAMEN3", kP, 90, "03");
    Dividend(OA(), 3, "ALLEEN2", kA, 40, "02");
    NeemGezamenlijkOver();

    struct Geval {
        const char* nr;
        const char* saldo;
        const char* bedrag;
        bool enOf;
    };
    // Listed in row order, because the loop pairs case and row by index. Six rows go in, and the
    // partner's two repeat accounts of the declarant, so four remain.
    const Geval gevallen[] = {{"EIGEN", "150", "150", false},
                              {"SAMEN2", "300", "300", true},  // the declarant's row, once
                              {"SAMEN3", "90", "", true},
                              {"ALLEEN2", "40", "", true}};
    int i = 0;
    for (const Geval& g : gevallen) {
        Component* rij = Rij(A(), kDividend, i++);
        EXPECT_EQ(Raw(rij, "rekening", "sNr"), g.nr);
        EXPECT_EQ(Raw(rij, "sOmschrijving"), "Effectenbank") << g.nr;
        // The pre-filled amount is kept here even when wBedrag stays empty.
        EXPECT_EQ(Raw(rij, "wOvixSaldo"), g.saldo) << g.nr;
        EXPECT_EQ(Raw(rij, "wBedrag"), g.bedrag) << g.nr;
        // The mark follows wBedrag: it is set only where an amount was really filled in.
        EXPECT_EQ(Raw(rij, "bBedragVooringevuld"), std::string(g.bedrag).empty() ? "" : Ja())
            << g.nr;
        EXPECT_EQ(Raw(rij, "rekening", "bIsEnOf"), g.enOf ? Ja() : "") << g.nr;
        EXPECT_EQ(Raw(rij, "bOVIXvoorgevuld"), Ja()) << g.nr;
    }
    EXPECT_EQ(Raw(Rij(A(), kDividend, 1), "bDubbeleRekeningAangeverMetPartner"), Ja());
    EXPECT_EQ(Raw(Rij(A(), kDividend, 2), "bEnOfRekening3"), Ja());
    EXPECT_EQ(Raw(Rij(A(), kDividend, 4), "rekening", "sNr"), "");
    EXPECT_EQ(Raw(A(), kDividend, "bOVIXvoorgevuld"), Ja());
    EXPECT_EQ(Zichtbaar(A(), kDividend), 4);
    EXPECT_TRUE(Vinkje(A(), (std::string(kVerrekenen) + ".dividendbelastingVraag").c_str()));
}

TEST_F(JointTest, OneRowKeepsTheVisibleCountAndNoRowChangesNothing) {
    Gegevens();
    const std::string vraag = std::string(kVerrekenen) + ".dividendbelastingVraag";
    NeemGezamenlijkOver();
    EXPECT_EQ(Raw(A(), kDividend, "bOVIXvoorgevuld"), "");
    EXPECT_FALSE(Vinkje(A(), vraag.c_str()));
    // Measured after a run without dividend rows, so the check below does not depend on a fixed
    // default count.
    const int voor = Zichtbaar(A(), kDividend);

    // Placed in source row 3 with rows 0 to 2 empty: the take-over skips empty rows, and the
    // account lands in row 0.
    Dividend(OA(), 3, "EEN", kA, 12);
    NeemGezamenlijkOver();
    EXPECT_EQ(Raw(Rij(A(), kDividend, 0), "rekening", "sNr"), "EEN");
    EXPECT_EQ(Zichtbaar(A(), kDividend), voor);
    EXPECT_EQ(Raw(A(), kDividend, "bOVIXvoorgevuld"), Ja());
    EXPECT_TRUE(Vinkje(A(), vraag.c_str()));
}

TEST_F(JointTest, TheClearingsEmptyTheSharedBlocksAndARollbackRestoresThem) {
    Gegevens();
    Rekening(OA(), 0, {.nr = "NL01"});
    Dividend(OA(), 0, "D1", kA, 50);
    NeemGezamenlijkOver();
    Component* box3 = Box3();
    // Both answers are given by hand; the clearings must empty the first and leave the second
    // alone.
    Vul(Op(box3, "tweedeWoningVraag"), {{"cAntwoord", EVariant('J')}});
    Vul(Op(box3, "overigeBezittingenVraag"), {{"cAntwoord", EVariant('J')}});

    // Started only after the set-up, so the rollback undoes the clearings and nothing before them.
    CTransaction::Start();
    OA()->Poets_VI_DIVI();
    OA()->Poets_VI_BEZIT();
    EXPECT_EQ(Raw(Rij(A(), kDividend, 0), "rekening", "sNr"), "");
    EXPECT_EQ(Raw(Rij(box3, "bank.rekInNederland", 0), "sRekeningNr"), "");
    EXPECT_EQ(Raw(box3, "bank", "bVooringevuld"), "");
    for (const char* vraag : {"bezittingenVraag", "tweedeWoningVraag"})
        EXPECT_EQ(Raw(box3, vraag, "cAntwoord"), "") << vraag;
    // What the take-over does not fill stays.
    EXPECT_EQ(Raw(box3, "overigeBezittingenVraag", "cAntwoord"), "J");
    CTransaction::End(false);
    EXPECT_EQ(Raw(Rij(A(), kDividend, 0), "rekening", "sNr"), "D1");
    EXPECT_EQ(Raw(Rij(box3, "bank.rekInNederland", 0), "sRekeningNr"), "NL01");
}

// The take-over is not run here; the interest is read from the records. The declarant has 120 + 30
// = 150, without the 1,000 under code "0099". ES01 is already counted there, which leaves the
// partner 7, and box 3 adds up to 157.
TEST_F(JointTest, BoxThreeReadsTheForeignInterestFromTheRecords) {
    Gegevens();
    Buitenland(OA(), 0, "ES01", "0041", kA, 120);
    Buitenland(OA(), 1, "ES02", "0061", kA, 30);
    Buitenland(OP(), 0, "ES01", "0041", kP, 120);  // the same account: counted once
    Buitenland(OP(), 1, "FR01", "0031", kP, 7);
    Buitenland(OA(), 2, "XX01", "0099", kA, 1000);  // neither kind
    Cache::Reset();
    EXPECT_EQ(A()->Ovix()->OvixRenteBuitenland().Get(), "150");
    EXPECT_EQ(P()->Ovix()->OvixRenteBuitenland().Get(), "7");
    // Box3() returns a plain Component, while the interest total is a method of ZQCBox3.
    auto* box3 = dynamic_cast<ZQCBox3*>(Box3());
    ASSERT_NE(box3, nullptr);
    ASSERT_TRUE(box3->Valid());
    EXPECT_EQ(box3->HLPRentebedragBuitenland().Get(), "157");
}

TEST_F(JointTest, TheOwnHomePointsAtAConstructionDepositWithInterest) {
    Gegevens();
    Rekening(OA(), 0, {.nr = "NL77", .soort = "21"});
    // The deposit's interest is a separate field of the same account row, and the text checked at
    // the end must show this 120.
    Vul(OA()->bezittingen(0)->bankRekening(0)->regels(0), {{"wRenteBouwdepot", EVariant(120)}});
    Vul(Op(A(), "box1.eigenWoningVraag"), {{"bGeselecteerd", EVariant(true)}});
    Vul(Op(A(), "box1.eigenwoningen.bijleen"), {{"cEigenWoningVerkocht", EVariant('N')}});
    for (const char* vraag : {"box1.eigenwoningen.bijleen.eigenWoningGekochtVraag",
                              "box1.eigenwoningen.bijleen.eigenWoningSchuldVerhoogdVraag"})
        Vul(Op(A(), vraag), {{"cAntwoord", EVariant('N')}});
    Cache::Reset();
    Component* woning = Op(A(), "box1.eigenwoningen.eigenwoning");
    // An ASSERT, so the hint and its text are read only from a component that applies.
    ASSERT_TRUE(woning->Valid());
    EXPECT_TRUE(Bool(modelpad::Lees(woning, "VISLetOpBouwdepot")));
    EXPECT_EQ(modelpad::Lees(woning, "TXTBouwdepotRente").Get(), "120");
}

}  // namespace
