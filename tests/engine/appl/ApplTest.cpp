/*
 * Exercises the application object through TestAppl: its directories, resource archives, message
 * texts, file kinds, last year's returns, send deadline and its role as model host. Tests that
 * touch the disk work in a TempDir or InstallCopy, and those that depend on the user's home
 * redirect HOME first. Resource tests call SetBinDir before SetResDir, because the second path is
 * built from the first, and then open the message file or other archives. The application
 * instance, message stack, theValuta and installed screen stack are shared by the whole process,
 * so tests clear or restore what they change there.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/appl/ScreenStack.h"
#include "engine/controllers/MessageController.h"
#include "engine/messages/MessageStack.h"
#include "runtime/model/GOM.h"
#include "runtime/values/Valuta.h"
#include "tests/engine/appl/EngineFixtures.h"
#include "tests/support/StubRoot.h"
#include "tests/support/TestPlatformFactory.h"

namespace {

namespace fs = std::filesystem;

// Takes the queued messages off the stack: {title, text} newest first.
std::vector<std::pair<std::string, std::string>> TakeQueued() {
    // Pops until the stack returns null, so calling this also empties the queue for later checks.
    // A message without a title yields an empty string, which keeps the pairs comparable.
    std::vector<std::pair<std::string, std::string>> queued;
    while (Message* message = MessageStack::Pop()) {
        queued.emplace_back(message->GetTitle() ? message->GetTitle() : "", message->GetText());
    }
    return queued;
}

// The inner block ends the object's life before the last checks: construction registers the
// instance, destruction must unregister it, and getAppl then gives null rather than a stale
// pointer.
TEST(Appl, IsTheOneInstanceAndTheModelHost) {
    EXPECT_FALSE(CAppl::hasAppl());
    {
        TestAppl appl;
        EXPECT_EQ(CAppl::getAppl(), &appl);
        EXPECT_EQ(&ModelHost::get(), &appl);
        EXPECT_EQ(ModelHost::get().Jaar(), 2012);
    }
    EXPECT_FALSE(CAppl::hasAppl());
    EXPECT_EQ(CAppl::getAppl(), nullptr);
}

// SetBinDir adds the closing separator only when it is absent, so both spellings give the same
// directory. The resource path goes up from there with "..", and its last part is the program code
// in lower case plus the year: "ZQ" and 2012 give zq2012.
TEST(Appl, ProgramAndResourceDirectories) {
    TestAppl appl;
    appl.SetBinDir("/opt/velmora/bin");
    EXPECT_STREQ(appl.GetBinDir(), "/opt/velmora/bin/");
    appl.SetResDir();
    EXPECT_STREQ(appl.GetResDir(), "/opt/velmora/bin/../share/Korvandel/zq2012/");
    EXPECT_STREQ(appl.GetBaseDirectory(), appl.GetResDir());
    appl.SetBinDir("/opt/velmora/bin/");
    EXPECT_STREQ(appl.GetBinDir(), "/opt/velmora/bin/");
    // The file records resolve in their directories.
    EXPECT_STREQ(appl.MeldingFile().FullName(),
                 "/opt/velmora/bin/../share/Korvandel/zq2012/zq2012.mld");
    EXPECT_STREQ(appl.ComCfgFile().Name(), "zq2012d.cfg");
    EXPECT_STREQ(appl.Program().Name(), "zq2012");
}

TEST(Appl, DataDirectoryInDocumentsOrTheHomeDirectoryCreatedForTheUserAlone) {
    TempDir home;
    // Declared after the TempDir, so it is destroyed first: HOME points back to its old value
    // before the directory is removed.
    ScopedHome scoped(home.path());
    {
        TestAppl appl;
        // A null argument asks for the default folder. With no Documents directory present it lies
        // directly under HOME, and both new levels must be closed to other users.
        ASSERT_TRUE(appl.SetDatDir(nullptr));
        EXPECT_EQ(appl.GetDatDir(), home.path() + "/Korvandel/zq2012/");
        EXPECT_TRUE(fs::is_directory(appl.GetDatDir()));
        EXPECT_EQ(PermissionsOf(home.file("Korvandel")), 0700);
        EXPECT_EQ(PermissionsOf(home.file("Korvandel/zq2012")), 0700);
    }
    // The same call now has to choose Documents. A new application object is used, so the folder
    // picked above cannot carry over.
    fs::create_directory(home.file("Documents"));
    {
        TestAppl appl;
        ASSERT_TRUE(appl.SetDatDir(nullptr));
        EXPECT_EQ(appl.GetDatDir(), home.path() + "/Documents/Korvandel/zq2012/");
        EXPECT_TRUE(fs::is_directory(appl.GetDatDir()));
    }
    {
        // The user's own folder gets a separator; nothing is created for it.
        TestAppl appl;
        appl.SetInstelbaarPadIndicator(true);
        EXPECT_TRUE(appl.SetInstelbaarPad("/srv/aangiftes"));
        EXPECT_STREQ(appl.GetDatDir(), "/srv/aangiftes/");
        EXPECT_TRUE(appl.SetDatDir("/srv/other/"));
        EXPECT_STREQ(appl.GetDatDir(), "/srv/other/");
        // An empty path is refused by the return value alone; the count below shows that no
        // message is queued for it.
        EXPECT_FALSE(appl.SetInstelbaarPad(""));
    }
    EXPECT_EQ(MessageStack::getMessageCount(), 0);
}

TEST(Appl, AFolderThatCannotBeMadeQueuesTheError) {
    TempDir home;
    ScopedHome scoped(home.path());
    // A regular file with the name of the needed directory makes its creation fail, whatever
    // rights the user running the test has.
    std::ofstream(home.file("Korvandel")) << "a file in the way";
    TestAppl appl;
    EXPECT_FALSE(appl.SetDatDir(nullptr));
    const auto queued = TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    // The title carries the path that could not be made, here the upper level where the failure
    // occurs, while the text is fixed.
    EXPECT_EQ(queued[0].first, home.path() + "/Korvandel");
    EXPECT_EQ(queued[0].second, "Document map kon niet aangemaakt worden");
}

TEST(Appl, ApplicationDataDirectoryIsHiddenInTheHomeDirectory) {
    TempDir home;
    ScopedHome scoped(home.path());
    TestAppl appl;
    // No setter is called before this, so the getter itself has to work out the directory and
    // create it; the next checks look for it on disk.
    EXPECT_EQ(appl.GetAppDatDir(), home.path() + "/.Korvandel/");
    EXPECT_TRUE(fs::is_directory(home.file(".Korvandel")));
    EXPECT_EQ(PermissionsOf(home.file(".Korvandel")), 0700);
    EXPECT_EQ(appl.ProgrammaDataFile().FullName(), home.path() + "/.Korvandel/zq2012.dat");

    // With parents, for a home directory that does not exist yet.
    ScopedHome deeper(home.file("a/b"));
    // HOME has changed since the first lookup, so the directory is set again explicitly. The
    // parent "a" is created on the way and must get the same private mode as the last level.
    EXPECT_TRUE(appl.SetAppDatDir());
    EXPECT_TRUE(fs::is_directory(home.file("a/b/.Korvandel")));
    EXPECT_EQ(PermissionsOf(home.file("a")), 0700);

    // A path of 4071 characters or more is refused.
    ScopedHome tooLong("/tmp/" + std::string(4060, 'x'));
    // The home path has 5 + 4060 = 4065 characters, still under the limit. Adding "/.Korvandel/"
    // brings it to 4077, so it is the complete path that is measured.
    EXPECT_FALSE(appl.SetAppDatDir());
    const auto queued = TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].first, "Pad te lang!");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the long path that follows is not compared in full.
    EXPECT_EQ(
        queued[0].second.rfind(
            "Het pad waar de applicatie data bestanden worden geplaatst is te lang.\n\n/tmp/", 0),
        0u);
}

TEST(Appl, ReadAndWriteRights) {
    TempDir dir;
    // Only an existing directory passes. A missing path, a regular file and a null pointer each
    // give false instead of an error.
    EXPECT_TRUE(CAppl::DirHeeftLeesSchrijfRechten(dir.path().c_str()));
    EXPECT_FALSE(CAppl::DirHeeftLeesSchrijfRechten(dir.file("missing").c_str()));
    std::ofstream(dir.file("plain")) << "x";
    EXPECT_FALSE(CAppl::DirHeeftLeesSchrijfRechten(dir.file("plain").c_str()));
    EXPECT_FALSE(CAppl::DirHeeftLeesSchrijfRechten(nullptr));
}

TEST(Appl, ResourceCheckOfTheInstalledTree) {
    InstallCopy install;
    TestAppl appl;
    appl.SetBinDir(install.binDir().c_str());
    appl.SetResDir();
    EXPECT_EQ(appl.GetResDir(), install.resDir());

    // Opening the message file comes first. TestAppl sets no supplier code itself, yet one is
    // available right after this call.
    ASSERT_TRUE(appl.CheckMeldingFile());
    EXPECT_STREQ(appl.ProgrammaLeverancierCode(), "KVIB");
    ASSERT_TRUE(appl.ResourceCheck());
    EXPECT_TRUE(appl.HasMeldingen());

    // Archives by code; names in any letter case.
    long size = 0;
    const char* text = appl.GetReposStream("melding.h", "MLD", &size);
    ASSERT_NE(text, nullptr);
    // The reported size is two more than the length up to the first zero byte, so a caller must
    // not take it for the string length: 10 characters would be reported as 12.
    EXPECT_EQ(size, static_cast<long>(std::strlen(text)) + 2);
    appl.FreeReposBuffer("MLD");
    // One entry that each installed archive holds.
    const struct {
        const char* code;
        const char* entry;
    } archives[] = {{"SCR", "menu.scr"},
                    {"EFR", "placeholder.txt"},
                    {"PRT", "placeholder.txt"},
                    {"TOP", "aangever.i01"},
                    {"GUI", "done.bmp"}};
    for (const auto& archive : archives) {
        EXPECT_TRUE(appl.ExistsInRepos(archive.entry, archive.code)) << archive.code;
        EXPECT_TRUE(appl.Repository().Valid(archive.code)) << archive.code;
    }
    // The entry does exist under "SCR", as the check after reopening shows, so the null here is
    // due to the lower-case code alone. Unknown codes and unknown entries give null as well.
    EXPECT_EQ(appl.GetReposStream("placeholder.txt", "scr", nullptr), nullptr);  // codes exact
    EXPECT_EQ(appl.GetReposStream("placeholder.txt", "XYZ", nullptr), nullptr);
    EXPECT_EQ(appl.GetReposStream("nothing.txt", "SCR", nullptr), nullptr);

    // The network edition opens no message templates.
    appl.SetProgrammaLeverancierCode("NETW");
    EXPECT_TRUE(appl.NetwerkVersie());
    // The archives were opened under the earlier supplier code, so they are opened again for the
    // new one to take effect. The EFR entry was found before, which ties its absence now to the
    // edition.
    ASSERT_TRUE(appl.OpenRepos());
    EXPECT_EQ(appl.GetReposStream("placeholder.txt", "EFR", nullptr), nullptr);
    EXPECT_NE(appl.GetReposStream("placeholder.txt", "SCR", nullptr), nullptr);

    // The application class has the last word.
    appl.specificFilesPresent = false;
    // CheckApplSpecificFiles returns the flag just cleared, and that one refusal is enough to fail
    // the check although the files are still there.
    EXPECT_FALSE(appl.ResourceCheck());
}

// Each round starts from a fresh copy, so exactly one file is absent at a time. The message file
// stays in place and opens first, which shows that the later failure comes from the removed file.
// The caller learns of it by the return value only, as the queue stays empty.
TEST(Appl, ResourceCheckFailsForEachMissingFile) {
    for (const char* missing :
         {"zq2012.gui", "zq2012.top", "zq2012.pfr", "zq2012.bdr", "zq2012.scr", "zq2012.zip"}) {
        InstallCopy install;
        TestAppl appl;
        appl.SetBinDir(install.binDir().c_str());
        appl.SetResDir();
        ASSERT_TRUE(appl.CheckMeldingFile());
        fs::remove(install.resource(missing));
        EXPECT_FALSE(appl.CheckFiles()) << missing;
        EXPECT_FALSE(appl.ResourceCheck()) << missing;
        EXPECT_EQ(MessageStack::getMessageCount(), 0) << missing;
    }
    InstallCopy install;
    TestAppl appl;
    appl.SetBinDir(install.binDir().c_str());
    appl.SetResDir();
    // The message archive is tested apart because its absence already shows in CheckMeldingFile,
    // the step that the loop above needs to succeed.
    fs::remove(install.resource("zq2012.mld"));
    EXPECT_FALSE(appl.CheckMeldingFile());
}

using ApplDeathTest = ::testing::Test;

TEST_F(ApplDeathTest, ADamagedMessageArchiveEndsTheProgramWithItsMessage) {
    InstallCopy install;
    const std::string mld = install.resource("zq2012.mld");
    // Opening for both reading and writing keeps the existing contents; output mode alone would
    // truncate the file. One byte at offset 200 is overwritten and the length is unchanged.
    // Closing flushes the change before the archive is read.
    std::fstream file(mld, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(200);
    file.put('\x5a');
    file.close();
    TestAppl appl;
    appl.SetBinDir(install.binDir().c_str());
    appl.SetResDir();
    // Without a platform factory the box is written to standard error as "title: text".
    EXPECT_EXIT(appl.CheckMeldingFile(), ::testing::ExitedWithCode(1),
                "zq2012.mld: Bestand kan niet worden geopend \\(het is mogelijk corrupt\\)");
}

TEST(Appl, TheFatalBoxGoesThroughTheMessageStack) {
    TestPlatformFactory factory;
    TestAppl appl;
    // The plain numbers are mapped to message enums: 3 arrives as eMsgError and 1 as eMsgStyleOk.
    // The last argument, the file concerned, becomes the title of the box.
    EXPECT_EQ(appl.ShowMessage(3, "Bestand kan niet worden geopend", 1, "/x/zq2012.scr"),
              eMsgReplyOk);
    ASSERT_EQ(factory.messages().size(), 1u);
    EXPECT_EQ(factory.messages()[0].title, "/x/zq2012.scr");
    EXPECT_EQ(factory.messages()[0].severity, eMsgError);
    EXPECT_EQ(factory.messages()[0].style, eMsgStyleOk);
}

TEST(Appl, MessageTextsByNumber) {
    InstallCopy install;
    TestAppl appl;
    appl.SetBinDir(install.binDir().c_str());
    appl.SetResDir();
    ASSERT_TRUE(appl.CheckMeldingFile());
    bool found = false;
    EXPECT_STREQ(appl.GetMelding(1810, &found), "Let op!");
    EXPECT_TRUE(found);
    // An unknown number still yields a text, not null, so only the found flag tells a real message
    // from the fallback. The flag is also reset from the true left by the previous call.
    EXPECT_STREQ(appl.GetMelding(31, &found), "Foutmelding niet gevonden.");
    EXPECT_FALSE(found);
    // The model runtime reaches the same texts through its host.
    EXPECT_STREQ(ModelHost::get().GetMelding(1810, nullptr), "Let op!");
}

TEST(Appl, FileKinds) {
    TestAppl appl;
    // An entry with a null extension ends the table, so an empty table has that mark in its first
    // entry. GetHeader then returns this entry instead of null.
    EXPECT_EQ(appl.TheHeaders()[0].extension, nullptr);  // empty table
    EXPECT_EQ(appl.GetHeader(eFilePurposeVoorinvul), appl.TheHeaders());

    const int zq = ('Z' << 8) | 'Q';
    appl.SetFileHeader(0, "Aangifte ZQ2012\r\n\x1a", ".ZQD", "Velmora", zq, 2012, true,
                       eFilePurposeAangifte);
    appl.SetFileHeader(1, "Vooringevulde data\r\n\x1a", ".ZQV2012", "", zq, 2012, true,
                       eFilePurposeVoorinvul);
    FileHeader* table = appl.TheHeaders();
    EXPECT_STREQ(table[1].extension, ".ZQV2012");
    EXPECT_EQ(table[2].extension, nullptr);
    // The lookup goes by purpose and falls back to the first entry when nothing matches. A caller
    // therefore can't detect a missing kind by testing for null.
    EXPECT_EQ(appl.GetHeader(eFilePurposeVoorinvul), &table[1]);
    EXPECT_EQ(appl.GetHeader(eFilePurposeNone), &table[0]);
    EXPECT_EQ(appl.GetHeader(eFilePurposeVorigJaar), &table[0]);  // nothing matches

    // Purposes are bit flags and can be combined. Kinds inside the mask are enabled and the others
    // disabled, so entry 0, a current return, is switched off until AllHeadersValid turns it on
    // again.
    appl.SetHeader(eFilePurposeVoorinvul | eFilePurposeVorigJaar);
    EXPECT_FALSE(table[0].enabled);
    EXPECT_TRUE(table[1].enabled);
    appl.AllHeadersValid();
    EXPECT_TRUE(table[0].enabled);
}

TEST(Appl, FolderOfLastYearsReturns) {
    TempDir home;
    ScopedHome scoped(home.path());
    TestAppl appl;
    ASSERT_TRUE(appl.SetDatDir(nullptr));
    const int zq = ('Z' << 8) | 'Q';
    appl.SetFileHeader(0, "Aangifte ZQ2012\r\n\x1a", ".ZQD", "Velmora", zq, 2012, true,
                       eFilePurposeAangifte);
    appl.SetFileHeader(1, "Aangifte ZQ2011\r\n\x1a", ".ZQC", "Velmora 2011", zq, 2011, true,
                       eFilePurposeVorigJaar);
    appl.SetFileHeader(2, "Aangifte ZQ2010\r\n\x1a", ".ZQB", "", zq, 2010, true,
                       eFilePurposeVorigJaar);

    char buffer[4096];
    // The last argument is an index in the kinds table; 1 is the 2011 return. Its default folder
    // lies beside the current one, as zq2011 next to zq2012, and does not exist yet.
    EXPECT_FALSE(appl.GetDirectoryAangifteVorigJaar(buffer, sizeof buffer, 1));
    EXPECT_FALSE(appl.AangiftesVorigJaarAanwezig());

    // Last year's default folder exists but holds no return of that kind.
    const std::string lastYear = home.file("Korvandel/zq2011");
    fs::create_directories(lastYear);
    std::ofstream(lastYear + "/notes.txt") << "x";
    EXPECT_FALSE(appl.GetDirectoryAangifteVorigJaar(buffer, sizeof buffer, 1));

    // Only a file with the extension of the kind makes the folder count; notes.txt did not. The
    // folder is returned with a closing separator.
    std::ofstream(lastYear + "/12345678.ZQC") << "x";
    ASSERT_TRUE(appl.GetDirectoryAangifteVorigJaar(buffer, sizeof buffer, 1));
    EXPECT_EQ(std::string(buffer), lastYear + "/");
    EXPECT_TRUE(appl.AangiftesVorigJaarAanwezig());

    // A kind without description never gives a folder.
    fs::create_directories(home.file("Korvandel/zq2010"));
    std::ofstream(home.file("Korvandel/zq2010/1.ZQB")) << "x";
    // Entry 2 has an empty description and is refused although its folder holds a matching file.
    // Index 7 lies beyond the three filled entries and is refused too.
    EXPECT_FALSE(appl.GetDirectoryAangifteVorigJaar(buffer, sizeof buffer, 2));
    EXPECT_FALSE(appl.GetDirectoryAangifteVorigJaar(buffer, sizeof buffer, 7));

    // Disabled kinds are not looked at.
    appl.SetHeader(eFilePurposeAangifte);
    EXPECT_FALSE(appl.AangiftesVorigJaarAanwezig());
}

// A model root with no children: what the keyed-item reader needs.
class DataRoot : public StubRoot {
public:
    DataRoot() { selectSubject = true; }
    // Sets the two root fields that the application object's last-year flags depend on.
    void SetLastYear(bool otherYear, char letter) {
        mGegVorigJaar = otherYear;
        mOvernemenLetter = letter;
    }
};

// Checks the order of the sources for last year's folder: the data folder recorded in item 4, then
// the folder of the return in item 2, then the default folder. An item counts only if its folder
// holds a return of that kind, so three folders are made and one is left empty.
TEST(Appl, FolderOfLastYearsReturnsFromThatProgramsDataFile) {
    TempDir home;
    ScopedHome scoped(home.path());
    TestAppl appl;
    ASSERT_TRUE(appl.SetDatDir(nullptr));
    const int zq = ('Z' << 8) | 'Q';
    appl.SetFileHeader(0, "Aangifte ZQ2012\r\n\x1a", ".ZQD", "Velmora", zq, 2012, true,
                       eFilePurposeAangifte);
    appl.SetFileHeader(1, "Aangifte ZQ2011\r\n\x1a", ".ZQC", "Velmora 2011", zq, 2011, true,
                       eFilePurposeVorigJaar);
    const std::string dataFile = std::string(appl.GetAppDatDir()) + "zq2011.dat";
    const std::string header = "Programmadata ZQ2011\r\n\x1a";

    const std::string chosen = home.file("chosen");
    const std::string last = home.file("last");
    const std::string empty = home.file("empty");
    for (const std::string& folder : {chosen, last, empty})
        fs::create_directories(folder);
    std::ofstream(chosen + "/1.ZQC") << "x";
    std::ofstream(last + "/2.ZQC") << "x";

    // The root is not handed to the application object, which finds it by itself. It is made on
    // the heap so that the test can delete it halfway and check the case without a root.
    auto* root = new DataRoot;
    ASSERT_NE(root, nullptr);
    char buffer[4096];
    // The folder of the last opened return (item 2).
    ASSERT_TRUE(root->SetDataItem(dataFile.c_str(), header.c_str(), 2, (last + "/2.ZQC").c_str()));
    // Item 2 holds the path of a file. The file name is cut off and the separator kept, so
    // ".../last/2.ZQC" gives ".../last/".
    ASSERT_TRUE(appl.GetDirectoryAangifteVorigJaar(buffer, sizeof buffer, 1));
    EXPECT_EQ(std::string(buffer), last + "/");
    // The recorded data folder (item 4) comes first, unless it holds no return of the kind.
    ASSERT_TRUE(root->SetDataItem(dataFile.c_str(), header.c_str(), 4, empty.c_str()));
    ASSERT_TRUE(appl.GetDirectoryAangifteVorigJaar(buffer, sizeof buffer, 1));
    EXPECT_EQ(std::string(buffer), last + "/");
    ASSERT_TRUE(root->SetDataItem(dataFile.c_str(), header.c_str(), 4, chosen.c_str()));
    ASSERT_TRUE(appl.GetDirectoryAangifteVorigJaar(buffer, sizeof buffer, 1));
    // Item 4 is given back just as recorded, without an added separator, unlike the folder taken
    // from item 2. Code that appends a file name has to allow for both forms.
    EXPECT_EQ(std::string(buffer), chosen);
    EXPECT_TRUE(appl.AangiftesVorigJaarAanwezig());

    // Without a model root the data file is not read; the default folder does not exist.
    delete root;
    EXPECT_FALSE(appl.GetDirectoryAangifteVorigJaar(buffer, sizeof buffer, 1));
}

TEST(Appl, LastYearFlagsOfTheModelRoot) {
    TestAppl appl;
    // Without a model root both questions are answered with false.
    EXPECT_FALSE(appl.HeeftGegVorigJaar());
    EXPECT_FALSE(appl.GegevensOvergenomen());
    auto* root = new DataRoot;
    ASSERT_NE(root, nullptr);
    struct Case {
        bool otherYear;
        char letter;
        bool overgenomen;
    };
    // With data from another year present, the letter decides whether it was taken over: 'J' gives
    // true and 'N' false. The first case has neither.
    for (const Case& c : {Case{false, 0, false}, Case{true, 'J', true}, Case{true, 'N', false}}) {
        root->SetLastYear(c.otherYear, c.letter);
        EXPECT_EQ(appl.HeeftGegVorigJaar(), c.otherYear);
        EXPECT_EQ(appl.GegevensOvergenomen(), c.overgenomen) << c.letter;
    }
    delete root;
}

TEST(Appl, SendDeadline) {
    TestAppl appl;
    // With no term or date set, the last year for sending is the tax year itself.
    EXPECT_EQ(appl.UitersteVerzendJaar(), 2012);
    EXPECT_TRUE(appl.VerzendtermijnVerstreken());  // this year is after 2012
    appl.SetVerzendTermijn(2000);
    // Read as a calendar year, 2000 would long have passed. The result is false because the value
    // is a term that moves the deadline far ahead.
    EXPECT_FALSE(appl.VerzendtermijnVerstreken());
    appl.SetVerzendDatum("31012018");
    // An explicit date, written as day, month and year, overrides the term: the long term is still
    // set, yet the deadline has passed. The outcomes depend on the system clock, so the dates lie
    // well away from the present.
    EXPECT_TRUE(appl.VerzendtermijnVerstreken());
    appl.SetVerzendDatum("31012999");
    EXPECT_FALSE(appl.VerzendtermijnVerstreken());
}

TEST(Appl, VersionText) {
    TestPlatformFactory factory;
    InstallCopy install;
    TestAppl appl;
    appl.SetBinDir(install.binDir().c_str());
    appl.SetResDir();
    // Opened first because the product code ends in the supplier code, which TestAppl does not
    // set. The rest of it is built from code, year and version: ZQ, 2012, 1.10, 1406 and 843.
    ASSERT_TRUE(appl.CheckMeldingFile());
    char buffer[1024];
    EXPECT_STREQ(appl.GetVersionInfoString(buffer, sizeof buffer),
                 "Velmora 2012 (Versie 1.10 Productcode ZQ2012-1.10.1406.843-KVIB)\n\n\n"
                 "Test.\nNone.\nUitgegeven door Korvandel.");
    char small[11];
    // The text is cut to the buffer with room kept for the closing zero: 11 bytes hold 10
    // characters.
    EXPECT_STREQ(appl.GetVersionInfoString(small, sizeof small), "Velmora 20");
}

TEST(Appl, TaxYearParameters) {
    InstallCopy install;
    TestAppl appl;
    appl.SetBinDir(install.binDir().c_str());
    appl.SetResDir();
    // The getter loads the parameters on demand and also publishes them in the global theValuta,
    // so both must be the same object. Deleting them has to clear that global too.
    ASSERT_NE(appl.GetValuta(), nullptr);
    EXPECT_EQ(theValuta, appl.GetValuta());
    appl.DeleteValuta();
    EXPECT_EQ(theValuta, nullptr);

    fs::remove(install.resource("zq2012.bdr"));
    // The parameters were deleted above, so this call has to read the file again and fails. The
    // global must stay null as well.
    EXPECT_EQ(appl.GetValuta(), nullptr);
    EXPECT_EQ(theValuta, nullptr);
}

}  // namespace

TEST(Appl, TheModelRuntimeSeesTheFileKindsAndTheMessageQueue) {
    TestAppl appl;
    ModelHost& host = appl;
    ModelFileKind kind;
    EXPECT_FALSE(host.FileKind(0, &kind));  // empty table

    const int zq = ('Z' << 8) | 'Q';
    appl.SetFileHeader(0, "Aangifte ZQ2012\r\n\x1a", ".ZQD", "Velmora", zq, 2012, true,
                       eFilePurposeAangifte);
    appl.SetFileHeader(1, "Vooringevulde data\r\n\x1a", ".ZQV2012", "", zq, 2012, false,
                       eFilePurposeVoorinvul);
    // A disabled kind is still reported, with its enabled field false, so the caller has to test
    // that field. Indexes past the last entry or below zero give false.
    ASSERT_TRUE(host.FileKind(1, &kind));
    EXPECT_STREQ(kind.extension, ".ZQV2012");
    EXPECT_EQ(kind.purpose, static_cast<unsigned>(eFilePurposeVoorinvul));
    EXPECT_FALSE(kind.enabled);
    EXPECT_EQ(kind.year, 2012);
    EXPECT_FALSE(host.FileKind(2, &kind));
    EXPECT_FALSE(host.FileKind(-1, &kind));

    // The stack is shared by the process, so leftovers from earlier tests would upset the counts
    // below.
    MessageStack::ClearStack();
    host.CreateMessage(eMsgInfo, "een", nullptr, eMsgStyleOk);
    host.CreateMessageWithTitle(eMsgInfo, "twee", eMsgStyleOk, "Titel");
    host.CreateMessage(eMsgInfo, "drie", nullptr, eMsgStyleOk);
    EXPECT_EQ(host.QueuedMessageCount(), 3);
    // The argument is the number of messages to keep, not to remove: of three, two remain. The
    // newest, "drie", is dropped, so the next one popped is "twee".
    host.DropQueuedMessages(2);
    ASSERT_EQ(host.QueuedMessageCount(), 2);
    Message* newest = MessageStack::Pop();
    ASSERT_NE(newest, nullptr);
    EXPECT_STREQ(newest->GetText(), "twee");
    EXPECT_STREQ(newest->GetTitle(), "Titel");
    MessageStack::ClearStack();
}

namespace {

// A screen stack whose directory chooser records what it was asked and answers a fixed choice.
class ChooserStack : public ScreenStack {
public:
    // Null is recorded as a visible word, so a failed comparison can tell it from an empty path.
    void OpenDirectoryDialog(const char* dir) override { opened = dir ? dir : "(null)"; }
    const char* GetDirectoryDialogKeuze() override { return "/gekozen/map"; }
    void StopDirectoryDialog() override { ++stopped; }
    std::string opened;
    int stopped = 0;
};

}  // namespace

// The settings' "Andere map kiezen" asks the model host for the chooser: the application object
// hands that to the screens' directory chooser.
TEST(Appl, TheModelHostOpensTheScreensDirectoryChooser) {
    TestAppl appl;
    ModelHost& host = appl;
    // The current stack is remembered and put back before the checks run. The chooser is a local
    // object and must not stay installed after the test ends.
    ScreenStack& before = ScreenStack::get();
    ChooserStack chooser;
    ScreenStack::install(&chooser);
    host.HostOpenDirectoryDialog("/huidige/map");
    const char* gekozen = host.HostGetDirectoryDialogKeuze();
    // The answer is copied before the dialog is stopped, so the later comparison does not depend
    // on how long the returned pointer stays valid.
    const std::string keuze = gekozen ? gekozen : "";
    host.HostStopDirectoryDialog();
    ScreenStack::install(&before);
    EXPECT_EQ(chooser.opened, "/huidige/map");
    EXPECT_EQ(keuze, "/gekozen/map");
    EXPECT_EQ(chooser.stopped, 1);
}
