// The root controller of a parsed script: the window title and the script name.

#include "tests/engine/script/ScriptFixtures.h"

namespace scripttest {
namespace {

class TitleHost : public ScreenHost {
public:
    bool HasCurrentScreen(bool* popupOut) override {
        *popupOut = popup;
        return present;
    }
    void SetCurrentScreenTitle(const char* text) override { title = text; }
    bool present = true;
    bool popup = false;
    std::string title = "(none)";
};

// A root whose title is the parser controller's own.
class PlainRoot : public TestRoot {
public:
    void SetTitle(const char* text) override { ParserController::SetTitle(text); }
};

using ParserControllerTest = ScriptTest;

TEST_F(ParserControllerTest, TheMainScreenTitleStartsWithTheProgramTitle) {
    TitleHost host;
    ScreenHost::install(&host);
    PlainRoot plain;
    plain.SetTitle("Inkomen");
    EXPECT_EQ(host.title, "Velmora 2012 - Inkomen");
    host.popup = true;
    plain.SetTitle("Rekenhulp");
    EXPECT_EQ(host.title, "Rekenhulp");
    host.present = false;
    host.title = "(none)";
    plain.SetTitle("Weg");
    EXPECT_EQ(host.title, "(none)");
    ScreenHost::install(nullptr);
}

TEST_F(ParserControllerTest, ScriptNamesOfElevenCharactersFit) {
    EXPECT_TRUE(root->SetScriptName("ELFTEKENSXX"));
    EXPECT_STREQ(root->GetScriptName(), "ELFTEKENSXX");
    EXPECT_FALSE(root->SetScriptName("TWAALFTEKENS"));
    EXPECT_STREQ(root->GetScriptName(), "ELFTEKENSXX");
}

TEST_F(ParserControllerTest, FlushReleasesTheScriptsReferencesIntoItsOwnTree) {
    GOMREF::SetActiveTree(nullptr);
    GOMREF::SetActiveTree(root->GetGomRefTree());
    ASSERT_TRUE(Parse("ok { itekst <aangifte.sOmschrijving> }"));
    EXPECT_NE(root->GetGomRefTree()->GetDataRoot(), nullptr);
    GOMREF::SetActiveTree(nullptr);
    root->Flush();
    EXPECT_EQ(root->GetGomRefTree()->GetDataRoot(), nullptr);
    EXPECT_EQ(GOMREF::GetActiveTree(), nullptr);
}

}  // namespace
}  // namespace scripttest
