// The division of joint items between fiscal partners: the parts as entered or the joint total,
// the signed and proportional parts with their rounding, the screen rules and sums. The joint
// values of other sections are answered by a table keyed by the model path the division reads.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "form/return/division/Verdeling.h"
#include "runtime/values/Valuta.h"
#include "tests/support/ReturnFixture.h"

namespace {

// The values of other sections, by model path.
std::map<std::string, EVariant> gWaarden;
// The whole-year partnership: -1 as the civil status says, else 0 or 1.
int gHeleJaar = -1;

// Answers every read of the division from the root by the table (none for a path not in it).
class Tabel : public modelpad::PadLezer {
public:
    EVariant VanafRoot(const std::string& pad) override {
        const auto it = gWaarden.find(pad);
        return it == gWaarden.end() ? EVariant() : it->second;
    }
};

// The root with the household's whole-year partnership given by the test.
class TestRoot : public ZQCGOM {
public:
    GOM_OVERRIDE(HeleJaarFiscalePartner) {
        if (gHeleJaar < 0) return ZQCGOM::HeleJaarFiscalePartner(value, raw, notify);
        return EVariant(gHeleJaar == 1);
    }
};

EVariant Bedrag(double v) {
    return EVariant(v);
}

std::string Tekst(const EVariant& v) {
    return v.IsNone() || v.IsNil() ? std::string("<leeg>") : std::string(v.Get());
}

using namespace verdeling::pad;
constexpr const char* kMaatsch = kMaatschVrijgesteld;
constexpr const char* kDurfkap = kDurfkapVrijgesteld;

// The numbered messages as their number and the places of their values ("M5402 %s|%s").
class DivisionHost : public ReturnHost {
public:
    const char* GetMelding(int number, bool* found) override {
        if (found) *found = true;
        melding = "M" + std::to_string(number) + " %s|%s";
        return melding.c_str();
    }
    std::string melding;
};

class Division : public ReturnModelTest<TestRoot, DivisionHost> {
protected:
    ValutaClass valuta;
    Tabel tabel;
    std::unique_ptr<modelpad::ZetPadLezer> lezer;

    void SetUp() override {
        ReturnModelTest<TestRoot, DivisionHost>::SetUp();
        gWaarden.clear();
        gHeleJaar = -1;
        lezer = std::make_unique<modelpad::ZetPadLezer>(&tabel);
        Huishouden(true);
        Cache::Reset();
    }
    void TearDown() override {
        lezer.reset();
        ReturnModelTest<TestRoot, DivisionHost>::TearDown();
    }

