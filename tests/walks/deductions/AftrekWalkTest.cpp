// The deductions screens walked headless as a user fills them: the tick screen, healthcare costs
// and gifts of a single employee, the figures the computation takes over, then the program started
// again on the saved return.

#include <string>
#include <vector>

#include "engine/controllers/ElementControllers.h"
#include "tests/support/ModelPath.h"
#include "tests/support/WalkFixture.h"

namespace {

constexpr const char* kGift = "aangever.aftrek.giften.gewoneGiften.rekenhulpOverig";

class AftrekWalk : public WalkFixture {
protected:
    // A gift to another institution than a cultural one, among the ordinary gifts.
    static void GewoneGift(const char* omschrijving, const char* bedrag) {
        EXPECT_TRUE(Answer("aangever.aftrek.giften.vastgelegdBijNotarisVraag", 'N'));
        EXPECT_TRUE(Answer("aangever.aftrek.giften.gewoneGiftenVraag", 'J'));
        EXPECT_TRUE(Tick(std::string(kGift) + ".onderdelenCheck"));
        EXPECT_TRUE(Type(std::string(kGift) + ".blok.regels(0).sOmschrijving", omschrijving));
        EXPECT_TRUE(Type(std::string(kGift) + ".blok.regels(0).wBedrag", bedrag));
    }
    // On the tick screen: healthcare costs and gifts ticked and confirmed; medical care of 500
    // and the medicines typed, the threshold and the deduction of the healthcare costs checked
    // and confirmed; on the gift screen one ordinary gift of 1,000 typed.
    void ZorgEnGift(const char* medicijnen, double drempel, double aftrek) {
        EXPECT_TRUE(Tick("aangever.aftrek.specZorgKostenCheck"));
        EXPECT_TRUE(Tick("aangever.aftrek.giftenCheck"));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "ZORGKSTN");
        EXPECT_TRUE(Type("aangever.aftrek.specZorgKosten.wGeneesEnHeelKunde", "500"));
        EXPECT_TRUE(Type("aangever.aftrek.specZorgKosten.wVoorgeschrMedicijnen", medicijnen));
        EXPECT_EQ(Bedrag("aangever.aftrek.specZorgKosten.DrempelSpecZorgkstn()"), drempel);
        EXPECT_EQ(Bedrag("aangever.aftrek.specZorgKosten.Totaal()"), aftrek);
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "GIFTEN");
        GewoneGift("Rode Kruis", "1000");
    }
    static double Bedrag(const char* pad) {
        const EVariant v = Value(pad);
        EXPECT_FALSE(v.IsNil()) << pad;
        return Double(v);
    }
};

