// A joint return on the installed screens: values typed into the fields and answers clicked
// through the views, each screen confirmed with OK, the partner's wage on the partner's own wage
// screen, then the program started again on the saved return. The keyboard walkthroughs of the
// real program (app/realwalk) make the other steps of a user's walk.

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

TEST_F(Walkthrough, AJointReturnWithAWholeYearFiscalPartner) {
    ASSERT_NO_FATAL_FAILURE(MarriedToPartner("12-03-1975"));
    EXPECT_TRUE(Bool(Value("HeleJaarFiscalePartner()")));

    // The partner's screen: the selected person is the partner there.
    ASSERT_FALSE(TaskController::ActiveTask()->IsAangeverTask());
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
