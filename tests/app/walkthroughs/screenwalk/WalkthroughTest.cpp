// Walkthroughs of the installed screens as a user makes them: values typed into the fields and
// answers clicked through the views, the screen confirmed with OK (its checks, the done mark,
// the return saved), then the program started again on the saved return.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/controllers/ElementControllers.h"
#include "tests/support/WalkFixture.h"

namespace {

// The walkthrough steps (fields, answers, the personal data and wage screens) are WalkFixture's.
class Walkthrough : public WalkFixture {
protected:
    // Saves the return and starts the program again on the saved file.
    void Restart(const std::string& file) {
        CloseMain();
        StopAppl();
        StartAppl();
        // As at start-up with the last return of the history: the saved file is opened.
        ASSERT_TRUE(appl->OpenBestaandeAangifte(file.c_str(), false)) << file;
        OpenMain();
    }
    // The one return file in the data directory.
    std::string SavedFile() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(appl->GetDatDir()))
            if (entry.is_regular_file() && entry.path().extension() != ".tmp")
                files.push_back(entry.path().string());
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? "" : files.front();
    }
};

TEST_F(Walkthrough, ASinglePersonWithAWage) {
    OpenMain();
    // OK on the empty first screen: its checks refuse, nothing is marked done.
    EXPECT_FALSE(main->doOk());
    EXPECT_FALSE(Shown().empty());
    EXPECT_FALSE(Bool(Value("aangever.bDone")));

    FillDeclarant("12-03-1975");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value("aangever.bDone")));
    EXPECT_TRUE(Task("AANGEVER")->IsDone());

    ASSERT_EQ(ActiveScript(), "BURGSTAT");
    EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.getrouwdVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.samenwonendVraag", 'N'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_FALSE(Bool(Value("HeeftFiscalePartner()")));

    // No partner: the partner's task is not offered, box 1 comes next.
    ASSERT_EQ(ActiveScript(), "VBOX11");
    EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
    EXPECT_EQ(Field("aangever.box1.loonCheck.bGeselecteerd"), nullptr);
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_EQ(ActiveScript(), "INKWERK");
    ASSERT_TRUE(TaskController::ActiveTask()->IsAangeverTask());
    FillWage("aangever", "Bakkerij Jansen", "32000", "7500", "1400");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value("aangever.box1.loon.binnenland.bDone")));

    const std::string file = SavedFile();
    Restart(file);
    EXPECT_EQ(Text("aangever.sNaam"), "J. de Vries");
    EXPECT_EQ(Text("aangever.soFi.sNr"), "111222333");
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");
    EXPECT_EQ(Double(Value("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).wLoon")),
              32000.0);
    EXPECT_TRUE(Task("AANGEVER")->IsDone());
    EXPECT_TRUE(Task("BURGSTAT")->IsDone());
    EXPECT_TRUE(Task("INKWERK")->IsDone());
}

TEST_F(Walkthrough, AJointReturnWithAWholeYearFiscalPartner) {
    ASSERT_NO_FATAL_FAILURE(MarriedToPartner("12-03-1975"));
    EXPECT_TRUE(Bool(Value("HeleJaarFiscalePartner()")));

    // The partner's screen: the selected person is the partner there.
    ASSERT_FALSE(TaskController::ActiveTask()->IsAangeverTask());
    // A date that does not exist is refused with its message and not stored.
    Shown();
    EXPECT_FALSE(Type("partner.geboorte.dGeboorte", "31-02-1977"));
    const std::vector<std::string> refused = Shown();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused.front().find("datum"), std::string::npos) << refused.front();
    EXPECT_TRUE(Value("partner.geboorte.dGeboorte").IsNil());
    ASSERT_NO_FATAL_FAILURE(FillPartnerJointly("28-02-1977"));
    EXPECT_TRUE(Bool(Value("partner.bDone")));
    EXPECT_TRUE(Bool(Value("aangever.GezamenlijkeAangifte()")));
    // Whole-year partners without a joint amount (own home, boxes 2 and 3, deductions, dividend
    // tax) have nothing to divide: the menu does not offer the division.
    EXPECT_FALSE(Bool(Value("IetsTeVerdelen()")));
    ASSERT_NE(Task("VERDEEL"), nullptr);
    EXPECT_FALSE(Task("VERDEEL")->IsAvailable());

    // Box 1 asks per person in a joint return: both had a wage.
    ASSERT_EQ(ActiveScript(), "VBOX11");
    EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
    // The household tick alone is refused: whose wage was it?
    EXPECT_FALSE(main->doOk());
    EXPECT_FALSE(Shown().empty());
    EXPECT_TRUE(Tick("aangever.box1.loonCheck"));
    EXPECT_TRUE(Tick("partner.box1.loonCheck"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_NO_FATAL_FAILURE(FillJointWages());
    // The partner's wage was filled in on the partner's own wage screen.
    ASSERT_FALSE(TaskController::ActiveTask()->IsAangeverTask());
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    Restart(SavedFile());
    EXPECT_TRUE(Bool(Value("HeleJaarFiscalePartner()")));
    EXPECT_TRUE(Bool(Value("aangever.GezamenlijkeAangifte()")));
    EXPECT_EQ(Text("partner.sNaam"), "A. de Vries-Bakker");
    EXPECT_EQ(Text("partner.soFi.sNr"), "123456782");
    EXPECT_EQ(Double(Value("partner.box1.loon.binnenland.loonTegenwoordig.regels(0).wLoon")),
              28000.0);
    EXPECT_TRUE(Task("PARTNER", false)->IsDone());
    EXPECT_TRUE(Task("INKWERK", false)->IsDone());
}

}  // namespace
