// The real-estate wizard's outcomes placed in the own home: the pure decisions, the clearing,
// the main residences and the special own-home situations.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form/wizards/OnrZakenPlaatsen.h"
#include "tests/form/wizards/plaatsen/PlaatsenFixture.h"

namespace {

namespace pl = onrzaken::plaatsen;

// Day first, then month, with no year. Some pairs adjoin, such as 29 February with 1 March and 30
// June with 1 July, while 31 March and 1 October leave a gap; the scenarios below depend on that
// difference.
const EVariant kJan(1, 1), kFeb29(29, 2), kMrt1(1, 3), kMrt31(31, 3), kJun30(30, 6), kJul1(1, 7),
    kSep30(30, 9), kOkt1(1, 10), kDec(31, 12);

TEST(PlaatsenBeslissing, VisibleRowsAfterPlacing) {
    struct Geval {
        int k, min, max, zichtbaar;
    };
    // Below min the result is 0; from min on it is k + 1, one empty row after the filled ones,
    // capped at max. So k = 2 gives 3, k = 3 gives 4, and k = 4 stays at 4 because the list has no
    // fifth row.
    const Geval gevallen[] = {
        {0, 2, 4, 0}, {1, 2, 4, 0},    {2, 2, 4, 3},    {3, 2, 4, 4},
        {4, 2, 4, 4}, {15, 2, 16, 16}, {16, 2, 16, 16},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(pl::ZichtbareRegels(g.k, g.min, g.max), g.zichtbaar) << g.k << "/" << g.max;
}

// A period that starts on 1 January or ends on 31 December runs to the edge of the year and means
// no purchase or sale; the dates within the year tested here do. A variant without a day and month
// counts as neither.
TEST(PlaatsenBeslissing, BoughtAndSoldFromThePeriodBounds) {
    EXPECT_FALSE(pl::Gekocht(kJan));
    EXPECT_TRUE(pl::Gekocht(kMrt1));
    EXPECT_FALSE(pl::Gekocht(EVariant(AD_DAGMND)));
    EXPECT_FALSE(pl::Verkocht(kDec));
    EXPECT_TRUE(pl::Verkocht(kSep30));
    EXPECT_FALSE(pl::Verkocht(EVariant(AD_DAGMND)));
}

TEST(PlaatsenBeslissing, SpecialSituationListByTheFirstTestThatHolds) {
    using L = pl::BijzSitLijst;
    struct Geval {
        pl::BijzSitTests t;
        L lijst;
        bool vooringevuld, eigendom;
    };
    // Several tests can hold at once, and the order settles it: for sale wins over uitzending, and
    // the former partner over the care home. A future home and a building plot share one list, but
    // the row counts as pre-filled only if toekomstig holds, with or without bouwterrein.
    // Designated initialisers must follow the order in which the fields are declared.
    const Geval gevallen[] = {
        {{}, L::kGeen, false, false},
        {{.teKoop = true, .uitzending = true}, L::kLeegEnTeKoop, true, false},
        {{.toekomstig = true}, L::kToekomstigLeeg, true, false},
        {{.bouwterrein = true}, L::kToekomstigLeeg, false, false},
        {{.toekomstig = true, .bouwterrein = true}, L::kToekomstigLeeg, true, false},
        {{.vroegerePartner = true, .verzorgingshuis = true}, L::kBewoondDoorPartner, true, true},
        {{.verzorgingshuis = true}, L::kVerzorgingshuis, true, true},
        {{.uitzending = true}, L::kOnbewoond, true, true},
    };
    for (const Geval& g : gevallen) {
        const pl::BijzSitKeuze k = pl::KiesBijzSit(g.t);
        SCOPED_TRACE(static_cast<int>(g.lijst));
        EXPECT_EQ(k.lijst, g.lijst);
        EXPECT_EQ(k.vooringevuld, g.vooringevuld);
        EXPECT_EQ(k.eigendom, g.eigendom);
    }
}

// ---- Main residences ----

struct Periode {
    EVariant van, tot;
};

// Fills the wizard per scenario, places the main residences and compares the whole list, including
// the rows that must stay empty, with the answers on buying and selling and the own-home tick.
TEST_F(PlaatsenTest, MainResidencesOverScenarios) {
    struct Geval {
        const char* naam;
        std::function<void(PlaatsenTest&)> vul;
        // The expected rows in order. An empty list means that nothing may be placed, and then the
        // own-home tick must stay off too.
        std::vector<Periode> rijen;
        int zichtbaar;
        // "J" when the question is answered with yes, an empty text when it is left unanswered; an
        // N is not expected in these scenarios.
        const char* gekocht;
        const char* verkocht;
    };
    const char* adressen[] = {"1000AA 1", "2000AA 1", "3000AA 1", "4000AA 1", "5000AA 1"};
    const Geval gevallen[] = {
        {"main residence all year",
         [](PlaatsenTest& t) { t.HeelJaar(0, 1); },
         {{kJan, kDec}},
         2,
         "",
         ""},
        {"moved in on 1 March: bought",
         [](PlaatsenTest& t) {
             t.Woz(0);
             t.Situatie(0, 0, 1, kMrt1, kDec);
         },
         {{kMrt1, kDec}},
         2,
         "J",
         ""},
        {"moved out on 30 September: sold",
         [](PlaatsenTest& t) {
             t.Woz(0);
             t.Situatie(0, 0, 1, kJan, kSep30);
         },
         {{kJan, kSep30}},
         2,
         "",
         "J"},
        {"unoccupied first, lived in from 1 March: not bought",
         [](PlaatsenTest& t) {
             // The property is there from 1 January, first under situation 2, so moving in on 1
             // March is no purchase. The row itself still starts on 1 March. In the case of 1
             // March above, no earlier period exists and the same date does mean bought.
             t.Woz(0);
             t.Situatie(0, 0, 2, kJan, kFeb29);
             t.Situatie(0, 1, 1, kMrt1, kDec);
         },
         {{kMrt1, kDec}},
         2,
         "",
         ""},
        {"two homes one after the other",
         [](PlaatsenTest& t) {
             // The first home ends on 30 June and gives the sale, the second starts on 1 July and
             // gives the purchase. One pair of answers covers the whole list, so both become J.
             t.Woz(0);
             t.Situatie(0, 0, 1, kJan, kJun30);
             t.Woz(1, 300000, "2000AA 1");
             t.Situatie(1, 0, 1, kJul1, kDec);
         },
         {{kJan, kJun30}, {kJul1, kDec}},
         3,
         "J",
         "J"},
        {"one home, two separate periods: two rows",
         [](PlaatsenTest& t) {
             // The gap from April to September makes two rows for one property. The inner bounds,
             // 31 March and 1 October, are no sale or purchase: the first period starts on 1
             // January and the last ends on 31 December.
             t.Woz(0);
             t.Situatie(0, 0, 1, kJan, kMrt31);
             t.Situatie(0, 1, 1, kOkt1, kDec);
         },
         {{kJan, kMrt31}, {kOkt1, kDec}},
         3,
         "",
         ""},
        {"four main residences: the list is full",
         [&adressen](PlaatsenTest& t) {
             // Four rows fill the list, so the visible count is 4 and not 4 + 1. The lambda refers
             // to adressen, which must therefore outlive the loop that calls it.
             for (int i = 0; i < 4; ++i)
                 t.HeelJaar(i, 1, 250000, adressen[i]);
         },
         {{kJan, kDec}, {kJan, kDec}, {kJan, kDec}, {kJan, kDec}},
         4,
         "",
         ""},
        {"five main residences: the limit warning holds, nothing placed",
         [&adressen](PlaatsenTest& t) {
             // One too many empties the outcome altogether: the first four are not placed either,
             // and the list keeps its two visible rows.
             for (int i = 0; i < 5; ++i)
                 t.HeelJaar(i, 1, 250000, adressen[i]);
         },
         {},
         2,
         "",
         ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        Toepassen();
        g.vul(*this);
        W()->ACTVoorinvullenHoofdverblijven();
        Cache::Reset();
        for (int k = 0; k < 4; ++k) {
            Component* rij = Rij(Hoofd(), k);
            SCOPED_TRACE(k);
            // The loop also visits the rows past the expected ones, so a row placed too many fails
            // here. size() is unsigned, hence the cast before comparing it with k.
            if (k >= static_cast<int>(g.rijen.size())) {
                EXPECT_FALSE(B(rij, "bVooringevuld"));
                EXPECT_EQ(T(rij, "sAdres"), "");
                continue;
            }
            EXPECT_TRUE(B(rij, "bVooringevuld"));
            EXPECT_EQ(T(rij, "dmVan"), g.rijen[k].van.Get());
            EXPECT_EQ(T(rij, "dmTot"), g.rijen[k].tot.Get());
            EXPECT_EQ(T(rij, "sAdres"), T(rij, "sAdresOvix"));
            EXPECT_FALSE(T(rij, "wWoz").empty());
        }
        EXPECT_EQ(Zichtbaar(Hoofd()), g.zichtbaar);
        EXPECT_EQ(Gekocht(), g.gekocht);
        EXPECT_EQ(Verkocht(), g.verkocht);
        EXPECT_EQ(EigenWoningVink(), !g.rijen.empty());
        // This flag belongs to a placing that runs out of rows. With five residences nothing is
        // placed at all, so it stays off there too.
        EXPECT_FALSE(B(EW(), "bMeldingGeenOVIX"));
    }
}

TEST_F(PlaatsenTest, AMainResidenceRowCarriesTheWozDataOfItsProperty) {
    Woz(0, 310000, "1234AB 7", "0599000012");
    Situatie(0, 0, 1, kJan, kDec);
    W()->ACTVoorinvullenHoofdverblijven();
    Component* rij = Rij(Hoofd(), 0);
    EXPECT_EQ(T(rij, "sAdres"), "1234AB 7");
    EXPECT_EQ(T(rij, "sWozObjectNummer"), "0599000012");
    EXPECT_EQ(N(rij, "", "wWoz"), 310000);
    // The property has no such number filled in here, and the row must not borrow the main object
    // number for it.
    EXPECT_EQ(T(rij, "sWozObjectNrAanhorigheid"), "");
}

// Calls the placing function directly with a starting row near the end of the list, because the
// wizard's own action places nothing once there are too many residences.
TEST_F(PlaatsenTest, NoRowIsWrittenPastTheMainResidenceListAndTheOwnHomeShows5479) {
    Woz(0);
    Situatie(0, 0, 1, kJan, kMrt31);
    Situatie(0, 1, 1, kOkt1, kDec);
    CBlok* hoofd = Hoofd();
    // Four rows mean that 0 to 3 are valid. The calls with 3 and 4 below are edge cases only as
    // long as this limit stands.
    ASSERT_EQ(hoofd->MaxAantalRegels(), 4);
    // An index on either side of the range gives a null pointer, so callers have to test the
    // result before using the row.
    EXPECT_EQ(pl::Rij(hoofd, 4), nullptr);
    EXPECT_EQ(pl::Rij(hoofd, -1), nullptr);
    // Row 3 is the last: the property's second period finds no room.
    EXPECT_EQ(pl::PlaatsHoofdverblijf(hoofd, EW(), Pand(0), 3), 4);
    EXPECT_EQ(T(Rij(hoofd, 3), "dmVan"), kJan.Get());
    EXPECT_TRUE(B(EW(), "bMeldingGeenOVIX"));
    // Starting past the end writes nothing and returns the index unchanged.
    EXPECT_EQ(pl::PlaatsHoofdverblijf(hoofd, EW(), Pand(0), 4), 4);
    EXPECT_EQ(T(Rij(hoofd, 3), "dmVan"), kJan.Get()) << "the last row is not overwritten";
}

// ---- Special situations ----

TEST_F(PlaatsenTest, SpecialSituationsGoToTheirListsWithMarksAndOwnership) {
    // 0: lived in until 30 June, then empty and for sale.
    Woz(0, 250000, "1000AA 1", "0001");
    Situatie(0, 0, 1, kJan, kJun30);
    Situatie(0, 1, 2, kJul1, kDec);
    Antwoord(Pand(0)->vroegerHoofdverblijfTeKoop(0), 'J');
    // 1: a building plot for a future home.
    HeelJaar(1, 5, 90000, "2000AA 1");
    // The plot gets an object number on purpose: its row is not pre-filled, so the number must be
    // absent there, and that would prove nothing if the property had none.
    Vul(Pand(1), {{"sWozObjectNummer", EVariant("0002")}});
    Antwoord(Pand(1)->terreinBedoeldVoorToekomstigHoofdverblijf(0), 'J');
    // 2: lived in until 31 March, then the former partner lives there; owned for 50%.
    Woz(2, 400000, "3000AA 1", "0003");
    Situatie(2, 0, 1, kJan, kMrt31);
    // 1 April adjoins the end of the previous period on 31 March, so the property has no gap
    // between the two situations.
    Situatie(2, 1, 3, EVariant(1, 4), kDec);
    Antwoord(Pand(2)->woningVroegerHoofdverblijfBewoondDoorPartner(0), 'J');
    // The percentage goes with an N to full ownership; the 50 must come back in the row's
    // ownership part.
    Antwoord(Pand(2)->eigendomBlok4(0)->volledigVraag(0), 'N');
    Vul(Pand(2)->eigendomBlok4(0)->percentage(0), {{"pcWaarde", EVariant(50)}});
    // Each property must meet its own test before the placing. If one does not, the test stops
    // here instead of failing later on an empty row.
    ASSERT_TRUE(S(0)->HulpWoningTeKoopHoofdverblijf());
    ASSERT_TRUE(S(1)->HulpWoningBouwterrein());
    ASSERT_TRUE(S(2)->HulpWoningVroegerePartner());

    W()->ACTVoorinvullenBijzondereSituaties();
    Cache::Reset();

    CBlok* teKoop = BijzSit("vroegerHoofdLeegEnTeKoop");
    CBlok* toekomstig = BijzSit("toekomstigHoofdLeeg");
    CBlok* partner = BijzSit("vroegerHoofdBewoondDoorPartner");
    struct Verwacht {
        CBlok* blok;
        const char* adres;
        bool vooringevuld;
        const char* nummer;
        int eigendom;  // -1: no ownership child
    };
    const Verwacht verwacht[] = {
        {teKoop, "1000AA 1", true, "0001", -1},
        {toekomstig, "2000AA 1", false, "", -1},
        {partner, "3000AA 1", true, "0003", 50},
    };
    for (const Verwacht& v : verwacht) {
        SCOPED_TRACE(v.adres);
        EXPECT_TRUE(B(v.blok, "bGeselecteerd"));
        Component* rij = Rij(v.blok, 0);
        EXPECT_EQ(T(rij, "sAdres"), v.adres);
        EXPECT_FALSE(T(rij, "wWoz").empty());
        EXPECT_FALSE(T(rij, "dmVan").empty());
        EXPECT_EQ(B(rij, "bVooringevuld"), v.vooringevuld);
        EXPECT_EQ(T(rij, "sWozObjectNummer"), v.nummer);
        // The address itself is on each row, but its sAdresOvix copy and the object number are
        // there only on rows marked as pre-filled.
        EXPECT_EQ(T(rij, "sAdresOvix"), v.vooringevuld ? v.adres : "");
        if (v.eigendom >= 0) {
            EXPECT_EQ(N(rij, "eigendom", "pcWaarde"), v.eigendom);
        }
        // One property per list, so the second row must still be empty.
        EXPECT_EQ(T(Rij(v.blok, 1), "sAdres"), "");
    }
    // The two lists without a property must stay unselected, so the placing ticks no more than it
    // fills.
    for (const char* leeg : {"vroegerHoofdAWBZ", "woningOnbewoond"})
        EXPECT_FALSE(B(BijzSit(leeg), "bGeselecteerd")) << leeg;
    EXPECT_EQ(T(Woning(), "bijzSitVraag", "cAntwoord"), "J");
    EXPECT_TRUE(EigenWoningVink());
    // Every property is owned until the end of the year: neither bought nor sold.
    EXPECT_EQ(Verkocht(), "");
    EXPECT_EQ(Gekocht(), "");
}

// A main residence all year is no special situation. The own-home tick stays off as well, since
// ACTVoorinvullenHoofdverblijven, which would set it for this property, is not run here.
TEST_F(PlaatsenTest, NoSpecialSituationTouchesNothing) {
    HeelJaar(0, 1);
    W()->ACTVoorinvullenBijzondereSituaties();
    EXPECT_TRUE(T(Woning(), "bijzSitVraag", "cAntwoord").empty());
    EXPECT_FALSE(EigenWoningVink());
    EXPECT_FALSE(B(BijzSit("vroegerHoofdLeegEnTeKoop"), "bGeselecteerd"));
}

// ---- Clearing ----

TEST_F(PlaatsenTest, ClearingEmptiesEveryTargetTwiceTheSameAndKeepsTicksAndBox3Questions) {
    Woz(0);
    Situatie(0, 0, 1, kJan, kJun30);
    Situatie(0, 1, 2, kJul1, kDec);
    Antwoord(Pand(0)->vroegerHoofdverblijfTeKoop(0), 'J');
    EigenBedrijf(1);
    TweedeWoning(2, "9000AA 1");
    W()->ACT_VI_OZB();
    // Property 0 runs until 31 December, so the placing gives no sale. The J is set by hand to
    // give the clearing an answer to remove.
    Zet(modelpad::KindOp(EW(), "bijleen"), "cEigenWoningVerkocht", EVariant('J'));
    Component* box3 = modelpad::KindOp(A(), "box3");
    // These done marks are set by hand as well; without them the checks that they are off after
    // the clearing would pass on marks that were never on.
    Zet(EW(), "bDone", EVariant(true));
    Zet(modelpad::KindOp(Woning(), "bijzSit"), "bDone", EVariant(true));
    Zet(box3, "bDone", EVariant(true));
    Zet(modelpad::KindOp(box3, "onrzaken"), "bDone", EVariant(true));
    Zet(modelpad::KindOp(A(), "box1"), "bTaskDoneWerk", EVariant(true));
    Antwoord(modelpad::KindOp(box3, "bezittingenVraag"), 'J');
    Cache::Reset();
    // Checks the starting point first: a target that was already empty could not show that the
    // clearing works.
    ASSERT_TRUE(B(Rij(Hoofd(), 0), "bVooringevuld"));
    ASSERT_TRUE(B(BijzSit("vroegerHoofdLeegEnTeKoop"), "bGeselecteerd"));
    ASSERT_EQ(T(Rij(Box3("tweedeWoningen"), 0), "sOmschrijving"), "9000AA 1");
    ASSERT_EQ(Verkocht(), "J");
    ASSERT_TRUE(B(modelpad::KindOp(A(), "box1"), "bTaskDoneWerk"));
    ASSERT_TRUE(B(box3, "bDone"));

    // The second round clears a model that is already empty and must end in the same state, so the
    // action can be repeated before each new placing.
    for (int keer = 0; keer < 2; ++keer) {
        SCOPED_TRACE(keer);
        W()->ACTPoetsen();
        EXPECT_FALSE(B(Rij(Hoofd(), 0), "bVooringevuld"));
        EXPECT_EQ(T(Rij(Hoofd(), 0), "sAdres"), "");
        EXPECT_EQ(Zichtbaar(Hoofd()), 2);
        EXPECT_EQ(Gekocht(), "");
        EXPECT_EQ(Verkocht(), "") << "a space: not answered";
        EXPECT_FALSE(B(BijzSit("vroegerHoofdLeegEnTeKoop"), "bGeselecteerd"));
        EXPECT_EQ(T(Rij(BijzSit("vroegerHoofdLeegEnTeKoop"), 0), "sAdres"), "");
        EXPECT_EQ(T(Woning(), "bijzSitVraag", "cAntwoord"), "");
        EXPECT_FALSE(B(EW(), "bDone"));
        EXPECT_FALSE(B(modelpad::KindOp(Woning(), "bijzSit"), "bDone"));
        EXPECT_EQ(T(Rij(Box3("tweedeWoningen"), 0), "sOmschrijving"), "");
        EXPECT_FALSE(B(modelpad::KindOp(A(), "box1"), "bTaskDoneWerk"));
        EXPECT_FALSE(B(box3, "bDone"));
        EXPECT_FALSE(B(modelpad::KindOp(box3, "onrzaken"), "bDone"))
            << "box 3's real-estate screen must ask for the placed rows' details again";
        // What only the placing sets stays: box 1's and the own home's ticks, box 3's answers.
        EXPECT_TRUE(EigenWoningVink());
        EXPECT_TRUE(B(modelpad::KindOp(A(), "box1.resultaatVermogenVraag"), "bGeselecteerd"));
        EXPECT_EQ(T(box3, "bezittingenVraag", "cAntwoord"), "J");
    }
}

}  // namespace
