// The installed listed-buildings screen and its calculation aid over the real application and
// return model, typed into as a user does: the aid of a building without description stays
// closed; a building not lived in under an irrevocable agreement is filled in the aid and
// confirmed; the screen is then confirmed although a deductible amount exists (that check of the
// model does not block the screen) and the task is done.

#include <algorithm>
#include <string>

#include "form/deductions/Monument.h"
#include "tests/support/WalkFixture.h"

namespace {

class MonumentScreen : public WalkFixture {
protected:
    const std::string blok = "aangever.aftrek.monumentenPanden.";
    const std::string pand = blok + "regels(0).";
    const std::string hulp = pand + "monumentenPand.";
};

TEST_F(MonumentScreen, ABuildingNotLivedInIsFilledInItsAidAndTheScreenIsConfirmed) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(OkTot("VAFTREK"));
    EXPECT_TRUE(Tick("aangever.aftrek.monumentenPandenCheck"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "MONUPAND");

    // Without a description the aid does not open.
    BaseController* knop = Field(hulp + "bDone");
    ASSERT_NE(knop, nullptr);
    knop->View()->Clicked();
    EXPECT_EQ(ScreenController::getScreenController(), main.get());

    EXPECT_TRUE(Type(pand + "sOmschrijving", "Molen De Hoop"));
    knop = Field(hulp + "bDone");
    ASSERT_NE(knop, nullptr);
    knop->View()->Clicked();
    ScreenController* popup = ScreenController::getScreenController();
    ASSERT_NE(popup, main.get());
    EXPECT_TRUE(Type(hulp + "wOnderhoudskosten", "10000"));
    EXPECT_TRUE(Type(hulp + "wSubsidie", "1000"));
    EXPECT_TRUE(Answer(hulp + "onderhoudskostenBlok.onherroepelijkeOvereenkomst", 'J'));
    const std::string regeling = hulp + "overgangsRegeling.";
    EXPECT_TRUE(Answer(regeling + "bewoontUDitMonupand", 'N'));
    EXPECT_TRUE(Type(regeling + "economischeWaarde.wBedrag", "20000"));
    EXPECT_TRUE(Type(regeling + "onderhoudskostenMetOvereenkomst.wBedrag", "6000"));
    EXPECT_TRUE(Type(regeling + "subsidieOnderhoudskosten.wBedrag", "1000"));
    // Threshold 4 % of 20,000 = 800: 5,000 less 800 and 80 % of the other 4,000 is 7,400,
    // above 80 % of 9,000 = 7,200 without the transition rule.
    EXPECT_EQ(Double(Value(regeling + "Drempel()")), 800.0);
    EXPECT_TRUE(Bool(Value(regeling + "VISConclusieGunstig()")));
    EXPECT_TRUE(popup->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_TRUE(Bool(Value(hulp + "bDone")));
    EXPECT_EQ(Double(Value(blok + "Totaal()")), 7400.0);
    EXPECT_TRUE(Bool(Value(hulp + "ERRJaNeeVerplicht()")));

    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Task("MONUPAND")->IsDone());
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtPGA.PersoonsgebondenAftrek()")), 7400.0);
}

TEST_F(MonumentScreen, TheFirstBuildingsAidTakesTheOwnHomesWozValueWhenItOpens) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    // An own home wholly owned, with one main residence of the whole year at WOZ 300,000.
    const std::string w = "aangever.box1.eigenwoningen.";
    SetValue("aangever.box1.eigenWoningVraag.bGeselecteerd", EVariant(true));
    SetValue(w + "bijleen.cEigenWoningVerkocht", EVariant('N'));
    SetValue(w + "bijleen.eigenWoningGekochtVraag.cAntwoord", EVariant('N'));
    SetValue(w + "bijleen.eigenWoningSchuldVerhoogdVraag.cAntwoord", EVariant('N'));
    SetValue(w + "eigenwoning.cVolEigendom", EVariant('J'));
    const std::string rij = w + "eigenwoning.woningHoofd.regels(0).";
    SetValue(rij + "dmVan", EVariant("0101", AD_DAGMND));
    SetValue(rij + "dmTot", EVariant("3112", AD_DAGMND));
    SetValue(rij + "wWoz", EVariant(300000));
    ASSERT_NO_FATAL_FAILURE(OkTot("VAFTREK"));
    EXPECT_TRUE(Tick("aangever.aftrek.monumentenPandenCheck"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "MONUPAND");
    EXPECT_TRUE(Type(pand + "sOmschrijving", "Herengracht 1"));
    BaseController* knop = Field(hulp + "bDone");
    ASSERT_NE(knop, nullptr);
    knop->View()->Clicked();
    ScreenController* popup = ScreenController::getScreenController();
    ASSERT_NE(popup, main.get());
    const std::string woz = hulp + "overgangsRegeling.bewoontMonupand.wWOZWaarde";
    EXPECT_EQ(Double(Value(w + "eigenwoning.GetEerstGevuldeWozWaarde()")), 300000.0);
    EXPECT_TRUE(Type(hulp + "wOnderhoudskosten", "10000"));
    EXPECT_TRUE(Type(hulp + "wSubsidie", "0"));
    EXPECT_TRUE(Answer(hulp + "onderhoudskostenBlok.onherroepelijkeOvereenkomst", 'J'));
    EXPECT_TRUE(Answer(hulp + "overgangsRegeling.bewoontUDitMonupand", 'J'));
    EXPECT_EQ(Double(Value(woz)), 300000.0);
    EXPECT_NE(Shows(woz).find("300.000"), std::string::npos) << Shows(woz);
}

// A couple filing jointly who live in a listed building that they own half of, together, with
// someone else: the aid asks for the share of both of them, which the threshold takes. WOZ value
// of the whole building 400,000, their share 50 %: 200,000; the threshold 0.8 % of it is 1,600.
// All 10,000 of the costs fall under the agreement, without subsidy: 10,000 - 1,600 = 8,400,
// above 80 % of 10,000 without the transition rule (8,000), so 8,400 is deductible. (A share
// typed per person, 25 %, would have halved the threshold and deducted 9,200.)
TEST_F(MonumentScreen, ACouplesSharedBuildingAsksForTheShareOfBothTogether) {
    ASSERT_NO_FATAL_FAILURE(JointReturn("12-03-1975", "20-05-1977"));
    ASSERT_NO_FATAL_FAILURE(TickAndFillJointWages());
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    const std::string w = "aangever.box1.eigenwoningen.";
    SetValue("aangever.box1.eigenWoningVraag.bGeselecteerd", EVariant(true));
    SetValue(w + "bijleen.cEigenWoningVerkocht", EVariant('N'));
    SetValue(w + "bijleen.eigenWoningGekochtVraag.cAntwoord", EVariant('N'));
    SetValue(w + "bijleen.eigenWoningSchuldVerhoogdVraag.cAntwoord", EVariant('N'));
    SetValue(w + "eigenwoning.cVolEigendom", EVariant('N'));
    ASSERT_NO_FATAL_FAILURE(OkTot("VAFTREK"));
    EXPECT_TRUE(Tick("aangever.aftrek.monumentenPandenCheck"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "MONUPAND");
    EXPECT_TRUE(Type(pand + "sOmschrijving", "Herengracht 1"));
    BaseController* knop = Field(hulp + "bDone");
    ASSERT_NE(knop, nullptr);
    knop->View()->Clicked();
    ASSERT_NE(ScreenController::getScreenController(), main.get());
    EXPECT_TRUE(Type(hulp + "wOnderhoudskosten", "10000"));
    EXPECT_TRUE(Type(hulp + "wSubsidie", "0"));
    EXPECT_TRUE(Answer(hulp + "onderhoudskostenBlok.onherroepelijkeOvereenkomst", 'J'));
    EXPECT_TRUE(Answer(hulp + "overgangsRegeling.bewoontUDitMonupand", 'J'));
    const std::string deel = hulp + "overgangsRegeling.gedeeldEigendom.";
    ASSERT_NE(Field(deel + "pcWaarde"), nullptr);
    const auto labels = ShownLabels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Deel van u en A. de Vries-Bakker (%)"),
              labels.end())
        << ::testing::PrintToString(labels);
    EXPECT_TRUE(Type(deel + "wWOZWaardeInBlok", "400000"));
    EXPECT_TRUE(Type(deel + "pcWaarde", "50"));
    EXPECT_TRUE(Type(hulp + "overgangsRegeling.onderhoudskostenMetOvereenkomst.wBedrag", "10000"));
    EXPECT_TRUE(Type(hulp + "overgangsRegeling.subsidieOnderhoudskosten.wBedrag", "0"));
    EXPECT_EQ(Double(Value(hulp + "overgangsRegeling.Drempel()")), 1600.0);
    EXPECT_EQ(Double(Value(hulp + "AftrekkostenRijksmonumentpand()")), 8400.0);
}

TEST_F(MonumentScreen, TheAidsMessagesAreInstalled) {
    // 5753 before the aid of a building without description, 5754 before a building is removed.
    for (const int nummer : {CRekenhulpMonumentpand::kMeldingGeenOmschrijving,
                             CRekenhulpMonumentpand::kMeldingVerwijderen}) {
        bool found = false;
        const std::string tekst = appl->GetMelding(nummer, &found);
        EXPECT_TRUE(found) << nummer;
        EXPECT_FALSE(tekst.empty()) << nummer;
    }
}

}  // namespace
