#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/files/RepositoryWriter.h"
#include "runtime/text/Messages.h"
#include "tests/runtime/resources/ResourceFixtures.h"

namespace {

const char kMessages[] = "Meldingen ZQ2012\r\n\x1a";

// A message archive of the given entries, served by the host under code "MLD".
void ServeMessages(ArchiveHost& host, const TempDir& dir,
                   std::initializer_list<std::pair<const char*, const char*>> entries) {
    CArchiveWriter writer(kMessages);
    for (const auto& [name, text] : entries)
        ASSERT_TRUE(writer.AddText(name, text));
    const std::string path = dir.file("zq2012.mld");
    ASSERT_TRUE(writer.Write(path, nullptr));
    host.Open("MLD", path, kMessages);
}

TEST(Meldingen, DefinitionsIncludesAndNotFinalBlocks) {
    ArchiveHost host;
    TempDir dir;
    ServeMessages(
        host, dir,
        {{"MELDING.H",
          "#ifndef MELDING_H\n"
          "#define MELDING_H\n"
          "// a comment line with #define MSG_NOT 7 //\"not this\"\n"
          "#define MSG_A 1000 //\"first\"\n"
          "#define MSG_B 1001 //\"quote \\\" and\\nline\"\n"
          "#include \"sub/knoppen.h\"\n"
          "#ifdef NOTFINAL_EDITIE\n"
          "#define MSG_E 1500 //\"ONTW\"\n"
          "#else\n"
          "#define MSG_E 1500 //\"KVIB\"\n"
          "#endif\n"
          "#ifdef NOTFINAL_LOOSE\n"
          "#define MSG_L 1600 //\"only when not final\"\n"
          "#endif\n"
          "#define MSG_A 1000 //\"second\"\n"
          "#define MSG_M 4100 //\"Foutmelding niet gevonden.\"\n"
          "#endif\n"},
         {"KNOPPEN.H",
          "#ifndef KNOPPEN_H\n#define KNOPPEN_H\n#define MSG_OK 2525 //\"OK\"\n#endif\n"}});

    Meldingen meldingen;
    bool found = false;
    // The later definition wins.
    EXPECT_STREQ(meldingen.GetMelding(1000, &found), "second");
    EXPECT_TRUE(found);
    EXPECT_STREQ(meldingen.GetMelding(1001, nullptr), "quote \" and\nline");
    // From the included entry, found by the part of the path after the last "/".
    EXPECT_STREQ(meldingen.GetMelding(2525, &found), "OK");
    EXPECT_TRUE(found);
    // Before "#else" skipped, after it used; a block without "#else" is skipped whole.
    EXPECT_STREQ(meldingen.GetMelding(1500, nullptr), "KVIB");
    EXPECT_STREQ(meldingen.GetMelding(1600, &found), "Foutmelding niet gevonden.");
    EXPECT_FALSE(found);
    // Commented-out definitions do not count; unknown numbers give message 4100.
    EXPECT_STREQ(meldingen.GetMelding(7, &found), "Foutmelding niet gevonden.");
    EXPECT_FALSE(found);
    EXPECT_STREQ(meldingen.GetMelding(4100, &found), "Foutmelding niet gevonden.");
    EXPECT_TRUE(found);

    // Texts added at run time come first.
    meldingen.AddSchermMelding(1000, "from the screen");
    EXPECT_STREQ(meldingen.GetMelding(1000, nullptr), "from the screen");
    meldingen.DeleteSchermMeldingen();
    EXPECT_STREQ(meldingen.GetMelding(1000, nullptr), "second");
}

TEST(Meldingen, WithoutMessageTextsEveryNumberGivesTheBuiltInText) {
    {
        ArchiveHost host;  // no message archive at all
        Meldingen meldingen;
        bool found = true;
        EXPECT_STREQ(meldingen.GetMelding(1000, &found), "Foutmelding(of ~bestand) niet gevonden.");
        EXPECT_FALSE(found);
    }
    {
        // An archive without the entry, and an entry without 4100.
        ArchiveHost host;
        TempDir dir;
        ServeMessages(host, dir, {{"OTHER.H", "#define MSG_A 1000 //\"a\"\n"}});
        Meldingen meldingen;
        EXPECT_STREQ(meldingen.GetMelding(1000, nullptr), kMeldingNietGevonden);
        meldingen.Parse("other.h");  // the guard's three tokens eat the first definition
        EXPECT_STREQ(meldingen.GetMelding(1000, nullptr), kMeldingNietGevonden);
    }
}

TEST(Meldingen, MalformedDefinitionsAndSelfIncludes) {
    ArchiveHost host;
    TempDir dir;
    ServeMessages(host, dir,
                  {{"MELDING.H",
                    "#ifndef MELDING_H\n#define MELDING_H\n"
                    "#include \"MELDING.H\"\n"
                    "#define MSG_A 1000 // \"a space before the quote\"\n"
                    "#define MSG_B 1001 //\"b\"\n"
                    "#define MSG_C 1002 //\"c\"\n"
                    "#define ZZZ 1003 //\"no prefix\"\n"
                    "#endif\n"}});
    Meldingen meldingen;
    // A space behind the slashes leaves the number's own text as the message; the definition
    // after it still counts.
    EXPECT_STREQ(meldingen.GetMelding(1000, nullptr), "1000");
    EXPECT_STREQ(meldingen.GetMelding(1001, nullptr), "b");
    EXPECT_STREQ(meldingen.GetMelding(1002, nullptr), "c");
    EXPECT_STREQ(meldingen.GetMelding(1003, nullptr), "no prefix");
}

TEST(Meldingen, TheInstalledMessageTexts) {
    ArchiveHost host;
    host.Open("MLD", InstalledResourceDir() + "zq2012.mld", kMessages);
    Meldingen meldingen;
    bool found = false;
    EXPECT_STREQ(meldingen.GetMelding(1500, &found), "KVIB");
    EXPECT_TRUE(found);
    EXPECT_STREQ(meldingen.GetMelding(1810, nullptr), "Let op!");
    EXPECT_STREQ(meldingen.GetMelding(2525, nullptr), "OK");  // from the included entry
    EXPECT_STREQ(meldingen.GetMelding(4100, nullptr), "Foutmelding niet gevonden.");
    // The UTF-8 source is stored in code page 1252 (o with an acute accent is 0xF3).
    EXPECT_STREQ(meldingen.GetMelding(1003, nullptr),
                 "De einddatum ligt v\xF3\xF3r de begindatum.");
    EXPECT_STREQ(meldingen.GetMelding(1602, nullptr),
                 "De taak '%s' is op dit moment niet beschikbaar.");
    // Every number that the program's own code asks for has a text of its own.
    for (int number :
         {1000,  1001,  1002,  1003,  1005,  1010,  1011,  1012,  1013,  1014,  1016,  1017,  1018,
          1020,  1500,  1602,  1810,  1820,  1900,  1901,  1902,  1903,  1904,  2000,  2002,  2003,
          2004,  2005,  2010,  2016,  2030,  2040,  2100,  2102,  2106,  2107,  2109,  2110,  2111,
          2112,  2113,  2114,  2115,  2116,  2117,  2402,  2403,  2404,  2408,  2410,  2411,  2412,
          2520,  2521,  2522,  2523,  2524,  2525,  2526,  2527,  2528,  2529,  2530,  2531,  2532,
          2533,  2534,  2600,  2601,  2602,  2604,  2902,  2903,  2904,  2905,  2906,  2907,  2908,
          2910,  2911,  2912,  2913,  2920,  3009,  4100,  15238, 15239, 15343, 15350, 15351, 15353,
          15354, 15390, 15395, 15398, 15399, 16119, 16151, 16152, 16153, 16154, 16217, 16312, 16313,
          16314, 16315, 16316, 16317, 16318, 16319, 16320, 16321, 16322, 16323, 16324, 16325, 16326,
          16327, 16328, 16329, 16330, 16331, 16332, 16333, 16334}) {
        meldingen.GetMelding(number, &found);
        EXPECT_TRUE(found) << number;
    }
    // The questions of a save over another year's, program's or person's return are theirs
    // (a number given twice keeps its last text).
    for (const auto& [number, part] :
         std::vector<std::pair<int, std::string>>{{16329, "het belastingjaar %s"},
                                                  {16328, "ander programma"},
                                                  {16312, "ander burgerservicenummer"},
                                                  {16327, "extensie %s"}}) {
        EXPECT_NE(std::string(meldingen.GetMelding(number, nullptr)).find(part), std::string::npos)
            << number;
    }
    // File-name messages hold exactly one "%s".
    for (int number : {2000, 2002, 2003, 2004, 2010, 2016, 2030, 2040, 16334}) {
        const std::string text = meldingen.GetMelding(number, nullptr);
        EXPECT_EQ(text.find("%s"), text.rfind("%s")) << number;
        EXPECT_NE(text.find("%s"), std::string::npos) << number;
    }
}

// A date is typed as digits only, as the date fields' hints show it ("ddmmjjjj", "ddmm"): the
// messages about a wrong date and the screens' own date messages ask for that form, never for
// one with "-", which the fields refuse.
TEST(Meldingen, DateMessagesAskForTheFormTheFieldsTake) {
    ArchiveHost host;
    host.Open("MLD", InstalledResourceDir() + "zq2012.mld", kMessages);
    Meldingen meldingen;
    const std::string date = meldingen.GetMelding(1001, nullptr);
    const std::string dayMonth = meldingen.GetMelding(1005, nullptr);
    EXPECT_NE(date.find("ddmmjjjj"), std::string::npos) << date;
    EXPECT_NE(dayMonth.find("ddmm"), std::string::npos) << dayMonth;
    for (const std::string& text : {date, dayMonth})
        EXPECT_EQ(text.find("-"), std::string::npos) << text;

    CArchiveRepos screens((InstalledResourceDir() + "zq2012.scr").c_str(), nullptr, 'R');
    ASSERT_TRUE(screens.Valid());
    for (unsigned i = 0; i < screens.EntryMax(); ++i) {
        const std::string name = screens.GetInfo(i)->name;
        const char* script = screens.GetEntry(name.c_str(), nullptr);
        ASSERT_NE(script, nullptr) << name;
        EXPECT_EQ(std::string(script).find("dd-mm"), std::string::npos) << name;
        EXPECT_EQ(std::string(script).find("vul 01-01 in"), std::string::npos) << name;
    }
}

// Every message file of the archive is reached from "MELDING.H": a number defined in a file that
// nothing includes would show the user "message not found" in place of its text.
TEST(Meldingen, EveryMessageFileIsReachedFromTheMainEntry) {
    ArchiveHost host;
    host.Open("MLD", InstalledResourceDir() + "zq2012.mld", kMessages);
    Meldingen meldingen;
    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(VELMORA_MLD_SOURCE)) {
        if (file.path().extension() != ".H") continue;
        ++files;
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string keyword, name;
            int number = 0;
            if (!(words >> keyword >> name >> number) || keyword != "#define") continue;
            bool found = false;
            meldingen.GetMelding(number, &found);
            EXPECT_TRUE(found) << file.path().filename() << ": " << line;
        }
    }
    EXPECT_GT(files, 1);
}

TEST(Meldingen, FormattingPutsTheValueInPlaceOfTheFirstPercentS) {
    EXPECT_EQ(FormatMeldingText("Het bestand %s kan niet worden geopend.", "a%sb%n.zqd"),
              "Het bestand a%sb%n.zqd kan niet worden geopend.");
    EXPECT_EQ(FormatMeldingText("100%d %s en %s", "x"), "100%d x en %s");
    EXPECT_EQ(FormatMeldingText("geen plaats", "x"), "geen plaats");
    EXPECT_EQ(FormatMeldingText(nullptr, "x"), "");
    EXPECT_EQ(FormatMeldingText("%s", nullptr), "");
}

}  // namespace
