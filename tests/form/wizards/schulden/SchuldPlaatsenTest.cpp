// Placing the debts wizard's outcomes in the return and clearing them again, over the whole
// model: own-home rows in debt order with their visible count, box 1's other work of the filer,
// box 2, box-3 rows; the use answer 'N'; a row past the block's maximum; a rolled-back stage.

#include <gtest/gtest.h>

#include <string>

#include "runtime/blocks/Blok.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/model/Transaction.h"
#include "tests/form/wizards/schulden/SchuldFixture.h"

namespace {

using modelpad::KindOp;

constexpr const char* kEwRijen =
    "box1.eigenwoningen.eigenwoning.renteEnFinanKstn.eigenWoningSchuld";
constexpr const char* kB3Rijen = "box3.schuld.specificatie";
constexpr const char* kArbeid = "box1.resultaatArbeid.resArbBalans.saldoSchulden";

class SchuldPlaatsen : public SchuldTest {
protected:
    // Three mortgages (the middle one not specified), a loan for other work and shares of a
    // substantial interest, and a consumer loan.
    void SetUp() override {
        SchuldTest::SetUp();
        Import(true);
        Schuld(OA(), 0, "NL01", "Hypotheek A", "51", 200000, 190000, 8000);
        Schuld(OA(), 1, "NL02", "Hypotheek B", "51", 50000, 48000, 2000);
        Schuld(OA(), 2, "NL03", "Hypotheek C", "51", 30000, 29000, 1200);
        Schuld(OA(), 3, "NL04", "Bedrijfslening", "10", 20000, 19000, 900);
        Schuld(OA(), 4, "NL05", "Autolening", "10", 5000, 4000, 300);
        Overnemen();
        ASSERT_EQ(W()->AantalVolleRegels(), 5);
        Antw(W()->overwaardeVerkoopNa2004(0), 'N');
        Antw(S(0)->bestedingsDoelen(0)->hoofdDoelVolledigVraag(0), 'J');
        Antw(S(2)->bestedingsDoelen(0)->hoofdDoelVolledigVraag(0), 'J');
        ZQCSchuldBestedingsdoelen* d = S(3)->bestedingsDoelen(0);
        Antw(d->hoofdDoelVolledigVraag(0), 'N');
        Antw(d->consumptiefVraag(0), 'N');
        Antw(d->hoofdverblijfVraag(0), 'N');
        ZQCSchuldDoelOverig* o = d->overig(0);
        Antw(o->overigWerkVraag(0), 'J');
        Antw(o->tbsOnroerendeZaakVraag(0), 'N');
        Antw(o->overigeOnroerendeZaakVraag(0), 'N');
        Antw(o->aanmerkelijkbelangAandelenVraag(0), 'J');
        ZQCSchuldSaldoDeel* deel = S(3)->verdelingDoelen(0)->overigWerk(0)->saldoAangever(0);
        Bedrag(deel->begin(0), 15000);
        Bedrag(deel->einde(0), 14000);
        Antw(S(4)->bestedingsDoelen(0)->hoofdDoelVolledigVraag(0), 'J');
        Zet(W(), "cGebruikWizard", EVariant('J'));
        Cache::Reset();
    }
    CBlok* Blok(const char* pad) const {
        auto* b = dynamic_cast<CBlok*>(KindOp(A(), pad));
        EXPECT_NE(b, nullptr) << pad;
        return b;
    }
    Component* Rij(const char* pad, int r) const {
        return Blok(pad)->regels(static_cast<unsigned short>(r));
    }
    static std::string L(Component* c, const char* lid) {
        EXPECT_NE(c, nullptr) << lid;
        const EVariant v = modelpad::Lees(c, lid, true);
        EXPECT_FALSE(v.IsNone()) << lid;
        return v.IsNil() ? "-" : v.Get();
    }
    std::string Zichtbaar(const char* pad) const { return L(Blok(pad), "iAantalZichtbareRegels"); }
    std::string Vink(Component* start, const char* pad) const {
        return L(KindOp(start, pad), "bGeselecteerd");
    }
    void Plaats() {
        W()->PoetsEerderePlaatsing();
        W()->PlaatsUitkomsten();
        Cache::Reset();
    }
};

TEST_F(SchuldPlaatsen, OutcomesLandInDebtOrderWithTheirTicksAndCounts) {
    ASSERT_EQ(S(3)->BDRBox1OverigWerk0101Aangever().Get(), EVariant(15000).Get());
    Plaats();
    // Own home: mortgages A and C in rows 0 and 1, one empty row more visible.
    const struct {
        int rij;
        const char *omschrijving, *nr, *bedrag, *rente, *vooringevuld;
    } rijen[] = {
        {0, "Hypotheek A", "NL01", "190000", "8000", "J"},
        {1, "Hypotheek C", "NL03", "29000", "1200", "J"},
        {2, "-", "-", "-", "-", "-"},
    };
    for (const auto& r : rijen) {
        Component* rij = Rij(kEwRijen, r.rij);
        EXPECT_EQ(L(rij, "sOmschrijving"), r.omschrijving) << r.rij;
        EXPECT_EQ(L(KindOp(rij, "rekening"), "sNr"), r.nr) << r.rij;
        EXPECT_EQ(L(rij, "wBedrag"), r.bedrag) << r.rij;
        EXPECT_EQ(L(rij, "wAftrekbareRente"), r.rente) << r.rij;
        EXPECT_EQ(L(rij, "bVooringevuld"), r.vooringevuld) << r.rij;
    }
    EXPECT_EQ(Zichtbaar(kEwRijen), "3");
    EXPECT_EQ(Vink(A(), "box1.eigenWoningVraag"), "J");
    // Box 1, other work: the filer's balance and ticks; nothing for the partner.
    EXPECT_EQ(L(KindOp(A(), kArbeid), "wBegin"), "15000");
    EXPECT_EQ(L(KindOp(A(), kArbeid), "wEinde"), "14000");
    EXPECT_EQ(L(KindOp(P(), kArbeid), "wBegin"), "-");
    EXPECT_EQ(Vink(A(), "box1.resultaatArbeidVraag"), "J");
    EXPECT_EQ(Vink(A(), "box1.resultaatArbeidCheck"), "J");
    EXPECT_NE(Vink(P(), "box1.resultaatArbeidCheck"), "J");
    EXPECT_NE(Vink(A(), "box1.resultaatVermogenVraag"), "J");
    // Box 2: the shares of a substantial interest.
    EXPECT_EQ(L(KindOp(A(), "box2"), "cAanmBelang"), "J");
    // Box 3: the consumer loan alone, at 1 January; the block keeps its minimum of 2 rows.
    Component* b3 = Rij(kB3Rijen, 0);
    EXPECT_EQ(L(KindOp(b3, "invoerWaarde"), "wBedrag"), "5000");
    EXPECT_EQ(L(b3, "sOmschrijving"), "Autolening");
    EXPECT_EQ(L(b3, "sRekeningNr"), "NL05");
    EXPECT_EQ(L(KindOp(Rij(kB3Rijen, 1), "invoerWaarde"), "wBedrag"), "-");
    EXPECT_EQ(Zichtbaar(kB3Rijen), "2");
    EXPECT_EQ(L(Blok(kB3Rijen), "bOVIXvoorgevuld"), "J");
    EXPECT_EQ(L(KindOp(A(), "box3.schuldenVraag"), "cAntwoord"), "J");
    EXPECT_EQ(L(KindOp(A(), "box3.schuldenVraag"), "bVooringevuld"), "J");

    // Clearing: the rows, the balances and box 2 (a blank, not 'N'); the ticks stay.
    W()->PoetsEerderePlaatsing();
    Cache::Reset();
    EXPECT_EQ(L(Rij(kEwRijen, 0), "wBedrag"), "-");
    EXPECT_EQ(Zichtbaar(kEwRijen), "2");
    EXPECT_EQ(L(KindOp(A(), kArbeid), "wBegin"), "-");
    const EVariant aanmBelang = modelpad::Lees(KindOp(A(), "box2"), "cAanmBelang", true);
    EXPECT_EQ(aanmBelang.Byte(), ' ');
    EXPECT_EQ(L(KindOp(Rij(kB3Rijen, 0), "invoerWaarde"), "wBedrag"), "-");
    EXPECT_EQ(Vink(A(), "box1.eigenWoningVraag"), "J");
    EXPECT_EQ(Vink(A(), "box1.resultaatArbeidCheck"), "J");
    EXPECT_EQ(L(KindOp(A(), "box3.schuldenVraag"), "cAntwoord"), "J");
}

// Without a debt for shares of a substantial interest the take-over leaves box 2 as the user
// answered it and marked it done; a debt for shares places the answer again and box 2 is to be
// checked anew.
TEST_F(SchuldPlaatsen, Box2IsTouchedOnlyByADebtForSharesOfASubstantialInterest) {
    Component* box2 = KindOp(A(), "box2");
    Antw(S(3)->bestedingsDoelen(0)->overig(0)->aanmerkelijkbelangAandelenVraag(0), 'N');
    Zet(box2, "cAanmBelang", EVariant('N'));
    Zet(box2, "bDone", EVariant(true));
    Cache::Reset();
    ASSERT_FALSE(Bool(W()->VISMinEenAankoopAanmerkelijkbelangAandelen()));
    for (int keer = 0; keer < 2; ++keer) {
        Plaats();
        EXPECT_EQ(L(box2, "cAanmBelang"), "N") << keer;
        EXPECT_EQ(L(box2, "bDone"), "J") << keer;
    }
    Antw(S(3)->bestedingsDoelen(0)->overig(0)->aanmerkelijkbelangAandelenVraag(0), 'J');
    Cache::Reset();
    Plaats();
    EXPECT_EQ(L(box2, "cAanmBelang"), "J");
    EXPECT_NE(L(box2, "bDone"), "J");
}

TEST_F(SchuldPlaatsen, WizardNotInUsePlacesOnlyOwnHomeAndBox3) {
    Zet(W(), "cGebruikWizard", EVariant('N'));
    Cache::Reset();
    Plaats();
    EXPECT_EQ(L(Rij(kEwRijen, 0), "wBedrag"), "190000");
    EXPECT_EQ(L(KindOp(Rij(kB3Rijen, 0), "invoerWaarde"), "wBedrag"), "5000");
    EXPECT_EQ(L(KindOp(A(), kArbeid), "wBegin"), "-");
    EXPECT_NE(L(KindOp(A(), "box2"), "cAanmBelang"), "J");
}

TEST_F(SchuldPlaatsen, OneOwnHomeDebtKeepsTheMinimumAndNoBox3OutcomeLeavesBox3Alone) {
    Zet(S(2), "bVerwijderd", EVariant(true));
    Zet(S(4), "bVerwijderd", EVariant(true));
    Cache::Reset();
    Plaats();
    EXPECT_EQ(L(Rij(kEwRijen, 0), "sOmschrijving"), "Hypotheek A");
    EXPECT_EQ(Zichtbaar(kEwRijen), "2");
    EXPECT_EQ(L(Blok(kB3Rijen), "bOVIXvoorgevuld"), "-");
    EXPECT_EQ(L(KindOp(A(), "box3.schuldenVraag"), "cAntwoord"), "-");
}

TEST_F(SchuldPlaatsen, NoRowIsWrittenPastTheBlocksMaximum) {
    CBlok* blok = Blok(kEwRijen);
    const int max = blok->MaxAantalRegels();
    EVariant omschrijving("Te veel"), nr("NL99"), schuld(1), rente(1);
    int r = max;
    W()->VoegSchuldEnRenteToeAanWONINRH2(&omschrijving, &nr, &schuld, &rente, &r);
    EXPECT_EQ(r, max);
    // The array's own lookup would have given the last row.
    EXPECT_EQ(L(Rij(kEwRijen, max - 1), "sOmschrijving"), "-");
    r = max;
    W()->VoegSchuldToeAanSCHULRH1(A(), &schuld, &omschrijving, &nr, &r);
    EXPECT_EQ(r, max);
    EXPECT_EQ(L(Rij(kB3Rijen, Blok(kB3Rijen)->MaxAantalRegels() - 1), "sOmschrijving"), "-");
    // The last row itself is written.
    r = max - 1;
    W()->VoegSchuldEnRenteToeAanWONINRH2(&omschrijving, &nr, &schuld, &rente, &r);
    EXPECT_EQ(r, max);
    EXPECT_EQ(L(Rij(kEwRijen, max - 1), "sOmschrijving"), "Te veel");
}

TEST_F(SchuldPlaatsen, ARolledBackStageUndoesEveryWrite) {
    CTransaction::Start();
    Plaats();
    EXPECT_EQ(L(Rij(kEwRijen, 1), "wBedrag"), "29000");
    CTransaction::End(false);
    Cache::Reset();
    EXPECT_EQ(L(Rij(kEwRijen, 0), "wBedrag"), "-");
    EXPECT_EQ(L(Rij(kEwRijen, 1), "sOmschrijving"), "-");
    EXPECT_EQ(Zichtbaar(kEwRijen), "2");
    EXPECT_NE(Vink(A(), "box1.eigenWoningVraag"), "J");
    EXPECT_EQ(L(KindOp(A(), kArbeid), "wEinde"), "-");
    EXPECT_NE(L(KindOp(A(), "box2"), "cAanmBelang"), "J");
    EXPECT_EQ(L(KindOp(Rij(kB3Rijen, 0), "invoerWaarde"), "wBedrag"), "-");
    EXPECT_EQ(L(KindOp(A(), "box3.schuldenVraag"), "cAntwoord"), "-");
}

}  // namespace
