// The relief for double taxation over the whole model: its tables and children, when each part
// and block applies, the rows under the credit or the exemption method with their sums and
// warnings, the country field, the check of pre-filled countries, the foreign assets of box 3,
// the question put once per return, the confirmation before a pre-filled tick is removed, and
// the totals as the computation reads them.

#include <cstring>
#include <string>
#include <vector>

#include "form/foreign/Rekenen.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Transaction.h"
#include "tests/form/foreign/VrijstellingFixture.h"

namespace {

// The member table of c: "name kind" per entry, in index order.
std::vector<std::string> LedenVan(const Component* c) {
    std::vector<std::string> tabel;
    GomRefType soort = GRT_NONE;
    const char* naam = nullptr;
    for (int i = 0; Component::MemberInfo(c, i, &soort, &naam) && naam; ++i)
        tabel.push_back(std::string(naam) + " " + std::to_string(static_cast<int>(soort)));
    return tabel;
}

class DubbelBelTest : public VrijstellingTest {
protected:
    static ZQCDubbelBel* D(ZQCACAangifte* a) { return V(a)->dubbelBel(0); }
    static ZQCDubbelBelBox1* B1(ZQCACAangifte* a) { return D(a)->dubbelBelBox1(0); }
    static ZQCDubbelBelBox3* B3(ZQCACAangifte* a) { return D(a)->dubbelBelBox3(0); }

