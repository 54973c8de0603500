// The settings screen: filling it, applying it, and choosing the data directory.

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/runtime/persons/PersonsModel.h"
#include "tests/support/TestFiles.h"

// Fills the settings, applies them and tries out data directory choices on real directories.
// ACTInit loads the switches and the path into the model, ACTOkay hands them to the host, and
// ACTDataDir changes only the path held in the settings. The host supplies the dialog's answer and
// records what was opened, shown and passed on, and the tests compare those records with the
// model.
class SettingsTest : public PersonsTest {
protected:
    CSettings* Settings() const { return gom->settings(0); }
    std::string Pad() const { return Settings()->instelbaarDataPad(0)->GetPath(); }
};

TEST_F(SettingsTest, InitFillsTheScreenFromPlatformAndApplication) {
    EXPECT_TRUE(Bool(Settings()->ACTInit()));
    EXPECT_TRUE(Bool(Settings()->Kleuren()));
    EXPECT_FALSE(Bool(Settings()->Tooltip()));
    EXPECT_EQ(Pad(), "/data/dir/");
    // The scaling switch never applies: the platform's answer is not stored.
    CSchermVullendVergroten* schalen = Settings()->schermVullendVergroten(0);
    EXPECT_FALSE(Bool(schalen->Schalen(EVariant::NULLVariant, true)));
}

TEST_F(SettingsTest, OkayAppliesTheSwitchesAndKeepsTheDataDirectory) {
    Settings()->ACTInit();
    Settings()->instelbaarDataPad(0)->SetPath("/home/jan/aangiften/");
    EXPECT_TRUE(Bool(Settings()->ACTOkay()));
    EXPECT_EQ(host.setRescaling, (std::vector<bool>{false}));
    // Both switches now read the opposite of what they read after ACTInit, where Kleuren is true
    // and Tooltip false.
    EXPECT_FALSE(Bool(Settings()->Kleuren()));
    EXPECT_TRUE(Bool(Settings()->Tooltip()));
    EXPECT_TRUE(host.padIndicator);
    EXPECT_EQ(host.instelbaarPad, "/home/jan/aangiften/");
    EXPECT_EQ(host.historyWrites, 1);

    // The kept directory comes back into the settings with every new return.
    CGOM::CreateNewGOM(true);
    EXPECT_EQ(Pad(), "/home/jan/aangiften/");
}

