// A walkthrough of the investments screen through the views of the installed screens: an employee
// with social investments and venture capital above their exemption limits (the venture details
// in their own window, kind D) and a foreign investment taken over from the pre-filled data whose
// balance is entered in its own window; box 3, both investment credits and the amount due
// against figures worked out by hand; then the return saved, opened again, and its values back.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/WalkFixture.h"

namespace {

class BelegWalk : public WalkFixture {
protected:
    std::string BewaardBestand() const {
        for (const auto& entry : std::filesystem::directory_iterator(appl->GetDatDir()))
            if (entry.is_regular_file() && entry.path().extension() != ".tmp")
                return entry.path().string();
        return "";
    }
    static double Som(const std::string& path) { return Double(Value(path)); }
    static void Rauw(const std::string& path, const EVariant& value) {
        const auto ids = modelpath::detail::Resolve(path);
        ASSERT_GE(ids.member, 0) << path;
        CGOM::Query(ids.object, ids.member, value, true, nullptr);
    }
    // On the box-3 screen: assets above the tax-free capital, exempt investments, other
    // investments as answered, nothing else.
    static void Beleggingen(char andere) {
        ASSERT_EQ(ActiveScript(), "BOX3");
        for (const char* vraag :
             {"bezittingenVraag", "vrijstellingBox3Vraag", "belegMetVrijstellingVraag"})
            EXPECT_TRUE(Answer(std::string("aangever.box3.") + vraag, 'J')) << vraag;
        EXPECT_TRUE(Answer("aangever.box3.andereBeleggingenVraag", andere));
        for (const char* vraag : {"tweedeWoningVraag", "overigeBezittingenVraag", "schuldenVraag"})
            EXPECT_TRUE(Answer(std::string("aangever.box3.") + vraag, 'N')) << vraag;
    }
    static EVariant RauwGelezen(const std::string& path) {
        const auto ids = modelpath::detail::Resolve(path);
        EXPECT_GE(ids.member, 0) << path;
        return CGOM::Query(ids.object, ids.member, EVariant::NULLVariant, true, nullptr);
    }
    // The overflow warnings among the messages shown since the last look.
    std::vector<std::string> Waarschuwingen() {
        std::vector<std::string> teksten;
        for (const std::string& tekst : Shown())
            if (tekst.find("uit de vooraf ingevulde gegevens passen") != std::string::npos)
                teksten.push_back(tekst);
        return teksten;
    }
    // Opens the window of a row's details with its button; the window's controller.
    ScreenController* Open(const std::string& done) {
        BaseController* knop = Field(done);
        EXPECT_NE(knop, nullptr) << done;
        if (knop) knop->View()->Clicked();
        return ScreenController::getScreenController();
    }
};

TEST_F(BelegWalk, ExemptInvestmentsAboveTheLimitsAndAForeignInvestment) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    const double voor = Som("aangever.overzicht.overzichtAanslag.AanslagInkTotaal()");
    ASSERT_NO_FATAL_FAILURE(OkTot("BOX3"));
    ASSERT_NO_FATAL_FAILURE(Beleggingen('J'));
    // A foreign investment account taken over: name and number, no balance.
    const std::string andere = "aangever.box3.beleg.blkAndereBeleggingen.rekAndereBelegging.";
    const std::string btl = andere + "regels(0).";
    Rauw(andere + "iAantalZichtbareRegels", EVariant(2));
    Rauw(btl + "sOmschrijving", EVariant("Banque de Lyon"));
    Rauw(btl + "sRekeningNr", EVariant("FR7630006000011234567890189"));
    Rauw(btl + "bVooringevuld", EVariant(true));
    Rauw(btl + "specificatie.bIsBinnenlands", EVariant(false));
    ASSERT_NO_FATAL_FAILURE(OkTot("B3BANK"));
    EXPECT_TRUE(Answer("aangever.box3.bank.rekInBuitenlandVraag", 'N'));
    ASSERT_NO_FATAL_FAILURE(OkTot("B3BELEG"));

