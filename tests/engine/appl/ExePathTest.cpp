/*
 * Checks how the running program finds its own path and how command-line arguments are parsed. The
 * location tests compare with /proc/self/exe, or feed hand-written mapping tables through a
 * temporary file, so the fallback from link to table can be driven at will. Their results pass
 * through Take, which frees them and makes null comparable as text. The command-line test checks
 * return codes, printed complaints and the lookup of values.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/appl/CmdLine.h"
#include "engine/appl/ExePath.h"
#include "tests/engine/appl/EngineFixtures.h"

namespace {

// A text returned by the location functions, freed at the end of the scope; "(null)" for null.
std::string Take(char* text) {
    // Takes ownership before the text is read, so the buffer is freed only after the returned
    // string is built, and also if building it throws. The deleter is not called for null.
    std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return text ? std::string(text) : std::string("(null)");
}

std::string SelfExe() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

TEST(ExePath, TheRunningExecutableAndItsDirectories) {
    int error = -1;
    ASSERT_TRUE(xLJk62403994232878_br_init(&error));
    const std::string exe = SelfExe();
    // Two cuts at the last slash: for /opt/app/bin/test, dir becomes /opt/app/bin and prefix
    // becomes /opt/app.
    const std::string dir = exe.substr(0, exe.find_last_of('/'));
    const std::string prefix = dir.substr(0, dir.find_last_of('/'));
    // After a successful set-up the passed default must not come back.
    EXPECT_EQ(Take(xLJk62403994232878_br_find_exe("default")), exe);
    EXPECT_EQ(Take(xLJk62403994232878_br_find_exe_dir(nullptr)), dir);
    EXPECT_EQ(Take(xLJk62403994232878_br_find_prefix(nullptr)), prefix);
    // The expected path is built from the prefix, so it differs from dir when the executable does
    // not sit in a directory called bin.
    EXPECT_EQ(Take(xLJk62403994232878_br_find_bin_dir(nullptr)), prefix + "/bin");
    EXPECT_EQ(Take(xLJk62403994232878_br_find_data_dir(nullptr)), prefix + "/share");
    EXPECT_EQ(Take(xLJk62403994232878_br_find_locale_dir(nullptr)), prefix + "/share/locale");

    // The second set-up runs on top of the first, and the same executable must still be reported
    // afterwards.
    ASSERT_TRUE(xLJk62403994232878_br_init_lib(&error));
    EXPECT_EQ(Take(xLJk62403994232878_br_find_exe(nullptr)), exe);
}

TEST(ExePath, LocatingThroughTheLinkOrTheMappingTable) {
    TempDir dir;
    // Started through a symbolic link: reported at the link's target.
    const std::string link = dir.file("link");
    std::filesystem::create_symlink(SelfExe(), link);
    int error = -1;
    // The table named here does not exist, so the answer can only have come from the link.
    EXPECT_EQ(Take(br_locate_exe(link.c_str(), dir.file("no-maps").c_str(), &error)), SelfExe());

    // Without the process file system.
    error = -1;
    // Both sources fail here, and the error names the table because it is the last one tried.
    EXPECT_EQ(Take(br_locate_exe(dir.file("no-link").c_str(), dir.file("no-maps").c_str(), &error)),
              "(null)");
    EXPECT_EQ(error, BR_INIT_ERROR_OPEN_MAPS);

    struct Case {
        const char* maps;
        const char* result;
        int error;
    };
    // The first line decides: the third table has a good second line and is still rejected. In the
    // last two, r--p lacks the execute permission and [vdso] is not a file path.
    const Case cases[] = {
        {"00400000-00452000 r-xp 00000000 08:02 173521 /usr/bin/zq2012\n"
         "00651000-00652000 r--p 00051000 08:02 173521 /usr/bin/zq2012\n",
         "/usr/bin/zq2012", -1},
        // No first line to read; a first line that is empty once its newline is gone.
        {"", "(null)", BR_INIT_ERROR_READ_MAPS},
        {"\n00400000-00452000 r-xp 00000000 08:02 173521 /usr/bin/zq2012\n", "(null)",
         BR_INIT_ERROR_INVALID_MAPS},
        {"00400000-00452000 r--p 00000000 08:02 173521 /usr/bin/zq2012\n", "(null)",
         BR_INIT_ERROR_INVALID_MAPS},
        {"00400000-00452000 r-xp 00000000 00:00 0 [vdso]\n", "(null)", BR_INIT_ERROR_INVALID_MAPS},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the table is written out
        // before br_locate_exe reads it. The table of the previous case is replaced.
        std::ofstream(dir.file("maps"), std::ios::trunc) << c.maps;
        // A case that expects -1 shows that a successful lookup leaves error untouched, which
        // works only because it is reset each time.
        error = -1;
        EXPECT_EQ(
            Take(br_locate_exe(dir.file("no-link").c_str(), dir.file("maps").c_str(), &error)),
            c.result)
            << c.maps;
        EXPECT_EQ(error, c.error) << c.maps;
    }
}

TEST(ExePath, TheMappingThatHoldsAnAddress) {
    TempDir dir;
    std::ofstream(dir.file("maps"))
        << "00400000-00452000 r-xp 00000000 08:02 1 /usr/bin/zq2012\n"
           "7f0000000000-7f0000001000 r-xp 00000000 08:02 2 /lib/libz.so (deleted)\n"
           "7f0000002000-7f0000003000 rw-p 00000000 08:02 2 /lib/libdata.so\n";
    const std::string maps = dir.file("maps");
    const auto at = [](unsigned long long address) {
        return reinterpret_cast<const void*>(static_cast<uintptr_t>(address));
    };
    // A mapping includes its start but not its end: 0x400000 and 0x451fff belong to the first one,
    // 0x452000 no longer does.
    EXPECT_EQ(Take(br_locate_exe_for_symbol(maps.c_str(), at(0x400000))), "/usr/bin/zq2012");
    EXPECT_EQ(Take(br_locate_exe_for_symbol(maps.c_str(), at(0x451fff))), "/usr/bin/zq2012");
    EXPECT_EQ(Take(br_locate_exe_for_symbol(maps.c_str(), at(0x452000))), "(null)");
    // The " (deleted)" mark that the kernel adds to the path of a removed file is cut off.
    EXPECT_EQ(Take(br_locate_exe_for_symbol(maps.c_str(), at(0x7f0000000800))), "/lib/libz.so");
    // This address lies inside the third mapping, but rw-p is not executable, so the mapping does
    // not count.
    EXPECT_EQ(Take(br_locate_exe_for_symbol(maps.c_str(), at(0x7f0000002800))), "(null)");
    EXPECT_EQ(Take(br_locate_exe_for_symbol(maps.c_str(), nullptr)), "(null)");
}

TEST(ExePath, PathHelpers) {
    struct Case {
        const char* path;
        const char* dirname;
    };
    // Every slash just before the last part is dropped, so a//b gives a, but a result that would
    // be empty becomes the root, as for //x. A trailing slash counts as the start of an empty last
    // part: /usr/bin/ gives /usr/bin, where the dirname command would give /usr.
    const Case cases[] = {{"/prog", "/"},
                          {"prog", "."},
                          {"/usr/bin/prog", "/usr/bin"},
                          {"a//b", "a"},
                          {"/usr/bin/", "/usr/bin"},
                          {"//x", "/"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Take(xLJk62403994232878_br_dirname(c.path)), c.dirname) << c.path;
    }
    EXPECT_EQ(Take(xLJk62403994232878_br_dirname(nullptr)), "(null)");
    // An empty directory adds no leading slash, and a directory that already ends in a slash gets
    // no second one.
    EXPECT_EQ(Take(xLJk62403994232878_br_build_path("", "bin")), "bin");
    EXPECT_EQ(Take(xLJk62403994232878_br_build_path("/usr", "bin")), "/usr/bin");
    EXPECT_EQ(Take(xLJk62403994232878_br_build_path("/usr/", "bin")), "/usr/bin");
    // A null operand counts as an empty text.
    EXPECT_EQ(Take(xLJk62403994232878_br_strcat(nullptr, "b")), "b");
    EXPECT_EQ(Take(xLJk62403994232878_br_strcat("a", nullptr)), "a");
}

TEST(CmdLine, ArgumentsAgainstTheAllowedAndRequiredNames) {
    struct Case {
        std::vector<const char*> argv;
        int result;
        const char* output;
    };
    // A name ending in = takes a value, any other is a plain switch. The result is -2 for an
    // unknown name and -3 for a missing value or a missing required argument. An empty value
    // yields both complaints, because bestand= then does not count as passed.
    const Case cases[] = {
        {{"prog", "bestand=a.zqd", "stil"}, 0, ""},
        {{"prog", "bestand="},
         -3,
         "Er is geen waarde opgegeven voor \"bestand=\" argument.\n"
         "Verplicht argument \"bestand=\" is niet meegegeven.\n\nGebruik: prog bestand=...\n"},
        {{"prog", "bestand=a", "luid"},
         -2,
         "Argument 'luid' is niet gedefinieerd.\n\nGebruik: prog bestand=...\n"},
        {{"prog", "stil"},
         -3,
         "Verplicht argument \"bestand=\" is niet meegegeven.\n\nGebruik: prog bestand=...\n"},
        // A name must match a whole entry of the list, not a part of one.
        {{"prog", "bestand=a", "til"},
         -2,
         "Argument 'til' is niet gedefinieerd.\n\nGebruik: prog bestand=...\n"},
    };
    for (const Case& c : cases) {
        // The text given here is printed after the complaints, separated by an empty line.
        CCmdLine line("Gebruik: prog bestand=...");
        ::testing::internal::CaptureStdout();
        const int result = line.SetArguments(static_cast<int>(c.argv.size()), c.argv.data(),
                                             "bestand=;stil;/h=;", "bestand=;");
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.output) << c.argv[1];
        EXPECT_EQ(result, c.result) << c.argv[1];
    }

    CCmdLine line;
    const char* argv[] = {"prog", "bestand=a=b.zqd", "stil", "/h=Aangifte ZQ2012"};
    // An empty list of required names demands nothing.
    ASSERT_EQ(line.SetArguments(4, argv, "bestand=;stil;/h=;", ""), 0);
    // The argument is split at its first =, so later ones stay in the value. The lookup accepts
    // the name with or without its =.
    EXPECT_STREQ(line.GetArgValue("bestand"), "a=b.zqd");
    EXPECT_STREQ(line.GetArgValue("bestand="), "a=b.zqd");
    // The value of /h= is stored with a carriage return, a line feed and the byte 0x1A behind it;
    // that of bestand= is stored as given.
    EXPECT_STREQ(line.GetArgValue("/h="), "Aangifte ZQ2012\r\n\x1a");
    // A switch is passed but has no value, hence null. IsArgumentPassed compares the whole
    // argument, so bestand is not found in bestand=a=b.zqd.
    EXPECT_EQ(line.GetArgValue("stil"), nullptr);
    EXPECT_TRUE(line.IsArgumentPassed("stil"));
    EXPECT_FALSE(line.IsArgumentPassed("bestand"));
}

}  // namespace
