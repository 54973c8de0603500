// What the return knows of the partner's income: the credits of a partner without income by
// age, the rules on an unknown income, and the income of a partner who does not file with its
// totals and the reason it is asked.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/form/return/civil/PartnerFixture.h"

namespace {

class PartnerIncome : public PartnerTest {
protected:
    ZQCHulpInkomenPartner* H() const {
        return static_cast<ZQCHulpInkomenPartner*>(A()->hulpInkomenPartner(0));
    }
    ZQCHulpInkomenPartnerBox1* HB() const { return H()->Box1(); }
    // Gifts ticked in the shared deductions.
    void Giften() { Cijfer('A', "aftrek.giftenCheck.bGeselecteerd", EVariant(true)); }
    static long Euro(const EVariant& v) { return v.IsNil() ? -1 : std::lround(Double(v)); }
    void Gezamenlijk() { PartnerDoetAangifte(true); }
    void Apart() { PartnerDoetAangifte(false); }
    void MetInkomen() { PartnerDoetGeenAangifte(true); }
    void ZonderInkomen() { PartnerDoetGeenAangifte(false); }
};

struct KortingGeval {
    const char* naam;
    EVariant geboren;
    long verwacht;
};

TEST_F(PartnerIncome, CreditsOfAPartnerWithoutIncomeFollowTheAge) {
    const KortingGeval gevallen[] = {
        {"jonger dan 65", EVariant(20, 5, 1962), 2033},
        // X = 814, Y = 120, plus the elderly credit of 762.
        {"het hele jaar 65 of ouder", EVariant(3, 2, 1940), 934 + 762},
        // P = 0.1325 + 0.179 * 3/12, rounded down to 0.1772: X = 1089, Y = 120.
        {"wordt 65 in april", EVariant(10, 4, 1947), 1209 + 762},
        // Turning 65 in January: no old-age premium share at all.
        {"wordt 65 in januari", EVariant(31, 1, 1947), 934 + 762},
    };
    PartnerDoetGeenAangifte(false);
    for (const KortingGeval& g : gevallen) {
        Zet(P()->geboorte(0), "dGeboorte", g.geboren);
        EXPECT_EQ(Euro(P()->HulpKortingenAlsPartnerHeeftGeenInkomen()), g.verwacht) << g.naam;
    }
}

TEST_F(PartnerIncome, CreditsAreEmptyForTheDeclarantOrAPartnerWithIncome) {
    PartnerDoetGeenAangifte(false);
    EXPECT_TRUE(A()->HulpKortingenAlsPartnerHeeftGeenInkomen().IsNil());
    Vraag(A()->partnerInkomenVraag(0), 'J');
    EXPECT_TRUE(P()->HulpKortingenAlsPartnerHeeftGeenInkomen().IsNil());
    EXPECT_TRUE(Bool(A()->PartnerHeeftInkomen()));
    EXPECT_FALSE(Bool(A()->HulpPartnerHeeftGeenInkomen()));
}

TEST_F(PartnerIncome, IncomeIsUnknownWithoutAJointReturnOrWithPartnerIncome) {
    struct {
        const char* naam;
        std::function<void()> huishouden;
        bool onbekend;
    } const gevallen[] = {
        {"gezamenlijke aangifte", [this] { Gezamenlijk(); }, false},
        {"geen gezamenlijke aangifte", [this] { Apart(); }, true},
        {"partner zonder aangifte met inkomen", [this] { MetInkomen(); }, true},
        {"partner zonder aangifte zonder inkomen", [this] { ZonderInkomen(); }, false},
    };
    for (const auto& g : gevallen) {
        g.huishouden();
        Cache::Reset();
        EXPECT_EQ(A()->HulpFunctiePartnerInkomenOnbekend(), g.onbekend) << g.naam;
        // Nothing is asked of the partner's income without gifts or healthcare costs.
        EXPECT_EQ(A()->HLPPartnerInkomenIsNietUitgevraagd(), g.onbekend) << g.naam;
    }
}

TEST_F(PartnerIncome, TheSectionAppliesOnlyWhileTheIncomeIsAskedForTheThreshold) {
    PartnerDoetGeenAangifte(true);
    Zet(HB(), "wLoon", EVariant(20000));
    Zet(HB(), "wInkAlimentatie", EVariant(1000));
    // Nothing ticked: the typed amounts stay stored, the totals are empty.
    EXPECT_FALSE(H()->Valid());
    EXPECT_TRUE(HB()->Totaal().IsNil());
    EXPECT_TRUE(H()->aftrekposten(0)->Totaal().IsNil());
    EXPECT_EQ(Euro(HB()->Loon(EVariant::NULLVariant, true)), 20000);
    Giften();
    EXPECT_TRUE(H()->Valid());
    EXPECT_FALSE(A()->HLPPartnerInkomenIsNietUitgevraagd());
    EXPECT_EQ(Euro(H()->aftrekposten(0)->Totaal()), 21000);
    EXPECT_EQ(H()->aftrekposten(0)->TXTRedenUitvraag().Get(),
              std::string("de drempel voor de aftrek van giften of specifieke zorgkosten"));
    // A joint return knows the partner's income: not asked.
    Gezamenlijk();
    Cache::Reset();
    EXPECT_FALSE(H()->Valid());
}

TEST_F(PartnerIncome, TotalsOfThePartnersBox1Items) {
    struct Bedrag {
        const char* lid;
        long euro;
    };
    struct {
        const char* naam;
        std::vector<Bedrag> bedragen;
        long inkomsten;  // -1: empty
        long totaal;
    } const gevallen[] = {
        {"alleen reisaftrek", {{"wReisaftrek", 500}}, -1, -500},
        {"alleen alimentatie", {{"wInkAlimentatie", 800}}, -1, 800},
        {"loon en aftrekken",
         {{"wLoon", 30000}, {"wFooien", 200}, {"wInkVoorz", 1500}, {"wNegPGA", 100}},
         30200,
         28800},
        {"alleen bedragen van de inkomstenbelasting",
         {{"wInkFunctionaris", 700},
          {"wInkFunctionarisVroeger", 50},
          {"wBuitenland", 1000},
          {"wBuitenlandVroeger", 5}},
         1700,
         1755},
        {"winst en werkzaamheden",
         {{"wWinstOnderneming", 4000}, {"wResWerkzaamheden", 600}, {"wPensioen", 9000}},
         4600,
         13600},
    };
    PartnerDoetGeenAangifte(true);
    Giften();
    for (const auto& g : gevallen) {
        HB()->Reset();
        for (const Bedrag& b : g.bedragen)
            Zet(HB(), b.lid, EVariant(b.euro));
        EXPECT_EQ(Euro(HB()->InkomstenBox1()), g.inkomsten) << g.naam;
        EXPECT_EQ(Euro(HB()->Totaal()), g.totaal) << g.naam;
        EXPECT_EQ(Euro(H()->aftrekposten(0)->Totaal()), g.totaal) << g.naam;
    }
}

TEST_F(PartnerIncome, ItsDoneFlagReadsOnlyWhileTheIncomeIsAsked) {
    CAftrekposten* d = H()->aftrekposten(0);
    PartnerDoetGeenAangifte(true);
    Zet(d, "bDone", EVariant(true));
    EXPECT_TRUE(d->Done().IsNil());
    EXPECT_FALSE(Bool(d->ERRDoneOK()));
    EXPECT_TRUE(Bool(d->ACTbDone()));
    Giften();
    EXPECT_TRUE(d->Beantwoord());
    EXPECT_TRUE(Bool(d->ERRDoneOK()));
    EXPECT_TRUE(Bool(d->VISAanroepMENU()));
    EXPECT_FALSE(Bool(d->VISAanroepHKORTING()));
}

// A figure of another part read by path, through whichever call, is answered by the one reader
// a test installs; what that reader leaves open the model answers, the same through every call.
TEST_F(PartnerIncome, EveryReadByPathGoesThroughTheInstalledReader) {
    constexpr const char* kSectie = "aftrek.giftenCheck";
    constexpr const char* kLid = "bGeselecteerd";
    const std::string pad = std::string(kSectie) + "." + kLid;
    struct Lezing {
        const char* naam;
        std::function<EVariant()> lees;
    };
    const Lezing lezingen[] = {
        {"Cijfer", [&] { return A()->Cijfer(pad.c_str()); }},
        {"LeesPad", [&] { return modelpad::LeesPad(A(), pad.c_str()); }},
        {"LeesOp", [&] { return modelpad::LeesOp(A(), kSectie, kLid); }},
    };
    // The model: the tick box is there and not ticked.
    for (const Lezing& l : lezingen) {
        const EVariant v = l.lees();
        EXPECT_FALSE(v.IsNone()) << l.naam;
        EXPECT_FALSE(Bool(v)) << l.naam;
    }
    Giften();
    for (const Lezing& l : lezingen)
        EXPECT_TRUE(Bool(l.lees())) << l.naam;
    // The partner's tick box is not in the table: the model answers it.
    EXPECT_FALSE(Bool(P()->Cijfer(pad.c_str())));
}

}  // namespace