    CVerdeling* VA() const { return A()->verdeling(0); }
    CVerdeling* VP() const { return P()->verdeling(0); }
    // Sets values of other sections and starts a new evaluation pass.
    void Waarden(const std::map<std::string, EVariant>& waarden) {
        for (const auto& [pad, waarde] : waarden)
            gWaarden[pad] = waarde;
        Cache::Reset();
    }
    // Enters a person's part the way a screen does.
    void Deel(Component* item, const EVariant& deel) { Zet(item, "wBedrag", deel); }
};

CVerdeelBedrag* ItemVan(CVerdeling* v, const char* naam) {
    return KindVan<CVerdeelBedrag>(v, naam);
}

// The items dividing a joint total read by path.
struct Item {
    const char* naam;
    // Where the item reads its joint total.
    std::string Totaal(CVerdeling* v) const {
        auto* item = dynamic_cast<CVerdeeldTotaal*>(ItemVan(v, naam));
        return item ? item->TotaalPad() : std::string("<geen>");
    }
};
const std::vector<Item> kItems = {
    {"restantPGA"},      {"durfKapitaal"},      {"alimentatie"},    {"monumentenPanden"},
    {"giften"},          {"scholing"},          {"specZorgKosten"}, {"weekendBezoek"},
    {"levensOnderhoud"}, {"dividendBelasting"},
};

TEST_F(Division, SectionHasItsChildrenAndMemberTableInOrder) {
    const std::vector<std::string> kinderen = {
        "restantPGA", "durfKapitaal",   "alimentatie",      "monumentenPanden", "giften",
        "scholing",   "specZorgKosten", "weekendBezoek",    "levensOnderhoud",  "eigenwoning",
        "box2",       "box3",           "dividendBelasting"};
    int vorige = VA()->Item();
    for (const std::string& naam : kinderen) {
        const int id = Component::ObjectID(naam.c_str(), VA()->Item());
        ASSERT_GT(id, vorige) << naam;
        vorige = id;
    }
    const std::vector<std::string> leden = {"bDone",
                                            "VISAftrekPosten",
                                            "VISGeringeEWS",
                                            "VISTeVerrekenenBedragen",
                                            "VISAlleVeldenGevuld",
                                            "VISMogelijkeAangifte",
                                            "VISUwHetDeel",
                                            "VISTSZtext",
                                            "TXTMoetEnEwFiscalePartnerMoeten",
                                            "TXTUNaamFiPaTSZ",
                                            "TXTGrensAanslag",
                                            "VerschuldigdeZQnaVoorlopigeAanslag",
                                            "SomAanslagen",
                                            "SomTotaalSamen"};
    for (size_t i = 0; i < leden.size(); ++i)
        EXPECT_EQ(VA()->MethodID(leden[i].c_str()), static_cast<int>(i)) << leden[i];
    CVerdeeldEigenwoning* woning = VA()->eigenwoning(0);
    const std::vector<std::string> woningLeden = {"Bedrag",
                                                  "BedragRekenkundig",
                                                  "EDIwEigenwoning",
                                                  "EDIaftrekGeringeEWS",
                                                  "AftrekbaarVerdeel",
                                                  "wBedrag"};
    for (size_t i = 0; i < woningLeden.size(); ++i)
        EXPECT_EQ(woning->MethodID(woningLeden[i].c_str()), static_cast<int>(i)) << woningLeden[i];
    EXPECT_EQ(VA()->box2(0)->MethodID("EDIwBox2"), 1);
    EXPECT_EQ(VA()->giften(0)->MethodID("wBedrag"), 1);
    EXPECT_GE(Component::ObjectID("durfkapBel", VA()->box3(0)->Item()), 0);
    // A screen reaches a part by path.
    int object = -1;
    int member = -1;
    EXPECT_GE(
        CGOM::Query("partner.verdeling.box3.grondslagBox3.wBedrag", &object, &member, -1, nullptr),
        0);
    EXPECT_EQ(object, VP()->box3(0)->grondslagBox3(0)->Item());
}

TEST_F(Division, WithoutAWholeYearPartnerEachItemReportsTheJointTotal) {
    for (const Item& item : kItems)
        gWaarden[item.Totaal(VA())] = Bedrag(250);
    Deel(VA()->giften(0), Bedrag(100));
    VA()->Done(EVariant(true), true);
    for (int situatie = 0; situatie < 2; ++situatie) {
        if (situatie == 0) {
            gHeleJaar = 0;  // a partner for part of the year
        } else {
            gHeleJaar = -1;
            Huishouden(false);  // no partner at all
        }
        Cache::Reset();
        EXPECT_FALSE(VA()->Valid()) << situatie;
        EXPECT_TRUE(VA()->Done().IsNil()) << situatie;
        for (const Item& item : kItems) {
            for (CVerdeling* v : {VA(), VP()}) {
                CVerdeelBedrag* deel = ItemVan(v, item.naam);
                EXPECT_FALSE(deel->Valid()) << item.naam;
                EXPECT_TRUE(deel->_Bedrag().IsNil()) << item.naam;
                EXPECT_EQ(Tekst(deel->Bedrag()), "250") << item.naam << " " << situatie;
            }
        }
    }
}

TEST_F(Division, PartsAsEnteredOrEmptyOrTheTotal) {
    struct Geval {
        EVariant totaal;
        EVariant aangever;  // entered part, none: nothing entered
        EVariant partner;
        bool geldt;
        const char* uitAangever;
        const char* uitPartner;
    };
    const std::vector<Geval> gevallen = {
        {Bedrag(250), Bedrag(100), Bedrag(150), true, "100", "150"},
        {Bedrag(250), EVariant(), EVariant(), true, "<leeg>", "<leeg>"},
        {Bedrag(250), Bedrag(0), EVariant(), true, "0", "<leeg>"},
        // A part above the joint total is used as entered.
        {Bedrag(250), Bedrag(400), Bedrag(100), true, "400", "100"},
        {Bedrag(0), Bedrag(100), EVariant(), false, "0", "0"},
        {EVariant(AD_WAARDE), Bedrag(100), EVariant(), false, "<leeg>", "<leeg>"},
        {Bedrag(-30), Bedrag(100), EVariant(), false, "-30", "-30"},
    };
    for (const Item& item : kItems) {
        for (const Geval& g : gevallen) {
            CGOM::CreateNewGOM(true);
            Huishouden(true);
            gWaarden.clear();
            Waarden({{item.Totaal(VA()), g.totaal}});
            if (!g.aangever.IsNone()) Deel(ItemVan(VA(), item.naam), g.aangever);
            if (!g.partner.IsNone()) Deel(ItemVan(VP(), item.naam), g.partner);
            CVerdeelBedrag* a = ItemVan(VA(), item.naam);
            CVerdeelBedrag* p = ItemVan(VP(), item.naam);
            const std::string wat = std::string(item.naam) + " total " + Tekst(g.totaal);
            EXPECT_EQ(a->Valid(), g.geldt) << wat;
            EXPECT_EQ(p->Valid(), g.geldt) << wat;
            EXPECT_EQ(Tekst(a->Bedrag()), g.uitAangever) << wat;
            EXPECT_EQ(Tekst(p->Bedrag()), g.uitPartner) << wat;
        }
    }
}

TEST_F(Division, TheDoneFlagIsOneValueForBothPersons) {
    EXPECT_TRUE(VA()->Valid());
    EXPECT_TRUE(VP()->Valid());
    Zet(VA(), "bDone", EVariant(true));
    EXPECT_TRUE(Bool(VP()->Done()));
    Zet(VP(), "bDone", EVariant(false));
    EXPECT_FALSE(Bool(VA()->Done()));
}

TEST_F(Division, OwnHomeTakesTheSignOfTheTotalAndSplitsTheLowDebtDeduction) {
    // A negative own-home total.
    Waarden({{kEigenWoningTotaal, Bedrag(-2400)},
             {kEigenWoningGrootte, Bedrag(2400)},
             {kEigenWoningResultaat, Bedrag(-2400)}});
    Deel(VA()->eigenwoning(0), Bedrag(1000));
    CVerdeeldEigenwoning* a = VA()->eigenwoning(0);
    CVerdeeldEigenwoning* p = VP()->eigenwoning(0);
    EXPECT_EQ(Tekst(a->Bedrag()), "1000");
    EXPECT_EQ(Tekst(a->BedragRekenkundig()), "-1000");
    EXPECT_EQ(Tekst(a->EDIwEigenwoning()), "-1000");
    EXPECT_EQ(Tekst(a->EDIaftrekGeringeEWS()), "<leeg>");

    // The low-debt deduction: the declarant's share rounded half away from zero, the partner
    // the rest, whatever the partner entered.
    Waarden({{kEigenWoningTotaal, Bedrag(2400)},
             {kEigenWoningResultaat, Bedrag(2400)},
             {kAftrekGeringeEWS, Bedrag(301)}});
    Deel(a, Bedrag(1200));
    Deel(p, Bedrag(5));
    EXPECT_EQ(Tekst(a->AftrekbaarVerdeel()), "151");
    EXPECT_EQ(Tekst(p->AftrekbaarVerdeel()), "150");
    EXPECT_EQ(Tekst(a->EDIaftrekGeringeEWS()), "151");
    EXPECT_EQ(Tekst(a->BedragRekenkundig()), "1200");
    // The declarant's part still empty: both empty.
    Waarden({{kAftrekGeringeEWS, Bedrag(300)}});
    Zet(a, "wBedrag", EVariant(AD_WAARDE));
    EXPECT_EQ(Tekst(a->AftrekbaarVerdeel()), "<leeg>");
    EXPECT_EQ(Tekst(p->AftrekbaarVerdeel()), "<leeg>");

    // Own-home total 0: the item does not apply.
    Waarden({{kEigenWoningTotaal, Bedrag(0)},
             {kEigenWoningGrootte, Bedrag(0)},
             {kEigenWoningResultaat, Bedrag(0)}});
    EXPECT_FALSE(a->Valid());
    EXPECT_EQ(Tekst(a->Bedrag()), "0");
    EXPECT_EQ(Tekst(a->EDIwEigenwoning()), "0");
    EXPECT_EQ(Tekst(a->AftrekbaarVerdeel()), "<leeg>");
    EXPECT_EQ(Tekst(a->EDIaftrekGeringeEWS()), "300");
}

TEST_F(Division, Box2PartsCarryTheSignOfTheTotal) {
    struct Geval {
        double totaal;
        const char* bedrag;
        const char* edi;
    };
    for (const Geval& g : {Geval{-5000, "-2000", "-2000"}, Geval{5000, "2000", "2000"}}) {
        Waarden({{kBox2Totaal, Bedrag(g.totaal)}, {kBox2Grootte, Bedrag(std::abs(g.totaal))}});
        Deel(VA()->box2(0), Bedrag(2000));
        EXPECT_TRUE(VA()->box2(0)->Valid());
        EXPECT_EQ(Tekst(VA()->box2(0)->Bedrag()), g.bedrag) << g.totaal;
        EXPECT_EQ(Tekst(VA()->box2(0)->EDIwBox2()), g.edi) << g.totaal;
    }
    Waarden({{kBox2Totaal, Bedrag(0)}, {kBox2Grootte, Bedrag(0)}});
    EXPECT_FALSE(VA()->box2(0)->Valid());
    EXPECT_EQ(Tekst(VA()->box2(0)->Bedrag()), "0");
    EXPECT_EQ(Tekst(VA()->box2(0)->EDIwBox2()), "0");
}

TEST_F(Division, Box3YieldAndExemptInvestmentsInProportion) {
    Waarden({{kBox3Grondslag, Bedrag(100000)}, {kMaatsch, Bedrag(10000)}});
    CVerdeelBox3* a = VA()->box3(0);
    CVerdeelBox3* p = VP()->box3(0);
    EXPECT_TRUE(a->Valid());
    EXPECT_TRUE(a->grondslagBox3(0)->Valid());
    EXPECT_TRUE(a->maatschBel(0)->Valid());
    EXPECT_FALSE(a->durfkapBel(0)->Valid());
    EXPECT_EQ(Tekst(a->durfkapBel(0)->Bedrag()), "<leeg>");
    // Nothing entered yet.
    EXPECT_EQ(Tekst(a->maatschBel(0)->Bedrag()), "<leeg>");
    EXPECT_EQ(Tekst(p->maatschBel(0)->Bedrag()), "<leeg>");

    Deel(a->grondslagBox3(0), Bedrag(33333));
    Deel(p->grondslagBox3(0), Bedrag(66667));
    EXPECT_EQ(Tekst(a->grondslagBox3(0)->Voordeel()), "1333");
    EXPECT_EQ(Tekst(a->maatschBel(0)->Bedrag()), "3333");
    EXPECT_EQ(Tekst(p->maatschBel(0)->Bedrag()), "6667");

    // Without a whole-year partner the yield is that of the whole base.
    gHeleJaar = 0;
    Cache::Reset();
    EXPECT_FALSE(a->Valid());
    EXPECT_EQ(Tekst(a->grondslagBox3(0)->Bedrag()), "100000");
    EXPECT_EQ(Tekst(a->grondslagBox3(0)->Voordeel()), "4000");
    EXPECT_EQ(Tekst(a->maatschBel(0)->Bedrag()), "<leeg>");
}

TEST_F(Division, ExemptInvestmentsWithoutAYieldBaseGoToOnePerson) {
    struct Geval {
        EVariant inkomenAangever;
        EVariant inkomenPartner;
        EVariant geborenAangever;
        const char* aangever;
        const char* partner;
    };
    const EVariant later(1, 1, 1970);
    const EVariant zelfde(20, 5, 1962);  // the partner's birth date
    const std::vector<Geval> gevallen = {
        {Bedrag(20000), Bedrag(30000), zelfde, "0", "5000"},
        {Bedrag(30000), Bedrag(30000), later, "0", "5000"},
        {Bedrag(30000), Bedrag(30000), zelfde, "5000", "0"},
        {Bedrag(30000), Bedrag(20000), later, "5000", "0"},
        {EVariant(AD_WAARDE), Bedrag(30000), later, "5000", "0"},
    };
    for (const Geval& g : gevallen) {
        Zet(A()->geboorte(0), "dGeboorte", g.geborenAangever);
        Waarden({{kBox3Grondslag, Bedrag(0)},
                 {kDurfkap, Bedrag(5000)},
                 {kInkomenAangever, g.inkomenAangever},
                 {kInkomenPartner, g.inkomenPartner}});
        const std::string wat = Tekst(g.inkomenAangever) + "/" + Tekst(g.inkomenPartner);
        EXPECT_FALSE(VA()->box3(0)->grondslagBox3(0)->Valid()) << wat;
        EXPECT_EQ(Tekst(VA()->box3(0)->durfkapBel(0)->Bedrag()), g.aangever) << wat;
        EXPECT_EQ(Tekst(VP()->box3(0)->durfkapBel(0)->Bedrag()), g.partner) << wat;
    }
    // An exempt amount of 0: the item does not apply and yields empty.
    Waarden({{kDurfkap, Bedrag(0)}});
    EXPECT_FALSE(VA()->box3(0)->Valid());
    EXPECT_EQ(Tekst(VP()->box3(0)->durfkapBel(0)->Bedrag()), "<leeg>");
}

TEST_F(Division, ScreenRulesWithoutAWholeYearPartner) {
    Waarden({{kAftrekTotaal, Bedrag(500)},
             {kAftrekGeringeEWS, Bedrag(100)},
             {Van(kAangever, kTSZBedrag), Bedrag(80)},
             {Van(kAangever, kKrijgtTSZ), EVariant(true)},
             {Van(kAangever, kNaInhoudingen), Bedrag(700)},
             {Van(kPartner, kNaInhoudingen), Bedrag(300)},
             {Van(kAangever, kNaVoorlopigeAanslag), Bedrag(600)},
             {Van(kPartner, kNaVoorlopigeAanslag), Bedrag(200)},
             {Van(kPartner, kTSZBedrag), Bedrag(50)},
             {Van(kAangever, kTSZ), Bedrag(80)}});
    gHeleJaar = 0;
    Cache::Reset();
    for (const char* regel :
         {"VISAftrekPosten", "VISGeringeEWS", "VISTeVerrekenenBedragen", "VISAlleVeldenGevuld",
          "VISMogelijkeAangifte", "VISUwHetDeel", "VISTSZtext"}) {
        EXPECT_FALSE(Bool(VA()->Method(VA()->MethodID(regel), EVariant::NULLVariant, false)))
            << regel;
    }
    EXPECT_EQ(Tekst(VA()->TXTMoetEnEwFiscalePartnerMoeten()), "<leeg>");
    EXPECT_EQ(Tekst(VA()->TXTUNaamFiPaTSZ()), "<leeg>");
    EXPECT_EQ(Tekst(VA()->TXTGrensAanslag()), "<leeg>");
    // The sums are computed all the same; each subtracts its own person's TSZ amount.
    EXPECT_EQ(Tekst(VA()->SomAanslagen()), "1000");
    EXPECT_EQ(Tekst(VA()->SomTotaalSamen()), "720");
    EXPECT_EQ(Tekst(VP()->SomTotaalSamen()), "750");
    EXPECT_EQ(Tekst(VA()->VerschuldigdeZQnaVoorlopigeAanslag()), "520");
    EXPECT_EQ(Tekst(VP()->VerschuldigdeZQnaVoorlopigeAanslag()), "200");

    gHeleJaar = -1;
    Cache::Reset();
    EXPECT_TRUE(Bool(VA()->VISAftrekPosten()));
    EXPECT_TRUE(Bool(VA()->VISGeringeEWS()));
    EXPECT_TRUE(Bool(VA()->VISTSZtext()));
    EXPECT_FALSE(Bool(VA()->VISUwHetDeel()));
    EXPECT_EQ(Tekst(VA()->TXTGrensAanslag()), "45");
    EXPECT_EQ(Tekst(VA()->TXTMoetEnEwFiscalePartnerMoeten()), "moet");
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
    Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
    if (Bool(A()->GezamenlijkeAangifte())) {
        EXPECT_EQ(Tekst(VA()->TXTMoetEnEwFiscalePartnerMoeten()), "en uw fiscale partner moeten");
    }
}

TEST_F(Division, TszNameTestsTheDeclarantFirst) {
    Zet(P(), "sNaam", EVariant("Els"));
    struct Geval {
        bool aangever;
        bool partner;
        const char* tekst;
    };
    for (const Geval& g : {Geval{true, true, "u"}, Geval{true, false, "u"},
                           Geval{false, true, "Els"}, Geval{false, false, "<leeg>"}}) {
        Waarden({{Van(kAangever, kKrijgtTSZ), EVariant(g.aangever)},
                 {Van(kPartner, kKrijgtTSZ), EVariant(g.partner)}});
        EXPECT_EQ(Tekst(VA()->TXTUNaamFiPaTSZ()), g.tekst) << g.aangever << g.partner;
        EXPECT_EQ(Tekst(VP()->TXTUNaamFiPaTSZ()), g.tekst) << g.aangever << g.partner;
    }
}

TEST_F(Division, AllFieldsFilledAsksEveryApplicableItemOfThisPerson) {
    // Nothing to divide: filled as soon as the section applies.
    EXPECT_TRUE(Bool(VA()->VISAlleVeldenGevuld()));
    Waarden({{VA()->giften(0)->TotaalPad(), Bedrag(250)},
             {VA()->scholing(0)->TotaalPad(), Bedrag(900)},
             {kBox3Grondslag, Bedrag(50000)},
             {kMaatsch, Bedrag(1000)}});
    Deel(VA()->scholing(0), Bedrag(900));
    Deel(VA()->box3(0)->grondslagBox3(0), Bedrag(20000));
    EXPECT_FALSE(Bool(VA()->VISAlleVeldenGevuld()));  // the gifts part is still empty
    Deel(VP()->giften(0), Bedrag(250));
    EXPECT_FALSE(Bool(VA()->VISAlleVeldenGevuld()));  // the partner's part does not count
    Deel(VA()->giften(0), Bedrag(0));                 // 0 counts as filled
    // The gifts add up (0 + 250), but the partner's parts of the study costs and of box 3 are
    // still empty: nothing of them is divided yet.
    EXPECT_FALSE(Bool(VA()->VISAlleVeldenGevuld()));
    Deel(VP()->scholing(0), Bedrag(0));
    Deel(VP()->box3(0)->grondslagBox3(0), Bedrag(30000));
    EXPECT_TRUE(Bool(VA()->VISAlleVeldenGevuld()));
    EXPECT_TRUE(Bool(VP()->VISAlleVeldenGevuld()));
    Deel(VP()->box3(0)->grondslagBox3(0), Bedrag(20000));
    EXPECT_FALSE(Bool(VA()->VISAlleVeldenGevuld())) << "10,000 of the base divided nowhere";
    EXPECT_FALSE(Bool(VP()->VISAlleVeldenGevuld()));
}

// The two parts of an item add up to its joint total, or the division is not complete and the
// screen names the item and what is left over (or divided too much). The own home and box 2
// are divided without sign.
TEST_F(Division, PartsThatDoNotAddUpToTheJointTotalAreNamedWithTheDifference) {
    Waarden({{kBox3Grondslag, Bedrag(37722)},
             {VA()->giften(0)->TotaalPad(), Bedrag(250)},
             {kEigenWoningTotaal, Bedrag(-2400)},
             {kEigenWoningGrootte, Bedrag(2400)},
             {kBox2Totaal, Bedrag(5000)},
             {kBox2Grootte, Bedrag(5000)}});
    const struct {
        const char* naam;
        CVerdeelBedrag* aangever;
        CVerdeelBedrag* partner;
        double totaal;
        const char* omschrijving;
    } items[] = {
        {"box3", VA()->box3(0)->grondslagBox3(0), VP()->box3(0)->grondslagBox3(0), 37722,
         "de grondslag sparen en beleggen (box 3)"},
        {"giften", VA()->giften(0), VP()->giften(0), 250, "de giften"},
        {"eigenwoning", VA()->eigenwoning(0), VP()->eigenwoning(0), 2400,
         "de inkomsten uit eigen woning"},
        {"box2", VA()->box2(0), VP()->box2(0), 5000, "het inkomen uit aanmerkelijk belang (box 2)"},
    };
    // Every item divided exactly: complete.
    for (const auto& item : items) {
        Deel(item.aangever, Bedrag(item.totaal - 100));
        Deel(item.partner, Bedrag(100));
    }
    Cache::Reset();
    ASSERT_TRUE(Bool(VA()->VISAlleVeldenGevuld()));
    EXPECT_FALSE(Bool(VA()->VISNietVerdeeld()));
    EXPECT_EQ(Tekst(VA()->TXTNietVerdeeld()), "<leeg>");
    for (const auto& item : items) {
        SCOPED_TRACE(item.naam);
        // Too little divided (the case of the box 3 base: 20,000 and 10,000 of 37,722 leave
        // 7,722 taxed nowhere), then too much; each time the first item that does not add up.
        Deel(item.aangever, Bedrag(item.totaal == 37722 ? 20000 : item.totaal - 100));
        Deel(item.partner, Bedrag(item.totaal == 37722 ? 10000 : 0));
        Cache::Reset();
        const std::string teWeinig = item.totaal == 37722 ? "7.722" : "100";
        for (CVerdeelBedrag* deel : {item.aangever, item.partner}) {
            EXPECT_TRUE(Bool(deel->ERRTeltNietOp()));
            EXPECT_EQ(Tekst(deel->TXTTeltNietOp()),
                      std::string("M5402 ") + item.omschrijving + "|" + teWeinig);
        }
        EXPECT_FALSE(Bool(VA()->VISAlleVeldenGevuld()));
        EXPECT_FALSE(Bool(VP()->VISAlleVeldenGevuld()));
        EXPECT_TRUE(Bool(VA()->VISNietVerdeeld()));
        EXPECT_EQ(Tekst(VA()->TXTNietVerdeeld()), Tekst(item.aangever->TXTTeltNietOp()));
        // Too much: the partner takes 200 where 100 is left.
        Deel(item.aangever, Bedrag(item.totaal - 100));
        Deel(item.partner, Bedrag(200));
        Cache::Reset();
        EXPECT_EQ(Tekst(item.partner->TXTTeltNietOp()),
                  std::string("M5403 ") + item.omschrijving + "|100");
        EXPECT_FALSE(Bool(VA()->VISAlleVeldenGevuld()));
        // Corrected: complete again.
        Deel(item.partner, Bedrag(100));
        Cache::Reset();
        EXPECT_FALSE(Bool(item.aangever->ERRTeltNietOp()));
        EXPECT_TRUE(Bool(VA()->VISAlleVeldenGevuld()));
    }
    // A joint total with cents, divided in whole euros: less than a euro left over (or too
    // much) adds up, a whole euro does not.
    Waarden({{VA()->giften(0)->TotaalPad(), Bedrag(250.40)}});
    // The declarant takes 150 of it.
    for (const auto& [partner, deugt] : {std::pair{100.0, true}, std::pair{101.0, true},
                                         std::pair{99.0, false}, std::pair{102.0, false}}) {
        Deel(VP()->giften(0), Bedrag(partner));
        Cache::Reset();
        EXPECT_EQ(Bool(VA()->giften(0)->ERRTeltNietOp()), !deugt) << partner;
        EXPECT_EQ(Bool(VA()->VISAlleVeldenGevuld()), deugt) << partner;
    }
    Deel(VP()->giften(0), Bedrag(100));
    Waarden({{VA()->giften(0)->TotaalPad(), Bedrag(250)}});
    // A part still empty is open, not a difference: the field asks for it.
    Deel(VP()->giften(0), EVariant(WS_BEDRAG));
    Cache::Reset();
    EXPECT_FALSE(Bool(VA()->giften(0)->ERRTeltNietOp()));
    EXPECT_FALSE(Bool(VA()->VISAlleVeldenGevuld()));
    // Without a whole-year partner nothing is divided and nothing is held back.
    gHeleJaar = 0;
    Cache::Reset();
    EXPECT_FALSE(Bool(VA()->giften(0)->ERRTeltNietOp()));
    EXPECT_FALSE(Bool(VA()->VISNietVerdeeld()));
    EXPECT_EQ(Tekst(VA()->TXTNietVerdeeld()), "<leeg>");
}

TEST_F(Division, PossibleReturnOfThePartnerAnswersForThePartner) {
    Zet(P()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
    Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('N'));
    ASSERT_TRUE(A()->partnerInkomenVraag(0)->Valid());
    // A negative own home and nothing else: the partner's part -3,000.
    Waarden({{kEigenWoningTotaal, Bedrag(-6000)},
             {kEigenWoningGrootte, Bedrag(6000)},
             {kEigenWoningResultaat, Bedrag(-6000)}});
    Deel(VP()->eigenwoning(0), Bedrag(3000));
    EXPECT_EQ(Tekst(VP()->eigenwoning(0)->BedragRekenkundig()), "-3000");
    EXPECT_FALSE(Bool(VA()->VISMogelijkeAangifte()));

    // No own home, box 2 part 4,000 and gifts part 1,000: S = 3,000.
    Waarden({{kEigenWoningTotaal, EVariant(AD_WAARDE)},
             {kEigenWoningGrootte, EVariant(AD_WAARDE)},
             {kEigenWoningResultaat, EVariant(AD_WAARDE)},
             {kBox2Totaal, Bedrag(8000)},
             {kBox2Grootte, Bedrag(8000)},
             {VA()->giften(0)->TotaalPad(), Bedrag(1500)}});
    Deel(VP()->box2(0), Bedrag(4000));
    Deel(VP()->giften(0), Bedrag(1000));
    EXPECT_TRUE(Bool(VA()->VISMogelijkeAangifte()));
    EXPECT_TRUE(Bool(VP()->VISMogelijkeAangifte()));
    // Without the partner-income question the rule is false.
    Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
    EXPECT_FALSE(Bool(VA()->VISMogelijkeAangifte()));
}

TEST_F(Division, TheRootSeesSomethingToDivide) {
    EXPECT_FALSE(Bool(root->IetsTeVerdelen()));
    Waarden({{VA()->giften(0)->TotaalPad(), Bedrag(250)}});
    EXPECT_TRUE(Bool(root->IetsTeVerdelen()));
}

}  // namespace