    const std::string vrij = "aangever.box3.beleg.blkBelegMetVrijstelling.";
    const std::string maatsch = vrij + "rekMaatschBelegging.";
    const std::string durf = vrij + "rekDurfkapBelegging.";
    EXPECT_TRUE(Type(maatsch + "regels(0).sOmschrijving", "Groenfonds"));
    EXPECT_TRUE(Type(maatsch + "regels(0).invoerWaarde.wBedrag", "70000"));
    EXPECT_EQ(Shows(maatsch + "TotaalVrijgest()"), "56.420");
    EXPECT_EQ(Shows(maatsch + "TotaalNietVrijgest()"), "13.580");
    // Venture details without a description: the window does not open.
    EXPECT_EQ(Open(durf + "regels(0).specificatie.bDone"), main.get());
    EXPECT_FALSE(Shown().empty());
    EXPECT_TRUE(Type(durf + "regels(0).sOmschrijving", "Startersfonds"));
    ScreenController* details = Open(durf + "regels(0).specificatie.bDone");
    ASSERT_NE(details, main.get());
    EXPECT_FALSE(details->doOk());  // neither kind nor value yet
    EXPECT_TRUE(Choose(durf + "regels(0).specificatie.soortBeleggingVraag.cAntwoord", 'D'));
    EXPECT_TRUE(Type(durf + "regels(0).specificatie.saldo.wBedrag", "60000"));
    EXPECT_TRUE(details->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_EQ(Shows(durf + "regels(0).Waarde()"), "60.000");
    EXPECT_EQ(Shows(durf + "TotaalNietVrijgest()"), "3.580");
    // The foreign investment: no joint question, the balance entered in its own window.
    EXPECT_FALSE(main->doOk());
    ScreenController* saldo = Open(btl + "specificatie.bDone");
    ASSERT_NE(saldo, main.get());
    EXPECT_EQ(Field(btl + "specificatie.enOfMetFiPaVraag.cAntwoord"), nullptr);
    EXPECT_TRUE(Type(btl + "specificatie.saldo.wBedrag", "10000"));
    EXPECT_TRUE(saldo->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_EQ(Shows("aangever.box3.beleg.Totaal()"), "27.160");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    // By hand: 13,580 + 3,580 + 10,000 = 27,160 less 21,139 is 6,021; 4% is 240.84, so 240,
    // taxed at 30%: 72. Each investment credit is 0.7% of 56,420 = 394.94, rounded up: 395.
    EXPECT_EQ(Som("aangever.box3.GrondslagVoordeelSparenBeleggen()"), 6021.0);
    EXPECT_EQ(Som("aangever.overzicht.overzichtAanslag.AanslagInkBox3()"), 72.0);
    EXPECT_EQ(Som("aangever.korting.MaatschappelijkeBeleggingen()"), 395.0);
    EXPECT_EQ(Som("aangever.korting.BeleggingenInDurfkapitaal()"), 395.0);
    EXPECT_EQ(Som("aangever.overzicht.overzichtAanslag.AanslagInkTotaal()"), voor + 72.0);

    const std::string file = BewaardBestand();
    ASSERT_FALSE(file.empty());
    Restart(file);
    EXPECT_EQ(Text(durf + "regels(0).specificatie.soortBeleggingVraag.cAntwoord"), "D");
    EXPECT_FALSE(Bool(Value(btl + "specificatie.bIsBinnenlands")));
    EXPECT_EQ(Som(btl + "Waarde()"), 10000.0);
    EXPECT_EQ(Som("aangever.box3.beleg.Totaal()"), 27160.0);
    EXPECT_EQ(Som("aangever.korting.BeleggingenInDurfkapitaal()"), 395.0);
    EXPECT_TRUE(Task("B3BELEG")->IsDone());
}

// A pre-filled venture-capital account that the declarant holds jointly with others ("03"), in a
// couple's return without the partner's own pre-filled data: its details window asks whether it
// is a joint account with the partner before the kind of investment, and then the part that
// counts. By hand: of the 40,000 in the account 15,000 counts; of kind D it is exempt directly
// (below the doubled limit of 112,840), so the venture total and the direct exemption are both
// 15,000.
TEST_F(BelegWalk, APrefilledJointVentureAccountAsksTheJointQuestionKindAndPart) {
    ASSERT_NO_FATAL_FAILURE(JointReturn("12-03-1970", "01-08-1972"));
    ASSERT_NO_FATAL_FAILURE(TickAndFillJointWages());
    ASSERT_NO_FATAL_FAILURE(OkTot("BOX3"));
    ASSERT_NO_FATAL_FAILURE(Beleggingen('N'));
    const std::string durf = "aangever.box3.beleg.blkBelegMetVrijstelling.rekDurfkapBelegging.";
    const std::string rij = durf + "regels(0).";
    Rauw(durf + "iAantalZichtbareRegels", EVariant(2));
    Rauw(rij + "sOmschrijving", EVariant("Participatiefonds"));
    Rauw(rij + "sRekeningNr", EVariant("777000555"));
    Rauw(rij + "bVooringevuld", EVariant(true));
    Rauw(rij + "bOvixRekKomtVoorInAangever", EVariant(true));
    Rauw(rij + "bRekeningControleOuderlijkGezag", EVariant(true));
    Rauw(rij + "sIndicatieGezamenlijkBelang", EVariant("03"));
    Rauw(rij + "specificatie.saldo.wBedrag", EVariant(40000));
    ASSERT_NO_FATAL_FAILURE(OkTot("B3BANK"));
    EXPECT_TRUE(Answer("aangever.box3.bank.rekInBuitenlandVraag", 'N'));
    ASSERT_NO_FATAL_FAILURE(OkTot("B3BELEG"));

    // The row comes from the file: the description stays, the details wait to be checked.
    EXPECT_TRUE(Bool(Value(rij + "VISEersteRegelOvix()")));
    BaseController* omschrijving = Field(rij + "sOmschrijving");
    ASSERT_NE(omschrijving, nullptr);
    EXPECT_FALSE(omschrijving->View()->Enabled());
    EXPECT_FALSE(main->doOk()) << "the details are not checked yet";
    Shown();
    ScreenController* details = Open(rij + "specificatie.bDone");
    ASSERT_NE(details, main.get());
    EXPECT_EQ(Field(rij + "specificatie.soortBeleggingVraag.cAntwoord"), nullptr)
        << "the kind waits for the joint question";
    EXPECT_TRUE(Answer(rij + "specificatie.enOfMetFiPaVraag", 'N'));
    EXPECT_TRUE(Choose(rij + "specificatie.soortBeleggingVraag.cAntwoord", 'D'));
    EXPECT_TRUE(Type(rij + "specificatie.deelSaldo.wBedrag", "15000"));
    EXPECT_TRUE(details->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_EQ(Shows(rij + "Waarde()"), "15.000");
    EXPECT_EQ(Som(durf + "TotaalVrijgestDirect()"), 15000.0);
    EXPECT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
}

// A take-over that had more investments than rows leaves a mark on each block; the investments
// screen warns once per block on opening (the other investments only while they are asked), and
// the warning is not repeated.
TEST_F(BelegWalk, OpeningTheScreenWarnsOncePerBlockThatOverflowed) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(OkTot("BOX3"));
    ASSERT_NO_FATAL_FAILURE(Beleggingen('N'));
    const std::string vrij = "aangever.box3.beleg.blkBelegMetVrijstelling.";
    const std::string blokken[] = {vrij + "rekMaatschBelegging.", vrij + "rekDurfkapBelegging.",
                                   "aangever.box3.beleg.blkAndereBeleggingen.rekAndereBelegging."};
    for (const std::string& blok : blokken)
        Rauw(blok + "bMeerOVIXDanGom", EVariant(true));
    ASSERT_NO_FATAL_FAILURE(OkTot("B3BANK"));
    EXPECT_TRUE(Answer("aangever.box3.bank.rekInBuitenlandVraag", 'N'));
    Shown();
    ASSERT_NO_FATAL_FAILURE(OkTot("B3BELEG"));
    std::vector<std::string> getoond = Waarschuwingen();
    ASSERT_EQ(getoond.size(), 2u) << ::testing::PrintToString(getoond);
    EXPECT_NE(getoond[0].find("maatschappelijke beleggingen uit"), std::string::npos);
    EXPECT_NE(getoond[1].find("durfkapitaal of cultuurfondsen uit"), std::string::npos);
    EXPECT_TRUE(Bool(RauwGelezen(blokken[2] + "bMeerOVIXDanGom"))) << "kept while not asked";

    // Opened again after the other investments are asked: only their warning.
    ASSERT_TRUE(main->doTask(Task("BOX3")));
    EXPECT_TRUE(Answer("aangever.box3.andereBeleggingenVraag", 'J'));
    ASSERT_TRUE(main->doTask(Task("B3BELEG")));
    getoond = Waarschuwingen();
    ASSERT_EQ(getoond.size(), 1u) << ::testing::PrintToString(getoond);
    EXPECT_NE(getoond[0].find("beleggingen in het buitenland uit"), std::string::npos);
    ASSERT_TRUE(main->doTask(Task("B3BANK")));
    ASSERT_TRUE(main->doTask(Task("B3BELEG")));
    EXPECT_TRUE(Waarschuwingen().empty());
}

// The social investments answered yes on the box-3 screen after its investments screen was done:
// Verder leads through the screens that the answers open, to the investments screen, where they
// are typed, and box 3 is not done before it. Once with the assets answered no in between (the
// bank and investments screens closed, then opened again), once changed straight.
class LaterYes : public BelegWalk, public ::testing::WithParamInterface<bool> {};

TEST_P(LaterYes, ToSocialInvestmentsLeadsToTheInvestmentsScreen) {
    const bool neeTussendoor = GetParam();
    const std::string b3 = "aangever.box3.";
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(OkTot("BOX3"));
    EXPECT_TRUE(Answer(b3 + "bezittingenVraag", 'J'));
    EXPECT_TRUE(Answer(b3 + "vrijstellingBox3Vraag", 'J'));
    EXPECT_TRUE(Answer(b3 + "belegMetVrijstellingVraag", 'N'));
    EXPECT_TRUE(Answer(b3 + "andereBeleggingenVraag", 'J'));
    for (const char* vraag : {"tweedeWoningVraag", "overigeBezittingenVraag", "schuldenVraag"})
        EXPECT_TRUE(Answer(b3 + vraag, 'N')) << vraag;
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "B3BANK");
    EXPECT_TRUE(Answer(b3 + "bank.rekInBuitenlandVraag", 'N'));
    EXPECT_TRUE(Type(b3 + "bank.rekInNederland.regels(0).sOmschrijving", "Spaarrekening"));
    EXPECT_TRUE(Type(b3 + "bank.rekInNederland.regels(0).invoerWaarde.wBedrag", "40000"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "B3BELEG");
    const std::string aandelen = b3 + "beleg.blkAndereBeleggingen.rekAndereBelegging.regels(0).";
    EXPECT_TRUE(Type(aandelen + "sOmschrijving", "Aandelen"));
    EXPECT_TRUE(Type(aandelen + "invoerWaarde.wBedrag", "20000"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_TRUE(Task("BOX3")->IsDone());

    if (neeTussendoor) {
        ASSERT_TRUE(main->doTask(Task("BOX3")));
        EXPECT_TRUE(Answer(b3 + "bezittingenVraag", 'N'));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    }
    ASSERT_TRUE(main->doTask(Task("BOX3")));
    if (neeTussendoor) {
        EXPECT_TRUE(Answer(b3 + "bezittingenVraag", 'J'));
    }
    EXPECT_EQ(Text(b3 + "andereBeleggingenVraag.cAntwoord"), "J");
    EXPECT_TRUE(Answer(b3 + "belegMetVrijstellingVraag", 'J'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    if (neeTussendoor) {
        // The accounts were confirmed under the earlier answers: shown again, as typed.
        ASSERT_EQ(ActiveScript(), "B3BANK");
        EXPECT_EQ(Shows(b3 + "bank.Totaal()"), "40.000");
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    }
    ASSERT_EQ(ActiveScript(), "B3BELEG");
    EXPECT_FALSE(Task("BOX3")->IsDone());
    EXPECT_FALSE(Bool(Value(b3 + "beleg.bDone")));
    const std::string maatsch = b3 + "beleg.blkBelegMetVrijstelling.rekMaatschBelegging.";
    EXPECT_TRUE(Type(maatsch + "regels(0).sOmschrijving", "Groenfonds"));
    EXPECT_TRUE(Type(maatsch + "regels(0).invoerWaarde.wBedrag", "10000"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Task("BOX3")->IsDone());
    // 0.7% of 10,000 is 70.
    EXPECT_EQ(Som("aangever.korting.MaatschappelijkeBeleggingen()"), 70.0);
}

INSTANTIATE_TEST_SUITE_P(BelegWalk, LaterYes, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "AfterNoToTheAssets" : "ChangedStraight";
                         });

}  // namespace