    // A single filer claiming relief for box 1 with every block switched on, and for boxes 2
    // and 3 with both box-3 blocks and the earlier-year amounts.
    void AlleBlokken(ZQCACAangifte* a) {
        Vink(V(A())->dubbelBelVraag(0));
        Vink(D(a)->box1Check(0));
        for (const char* vlag : {"bSportGeselecteerd", "bDividendGeselecteerd",
                                 "bOverigGeselecteerd", "bBuitenlInkUitVorigeJarenGeselecteerd"})
            Zet(B1(a), vlag, EVariant(true));
        Vink(B1(a)->loonCheck(0));
        Zet(D(a), "bDubbelBelBox2", EVariant(true));
        Zet(D(a), "bDubbelBelBox3", EVariant(true));
        for (const char* vlag : {"bOnroerendGeselecteerd", "bAandelenGeselecteerd",
                                 "bBuitenlBronBelUitVorigeJarenGeselecteerd"})
            Zet(B3(a), vlag, EVariant(true));
    }
    // Row i of a block filled; the block shows at least i + 1 rows.
    static void Rij(CBlok* blok, int i, const char* land, long bedrag, long bron = -1) {
        if (Int(blok->AantalZichtbareRegels()) < i + 1)
            Zet(blok, "iAantalZichtbareRegels", EVariant(i + 1));
        auto* rij =
            static_cast<ZQCRegelSpecBuitenland*>(blok->regels(static_cast<unsigned short>(i)));
        Zet(rij, "sOmschrijving", EVariant("Inkomen"));
        Zet(rij, "wBedrag", B(bedrag));
        Zet(rij->land(0), "sAntwoord", EVariant(land));
        if (bron >= 0)
            Zet(static_cast<ZQCRegelBronBuitenland*>(rij)->bronbelasting(0), "wBedrag", B(bron));
    }
};

TEST_F(DubbelBelTest, MemberTablesChildrenAndBoundsKeepTheFileLayout) {
    Alleen();
    ZQCDubbelBel* d = D(A());
    ZQCDubbelBelBox1* b1 = d->dubbelBelBox1(0);
    ZQCDubbelBelBox3* b3 = d->dubbelBelBox3(0);
    // A class's own entries come first in index order, then its base's.
    const auto met = [](std::vector<std::string> eigen, const std::vector<std::string>& basis) {
        eigen.insert(eigen.end(), basis.begin(), basis.end());
        return eigen;
    };
    const std::vector<std::string> cblok = {"bDone 2", "iAantalZichtbareRegels 2", "RGLSchonen 8",
                                            "ERRBlokOK 8", "ERRIsLeeg 8"};
    const std::vector<std::string> blok = met({"WRNBedragNietOK 8"}, cblok);
    const std::vector<std::string> bronBlok = met({"VISBronbelasting 8"}, blok);
    const std::vector<std::string> loonBlok =
        met({"bVooringevuld 2", "CheckOvixLanden 8"}, bronBlok);
    const std::vector<std::string> regel = {"bDone 2", "TXTIndexPlus1 8", "ERRRegelOK 8",
                                            "VISEersteRegel 8"};
    const std::vector<std::string> specRegel =
        met({"sOmschrijving 2", "wBedrag 2", "TXTGekozenLand 8"}, regel);
    const std::vector<std::string> bezitRegel =
        met({"sOmschrijving 2", "wBezittingen 2", "wSchulden 2", "Totaal 8"}, regel);
    struct Geval {
        const Component* c;
        std::vector<std::string> tabel;
    };
    const std::vector<Geval> gevallen = {
        {d,
         {"bDone 2", "bDubbelBelBox2 2", "bDubbelBelBox3 2", "bInfoBox1Belgie 2",
          "ACTVooringevuldeVinkjesDUBBELUitgevinkt 8", "ERRBuitenlInkBox1IsLeeg 8",
          "ERRBuitenlBronBelBox3IsLeeg 8", "TXTVanNaamAangVanNaamFiPa 8", "VISAftrekBox 8"}},
        {b1,
         {"bSportGeselecteerd 2", "bDividendGeselecteerd 2", "bOverigGeselecteerd 2",
          "bBuitenlInkUitVorigeJarenGeselecteerd 2", "BelgieIngevuld 8", "WRNGeenVrijstVerm 8"}},
        {d->dubbelBelBox2(0), {"WRNGeenVrijstVerm 8"}},
        {b3,
         {"bOnroerendGeselecteerd 2", "bAandelenGeselecteerd 2",
          "bBuitenlBronBelUitVorigeJarenGeselecteerd 2", "WRNGeenVrijstVerm 8",
          "WRNBlokkenIngevuld 8"}},
        {b1->overigeInk(0), blok},
        {b1->dividend(0), bronBlok},
        {b1->sport(0), bronBlok},
        {b1->loon(0), loonBlok},
        {b3->verrekenen(0), bronBlok},
        {b3->vrijstelling(0), met({"ERRGeenBedragIngevuld 8", "WRNGeenSchuldenIngevuld 8",
                                   "WRNGeenBezittingenIngevuld 8"},
                                  cblok)},
        {b1->overigeInk(0)->regels(0), specRegel},
        {b1->loon(0)->regels(0), specRegel},
        {b3->vrijstelling(0)->regels(0), bezitRegel},
        {b1->dividend(0)->regels(0)->bronbelasting(0),
         {"WRNBronbelastingTeHoog 8", "WRNBronbelasting03TeHoog 8", "WRNBronbelasting025TeHoog 8",
          "ERRRegelOK 8", "wBedrag 2"}},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(LedenVan(g.c), g.tabel) << g.c->Name();

    // Children in creation order (object indexes rise with it).
    const std::vector<std::vector<const Component*>> volgordes = {
        {d->box1Check(0), b1, d->dubbelBelBox2(0), b3, d->inkomenUitBuitenlandVraag(0),
         d->inkVoorzPGABuitenlandVraag(0)},
        {b1->loonCheck(0), b1->overigeInk(0), b1->dividend(0), b1->loon(0), b1->sport(0),
         b1->buitenlInkUitVorigeJaren(0)},
        {b3->vrijstelling(0), b3->verrekenen(0), b3->buitenlBronBelUitVorigeJaren(0)},
        {b1->sport(0)->regels(0)->bronbelasting(0),
         static_cast<ZQCRegelSportBronBuitenland*>(b1->sport(0)->regels(0))
             ->houdtBuitenlandBelastingInVraag(0),
         b1->sport(0)->regels(0)->land(0)},
        {b1->loon(0)->regels(0)->bronbelasting(0),
         b1->loon(0)->regels(0)->pensioenOfUitkeringUitLandVraag(0),
         b1->loon(0)->regels(0)->werknemerOpSchipOfVliegtuigVraag(0),
         b1->loon(0)->regels(0)->land(0)},
    };
    for (const auto& volgorde : volgordes)
        for (std::size_t i = 1; i < volgorde.size(); ++i)
            EXPECT_LT(volgorde[i - 1]->Item(), volgorde[i]->Item()) << volgorde[i]->Name();
    EXPECT_STREQ(d->Name(), "dubbelBel");
    EXPECT_NE(dynamic_cast<ZQCLoonBronbelasting*>(b1->loon(0)->regels(0)->bronbelasting(0)),
              nullptr);
    EXPECT_NE(dynamic_cast<ZQCSportBronbelasting*>(b1->sport(0)->regels(0)->bronbelasting(0)),
              nullptr);

    const std::vector<std::pair<CBlok*, int>> grenzen = {{b1->overigeInk(0), 6},
                                                         {b1->dividend(0), 6},
                                                         {b1->loon(0), 16},
                                                         {b1->sport(0), 6},
                                                         {d->dubbelBelBox2(0)->dividend(0), 4},
                                                         {b3->vrijstelling(0), 3},
                                                         {b3->verrekenen(0), 3}};
    for (const auto& [b, max] : grenzen) {
        EXPECT_EQ(b->MinAantalRegels(), 1) << b->Name();
        EXPECT_EQ(b->MaxAantalRegels(), max) << b->Name();
    }
}

// Which parts and blocks apply, from the shared tick, the per-person tick and the box switches.
TEST_F(DubbelBelTest, ApplicabilityFollowsTheTicksDownToEveryBlock) {
    Alleen();
    ZQCDubbelBel* d = D(A());
    EXPECT_FALSE(d->Valid());
    Vink(V(A())->dubbelBelVraag(0));
    EXPECT_TRUE(d->Valid());
    EXPECT_FALSE(Regel(d, "VISAftrekBox"));
    EXPECT_EQ(std::string(d->TXTVanNaamAangVanNaamFiPa().Get()), "");

    struct Blok {
        CBlok* blok;
        Component* schakelaar;  // the owner whose flag switches the block on
        const char* vlag;       // its member; null: the wage tick box
    };
    const std::vector<Blok> blokken = {
        {B1(A())->overigeInk(0), B1(A()), "bOverigGeselecteerd"},
        {B1(A())->dividend(0), B1(A()), "bDividendGeselecteerd"},
        {B1(A())->sport(0), B1(A()), "bSportGeselecteerd"},
        {B1(A())->loon(0), B1(A()), nullptr},
        {B3(A())->vrijstelling(0), B3(A()), "bOnroerendGeselecteerd"},
        {B3(A())->verrekenen(0), B3(A()), "bAandelenGeselecteerd"},
    };
    for (const Blok& b : blokken) {
        if (b.vlag)
            Zet(b.schakelaar, b.vlag, EVariant(true));
        else
            Vink(B1(A())->loonCheck(0));
        EXPECT_FALSE(b.blok->Valid()) << b.blok->Name() << ": its box is not switched on";
    }
    Vink(d->box1Check(0));
    Zet(d, "bDubbelBelBox3", EVariant(true));
    for (const Blok& b : blokken)
        EXPECT_TRUE(b.blok->Valid()) << b.blok->Name();
    EXPECT_FALSE(d->dubbelBelBox2(0)->dividend(0)->Valid());
    Zet(d, "bDubbelBelBox2", EVariant(true));
    EXPECT_TRUE(d->dubbelBelBox2(0)->dividend(0)->Valid());

    // Relief for box 3 alone shows the boxes.
    Vink(d->box1Check(0), false);
    Zet(d, "bDubbelBelBox2", EVariant(false));
    EXPECT_TRUE(Regel(d, "VISAftrekBox"));

    // In a joint return the person's own tick decides.
    NewModel();
    Partners(true);
    Vink(V(A())->dubbelBelVraag(0));
    EXPECT_FALSE(D(A())->Valid());
    EXPECT_FALSE(D(P())->Valid());
    Vink(V(P())->dubbelBelCheck(0));
    EXPECT_FALSE(D(A())->Valid());
    EXPECT_TRUE(D(P())->Valid());
}

// The question on income from abroad: once per return, to the declarant when the declarant has
// relief entered, else to the partner; its follow-up after No.
TEST_F(DubbelBelTest, IncomeFromAbroadIsAskedOncePerReturn) {
    Partners(true);
    Vink(V(A())->dubbelBelVraag(0));
    for (ZQCACAangifte* a : {static_cast<ZQCACAangifte*>(A()), static_cast<ZQCACAangifte*>(P())}) {
        Vink(V(a)->dubbelBelCheck(0));
        Vink(D(a)->box1Check(0));
        Zet(B1(a), "bOverigGeselecteerd", EVariant(true));
    }
    EXPECT_FALSE(D(A())->inkomenUitBuitenlandVraag(0)->Valid());
    EXPECT_FALSE(D(P())->inkomenUitBuitenlandVraag(0)->Valid());
    Rij(B1(P())->overigeInk(0), 0, "DEU", 1000);
    EXPECT_FALSE(D(A())->inkomenUitBuitenlandVraag(0)->Valid());
    EXPECT_TRUE(D(P())->inkomenUitBuitenlandVraag(0)->Valid());
    Rij(B1(A())->overigeInk(0), 0, "DEU", 1000);
    EXPECT_TRUE(D(A())->inkomenUitBuitenlandVraag(0)->Valid());
    EXPECT_FALSE(D(P())->inkomenUitBuitenlandVraag(0)->Valid());

    EXPECT_FALSE(D(A())->inkVoorzPGABuitenlandVraag(0)->Valid());
    Ja(D(A())->inkomenUitBuitenlandVraag(0), 'N');
    EXPECT_TRUE(D(A())->inkVoorzPGABuitenlandVraag(0)->Valid());

    // Only an earlier-year amount also puts the question.
    NewModel();
    Alleen();
    AlleBlokken(A());
    EXPECT_FALSE(D(A())->inkomenUitBuitenlandVraag(0)->Valid());
    Zet(B1(A())->buitenlInkUitVorigeJaren(0), "wBedrag", B(300));
    EXPECT_TRUE(D(A())->inkomenUitBuitenlandVraag(0)->Valid());
}

// Per block and row, whether the row takes the credit method (its withholding tax applies) and
// so in which sum its amount lands.
TEST_F(DubbelBelTest, CreditOrExemptionMethodPerRow) {
    Alleen();
    AlleBlokken(A());
    struct Geval {
        const char* blok;
        const char* land;
        long bedrag;
        char antwoord;  // on the sport or wage row's question; 0: none
        const char* vraag;
        bool verrekenen;
    };
    const std::vector<Geval> gevallen = {
        {"dividend", "BEL", 500, 0, nullptr, true},
        {"dividend", "BEL", 0, 0, nullptr, false},
        {"sport", "CHE", 500, 0, "houdtBuitenlandBelastingInVraag", false},
        {"sport", "CHE", 500, 'N', "houdtBuitenlandBelastingInVraag", false},
        {"sport", "CHE", 500, 'J', "houdtBuitenlandBelastingInVraag", true},
        {"sport", "BEL", 500, 0, nullptr, true},
        {"loon", "CAN", 40000, 'J', "pensioenOfUitkeringUitLandVraag", true},
        {"loon", "CAN", 40000, 'N', "pensioenOfUitkeringUitLandVraag", false},
        {"loon", "CAN", 40000, 0, "pensioenOfUitkeringUitLandVraag", false},
        {"loon", "TUR", 40000, 'J', "werknemerOpSchipOfVliegtuigVraag", true},
        {"loon", "DEU", 40000, 0, nullptr, false},
    };
    for (const Geval& g : gevallen) {
        ZQCBlokBronBuitenland* blok =
            std::strcmp(g.blok, "dividend") == 0
                ? static_cast<ZQCBlokBronBuitenland*>(B1(A())->dividend(0))
            : std::strcmp(g.blok, "sport") == 0
                ? static_cast<ZQCBlokBronBuitenland*>(B1(A())->sport(0))
                : static_cast<ZQCBlokBronBuitenland*>(B1(A())->loon(0));
        Rij(blok, 0, g.land, g.bedrag, 90);
        ZQCRegelBronBuitenland* rij = blok->regels(0);
        // Only the question of the country's flag applies, with a positive amount.
        for (const char* vraag :
             {"houdtBuitenlandBelastingInVraag", "pensioenOfUitkeringUitLandVraag",
              "werknemerOpSchipOfVliegtuigVraag"}) {
            CVraag* q = nullptr;
            {
                modelpad::Tolerant tolerant;  // not every row kind has every question
                q = dynamic_cast<CVraag*>(modelpad::Kind(rij, {vraag}));
            }
            if (!q) continue;
            Zet(q, "cAntwoord", EVariant(AD_CHAR));
            EXPECT_EQ(q->Valid(), g.vraag && std::strcmp(g.vraag, vraag) == 0)
                << g.blok << " " << g.land << " " << vraag;
            if (g.antwoord && q->Valid()) Ja(q, g.antwoord);
        }
        const std::string was = std::string(g.blok) + " " + g.land + " " +
                                std::to_string(g.bedrag) + " " + (g.antwoord ? g.antwoord : '-');
        EXPECT_EQ(rij->bronbelasting(0)->Valid(), g.verrekenen) << was;
        EXPECT_EQ(blok->SomVerrekenbareInkomsten(), g.verrekenen ? B(g.bedrag) : kit::LeegBedrag())
            << was;
        EXPECT_EQ(blok->Bronbelasting(), g.verrekenen ? B(90) : kit::LeegBedrag()) << was;
        EXPECT_EQ(blok->SomVrijstellingsInkomsten(), g.verrekenen ? kit::LeegBedrag() : B(g.bedrag))
            << was;
        EXPECT_EQ(Bool(blok->VISBronbelasting()), g.verrekenen) << was;
        // The stored withholding tax is kept whatever the method.
        EXPECT_EQ(rij->bronbelasting(0)->BedragNoCheck(), B(90)) << was;
    }
}

// Sums run over the visible rows only; totals of the box parts as the computation reads them.
TEST_F(DubbelBelTest, SumsOverVisibleRowsAndTheBoxTotals) {
    Alleen();
    AlleBlokken(A());
    ZQCDubbelBelBox1* b1 = B1(A());
    EXPECT_TRUE(V(A())->TotaalVrijstelling().IsNil());
    Rij(b1->overigeInk(0), 0, "BEL", 1000);
    Rij(b1->overigeInk(0), 1, "DEU", 2000);
    Rij(b1->dividend(0), 0, "USA", 700, 100);  // credit: never in the exemption total
    Rij(b1->loon(0), 0, "CAN", 30000, 4000);   // pension, credit
    Ja(b1->loon(0)->regels(0)->pensioenOfUitkeringUitLandVraag(0));
    Rij(b1->loon(0), 1, "DEU", 20000);     // exemption
    Rij(b1->sport(0), 0, "CHE", 500, 50);  // no answer: exemption
    Zet(b1->buitenlInkUitVorigeJaren(0), "wBedrag", B(300));
    // 1,000 + 2,000 other, 20,000 wages, 500 sport, 300 earlier years.
    EXPECT_EQ(V(A())->TotaalVrijstelling(), B(23800));
    EXPECT_EQ(V(A())->SomVerrekenbareInkomsten(CVrijstVerm::BronBlok::kLoon), B(30000));
    EXPECT_EQ(V(A())->Bronbelasting(CVrijstVerm::BronBlok::kLoon), B(4000));
    EXPECT_EQ(V(A())->SomVerrekenbareInkomsten(CVrijstVerm::BronBlok::kDividend), B(700));
    EXPECT_EQ(V(A())->Bronbelasting(CVrijstVerm::BronBlok::kDividend), B(100));
    EXPECT_EQ(V(A())->LoonBedrag(), B(50000));
    EXPECT_TRUE(Bool(b1->BelgieIngevuld()));

    // A hidden row keeps its values but counts for nothing, and its "BEL" neither.
    Zet(b1->overigeInk(0), "iAantalZichtbareRegels", EVariant(1));
    Zet(b1->overigeInk(0)->regels(0)->land(0), "sAntwoord", EVariant("DEU"));
    Zet(b1->overigeInk(0)->regels(1)->land(0), "sAntwoord", EVariant("BEL"));
    EXPECT_EQ(V(A())->TotaalVrijstelling(), B(21800));
    EXPECT_FALSE(Bool(b1->BelgieIngevuld()));
    // The earlier-year amount counts only with its tick.
    Zet(b1, "bBuitenlInkUitVorigeJarenGeselecteerd", EVariant(false));
    EXPECT_EQ(V(A())->TotaalVrijstelling(), B(21500));
    EXPECT_TRUE(Regel(D(A()), "ERRBuitenlInkBox1IsLeeg"));
    // Without the box-1 tick nothing counts.
    Vink(D(A())->box1Check(0), false);
    EXPECT_TRUE(V(A())->TotaalVrijstelling().IsNil());
    EXPECT_FALSE(b1->IetsIngevuld());

    // Box 2: the dividend and its tax. Box 3: shares' tax and earlier years, net assets.
    ZQCDubbelBelBox2* b2 = D(A())->dubbelBelBox2(0);
    Rij(b2->dividend(0), 0, "BEL", 2000, 300);
    EXPECT_EQ(V(A())->DividendBox2Bedrag(), B(2000));
    EXPECT_EQ(V(A())->DividendBox2Bronbelasting(), B(300));
    ZQCDubbelBelBox3* b3 = B3(A());
    EXPECT_TRUE(V(A())->TotaalBronBelasting().IsNil());
    Zet(b3->buitenlBronBelUitVorigeJaren(0), "wBedrag", B(40));
    EXPECT_EQ(V(A())->TotaalBronBelasting(), B(40));
    EXPECT_TRUE(b3->IetsIngevuld());
    Rij(b3->verrekenen(0), 0, "USA", 1000, 150);
    EXPECT_EQ(V(A())->TotaalBronBelasting(), B(190));
    Zet(b3, "bBuitenlBronBelUitVorigeJarenGeselecteerd", EVariant(false));
    EXPECT_EQ(V(A())->TotaalBronBelasting(), B(150));
    EXPECT_TRUE(Regel(D(A()), "ERRBuitenlBronBelBox3IsLeeg"));
    Zet(D(A()), "bDubbelBelBox3", EVariant(false));
    EXPECT_TRUE(V(A())->TotaalBronBelasting().IsNil());
    // The earlier-year errors hold while the section applies, whatever their ticks: the screen
    // binds them to the earlier-year fields, shown only while the tick is on.
    EXPECT_TRUE(Regel(D(A()), "ERRBuitenlBronBelBox3IsLeeg"));
}

TEST_F(DubbelBelTest, WithholdingTaxTooHighAtItsRoundedUpLimits) {
    struct Geval {
        long bedrag;
        double factor;
        long bron;
        bool teHoog;
    };
    for (const Geval& g :
         {Geval{1001, 0.3, 301, false}, Geval{1001, 0.3, 302, true}, Geval{1000, 0.25, 250, false},
          Geval{1000, 0.25, 251, true}, Geval{999, 0.5, 500, false}, Geval{999, 0.5, 501, true}}) {
        EXPECT_EQ(buitenland::BronbelastingTeHoog(B(g.bron), B(g.bedrag), g.factor), g.teHoog)
            << g.bedrag << " x " << g.factor << " against " << g.bron;
    }
    EXPECT_FALSE(buitenland::BronbelastingTeHoog(kit::LeegBedrag(), B(1000), 0.3));

    // Through the rules: the three factors on one credit-method row.
    Alleen();
    AlleBlokken(A());
    Rij(B1(A())->dividend(0), 0, "USA", 1000, 260);
    ZQCBronbelasting* bron = B1(A())->dividend(0)->regels(0)->bronbelasting(0);
    EXPECT_FALSE(Regel(bron, "WRNBronbelastingTeHoog"));
    EXPECT_FALSE(Regel(bron, "WRNBronbelasting03TeHoog"));
    EXPECT_TRUE(Regel(bron, "WRNBronbelasting025TeHoog"));
    EXPECT_TRUE(Regel(bron, "ERRRegelOK"));
    // A credit row without its tax is neither empty nor full.
    Zet(bron, "wBedrag", kit::LeegBedrag());
    EXPECT_FALSE(Regel(bron, "ERRRegelOK"));
    EXPECT_FALSE(B1(A())->dividend(0)->regels(0)->IsVol());
    EXPECT_FALSE(B1(A())->dividend(0)->regels(0)->IsLeeg());
}

// An amount edit writes the withholding tax again, so that the screen's transaction holds it;
// lowering the amount to 0 keeps the stored tax out of the sum, raising it brings it back.
TEST_F(DubbelBelTest, AmountEditKeepsAndRewritesTheWithholdingTax) {
    Alleen();
    AlleBlokken(A());
    ZQCBlokBronBuitenland* blok = B1(A())->dividend(0);
    Rij(blok, 0, "USA", 1000, 150);
    ZQCRegelBronBuitenland* rij = blok->regels(0);
    ZQCBronbelasting* bron = rij->bronbelasting(0);
    const int bedrag = rij->MethodID("wBedrag");
    CTransaction::Start();
    Zet(rij, "wBedrag", B(1200));
    rij->evtValueSet(false, bedrag);
    EXPECT_TRUE(CTransaction::HasChanged(bron->Item(), bron->MethodID("wBedrag"), true));
    EXPECT_EQ(bron->Bedrag(), B(150));
    CTransaction::End(true);

    CTransaction::Start();
    Zet(rij, "wBedrag", B(0));
    rij->evtValueSet(false, bedrag);
    EXPECT_FALSE(CTransaction::HasChanged(bron->Item(), bron->MethodID("wBedrag"), true));
    CTransaction::End(true);
    EXPECT_TRUE(blok->Bronbelasting().IsNil());
    EXPECT_EQ(bron->BedragNoCheck(), B(150));
    Zet(rij, "wBedrag", B(800));
    EXPECT_EQ(blok->Bronbelasting(), B(150));
}

TEST_F(DubbelBelTest, CountryFieldOffersReliefCountriesOnly) {
    Alleen();
    AlleBlokken(A());
    Rij(B1(A())->overigeInk(0), 0, "", 100);
    ZQCRegelSpecBuitenland* rij = B1(A())->overigeInk(0)->regels(0);
    ZQCDubbelBelastLand* land = rij->land(0);
    EXPECT_EQ(Int(land->AantalItems()), 100);
    land->Init();
    EXPECT_EQ(std::string(land->Next().Text()), ">\t");
    std::string laatste;
    for (std::string r = land->Next().Text(); r != ">"; r = land->Next().Text())
        laatste = r;
    EXPECT_EQ(laatste.substr(0, 4), ">XXX");
    // No country: no letter.
    EXPECT_FALSE(land->LandCodeIs('D'));
    EXPECT_TRUE(land->LandCodeIsNiet('D'));
    struct Geval {
        const char* code;
        const char* ja;   // letters it carries
        const char* nee;  // letters it lacks
        bool aangeboden;
    };
    for (const Geval& g : {Geval{"CHE", "DBS", "C", true}, Geval{"LIE", "", "DBSC", false},
                           Geval{"CAN", "DC", "SL", true}, Geval{"TUR", "DL", "CS", true}}) {
        Zet(land, "sAntwoord", EVariant(g.code));
        EXPECT_EQ(Bool(land->IsInLijst()), g.aangeboden) << g.code;
        for (const char* c = g.ja; *c; ++c)
            EXPECT_TRUE(land->LandCodeIs(*c)) << g.code << " " << *c;
        for (const char* c = g.nee; *c; ++c) {
            EXPECT_FALSE(land->LandCodeIs(*c)) << g.code << " " << *c;
            EXPECT_TRUE(land->LandCodeIsNiet(*c)) << g.code << " " << *c;
        }
    }
    // The chosen country's name, cut to 24 characters.
    Zet(land, "sAntwoord", EVariant("USA"));
    const std::string naam = rij->TXTGekozenLand().Get();
    EXPECT_EQ(naam.size(), 24u) << naam;
    EXPECT_EQ(buitenland::LandNaamKort("Verenigde Staten van Amerika", 24),
              "Verenigde Staten van Ame");
    EXPECT_EQ(buitenland::LandNaamKort("Belgi\xEB", 24), "Belgi\xEB");
    EXPECT_EQ(buitenland::LandNaamKort(nullptr, 24), "");
}

// Pre-filled wage rows: countries the row's choice does not offer are cleared, once, from the
// action; nothing while the block does not apply.
TEST_F(DubbelBelTest, PrefilledCountriesAreCheckedOnce) {
    Alleen();
    AlleBlokken(A());
    ZQCBlokLoonBronBuitenland* loon = B1(A())->loon(0);
    Rij(loon, 0, "AND", 1000);
    Rij(loon, 1, "DEU", 1000);
    Rij(loon, 2, "", 1000);
    Zet(loon->regels(3)->land(0), "sAntwoord", EVariant("AND"));  // a hidden row
    Zet(loon, "bVooringevuld", EVariant(true));
    EXPECT_TRUE(std::string(loon->regels(0)->TXTGekozenLand().Get()).empty());

    Vink(B1(A())->loonCheck(0), false);
    EXPECT_TRUE(Regel(loon, "CheckOvixLanden"));
    EXPECT_TRUE(Bool(loon->Vooringevuld(EVariant::NULLVariant, true)));
    EXPECT_EQ(loon->regels(0)->land(0)->Antwoord(EVariant::NULLVariant, true), EVariant("AND"));

    Vink(B1(A())->loonCheck(0));
    EXPECT_TRUE(Regel(loon, "CheckOvixLanden"));
    EXPECT_TRUE(loon->regels(0)->land(0)->Antwoord().IsNil());
    EXPECT_EQ(loon->regels(1)->land(0)->Antwoord(), EVariant("DEU"));
    EXPECT_TRUE(loon->regels(2)->land(0)->Antwoord().IsNil());
    EXPECT_EQ(loon->regels(3)->land(0)->Antwoord(EVariant::NULLVariant, true), EVariant("AND"));
    EXPECT_FALSE(Bool(loon->Vooringevuld()));
    // Once: a country typed afterwards stays.
    Zet(loon->regels(0)->land(0), "sAntwoord", EVariant("AND"));
    EXPECT_TRUE(Regel(loon, "CheckOvixLanden"));
    EXPECT_EQ(loon->regels(0)->land(0)->Antwoord(), EVariant("AND"));

    EXPECT_EQ(ZQCBlokLoonBronBuitenland::CheckLandLijst(EVariant("DEU")), EVariant("DEU"));
    EXPECT_TRUE(ZQCBlokLoonBronBuitenland::CheckLandLijst(EVariant("ZZZ")).IsNil());
}

TEST_F(DubbelBelTest, ForeignAssetsNetNeverBelowZeroAndTheBlockChecks) {
    struct Netto {
        long bezit;  // -1: empty
        long schuld;
        long netto;  // -1: empty
    };
    for (const Netto& n : {Netto{100000, 30000, 70000}, Netto{10000, 30000, 0}, Netto{-1, 5000, 0},
                           Netto{5000, -1, 5000}, Netto{-1, -1, -1}}) {
        const EVariant bezit = n.bezit < 0 ? kit::LeegBedrag() : B(n.bezit);
        const EVariant schuld = n.schuld < 0 ? kit::LeegBedrag() : B(n.schuld);
        const EVariant netto = buitenland::NettoBezit(bezit, schuld);
        if (n.netto < 0)
            EXPECT_TRUE(netto.IsNil());
        else
            EXPECT_EQ(netto, B(n.netto)) << n.bezit << " " << n.schuld;
    }

    Alleen();
    AlleBlokken(A());
    ZQCBlokBuitenland* blok = B3(A())->vrijstelling(0);
    Zet(blok, "iAantalZichtbareRegels", EVariant(3));
    auto rij = [&](int i, const char* land, long bezit, long schuld) {
        ZQCRegelBuitenland* r = blok->regels(static_cast<unsigned short>(i));
        Zet(r, "sOmschrijving", EVariant("Huis"));
        Zet(r->land(0), "sAntwoord", EVariant(land));
        Zet(r, "wBezittingen", bezit < 0 ? kit::LeegBedrag() : B(bezit));
        Zet(r, "wSchulden", schuld < 0 ? kit::LeegBedrag() : B(schuld));
    };
    rij(0, "AND", 100000, 30000);  // a country without the relief flag may be chosen here
    rij(1, "FRA", 10000, 30000);
    EXPECT_TRUE(Bool(blok->regels(0)->land(0)->IsInLijst()));
    EXPECT_EQ(V(A())->VrijstellingBox3Totaal(), B(70000));
    EXPECT_FALSE(Regel(blok, "ERRGeenBedragIngevuld"));
    EXPECT_FALSE(Regel(blok, "WRNGeenSchuldenIngevuld"));
    rij(2, "ESP", -1, -1);
    EXPECT_TRUE(Regel(blok, "ERRGeenBedragIngevuld"));
    rij(2, "ESP", 5000, -1);
    EXPECT_FALSE(Regel(blok, "ERRGeenBedragIngevuld"));
    EXPECT_TRUE(Regel(blok, "WRNGeenSchuldenIngevuld"));
    EXPECT_FALSE(Regel(blok, "WRNGeenBezittingenIngevuld"));
    rij(2, "ESP", -1, 5000);
    EXPECT_TRUE(Regel(blok, "WRNGeenBezittingenIngevuld"));
    Zet(blok, "iAantalZichtbareRegels", EVariant(2));
    EXPECT_FALSE(Regel(blok, "WRNGeenBezittingenIngevuld"));
    // Both box-3 blocks filled warn.
    EXPECT_FALSE(Regel(B3(A()), "WRNBlokkenIngevuld"));
    Rij(B3(A())->verrekenen(0), 0, "USA", 1000, 150);
    EXPECT_TRUE(Regel(B3(A()), "WRNBlokkenIngevuld"));
    // Not switched on: nothing.
    Zet(B3(A()), "bOnroerendGeselecteerd", EVariant(false));
    EXPECT_TRUE(V(A())->VrijstellingBox3Totaal().IsNil());
    EXPECT_FALSE(Regel(blok, "ERRGeenBedragIngevuld"));
}

// The warnings that compare relief with the boxes' income.
TEST_F(DubbelBelTest, ReliefWithoutIncomeInTheBoxWarns) {
    Alleen();
    AlleBlokken(A());
    ZQCDubbelBelBox1* b1 = B1(A());
    Rij(b1->overigeInk(0), 0, "DEU", 10001);
    // No box-1 income at all: the part warns, the block does not.
    EXPECT_TRUE(Regel(b1, "WRNGeenVrijstVerm"));
    EXPECT_FALSE(Regel(b1->overigeInk(0), "WRNBedragNietOK"));
    BuitenlandsLoon(A(), 10000);
    EXPECT_FALSE(Regel(b1, "WRNGeenVrijstVerm"));
    EXPECT_TRUE(Regel(b1->overigeInk(0), "WRNBedragNietOK"));
    Zet(b1->overigeInk(0)->regels(0), "wBedrag", B(10000));
    EXPECT_FALSE(Regel(b1->overigeInk(0), "WRNBedragNietOK"));
    // Dividend against results from other work and assets (none: 0).
    Rij(b1->dividend(0), 0, "USA", 100, 15);
    EXPECT_TRUE(Regel(b1->dividend(0), "WRNBedragNietOK"));
    // Wages above the foreign wages of box 1.
    Rij(b1->loon(0), 0, "DEU", 10000);
    EXPECT_FALSE(Regel(b1->loon(0), "WRNBedragNietOK"));
    EXPECT_FALSE(Regel(A()->box1(0), "WRNVrijstellingInkomstenbelasting"));
    Zet(b1->loon(0)->regels(0), "wBedrag", B(10001));
    EXPECT_TRUE(Regel(b1->loon(0), "WRNBedragNietOK"));
    // Box 1 warns on its foreign wages as well, reading the relief's wages block.
    EXPECT_TRUE(Regel(A()->box1(0), "WRNVrijstellingInkomstenbelasting"));
    // Sport against wages and other work.
    Rij(b1->sport(0), 0, "BEL", 10000);
    EXPECT_FALSE(Regel(b1->sport(0), "WRNBedragNietOK"));
    Zet(b1->sport(0)->regels(0), "wBedrag", B(10001));
    EXPECT_TRUE(Regel(b1->sport(0), "WRNBedragNietOK"));

    // Boxes 2 and 3 without income of their own.
    Rij(D(A())->dubbelBelBox2(0)->dividend(0), 0, "BEL", 500, 50);
    EXPECT_TRUE(Regel(D(A())->dubbelBelBox2(0), "WRNGeenVrijstVerm"));
    Component* box2 = modelpad::Kind(A(), {"box2"});
    ASSERT_NE(box2, nullptr);
    Zet(box2, "cAanmBelang", EVariant('J'));
    Zet(modelpad::KindOp(box2, "aanmBelang.voordeelUitAB"), "wRegulierVoordeel", B(10000));
    EXPECT_FALSE(Regel(D(A())->dubbelBelBox2(0), "WRNGeenVrijstVerm"));
    Zet(B3(A())->buitenlBronBelUitVorigeJaren(0), "wBedrag", B(40));
    EXPECT_TRUE(Regel(B3(A()), "WRNGeenVrijstVerm"));
}

TEST_F(DubbelBelTest, RemovingAPrefilledBox1TickAsksOnce) {
    Alleen();
    AlleBlokken(A());
    ZQCDubbelBel* d = D(A());
    // Without pre-filled income taxed elsewhere nothing is asked.
    CTransaction::Start();
    Vink(d->box1Check(0), false);
    EXPECT_TRUE(Regel(d, "ACTVooringevuldeVinkjesDUBBELUitgevinkt"));
    CTransaction::End(false);
    EXPECT_TRUE(host.getoond.empty());

    OvixElders(A());
    CTransaction::Start();
    EXPECT_TRUE(Regel(d, "ACTVooringevuldeVinkjesDUBBELUitgevinkt"));  // nothing changed
    Vink(B1(A())->loonCheck(0), false);
    host.antwoorden = {msg::kAntwoordNee};
    EXPECT_FALSE(Regel(d, "ACTVooringevuldeVinkjesDUBBELUitgevinkt"));
    ASSERT_EQ(host.getoond.size(), 1u);
    EXPECT_EQ(host.getoond[0], "M5752.M2404.");
    EXPECT_FALSE(d->Bevestigd());
    EXPECT_TRUE(Regel(d, "ACTVooringevuldeVinkjesDUBBELUitgevinkt"));  // Yes
    EXPECT_TRUE(d->Bevestigd());
    EXPECT_TRUE(Regel(d, "ACTVooringevuldeVinkjesDUBBELUitgevinkt"));
    EXPECT_EQ(host.getoond.size(), 2u);
    CTransaction::End(false);
    root->Reset(true);
    EXPECT_FALSE(d->Bevestigd());
}

// The person's name follows " van " only in a joint return, the selected person's.
TEST_F(DubbelBelTest, JointReturnNamesTheSelectedPersonInTheText) {
    Partners(true);
    Zet(A(), "sNaam", EVariant("J. de Vries"));
    Zet(P(), "sNaam", EVariant("A. de Vries"));
    Vink(V(A())->dubbelBelVraag(0));
    Vink(V(A())->dubbelBelCheck(0));
    Vink(V(P())->dubbelBelCheck(0));
    EXPECT_EQ(std::string(D(A())->TXTVanNaamAangVanNaamFiPa().Get()), " van J. de Vries");
    host.HostSelectPerson(true);
    EXPECT_EQ(std::string(D(P())->TXTVanNaamAangVanNaamFiPa().Get()), " van A. de Vries");
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_EQ(std::string(D(A())->TXTVanNaamAangVanNaamFiPa().Get()), "");
}

}  // namespace
