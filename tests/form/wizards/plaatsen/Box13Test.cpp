// The real-estate wizard's outcomes placed in box 1 and box 3, and box 1's tests of pre-filled
// data that read the wizard.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "form/box1/Box1.h"
#include "runtime/model/Transaction.h"
#include "tests/form/wizards/plaatsen/PlaatsenFixture.h"

namespace {

// Runs the box 1 action on one own-business property and checks that the source marks on that
// property decide who gets a tick: bOvixBronAangever ticks the check under A(), bOvixBronPartner
// the one under P(), and both marks tick both.
TEST_F(PlaatsenTest, OwnBusinessTickPerSource) {
    struct Geval {
        bool bronA, bronP, vinkA, vinkP;
    };
    const Geval gevallen[] = {
        {true, false, true, false},
        {false, true, false, true},
        {true, true, true, true},
    };
    for (const Geval& g : gevallen) {
        // std::to_string turns a bool into 0 or 1, so a failing case is traced as "10", "01" or
        // "11", in the order bronA, bronP.
        SCOPED_TRACE(std::to_string(g.bronA) + std::to_string(g.bronP));
        // Each case starts on a fresh model. Without that, a tick set by the first case would
        // still stand in the second, where A()'s check must be off.
        NewModel();
        Toepassen();
        EigenBedrijf(0);
        Vul(Pand(0),
            {{"bOvixBronAangever", EVariant(g.bronA)}, {"bOvixBronPartner", EVariant(g.bronP)}});
        W()->ACTVoorinvullenBox12AndereInkomsten();
        // The question above the checks is ticked in each case, also in the second, where the
        // property came from the partner's data alone.
        EXPECT_TRUE(B(modelpad::KindOp(A(), "box1.resultaatVermogenVraag"), "bGeselecteerd"));
        EXPECT_EQ(B(modelpad::KindOp(A(), "box1.resultaatVermogenCheck"), "bGeselecteerd"),
                  g.vinkA);
        EXPECT_EQ(B(modelpad::KindOp(P(), "box1.resultaatVermogenCheck"), "bGeselecteerd"),
                  g.vinkP);
    }
    // A building of somebody else's business ticks nothing.
    NewModel();
    Toepassen();
    HeelJaar(0, 4, 150000, "6000AA 1");
    Antwoord(Pand(0)->pandGebruiktVoorOnderneming(0), 'J');
    Antwoord(Pand(0)->pandGebruiktVoorEigenOnderneming(0), 'N');
    W()->ACTVoorinvullenBox12AndereInkomsten();
    EXPECT_FALSE(B(modelpad::KindOp(A(), "box1.resultaatVermogenVraag"), "bGeselecteerd"));
}

// Five properties are split over two lists, and rows are counted per list: second homes 0 to 2
// fill rows 0 to 2 of tweedeWoningen, while properties 3 and 4 start again at row 0 of
// overigeOnroerendeZaken.
TEST_F(PlaatsenTest, SecondHomesAndOtherRealEstateWithTheirAids) {
    TweedeWoning(0, "1000AA 1");
    TweedeWoning(1, "2000AA 1");
    TweedeWoning(2, "3000AA 1");
    Grond(3, 40000);
    Verhuurd(4);
    W()->ACTVoorinvullenBox3OnroerendeZaken();
    Cache::Reset();
    CBlok* tweede = Box3("tweedeWoningen");
    CBlok* overig = Box3("overigeOnroerendeZaken");
    const char* adressen[] = {"1000AA 1", "2000AA 1", "3000AA 1"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        Component* rij = Rij(tweede, k);
        EXPECT_TRUE(B(rij, "bVooringevuld"));
        EXPECT_EQ(T(rij, "sOmschrijving"), adressen[k]);
        EXPECT_EQ(T(rij, "sAdresOvix"), adressen[k]);
        EXPECT_EQ(N(rij, "rekenhulp.blkWoningInNederland", "wWozWaarde"), 180000);
        EXPECT_EQ(T(rij, "rekenhulp.bevindZichInBuitenlandVraag", "cAntwoord"), "N");
    }
    // One empty row follows the filled ones, so three placed homes give four visible rows. The
    // other list below gives three for its two properties.
    EXPECT_EQ(T(Rij(tweede, 3), "sOmschrijving"), "");
    EXPECT_EQ(Zichtbaar(tweede), 4);
    // The land: its value as entered, no home; the let home: a home, its WOZ value.
    Component* grond = Rij(overig, 0);
    EXPECT_EQ(T(grond, "sOmschrijving"), "7000AA 1");
    EXPECT_EQ(T(grond, "rekenhulp.betreftWoningVraag", "cAntwoord"), "N");
    // The plot's row carries two amounts. 40000 is the value passed to Grond; 60000 also lands in
    // the WOZ field, although the home question is answered with N.
    EXPECT_EQ(N(grond, "rekenhulp.blkWaarde.invoer", "wBedrag"), 40000);
    EXPECT_EQ(N(grond, "rekenhulp.blkWoningInNederland", "wWozWaarde"), 60000);
    Component* verhuurd = Rij(overig, 1);
    EXPECT_EQ(T(verhuurd, "rekenhulp.betreftWoningVraag", "cAntwoord"), "J");
    EXPECT_EQ(N(verhuurd, "rekenhulp.blkWoningInNederland", "wWozWaarde"), 220000);
    EXPECT_EQ(T(verhuurd, "rekenhulp.bevindZichInBuitenlandVraag", "cAntwoord"), "N");
    EXPECT_EQ(Zichtbaar(overig), 3);
}

TEST_F(PlaatsenTest, SeventeenSecondHomesPlaceNoneWhileOtherRealEstateStillGoes) {
    // The addresses run from "1100AA 1" for index 0 to "1116AA 1" for index 16, so a row can be
    // traced back to its property. The c_str() pointer is valid only until the call's full
    // expression ends.
    for (int i = 0; i < 17; ++i)
        TweedeWoning(i, ("1" + std::to_string(100 + i) + "AA 1").c_str());
    Grond(17, 30000);
    // The limit warning must hold first; otherwise the empty list below would not show that the
    // limit held the placing back.
    ASSERT_TRUE(Bool(L()->WRNMaxAantalWoningTweedeWoning()));
    W()->ACTVoorinvullenBox3OnroerendeZaken();
    EXPECT_EQ(T(Rij(Box3("tweedeWoningen"), 0), "sOmschrijving"), "");
    // It is all or nothing: the first sixteen are not placed either, and the list stays at two
    // visible rows.
    EXPECT_EQ(Zichtbaar(Box3("tweedeWoningen")), 2);
    EXPECT_EQ(T(Rij(Box3("overigeOnroerendeZaken"), 0), "sOmschrijving"), "7000AA 1");
    // Sixteen fit: all placed, the list full.
    NewModel();
    Toepassen();
    for (int i = 0; i < 16; ++i)
        TweedeWoning(i, ("1" + std::to_string(100 + i) + "AA 1").c_str());
    W()->ACTVoorinvullenBox3OnroerendeZaken();
    // Row 15 is the last and holds the sixteenth home, 100 + 15 in its address. No empty row can
    // follow, so the visible count stops at 16 instead of 17.
    EXPECT_EQ(T(Rij(Box3("tweedeWoningen"), 15), "sOmschrijving"), "1115AA 1");
    EXPECT_EQ(Zichtbaar(Box3("tweedeWoningen")), 16);
}

TEST_F(PlaatsenTest, Box3QuestionsAnsweredAsPrefilledAlsoForOtherRealEstateOnly) {
    Component* box3 = modelpad::KindOp(A(), "box3");
    // The action runs twice on the same model. The first run finds no property and must leave box
    // 3 unmarked; the plot added next is then the sole reason for the marks after the second run.
    W()->ACTVoorinvullenBox3SparenEnBeleggen();
    EXPECT_FALSE(B(box3, "bVooringevuld")) << "no property of either kind";
    Grond(0, 30000);
    W()->ACTVoorinvullenBox3SparenEnBeleggen();
    Cache::Reset();
    EXPECT_TRUE(B(box3, "bVooringevuld"));
    // The second-home question gets J as well, although a plot of land is all there is.
    for (const char* vraag : {"bezittingenVraag", "vrijstellingBox3Vraag", "tweedeWoningVraag"}) {
        SCOPED_TRACE(vraag);
        EXPECT_EQ(T(box3, vraag, "cAntwoord"), "J");
        EXPECT_TRUE(B(modelpad::KindOp(box3, vraag), "bVooringevuld"));
    }
}

// ---- Box 1's tests of pre-filled data ----

TEST_F(PlaatsenTest, Box1TestsReadTheWizardsProperties) {
    struct Geval {
        const char* naam;
        // The filler gets the fixture as an argument because the table is built before NewModel()
        // runs. Helpers called through t must be public in the fixture: C++ does not let a derived
        // test class reach protected members through a PlaatsenTest reference.
        std::function<void(PlaatsenTest&)> vul;
        bool eigenWoning, resultaatVermogen;
    };
    const Geval gevallen[] = {
        {"no property", [](PlaatsenTest&) {}, false, false},
        {"a main residence", [](PlaatsenTest& t) { t.HeelJaar(0, 1); }, true, false},
        {"a special situation only",
         [](PlaatsenTest& t) {
             t.HeelJaar(0, 5);
             Antwoord(t.Pand(0)->terreinBedoeldVoorToekomstigHoofdverblijf(0), 'J');
         },
         true, false},
        {"a second home only", [](PlaatsenTest& t) { t.TweedeWoning(0, "1000AA 1"); }, false,
         false},
        {"a visible property from the partner's data",
         [](PlaatsenTest& t) {
             // The source mark alone decides here: this is a second home, not a business building,
             // and still the results test holds, for A() as well as for P().
             t.TweedeWoning(0, "1000AA 1");
             Vul(t.Pand(0), {{"bOvixBronPartner", EVariant(true)}});
         },
         false, true},
        {"a marked property beyond the visible rows",
         [](PlaatsenTest& t) {
             // Property 0 is left unfilled, so the marked one at index 1 lies past the visible
             // rows and its mark must not count.
             t.TweedeWoning(1, "1000AA 1");
             Vul(t.Pand(1), {{"bOvixBronAangever", EVariant(true)}});
         },
         false, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        Toepassen();
        g.vul(*this);
        Cache::Reset();
        EXPECT_EQ(ZQCBox1::EigenWoningViaOVIXGevuld(), g.eigenWoning);
        EXPECT_EQ(ZQCBox1::ResultaatVermogenViaOVIXGevuld(A()), g.resultaatVermogen);
        EXPECT_EQ(ZQCBox1::ResultaatVermogenViaOVIXGevuld(P()), g.resultaatVermogen);
    }
}

// A pre-filled tick cleared on its screen asks first, as soon as the wizard holds what lies behind
// it; without such a property nothing is asked.
TEST_F(PlaatsenTest, ClearingATickTheWizardFillsAsksFirst) {
    struct Geval {
        const char* naam;
        std::function<void(PlaatsenTest&)> vul;
        const char* vinkje;
        bool vraagt;
    };
    const Geval gevallen[] = {
        {"own home with a main residence", [](PlaatsenTest& t) { t.HeelJaar(0, 1); },
         "eigenWoningVraag", true},
        {"own home with a second home only", [](PlaatsenTest& t) { t.TweedeWoning(0, "1000AA 1"); },
         "eigenWoningVraag", false},
        {"results from assets: a property from the partner's data",
         [](PlaatsenTest& t) {
             t.EigenBedrijf(0);
             Vul(t.Pand(0), {{"bOvixBronPartner", EVariant(true)}});
         },
         "resultaatVermogenVraag", true},
        {"results from assets: a property typed in the wizard",
         [](PlaatsenTest& t) { t.EigenBedrijf(0); }, "resultaatVermogenVraag", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        Toepassen();
        Huishouden(false);
        g.vul(*this);
        auto* box = static_cast<ZQCBox1*>(A()->box1(0));
        Component* vinkje = modelpad::KindOp(box, g.vinkje);
        // The tick is set before the transaction starts and cleared inside it, so the change from
        // true to false belongs to the transaction in which the action runs.
        Vul(vinkje, {{"bGeselecteerd", EVariant(true)}});
        CTransaction::Start();
        Vul(vinkje, {{"bGeselecteerd", EVariant(false)}});
        host.answer = msg::kAntwoordNee;
        // The counter is compared with its value just before the action, so questions asked
        // earlier do not count.
        const int voor = host.gevraagd;
        // Comparing as std::string compares the text; == on two const char pointers would compare
        // addresses.
        const bool eigenWoning = std::string(g.vinkje) == "eigenWoningVraag";
        const EVariant verder = eigenWoning ? box->ACTVooringevuldeVinkjesVBOX11Uitgevinkt()
                                            : box->ACTVooringevuldeVinkjesVBOX12Uitgevinkt();
        // With No as the prepared answer, the action returns false when it asks. When there is
        // nothing to ask it returns true and the counter stays put.
        EXPECT_EQ(Bool(verder), !g.vraagt);
        EXPECT_EQ(host.gevraagd > voor, g.vraagt);
        CTransaction::End(false);
    }
}

}  // namespace
