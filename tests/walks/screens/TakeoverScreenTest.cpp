// The task "Gegevens overnemen" of the installed screens over the real return model, with a
// pre-filled file of the fixtures imported: before anything is taken over its screen names every
// section the take-over will fill for that file. Properties and debts go through the two helps,
// which divide them over the own home, box 1 and box 3; the screen names those sections exactly
// when the help applies to the file.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "form/return/ZQCGOM.h"
#include "form/wizards/OnrZakenWizard.h"
#include "tests/support/WalkFixture.h"

namespace {

class TakeoverScreen : public WalkFixture {
protected:
    static bool Toont(const std::string& tekst) {
        const std::vector<std::string> getoond = ShownLabels();
        return std::find(getoond.begin(), getoond.end(), tekst) != getoond.end();
    }
};

constexpr const char* kLoon = "Loon en uitkeringen";
constexpr const char* kOnroerend = "Eigen woning en onroerende zaken in box 1 en box 3";
constexpr const char* kSchulden = "Schulden voor de eigen woning en schulden in box 1 en box 3";

TEST_F(TakeoverScreen, NamesEverySectionTheFileWillFill) {
    // The mover's file: wages, two main residences, a holiday home and a plot, no debts. The
    // indebted couple: wages and three debts, no property. The employee: only wages.
    const struct {
        const char* bestand;
        bool onroerend;
        bool schulden;
    } gevallen[] = {
        {"onroerend.ZQV2012", true, false},
        {"schulden-paar.ZQV2012", false, true},
        {"werknemer.ZQV2012", false, false},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.bestand);
        CloseMain();
        StopAppl();
        StartAppl();
        ASSERT_NO_FATAL_FAILURE(ImportThroughAppl(geval.bestand));
        OpenMain();
        TaskController* taak = Task("OVERNEM");
        ASSERT_NE(taak, nullptr);
        ASSERT_TRUE(main->doTask(taak)) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "OVERNEM");
        const std::string getoond = ::testing::PrintToString(ShownLabels());
        EXPECT_TRUE(Toont(kLoon)) << getoond;
        EXPECT_EQ(Toont(kOnroerend), geval.onroerend) << getoond;
        EXPECT_EQ(Toont(kSchulden), geval.schulden) << getoond;
    }
}

// The own home named on the take-over screen receives the mover's two homes; the period rows
// show each home's address under a heading that says so.
TEST_F(TakeoverScreen, TheOwnHomeShowsThePlacedAddressesUnderTheirHeading) {
    ASSERT_NO_FATAL_FAILURE(ImportThroughAppl("onroerend.ZQV2012"));
    // The overview, the personal data (the address added) and the civil status, then the
    // take-over confirmed: the properties go to the help, which comes first. Each property
    // confirmed in the help and the help finished, the take-over is confirmed again.
    ASSERT_NO_FATAL_FAILURE(PrefilledToAddress("Molenweg 12", "7411AB", "Deventer"));
    EXPECT_TRUE(Answer("aangever.persoon.rekOvixVraag", 'J'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(ConfirmSingle());
    ASSERT_EQ(ActiveScript(), "OVERNEM");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_TRUE(main->doTask(Task("VIWOZ"))) << ::testing::PrintToString(Shown());
    ZQCOnroerendeZaken* hulp = ZQCGOM::Root()->Aangever()->onrZakenWizard(0);
    for (int i = 0; i < 4; ++i)
        hulp->Lijst()->Regel(i)->Situaties()->ACTbDone();
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_TRUE(main->doTask(Task("OVERNEM"))) << ::testing::PrintToString(Shown());
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_TRUE(main->doTask(Task("WONING"))) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "WONING");
    // The periods show once the move is described (the debt not increased, the prices of the
    // two homes and the debt of the sold one), the owners are known (the single owner) and no
    // special situation is left to answer.
    const std::string bijleen = "aangever.box1.eigenwoningen.bijleen.";
    EXPECT_TRUE(Answer(bijleen + "eigenWoningSchuldVerhoogdVraag", 'N'));
    EXPECT_TRUE(Type(bijleen + "eigenWoningVerkochtSpec.wWoningVerkoopPrijs", "240000"));
    EXPECT_TRUE(Type(bijleen + "eigenWoningVerkochtSpec.wWoningSchuld", "180000"));
    EXPECT_TRUE(
        Type(bijleen + "woningGekochtOfVerbeterdSpec.woningGekochtAankoopPrijsBedrag.wBedrag",
             "265000"));
    const std::string woning = "aangever.box1.eigenwoningen.eigenwoning.";
    EXPECT_TRUE(Choose(woning + "cVolEigendom", 'J'));
    EXPECT_TRUE(Answer(woning + "bijzSitVraag", 'N'));
    const std::string rijen = woning + "woningHoofd.regels";
    EXPECT_EQ(Shows(rijen + "(0).sAdres"), "Kerkstraat 4");
    EXPECT_EQ(Shows(rijen + "(1).sAdres"), "Molenweg 12");
    EXPECT_TRUE(Toont("Adres")) << ::testing::PrintToString(ShownLabels());
    EXPECT_FALSE(Toont("Postcode en nr.")) << ::testing::PrintToString(ShownLabels());
}

}  // namespace
