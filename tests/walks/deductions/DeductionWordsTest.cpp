// The words of the deductions screens ask for the amount the computation takes: headless walks
// of a single employee and of a couple filing jointly (a fiscal partner for the whole year), as
// a table. The deductions are one section of the household, so with a whole-year partner the
// screens ask for what both paid together; a periodic gift is deducted in full only under a
// notarial deed, so the gifts screen asks for that deed and sends other periodic gifts to the
// other gifts.

#include <string>
#include <vector>

#include "tests/support/ModelPath.h"
#include "tests/support/WalkFixture.h"

namespace {

struct Household {
    const char* name;
    bool couple;
    // Words the screens show this household.
    const char* kinderenIntro;  // the maintenance screen's first line
    const char* kinderenDeel;   // the share question of a child of 18 to 20
    const char* restant;        // the remainder's line
    const char* durfkapitaal;   // the venture capital's line
    // The ordinary gifts' threshold: 1 % of the threshold income (the wages together).
    double giftDrempel;
    // Of 1,000 of extra family help, what counts above its own threshold: 1 % of a threshold
    // income of 40,000 (400), 2 % of 60,000 (1,200).
    double gezinshulpNaDrempel;
};

const Household kHouseholds[] = {
    {"single", false, "betaald door u.",
     "Welk deel van alle kosten van het kind is betaald door u?",
     "op uw laatste aanslag inkomstenbelasting staat", "van u over 2012 in", 400.0, 600.0},
    {"couple", true, "betaald door u en A. de Vries-Bakker samen.",
     "Welk deel van alle kosten van het kind is betaald door u en A. de Vries-Bakker?",
     "van u en A. de Vries-Bakker samen in: tel de bedragen op uw laatste aanslagen",
     "van u en A. de Vries-Bakker samen over 2012 in", 600.0, 0.0},
};

class DeductionWords : public WalkFixture, public ::testing::WithParamInterface<Household> {
protected:
    static double Bedrag(const std::string& pad) {
        const EVariant v = Value(pad);
        EXPECT_FALSE(v.IsNil()) << pad;
        return Double(v);
    }
};

// Healthcare costs, gifts, venture capital, a child's maintenance, a disabled child's visits and
// the remainder of earlier years ticked and filled in as the words ask, for each household.
TEST_P(DeductionWords, TheScreensAskForTheHouseholdsAmountsAsTheComputationTakesThem) {
    const Household& h = GetParam();
    {
        if (h.couple) {
            ASSERT_NO_FATAL_FAILURE(JointReturn("12-03-1975", "20-05-1977"));
            ASSERT_NO_FATAL_FAILURE(TickAndFillJointWages());
            ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        } else {
            ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
        }
        ASSERT_NO_FATAL_FAILURE(OkTot("VAFTREK"));
        for (const char* tick : {"specZorgKostenCheck", "giftenCheck", "durfKapitaalCheck",
                                 "levensOnderhoudCheck", "weekendBezoekCheck", "restantPGACheck"})
            EXPECT_TRUE(Tick(std::string("aangever.aftrek.") + tick));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

        // Healthcare costs: extra family help is typed whole, its own threshold is the
        // program's. (Below the healthcare threshold itself, so no deduction follows.)
        ASSERT_EQ(ActiveScript(), "ZORGKSTN");
        // What counts is not always what was paid (a rate per kilometre, a fixed amount): the
        // screen says so and sends to each kind's own explanation.
        EXPECT_TRUE(ShowsLabelWith("Dat is niet altijd wat er betaald is"));
        EXPECT_TRUE(ShowsLabelWith("Extra gezinshulp (v"));
        EXPECT_TRUE(Type("aangever.aftrek.specZorgKosten.wUitgavenExtraGezinshulp", "1000"));
        EXPECT_EQ(Bedrag("aangever.aftrek.specZorgKosten.TotaalUitgavenExtrGezHulpNaDrempel()"),
                  h.gezinshulpNaDrempel);
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

        // Gifts: periodic gifts only under a notarial deed. A periodic gift of 1,200 under a
        // private agreement is therefore answered no and entered as an other gift: 1,200 less
        // the threshold (threshold income 40,000 or 60,000), not 1,200 in full.
        ASSERT_EQ(ActiveScript(), "GIFTEN");
        EXPECT_TRUE(ShowsLabelWith("periodieke giften die zijn vastgelegd in een notari"));
        EXPECT_FALSE(ShowsLabelWith("overeenkomst"));
        EXPECT_TRUE(Answer("aangever.aftrek.giften.vastgelegdBijNotarisVraag", 'N'));
        EXPECT_TRUE(ShowsLabelWith("ook andere giften, zonder notari"));
        EXPECT_TRUE(Answer("aangever.aftrek.giften.gewoneGiftenVraag", 'J'));
        // Where the gifts are typed: only those that can be shown, so no cash collection.
        EXPECT_TRUE(ShowsLabelWith("Geld dat u contant gaf aan een collecte, zonder bewijs"));
        const std::string gift = "aangever.aftrek.giften.gewoneGiften.rekenhulpOverig";
        EXPECT_TRUE(Tick(gift + ".onderdelenCheck"));
        EXPECT_TRUE(Type(gift + ".blok.regels(0).sOmschrijving", "Stichting Hulp"));
        EXPECT_TRUE(Type(gift + ".blok.regels(0).wBedrag", "1200"));
        EXPECT_EQ(Bedrag("aangever.aftrek.giften.Totaal()"), 1200.0 - h.giftDrempel);
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

        // Venture capital: the household's deduction, taken as typed.
        ASSERT_EQ(ActiveScript(), "DURFKAP");
        EXPECT_TRUE(ShowsLabelWith(h.durfkapitaal));
        EXPECT_TRUE(Type("aangever.aftrek.durfKapitaal.wDurfKapitaal", "500"));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

        // A child of 19 (born 10 May 1993: 18 at the start of the first quarter) with 900 of
        // costs in the first quarter, paid by the household: 710 to 1,065 asks the share;
        // half or more gives 710.
        ASSERT_EQ(ActiveScript(), "KINDEREN");
        EXPECT_TRUE(ShowsLabelWith(h.kinderenIntro));
        const std::string kind = "aangever.aftrek.levensOnderhoud.blok.regels(0).";
        EXPECT_TRUE(Type(kind + "sVoorletters", "K."));
        EXPECT_TRUE(Type(kind + "dGeboorte", "10-05-1993"));
        EXPECT_TRUE(Type(kind + "blok.regels(0).uitgaven.wBedrag", "900"));
        EXPECT_TRUE(ShowsLabelWith(h.kinderenDeel));
        EXPECT_TRUE(
            Choose(kind + "blok.regels(0).aandeelUitgaven.aandeelUitgaven2Keuzes.cAntwoord", '5'));
        EXPECT_EQ(Bedrag("aangever.aftrek.levensOnderhoud.Totaal()"), 710.0);
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

        // A disabled child of 27 at home for 2 days, fetched and brought back four times over
        // 50 km each way: all rides together are 400 km. 2 x 10 + 400 x 0.19 = 96 (the distance
        // of one ride, 50, would have given 29.50).
        ASSERT_EQ(ActiveScript(), "GEHKIND");
        EXPECT_TRUE(ShowsLabelWith("alle ritten samen, heen en terug."));
        const std::string gk = "aangever.aftrek.weekendBezoek.gehandicaptKind.regels(0).";
        EXPECT_TRUE(Type(gk + "sVoorletters", "C."));
        EXPECT_TRUE(Type(gk + "dGeboorte", "01-01-1985"));
        EXPECT_TRUE(Type(gk + "gegevens.aDagenThuis", "2"));
        EXPECT_TRUE(Type(gk + "gegevens.aKm", "400"));
        EXPECT_EQ(Bedrag("aangever.aftrek.weekendBezoek.Totaal()"), 96.0);
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

        // The remainder of earlier years: the household's, from the last assessments.
        ASSERT_EQ(ActiveScript(), "RESTPGA");
        EXPECT_TRUE(ShowsLabelWith(h.restant));
        EXPECT_TRUE(Type("aangever.aftrek.restantPGA.wBedrag", "1000"));
        EXPECT_EQ(Bedrag("aangever.aftrek.restantPGA.Totaal()"), 1000.0);
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

        // A single person's computation deducts it all: 800 + 500 + 710 + 96 + 1,000 (a
        // couple's waits for the division between the partners).
        if (!h.couple) {
            EXPECT_EQ(Bedrag("aangever.overzicht.overzichtPGA.PersoonsgebondenAftrek()"), 3106.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Households, DeductionWords, ::testing::ValuesIn(kHouseholds),
                         [](const ::testing::TestParamInfo<Household>& kind) {
                             return std::string(kind.param.name);
                         });

}  // namespace

namespace {

using LossWords = WalkFixture;

// The losses of earlier years are set off as typed (up to the year's income), so the screen asks
// for what was still open on 1 January 2012. A box 1 loss of 6,000 established for 2010, of which
// 2,000 was set off in 2011, is typed as 4,000: box 1 of 40,000 becomes 36,000.
TEST_F(LossWords, LossesAreAskedAsStillOpenOnTheFirstOfJanuary) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(OkTot("TEVERREK"));
    EXPECT_TRUE(Tick("aangever.teVerrekenenBedragen.verliezenVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "VERLIEZ");
    bool gevraagd = false;
    for (const auto& label : ShownLabels())
        gevraagd = gevraagd || label.find(
                                   "op 1 januari 2012 nog niet waren verrekend: het "
                                   "vastgestelde verlies min wat daarvan in eerdere jaren "
                                   "al is verrekend") != std::string::npos;
    EXPECT_TRUE(gevraagd) << ::testing::PrintToString(ShownLabels());
    EXPECT_TRUE(Type("aangever.teVerrekenenBedragen.teVerrekenenVerliezen.wVerliezenBox1", "4000"));
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtBox1.Verliezen()")), 4000.0);
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtBox1.BelastbaarInkomen()")), 36000.0);
}

}  // namespace