TEST_F(SettingsTest, DataDirectoryChoiceIsValidated) {
    TempDir base;
    // With an empty base path the directories below would be created directly under the root, so
    // the test stops here.
    ASSERT_FALSE(base.path().empty());
    // A writable directory whose full name is exactly 240 characters.
    const std::string lang = base.path() + "/" + std::string(239 - base.path().size(), 'd');
    // A base path of 20 characters gets a slash and 239 - 20 = 219 letters, which makes 20 + 1 +
    // 219 = 240. This is the longest name the cases accept; teLang has 241.
    ASSERT_EQ(lang.size(), 240u);
    ASSERT_EQ(::mkdir(lang.c_str(), 0700), 0);
    // This directory is never created, yet its case expects M2601 and not the M2604 of a missing
    // directory: the length is judged before the existence.
    const std::string teLang = lang + "x";
    const std::string geweigerd = base.path() + "/geweigerd";
    ASSERT_EQ(::mkdir(geweigerd.c_str(), 0700), 0);
    // The directory exists with full owner rights; the refusal comes from the host's list, so the
    // case does not depend on the user who runs the test.
    host.noRights.insert(geweigerd);
    const std::string ontbreekt = base.path() + "/ontbreekt";

    struct Geval {
        const char* keuze;
        const char* huidig;
        std::string verwachtPad;
        const char* melding;  // null: none
    };
    const std::string huidig = base.path() + "/data";
    // Differs from the current directory in case only and exists as a directory of its own, so its
    // refusal with M2600 cannot come from a missing directory.
    const std::string hoofdletters = base.path() + "/DATA";
    ASSERT_EQ(::mkdir(huidig.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(hoofdletters.c_str(), 0700), 0);
    // The cases hold pointers into the strings above, so those strings must stay alive and
    // unchanged until the loop ends.
    const Geval gevallen[] = {
        {lang.c_str(), huidig.c_str(), lang, nullptr},
        {teLang.c_str(), huidig.c_str(), huidig, "M2601"},
        {geweigerd.c_str(), huidig.c_str(), huidig, "M2604"},
        {ontbreekt.c_str(), huidig.c_str(), huidig, "M2604"},
        {hoofdletters.c_str(), huidig.c_str(), huidig, "M2600"},
        // Annuleren: nothing chosen, nothing said.
        {nullptr, huidig.c_str(), huidig, nullptr},
        {"", huidig.c_str(), huidig, nullptr},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.keuze ? g.keuze : "(geen keuze)");
        Settings()->instelbaarDataPad(0)->SetPath(g.huidig);
        host.choice = g.keuze;
        // The messages are cleared for each case, but the dialog counters keep running, so they
        // are compared with the values taken just before the call.
        host.shown.clear();
        const int opened = host.dialogOpened;
        const int stopped = host.dialogStopped;

        EXPECT_TRUE(Bool(Settings()->ACTDataDir()));
        EXPECT_EQ(host.dialogOpened, opened + 1);
        EXPECT_EQ(host.dialogOpenedOn, g.huidig);
        // The dialog is closed exactly once in each case, also when the choice is refused or
        // nothing is chosen.
        EXPECT_EQ(host.dialogStopped, stopped + 1);
        EXPECT_EQ(Pad(), g.verwachtPad);
        if (g.melding) {
            ASSERT_EQ(host.shown.size(), 1u);
            EXPECT_EQ(host.shown[0].text, g.melding);
            EXPECT_EQ(host.shown[0].severity, 2);
            EXPECT_EQ(host.shown[0].style, 1);
        } else {
            EXPECT_TRUE(host.shown.empty());
        }
        // The application hears of a new directory only through ACTOkay.
        EXPECT_TRUE(host.instelbaarPad.empty());
    }
}

TEST_F(SettingsTest, DataDirectoryCanBeChangedOnlyBeforeTheCitizenNumber) {
    EXPECT_TRUE(Bool(Settings()->VISDataDirPopup()));
    A()->soFi(0)->Nr(EVariant(kSofiA));
    EXPECT_FALSE(Bool(Settings()->VISDataDirPopup()));
    EXPECT_FALSE(Bool(Settings()->VISDranvikDir()));
    EXPECT_FALSE(Bool(Settings()->VISDranvikDirPopup()));
    EXPECT_TRUE(Bool(Settings()->ACTDranvikDir()));
}

TEST_F(SettingsTest, PathsAreReachedByTheirDisplayNames) {
    CInstelbaarDataPath* pad = Settings()->instelbaarDataPad(0);
    pad->SetPath("/home/els/");
    int object = -1;
    int member = -1;
    GomRefType kind = GRT_NONE;
    // This call only resolves the path to an object number, a member number and a kind; the call
    // with those two numbers then evaluates the rule.
    CGOM::Query("/settings.instelbaarDataPad.DataPathDisp()", &object, &member, -1, &kind);
    EXPECT_EQ(kind, GRT_RULE);
    EXPECT_EQ(Tekst(CGOM::Query(object, member, EVariant::NULLVariant, false, nullptr)),
              "/home/els/");
    CGOM::Query("/settings.dranvikPad.DranvikPathDisp()", &object, &member, -1, &kind);
    EXPECT_EQ(kind, GRT_RULE);
    // Passing a value makes the call a write: querying the display rule with true selects the
    // dranvikPad.
    CGOM::Query(object, member, EVariant(true), false, nullptr);
    EXPECT_TRUE(Bool(Settings()->dranvikPad(0)->Geselecteerd()));
}