TEST_F(AftrekWalk, ASingleEmployeeClaimsHealthcareCostsAndGifts) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_EQ(ActiveScript(), "VBOX12");
    ASSERT_NO_FATAL_FAILURE(OkTot("VAFTREK"));
    // Without a partner the study-cost person ticks are not asked.
    EXPECT_TRUE(Tick("aangever.aftrek.scholingCheck"));
    EXPECT_EQ(Field("aangever.aftrek.scholingAangeverCheck.bGeselecteerd"), nullptr);
    EXPECT_TRUE(Tick("aangever.aftrek.scholingCheck"));
    // Threshold income 40,000: 653 + 382 x 5.75 % = 674, no increase above 34,055.
    ASSERT_NO_FATAL_FAILURE(ZorgEnGift("1000", 674.0, 826.0));
    // 1 % of 40,000 is the threshold; the rest lies below the maximum of 4,000.
    EXPECT_EQ(Bedrag("aangever.aftrek.giften.gewoneGiften.Drempel()"), 400.0);
    EXPECT_EQ(Bedrag("aangever.aftrek.giften.Totaal()"), 600.0);
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value("aangever.aftrek.bTaskDone")));

    // The computation sets the deductions off against box 1.
    EXPECT_EQ(Bedrag("aangever.overzicht.overzichtPGA.PersoonsgebondenAftrek()"), 1426.0);
    EXPECT_EQ(Bedrag("aangever.overzicht.overzichtPGA.PGABox1()"), 1426.0);

    const std::string file = SavedFile();
    Restart(file);
    EXPECT_TRUE(Bool(Value("aangever.aftrek.specZorgKostenCheck.bGeselecteerd")));
    EXPECT_EQ(Bedrag("aangever.aftrek.specZorgKosten.wVoorgeschrMedicijnen"), 1000.0);
    EXPECT_EQ(Text(std::string(kGift) + ".blok.regels(0).sOmschrijving"), "Rode Kruis");
    EXPECT_EQ(Bedrag("aangever.aftrek.giften.Totaal()"), 600.0);
    EXPECT_TRUE(Task("ZORGKSTN")->IsDone());
    EXPECT_TRUE(Task("GIFTEN")->IsDone());

    // A deduction's task is done until its tick changes on the tick screen: unticked and later
    // ticked again, its screen asks to be visited again.
    ASSERT_TRUE(main->doTask(Task("VAFTREK")));
    EXPECT_TRUE(Tick("aangever.aftrek.durfKapitaalCheck"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_TRUE(main->doTask(Task("DURFKAP")));
    EXPECT_TRUE(Type("aangever.aftrek.durfKapitaal.wDurfKapitaal", "250"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Task("DURFKAP")->IsDone());
    ASSERT_TRUE(main->doTask(Task("VAFTREK")));
    EXPECT_TRUE(Tick("aangever.aftrek.durfKapitaalCheck"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_TRUE(main->doTask(Task("VAFTREK")));
    EXPECT_TRUE(Tick("aangever.aftrek.durfKapitaalCheck"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_FALSE(Task("DURFKAP")->IsDone());
    EXPECT_TRUE(Task("ZORGKSTN")->IsDone());
}

TEST_F(AftrekWalk, AJointCoupleDividesTheirDeductions) {
    ASSERT_NO_FATAL_FAILURE(JointReturn("12-03-1975", "20-05-1977"));
    ASSERT_NO_FATAL_FAILURE(TickAndFillJointWages());
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "VBOX12");
    ASSERT_NO_FATAL_FAILURE(OkTot("VAFTREK"));
    // With a whole-year partner study costs ask for whom they were.
    EXPECT_TRUE(Tick("aangever.aftrek.scholingCheck"));
    EXPECT_NE(Field("aangever.aftrek.scholingAangeverCheck.bGeselecteerd"), nullptr);
    EXPECT_FALSE(main->doOk()) << "study costs for nobody";
    EXPECT_FALSE(Shown().empty());
    EXPECT_TRUE(Tick("aangever.aftrek.scholingCheck"));
    // Joint threshold income 60,000: 653 + 20,382 x 5.75 % = 1,824.
    ASSERT_NO_FATAL_FAILURE(ZorgEnGift("3000", 1824.0, 1676.0));
    EXPECT_EQ(Bedrag("aangever.aftrek.giften.Totaal()"), 400.0);
    ASSERT_NO_FATAL_FAILURE(OkTot("VERDEEL"));
    EXPECT_TRUE(Type("aangever.verdeling.specZorgKosten.wBedrag", "1676"));
    EXPECT_TRUE(Type("partner.verdeling.specZorgKosten.wBedrag", "0"));
    EXPECT_TRUE(Type("aangever.verdeling.giften.wBedrag", "100"));
    EXPECT_TRUE(Type("partner.verdeling.giften.wBedrag", "300"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_EQ(Bedrag("aangever.overzicht.overzichtPGA.PersoonsgebondenAftrek()"), 1776.0);
    EXPECT_EQ(Bedrag("partner.overzicht.overzichtPGA.PersoonsgebondenAftrek()"), 300.0);

    Restart(SavedFile());
    EXPECT_EQ(Bedrag("aangever.aftrek.specZorgKosten.Totaal()"), 1676.0);
    EXPECT_EQ(Bedrag("partner.verdeling.giften.wBedrag"), 300.0);
    EXPECT_TRUE(Task("VERDEEL")->IsDone());
}

// Children's maintenance and weekend visits filled on their screens as a user types them.
TEST_F(AftrekWalk, ChildrenAndWeekendVisitsOnTheirScreens) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(OkTot("VAFTREK"));
    EXPECT_TRUE(Tick("aangever.aftrek.levensOnderhoudCheck"));
    EXPECT_TRUE(Tick("aangever.aftrek.weekendBezoekCheck"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "KINDEREN");
    const std::string kind = "aangever.aftrek.levensOnderhoud.blok.regels(0).";
    EXPECT_TRUE(Type(kind + "sVoorletters", "A.B."));
    EXPECT_TRUE(Type(kind + "dGeboorte", "15-03-2012"));
    // Born in March: the first quarter asks no costs.
    EXPECT_EQ(Field(kind + "blok.regels(0).uitgaven.wBedrag"), nullptr);
    for (int q = 1; q < 4; ++q)
        EXPECT_TRUE(Type(kind + "blok.regels(" + std::to_string(q) + ").uitgaven.wBedrag", "500"));
    EXPECT_EQ(Bedrag("aangever.aftrek.levensOnderhoud.Totaal()"), 885.0);
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "GEHKIND");
    const std::string gk = "aangever.aftrek.weekendBezoek.gehandicaptKind.regels(0).";
    EXPECT_TRUE(Type(gk + "sVoorletters", "C."));
    EXPECT_TRUE(Type(gk + "dGeboorte", "01-01-1985"));
    EXPECT_TRUE(Type(gk + "gegevens.aDagenThuis", "2"));
    EXPECT_TRUE(Type(gk + "gegevens.aKm", "101"));
    EXPECT_EQ(Bedrag("aangever.aftrek.weekendBezoek.Totaal()"), 40.0);
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_EQ(Bedrag("aangever.overzicht.overzichtPGA.PersoonsgebondenAftrek()"), 925.0);
    const std::string afdruk = PrintedText('A');
    for (const char* regel : {"Kind A.B.", "15-03-2012", "Aftrek levensonderhoud kinderen", "885",
                              "Aftrek weekenduitgaven gehandicapte kinderen"})
        EXPECT_NE(afdruk.find(regel), std::string::npos) << regel << "\n" << afdruk;

    Restart(SavedFile());
    EXPECT_EQ(Text(kind + "sVoorletters"), "A.B.");
    EXPECT_EQ(Bedrag("aangever.aftrek.levensOnderhoud.Totaal()"), 885.0);
    EXPECT_EQ(Bedrag("aangever.aftrek.weekendBezoek.Totaal()"), 40.0);
    EXPECT_TRUE(Task("KINDEREN")->IsDone());
    EXPECT_TRUE(Task("GEHKIND")->IsDone());
}

// Every path of the deductions block of the installed printout names a member or rule.
TEST_F(AftrekWalk, ThePrintoutsDeductionsBlockBindsToTheModel) {
    const std::string text = Entry("aangifte.PRT", "PRT");
    ASSERT_FALSE(text.empty());
    int gevonden = 0;
    for (std::size_t at = text.find("aangever.aftrek"); at != std::string::npos;
         at = text.find("aangever.aftrek", at + 1)) {
        const std::size_t end = text.find_first_of(">]", at);
        ASSERT_NE(end, std::string::npos);
        std::string path = text.substr(at, end - at);
        // A row of a loop is checked as its first row.
        for (std::size_t lus = path.find("#i#"); lus != std::string::npos; lus = path.find("#i#"))
            path.replace(lus, 3, "0");
        EXPECT_TRUE(modelpath::Reaches(path)) << path << " names nothing";
        ++gevonden;
    }
    EXPECT_GT(gevonden, 0);
}

}  // namespace
