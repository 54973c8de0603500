// Whole returns of four households, read through model paths as the screens read them. Every
// figure is worked out by hand from the 2012 parameters named in each test's comment; the
// brackets and premiums are rounded down to whole euros each. Every read by name the rules make
// on the way must lead to a child, member or rule of the model.

#include <memory>
#include <string>

#include "tests/form/endtoend/NaamRegister.h"
#include "tests/support/AssessmentFixture.h"

namespace {

class HouseholdTest : public AssessmentTest {
protected:
    void SetUp() override {
        AssessmentTest::SetUp();
        namen = std::make_unique<NaamRegister>();
    }
    void TearDown() override {
        EXPECT_TRUE(namen->AllesGevonden());
        namen.reset();
        AssessmentTest::TearDown();
    }
    std::unique_ptr<NaamRegister> namen;

    // An amount of the declarant's ("aangever") or the partner's ("partner") return.
    static EVariant Lees(const std::string& persoon, const std::string& pad) {
        return Pad((persoon + "." + pad).c_str());
    }
    struct Verwacht {
        const char* pad;
        long euro;  // -1: empty
    };
    static void Controleer(const std::string& persoon, std::initializer_list<Verwacht> rijen) {
        for (const Verwacht& r : rijen) {
            EXPECT_TRUE(Gelijk(Lees(persoon, r.pad), r.euro == -1 ? E() : B(r.euro)))
                << persoon << "." << r.pad;
        }
    }
    static std::string Tekst(const std::string& persoon) {
        return Lees(persoon, "overzicht.overzichtAanslag.TXTTeBetalenTerugTeOntvangen()").Get();
    }
};

// Born 15-03-1960, single, wages 30,000 with 8,000 wage tax withheld.
// Brackets: 18,945 x 1.95% = 369.43 -> 369; (30,000 - 18,945) x 10.8% = 1,193.94 -> 1,193;
// tax 1,562. Premiums on 30,000 (below the end of bracket 2, 33,863): AOW 17.9% = 5,370,
// ANW 1.1% = 330, AWBZ 12.15% = 3,645; together 9,345. Tax and premiums 10,907.
// Credits: general 2,033; labour 1.733% x 9,295 = 161 plus 12.32% x 20,705 = 2,550, capped at
// 1,611; together 3,644, below the tax, so all are set off. 10,907 - 3,644 = 7,263;
// less 8,000 withheld: 737 to get back.
TEST_F(HouseholdTest, SingleEmployee) {
    Alleen();
    Loon(A(), B(30000), B(8000));
    Controleer("aangever", {{"overzicht.overzichtAanslag.InkSchijf1()", 18945},
                            {"overzicht.overzichtAanslag.InkSchijf2()", 11055},
                            {"overzicht.overzichtAanslag.InkBelBox1()", 1562},
                            {"overzicht.overzichtAanslag.premieAOW.PVBelasting()", 5370},
                            {"overzicht.overzichtAanslag.premieANW.PVBelasting()", 330},
                            {"overzicht.overzichtAanslag.premieAWBZ.PVBelasting()", 3645},
                            {"overzicht.overzichtAanslag.PVBelasting()", 9345},
                            {"overzicht.overzichtAanslag.AanslagInkTotaal()", 10907},
                            {"korting.AlgemeneHeffingsKorting()", 2033},
                            {"korting.Arbeidskorting()", 1611},
                            {"korting.StandaardHeffingsKortingen()", 3644},
                            {"overzicht.overzichtKorting.Maximum()", 3644},
                            {"overzicht.overzichtAanslag.AanslagVerschZQ()", 7263},
                            {"overzicht.overzichtAanslag.AanslagLoonheffing()", 8000},
                            {"overzicht.overzichtAanslag.AanslagVerschZQNaVoorlAanslag()", -737}});
    EXPECT_FALSE(Bool(Lees("aangever", "overzicht.overzichtKorting.VISMaximum()")));
    EXPECT_FALSE(Bool(Lees("aangever", "overzicht.overzichtAanslag.VISWaarschuwingAfronding()")));
    EXPECT_EQ(Tekst("aangever"), "Terug te krijgen");
}

// Born 01-01-1940 (72, so no AOW premium all year; bracket 2 ends at 34,055 for those born
// before 1946), single, a pension of 19,945 with 2,500 wage tax withheld.
// Brackets: 18,945 x 1.95% = 369.43 -> 369; 1,000 x 10.8% = 108; tax 477. Premiums: AOW 0,
// ANW 1.1% x 19,945 = 219.40 -> 219, AWBZ 12.15% x 19,945 = 2,423.32 -> 2,423. Tax and premiums
// 3,119. Credits, scaled to the premiums paid: general 2,033 x (1.95 + 1.1 + 12.15) / (1.95 +
// 17.9 + 1.1 + 12.15) = 934 (rounded up); no labour credit (no current wages); elderly 762 and
// single elderly 429 (scaled without the AOW share, so whole; collective income 19,945 is below
// 35,450); together 2,125, below the tax. 3,119 - 2,125 = 994; less 2,500: 1,506 to get back.
TEST_F(HouseholdTest, PensionerOver65) {
    Alleen();
    Geboren(A(), 1, 1, 1940);
    Vink(BA()->pensioenVraag(0));
    CRegel* pensioen = BA()->loon(0)->binnenland(0)->loonVroeger(0)->regels(0);
    Bedrag(pensioen, "wLoon", B(19945));
    Bedrag(pensioen, "wLoonheffing", B(2500));
    // Single: no children at the same address, so the single elderly question comes up.
    Zet(A()->korting(0)->alleenstaand(0)->zelfdeAdresKinderenGeborenNa(0), "cAntwoord",
        EVariant('N'));
    ASSERT_TRUE(A()->korting(0)->alleenstaandeOuderenKortingVraag(0)->Valid());
    Zet(A()->korting(0)->alleenstaandeOuderenKortingVraag(0), "cAntwoord", EVariant('J'));
    Controleer("aangever", {{"overzicht.overzichtAanslag.InkSchijf1()", 18945},
                            {"overzicht.overzichtAanslag.InkSchijf2()", 1000},
                            {"overzicht.overzichtAanslag.InkBelBox1()", 477},
                            {"overzicht.overzichtAanslag.premieAOW.PVBelasting()", 0},
                            {"overzicht.overzichtAanslag.premieANW.PVBelasting()", 219},
                            {"overzicht.overzichtAanslag.premieAWBZ.PVBelasting()", 2423},
                            {"overzicht.overzichtAanslag.AanslagInkTotaal()", 3119},
                            {"korting.AlgemeneHeffingsKorting()", 934},
                            {"korting.Arbeidskorting()", -1},
                            {"korting.OuderenKorting()", 762},
                            {"korting.AlleenstaandeOuderenKorting()", 429},
                            {"korting.StandaardHeffingsKortingen()", 2125},
                            {"overzicht.overzichtKorting.Maximum()", 2125},
                            {"overzicht.overzichtAanslag.AanslagVerschZQ()", 994},
                            {"overzicht.overzichtAanslag.AanslagLoonheffing()", 2500},
                            {"overzicht.overzichtAanslag.AanslagVerschZQNaVoorlAanslag()", -1506}});
    EXPECT_EQ(Tekst("aangever"), "Terug te krijgen");
}

// Born 01-07-1992, single, wages 6,000 with 300 wage tax withheld.
// Brackets: 6,000 x 1.95% = 117; premiums AOW 17.9% = 1,074, ANW 1.1% = 66, AWBZ 12.15% = 729;
// tax and premiums 1,986. Credits: general 2,033, labour 6,000 x 1.733% = 103.98 -> 104 (rounded
// up); together 2,137, above the tax. Without a fiscal partner nothing is paid out: the credits
// set off are limited to the tax, 1,986, and the tax after credits is 0; the 300 withheld comes
// back.
TEST_F(HouseholdTest, YoungWorkerWhoseCreditsExceedTheTax) {
    Alleen();
    Geboren(A(), 1, 7, 1992);
    Loon(A(), B(6000), B(300));
    Controleer("aangever", {{"overzicht.overzichtAanslag.InkSchijf1()", 6000},
                            {"overzicht.overzichtAanslag.InkBelBox1()", 117},
                            {"overzicht.overzichtAanslag.premieAOW.PVBelasting()", 1074},
                            {"overzicht.overzichtAanslag.premieANW.PVBelasting()", 66},
                            {"overzicht.overzichtAanslag.premieAWBZ.PVBelasting()", 729},
                            {"overzicht.overzichtAanslag.AanslagInkTotaal()", 1986},
                            {"korting.AlgemeneHeffingsKorting()", 2033},
                            {"korting.Arbeidskorting()", 104},
                            {"korting.StandaardHeffingsKortingen()", 2137},
                            {"overzicht.overzichtKorting.Maximum()", 1986},
                            {"overzicht.overzichtAanslag.AanslagVerschZQ()", 0},
                            {"overzicht.overzichtAanslag.AanslagVerschZQNaVoorlAanslag()", -300}});
    EXPECT_TRUE(Bool(Lees("aangever", "overzicht.overzichtKorting.VISMaximum()")));
    EXPECT_EQ(Tekst("aangever"), "Terug te krijgen");
}

// Married all year with a joint return. The declarant, born 15-03-1960, earns wages of 40,000
// with 9,000 wage tax withheld; the partner, born 20-05-1962, has no income.
// Declarant: brackets 18,945 x 1.95% = 369, 14,918 x 10.8% = 1,611, 6,137 x 42% = 2,577; tax
// 4,557. Premiums on 33,863: AOW 6,061.48, ANW 372.49, AWBZ 4,114.35, together 33,863 x 31.15% =
// 10,548.32 -> 10,548, one more than the three premiums rounded down each (6,061 + 372 + 4,114 =
// 10,547), which the overview warns of; tax and premiums 15,105. Credits 2,033 + 1,611 = 3,644, all
// set off: 11,461; less 9,000: 2,461 to pay. Partner: no tax (0). General credit 2,033
// (premium-liable, born before 1963: no phase-out). The combined credit 2,033 exceeds the tax; the
// declarant's credits (3,644) fit within his tax (15,105), so the partner may use his tax left
// after credits: 0 + 11,461 is above the raised limit 2,033, so 2,033 is set off and paid out:
// 2,033 to get back.
TEST_F(HouseholdTest, JointReturnWithAPartnerWithoutIncome) {
    Gezamenlijk();
    Loon(A(), B(40000), B(9000));
    Vink(BA()->loonCheck(0));  // in a joint return the wages are ticked per person
    Controleer("aangever", {{"overzicht.overzichtAanslag.InkSchijf1()", 18945},
                            {"overzicht.overzichtAanslag.InkSchijf2()", 14918},
                            {"overzicht.overzichtAanslag.InkSchijf3()", 6137},
                            {"overzicht.overzichtAanslag.InkBelBox1()", 4557},
                            {"overzicht.overzichtAanslag.premieAOW.PVBelasting()", 6061},
                            {"overzicht.overzichtAanslag.premieANW.PVBelasting()", 372},
                            {"overzicht.overzichtAanslag.premieAWBZ.PVBelasting()", 4114},
                            {"overzicht.overzichtAanslag.PVBelasting()", 10548},
                            {"overzicht.overzichtAanslag.AanslagInkTotaal()", 15105},
                            {"korting.AlgemeneHeffingsKorting()", 2033},
                            {"korting.Arbeidskorting()", 1611},
                            {"korting.StandaardHeffingsKortingen()", 3644},
                            {"overzicht.overzichtKorting.Maximum()", 3644},
                            {"overzicht.overzichtAanslag.AanslagVerschZQ()", 11461},
                            {"overzicht.overzichtAanslag.AanslagVerschZQNaVoorlAanslag()", 2461}});
    EXPECT_TRUE(Bool(Lees("aangever", "overzicht.overzichtAanslag.VISWaarschuwingAfronding()")));
    EXPECT_FALSE(Bool(Lees("partner", "overzicht.overzichtKorting.VISMaximum()")));
    EXPECT_EQ(Tekst("aangever"), "Te betalen");
    Controleer("partner", {{"overzicht.overzichtAanslag.InkBelBox1()", 0},
                           {"overzicht.overzichtAanslag.AanslagInkTotaal()", 0},
                           {"korting.AlgemeneHeffingsKorting()", 2033},
                           {"korting.Arbeidskorting()", -1},
                           {"korting.StandaardHeffingsKortingen()", 2033},
                           {"overzicht.overzichtKorting.Maximum()", 2033},
                           {"overzicht.overzichtAanslag.AanslagVerschZQ()", -2033},
                           {"overzicht.overzichtAanslag.AanslagVerschZQNaVoorlAanslag()", -2033}});
    EXPECT_EQ(Tekst("partner"), "Terug te krijgen");
}

}  // namespace
