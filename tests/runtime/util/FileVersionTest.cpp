/*
 * Builds file names, full paths and header texts from a product code, a year and the parts given
 * to a record. Code and year come from the host object that is current, except for the record of a
 * previous program, which gets them as arguments. The kind of record decides which of the host's
 * directories goes in front of the name. Name and header are kept in the record once built,
 * whereas full paths share one buffer, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/files/FileVersion.h"
#include "tests/support/TestHost.h"

namespace {

// A host with a directory of its own for every kind.
class DirHost : public ScopedTestHost {
public:
    const char* GetBinDir() const override { return "/opt/velmora/bin/"; }
    const char* GetResDir() const override { return res.c_str(); }
    const char* GetDatDir() const override { return "/home/u/Documents/Korvandel/zq2012/"; }
    const char* GetAppDatDir() override { return "/home/u/.korvandel/"; }

    // Public, so that a test can change the resource directory between calls and reach the length
    // limit.
    std::string res = "/opt/velmora/share/zq2012/";
};

constexpr char kEnd[] = "\r\n\x1a";

TEST(FileVersion, NamesOfEveryRecordOfTheProgram) {
    ScopedTestHost host;
    struct Case {
        const char* postfix;
        const char* extension;
        const char* name;
    };
    // A name is the prefix, the code with the year, the postfix and the extension, in lower case.
    // The dot comes only with an extension, and null parts count as empty.
    const Case cases[] = {
        {"", "GUI", "zq2012.gui"},         {"D", "CFG", "zq2012d.cfg"},  {"", "", "zq2012"},
        {"", "ZQV2012", "zq2012.zqv2012"}, {nullptr, nullptr, "zq2012"},
    };
    for (const Case& c : cases) {
        CResFileVersion record("", c.postfix, c.extension, "Resource");
        EXPECT_STREQ(record.Name(), c.name);
    }
    CDatFileVersion prefixed("Pre", "X", "ZQD", "Aangifte");
    EXPECT_STREQ(prefixed.Name(), "prezq2012x.zqd");
    // The parts keep the case in which they were given; only the composed name is lowered.
    EXPECT_STREQ(prefixed.PreFix(), "Pre");
    EXPECT_STREQ(prefixed.PostFix(), "X");
    EXPECT_STREQ(prefixed.Extension(), ".ZQD");
    EXPECT_STREQ(prefixed.ExtensionWithoutDot(), "ZQD");

    CBinFileVersion bare("", "", "", "");
    EXPECT_STREQ(bare.Extension(), "");
    EXPECT_STREQ(bare.ExtensionWithoutDot(), "");
}

TEST(FileVersion, HeadersCarryDescriptionCodeAndYear) {
    ScopedTestHost host;
    CApplicationDataFileVersion data("", "", "DAT", "Programmadata");
    EXPECT_EQ(std::string(data.Header()), std::string("Programmadata ZQ2012") + kEnd);
    CDatFileVersion ret("", "", "ZQD", "Aangifte");
    EXPECT_EQ(std::string(ret.Header()), std::string("Aangifte ZQ2012") + kEnd);
}

TEST(FileVersion, NameAndHeaderAreKeptUntilSet) {
    ScopedTestHost host2012;
    CResFileVersion record("", "", "SCR", "Schermen");
    EXPECT_STREQ(record.Name(), "zq2012.scr");
    EXPECT_EQ(std::string(record.Header()), std::string("Schermen ZQ2012") + kEnd);
    {
        // Takes the place of the outer host until the end of this block. The name built before
        // stays at 2012 until Set drops it, after which the name and the header are built again
        // with 2013.
        ScopedTestHost host2013(2013);
        EXPECT_STREQ(record.Name(), "zq2012.scr");
        record.Set("", "", "MLD", "Meldingen");
        EXPECT_STREQ(record.Name(), "zq2013.mld");
        EXPECT_EQ(std::string(record.Header()), std::string("Meldingen ZQ2013") + kEnd);
    }
}

TEST(FileVersion, FullNameOfEachKindUsesItsDirectoryInOneSharedBuffer) {
    DirHost host;
    CBinFileVersion bin("", "", "", "");
    CResFileVersion res("", "", "GUI", "Resource");
    CDatFileVersion dat("", "", "ZQD", "Aangifte");
    CApplicationDataFileVersion app("", "", "DAT", "Programmadata");
    EXPECT_STREQ(bin.FullName(), "/opt/velmora/bin/zq2012");
    EXPECT_STREQ(dat.FullName(), "/home/u/Documents/Korvandel/zq2012/zq2012.zqd");
    EXPECT_STREQ(app.FullName(), "/home/u/.korvandel/zq2012.dat");

    const char* first = res.FullName();
    EXPECT_STREQ(first, "/opt/velmora/share/zq2012/zq2012.gui");
    const char* second = app.FullName();
    // Both pointers lead to the same buffer, so the second call has overwritten the first path. A
    // caller that needs two paths must copy the first before asking for the second.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "/home/u/.korvandel/zq2012.dat");
}

TEST(FileVersion, FullNameTooLongForTheBufferIsRefused) {
    DirHost host;
    // The directory has 1 + 4084 + 1 = 4086 characters and "zq2012.gui" adds 10, which makes 4096,
    // two more than fit. The result is then empty and not a shortened path, which might name
    // another file.
    host.res = "/" + std::string(4084, 'd') + "/";
    CResFileVersion res("", "", "GUI", "Resource");
    EXPECT_STREQ(res.FullName(), "");
    EXPECT_FALSE(res.Exists());
    // 4084 + 10 characters and the terminating zero fill the buffer exactly.
    host.res = "/" + std::string(4082, 'd') + "/";
    EXPECT_EQ(std::string(res.FullName()).size(), 4094U);
}

TEST(FileVersion, ExistsLooksAtTheFullName) {
    DirHost host;
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("velmora_fv_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    host.res = dir.string() + "/";
    CResFileVersion record("", "", "TOP", "Toelichting");
    EXPECT_FALSE(record.Exists());
    std::ofstream(dir / "zq2012.top") << "x";
    // The same record first said no, so the disk is looked at on each call and the answer is not
    // kept.
    EXPECT_TRUE(record.Exists());
    std::filesystem::remove_all(dir);
}

TEST(FileVersion, ProgramDataFileOfAnotherProductAndYear) {
    DirHost host;
    // The product code is two characters packed in one number, the first in the high byte: 'A' and
    // 'B' give "ab" in the name and "AB" in the header.
    CPrevApplicationDataFileVersion previous(('A' << 8) | 'B', 2011);
    EXPECT_STREQ(previous.FullName(), "/home/u/.korvandel/ab2011.dat");
    EXPECT_EQ(std::string(previous.Header()), std::string("Programmadata AB2011") + kEnd);
    EXPECT_STREQ(previous.PreFix(), "");
    EXPECT_STREQ(previous.PostFix(), "");
    EXPECT_STREQ(previous.Extension(), ".DAT");
}

}  // namespace
