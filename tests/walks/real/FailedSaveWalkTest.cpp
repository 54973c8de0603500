// A save that cannot be made, through the installed program: the returns folder went away while
// a new return was typed. Verder says why (pictured) and offers another folder; after "Ja" the
// folder chooser opens, and the return is saved in the folder chosen, which new returns then
// take too. The settings' folder chooser left with Annuleren changes nothing and says nothing.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class FailedSaveWalk : public RealWalk {
protected:
    // The folder chooser, opened over the windows known, waited for.
    std::pair<WindowId, std::string> AwaitChooser(const std::vector<WindowId>& known) {
        const auto chooser = AwaitFocused(program->AwaitWindow(x, 30s, known));
        EXPECT_EQ(chooser.second, "Kies de map voor uw aangiftebestanden")
            << Picture("geen-kiezer");
        return chooser;
    }
};

TEST_F(FailedSaveWalk, AFolderThatWentAwayIsSaidAndAnotherFolderTakesTheReturn) {
    const fs::path chosen = fs::path(homeDir.path()) / "elders";
    fs::create_directories(chosen);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    const fs::path folder = fs::path(DataDir()).parent_path();
    ClickName();
    TypeDeclarant("12-04-1970");
    // The folder goes away before the first save.
    fs::rename(folder, folder.string() + "-weg");
    Press(Key::kReturn);
    const auto box = AwaitPopupUnless([] { return false; }, 20s);
    ASSERT_EQ(box.second, "Fout!") << Picture("geen-fout");
    Picture("opslaan-mislukt");
    // Its focus is on "Ja".
    Press(Key::kSpace);
    ASSERT_TRUE(AwaitGone(box.first));
    const auto chooser = AwaitChooser({window});
    ASSERT_TRUE(chooser.first);
    Type(chosen.string() + "/");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(chooser.first)) << Picture("kiezer-blijft");
    ASSERT_TRUE(AwaitTitle("Burgerlijke staat")) << Title() << " " << Picture("niet-verder");
    EXPECT_FALSE(QuitAnsweringYes().empty());
    const fs::path saved = chosen / "11122233.ZQD";
    EXPECT_EQ(ReadText(saved).rfind("Aangifte ZQ2012\r\n\x1a", 0), 0u) << saved;
    EXPECT_FALSE(fs::exists(folder)) << "the folder that went away was made again";

    // The next start opens it there; a new return begun then is saved there too.
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    ASSERT_TRUE(ChooseInBestanden(1));
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    ClickName();
    TypeDeclarant("02-02-1970", "M. Jansen", "123456782");
    ASSERT_TRUE(Confirm("Burgerlijke staat")) << Title() << " " << Picture("tweede-niet-verder");
    EXPECT_FALSE(QuitAnsweringYes().empty());
    EXPECT_TRUE(fs::exists(chosen / "12345678.ZQD"));
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(FailedSaveWalk, AnnulerenInTheSettingsFolderChooserSaysNothing) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    Press(Key::kF2);
    const auto settings = AwaitPopup();
    ASSERT_EQ(settings.second, "Instellingen");
    Tab(2);
    Press(Key::kSpace);
    const auto chooser = AwaitChooser({window, settings.first});
    ASSERT_TRUE(chooser.first);
    Press(Key::kEscape);
    ASSERT_TRUE(AwaitGone(chooser.first)) << Picture("kiezer-blijft");
    // No box: the settings are on top again.
    const auto box = AwaitPopupUnless([] { return false; }, 3s, {settings.first});
    EXPECT_EQ(box.first, 0u) << box.second << " " << Picture("melding-na-annuleren");
    EXPECT_EQ(Top(), settings.first);
    Picture("instellingen-na-annuleren");
    x.Close(settings.first);
    ASSERT_TRUE(AwaitGone(settings.first));
    QuitAnsweringYes();
}

}  // namespace
}  // namespace realwalk
