// What a user typed survives the system's end of the program (SIGTERM, as at logout) on a
// screen whose checks do not pass yet: a new return's first screen with the refund question
// open, and the partner's screen with its questions open. The typed values are in the saved
// return, the screen's task is not done. And a new return is saved in the folder of the returns
// that the settings show when it is first saved, not in the folder of before; a folder of the
// returns that is gone is said once at the start.

#include <signal.h>

#include <string>
#include <vector>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class TypedWorkWalk : public RealWalk {
protected:
    // The program, ended by the system, ends within a few seconds without a question.
    void EndBySystem() {
        Settle();
        ASSERT_EQ(::kill(program->pid(), SIGTERM), 0);
        EXPECT_EQ(program->Wait(30s), 0) << Picture("niet-beeindigd") << program->Err();
    }
    // The returns folder of the settings, as the history names it for the program's next start.
    void UseFolder(const fs::path& folder) {
        appl->SetInstelbaarPadIndicator(true);
        ASSERT_TRUE(appl->SetInstelbaarPad(folder.c_str()));
        ASSERT_TRUE(appl->WriteHistoryGom());
    }
    static std::vector<std::string> FilesIn(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(TypedWorkWalk, ANewReturnsFirstScreenIsKeptWithItsQuestionOpen) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    ClickName();
    for (const char* text :
         {"Piet Onaf", "123456782", "12-04-1970", "Dorpsstraat 1", "1234AB", "Velmora"})
        TypeTab(text);
    Picture("getypt");
    ASSERT_NO_FATAL_FAILURE(EndBySystem());

    EXPECT_EQ(FilesIn(DataDir()), std::vector<std::string>{"12345678.ZQD"});
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.sNaam"), "Piet Onaf");
    EXPECT_EQ(Text("aangever.soFi.sNr"), "123456782");
    EXPECT_EQ(Value("aangever.geboorte.dGeboorte").Format(nullptr), "12041970");
    EXPECT_EQ(Text("aangever.persoon.sAdres"), "Dorpsstraat 1");
    EXPECT_EQ(Text("aangever.persoon.sPostcode"), "1234AB");
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");
    EXPECT_FALSE(Bool(Value("aangever.bDone")));
}

TEST_F(TypedWorkWalk, ThePartnersScreenIsKeptWithItsQuestionsOpen) {
    ASSERT_NO_FATAL_FAILURE(MarriedToPartner("15-03-1960"));
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    // Verder goes to the first task not done: the partner's.
    ASSERT_TRUE(Confirm("Gegevens van uw partner")) << Title() << Picture("geen-partner");
    for (const char* text : {"A. de Vries-Bakker", "123456782", "20-05-1962"})
        TypeTab(text);
    Picture("partner-getypt");
    ASSERT_NO_FATAL_FAILURE(EndBySystem());

    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("partner.sNaam"), "A. de Vries-Bakker");
    EXPECT_EQ(Text("partner.soFi.sNr"), "123456782");
    EXPECT_EQ(Value("partner.geboorte.dGeboorte").Format(nullptr), "20051962");
    EXPECT_FALSE(Bool(Value("partner.bDone")));
    EXPECT_TRUE(Bool(Value("aangever.bDone")));
}

// The returns folder is a link that goes before the first save: Verder says the file cannot be
// made. The number cleared, another folder chosen in "Instellingen" and the number typed again
// (the link meanwhile back), Verder saves the return in the chosen folder.
TEST_F(TypedWorkWalk, ANewReturnIsSavedInTheFolderTheSettingsShow) {
    const fs::path target = fs::path(homeDir.path()) / "doel";
    const fs::path link = fs::path(homeDir.path()) / "link";
    const fs::path chosen = fs::path(homeDir.path()) / "gekozen";
    fs::create_directories(target);
    fs::create_directories(chosen);
    fs::create_directory_symlink(target, link);
    ASSERT_NO_FATAL_FAILURE(UseFolder(link));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    ClickName();
    TypeDeclarant("01-06-1960", "Piet Onaf", "100000009");

    fs::remove(link);
    Press(Key::kReturn);
    const auto fout = AwaitPopup();
    ASSERT_NE(fout.first, 0u) << Picture("geen-fout");
    Picture("niet-aangemaakt");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(fout.first));
    while (!CloseBox(3s).empty()) {
    }
    ASSERT_NE(Title().find("Uw persoonlijke gegevens"), std::string::npos) << Title();
    EXPECT_TRUE(FilesIn(chosen).empty());

    fs::create_directory_symlink(target, link);

    // The old folder back (so it would take the file again), the number cleared (Tab from the
    // name selects it), then F2: "Andere map kiezen" (after the
    // two boxes that show), the folder typed into the chooser, Enter, and OK.
    ClickName();
    Tab();
    Press(Key::kBackSpace);
    Tab();
    Press(Key::kF2);
    const auto settings = AwaitPopup();
    ASSERT_EQ(settings.second, "Instellingen");
    Tab(2);
    Press(Key::kSpace);
    const auto chooser = AwaitFocused(program->AwaitWindow(x, 30s, {window, settings.first}));
    ASSERT_EQ(chooser.second, "Kies de map voor uw aangiftebestanden") << Picture("geen-kiezer");
    Settle();
    Type(chosen.string() + "/");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(chooser.first)) << Picture("kiezer-blijft");
    EXPECT_EQ(Top(), settings.first) << Picture("melding");
    Picture("gekozen");
    BackTab();
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(settings.first));

    ClickName();
    Tab();
    Type("100000009");
    ASSERT_TRUE(Confirm("Burgerlijke staat")) << Title() << Picture("niet-verder");
    EXPECT_EQ(FilesIn(chosen), std::vector<std::string>{"10000000.ZQD"});
    EXPECT_TRUE(FilesIn(target).empty());
}

TEST_F(TypedWorkWalk, AFolderOfTheReturnsThatIsGoneIsSaidOnceAtTheStart) {
    const fs::path weg = fs::path(homeDir.path()) / "weg";
    fs::create_directories(weg);
    ASSERT_NO_FATAL_FAILURE(UseFolder(weg));
    fs::remove(weg);
    ASSERT_NO_FATAL_FAILURE(Start());
    std::vector<std::string> boxes;
    for (std::string box = CloseBox(); !box.empty(); box = CloseBox(5s))
        boxes.push_back(box);
    EXPECT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
    EXPECT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
}

}  // namespace
}  // namespace realwalk
