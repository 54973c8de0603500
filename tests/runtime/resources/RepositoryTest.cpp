#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "runtime/files/Repository.h"
#include "runtime/files/RepositoryWriter.h"
#include "tests/runtime/resources/ResourceFixtures.h"

namespace {

const char kScreens[] = "Schermen ZQ2012\r\n\x1a";

// A small archive: two texts and a picture with zero bytes, each block with its own key.
std::string SmallArchive() {
    CArchiveWriter writer(kScreens);
    writer.SetKeys(0x11, 0x22, 0x33);
    EXPECT_TRUE(writer.AddText("menu.scr", "scherm menu { }"));
    EXPECT_TRUE(writer.AddText("Melding.H", "#define MSG_X 1 //\"x\""));
    EXPECT_TRUE(writer.AddData("logo.bmp", std::string("BM\0\x01\xff", 5)));
    return writer.Build();
}

// Ends the child process as soon as the corrupt-file message is shown (the end of the fatal
// path itself is covered by the death tests), so that the sweeps below stay quick.
class QuickExitHost : public ScopedTestHost {
public:
    int ShowMessage(int severity, const char* text, int style, const char* title) override {
        ::_exit(severity == 3 && text == std::string(msgCorruptFile) ? 1 : 2);
    }
};

// Opens the archive in a child process; its exit status (0 when it opened, 1 after the
// corrupt-file message), -1 when it did not end normally.
int ExitStatusOfOpen(const std::string& path, const char* identifier) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        QuickExitHost host;
        { CArchiveRepos repos(path.c_str(), identifier, 'R'); }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Repository, ReadsEveryEntryTheWriterWroteWhateverTheLetterCase) {
    TempDir dir;
    const std::string path = dir.file("zq2012.scr");
    WriteBytes(path, SmallArchive());

    CArchiveRepos repos(path.c_str(), kScreens, 'R');
    EXPECT_TRUE(repos.Valid());
    EXPECT_STREQ(repos.Identifier(), kScreens);
    EXPECT_EQ(repos.EntryCount(), 3u);
    EXPECT_EQ(repos.EntryMax(), 3u);
    ASSERT_NE(repos.GetInfo(0u), nullptr);
    EXPECT_STREQ(repos.GetInfo(0u)->name, "MENU.SCR");
    EXPECT_EQ(repos.GetInfo(3u), nullptr);

    for (const char* name : {"MELDING.H", "melding.h", "Melding.h"}) {
        long size = 0;
        const char* text = repos.GetEntry(name, &size);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_STREQ(text, "#define MSG_X 1 //\"x\"");
        // The text, its terminating zero byte, and one more.
        EXPECT_EQ(size, static_cast<long>(std::strlen(text)) + 2);
    }

    long size = 0;
    const char* picture = repos.GetEntry("LOGO.BMP", &size);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(size, 6);
    EXPECT_EQ(std::string(picture, 5), std::string("BM\0\x01\xff", 5));

    // The second lookup replaces the first entry's text.
    const char* menu = repos.GetEntry("menu.scr", nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_STREQ(menu, "scherm menu { }");
}

TEST(Repository, UnknownNamesFindNothing) {
    TempDir dir;
    const std::string path = dir.file("zq2012.scr");
    WriteBytes(path, SmallArchive());
    CArchiveRepos repos(path.c_str(), nullptr, 'R');
    // Without an expected identifier the header's own is taken.
    EXPECT_STREQ(repos.Identifier(), kScreens);

    long size = 99;
    EXPECT_EQ(repos.GetEntry("NOPE.SCR", &size), nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(repos.GetEntry(std::string(60, 'A').c_str(), nullptr), nullptr);
    EXPECT_EQ(repos.GetIndex(nullptr), nullptr);
}

// A directory of free entries, as Reset makes it.
class FreeDirectory : public CRepository {
public:
    bool Init() override { return true; }
    bool ReInit() override { return true; }
    bool PutEntryByIndex(ReposIndex*, char*) override { return false; }
    bool GetEntryByIndex(ReposIndex*, char*& text) override {
        text = nullptr;
        return false;
    }
};

TEST(Repository, EmptyNeverFindsAFreeEntry) {
    FreeDirectory repos;
    repos.Reset(2);
    EXPECT_EQ(repos.EntryMax(), 2u);
    EXPECT_EQ(repos.EntryCount(), 0u);
    EXPECT_STREQ(repos.GetInfo(1u)->name, "<empty>");
    EXPECT_EQ(repos.GetIndex("<empty>"), nullptr);
    EXPECT_EQ(repos.GetEntry("<empty>", nullptr), nullptr);
}

TEST(Repository, WriterRefusesNamesTheReaderCannotHold) {
    CArchiveWriter writer(kScreens);
    EXPECT_FALSE(writer.AddText("", "x"));
    EXPECT_FALSE(writer.AddText("<empty>", "x"));
    EXPECT_FALSE(writer.AddText(std::string(40, 'A'), "x"));
    EXPECT_TRUE(writer.AddText(std::string(39, 'A'), "x"));
    EXPECT_FALSE(writer.AddText("a b", "x"));
    EXPECT_TRUE(writer.AddText("one.txt", "x"));
    EXPECT_FALSE(writer.AddText("ONE.TXT", "y"));  // the same name in upper case
    EXPECT_FALSE(writer.AddText("two.txt", std::string("a\0b", 3)));
    // Month, day and two-digit year: "121325" sums to 302, which is 46 modulo 256.
    EXPECT_EQ(CArchiveWriter::DateKey(12, 13, 2025), 46);
}

using RepositoryDeathTest = ::testing::Test;

TEST_F(RepositoryDeathTest, AnotherIdentifierOrAMissingFileEndsTheProgram) {
    TempDir dir;
    const std::string path = dir.file("zq2012.scr");
    WriteBytes(path, SmallArchive());
    // The archive of another tax year.
    EXPECT_EXIT(CArchiveRepos(path.c_str(), "Schermen ZQ2011\r\n\x1a", 'R'),
                ::testing::ExitedWithCode(1),
                "zq2012.scr\nBestand kan niet worden geopend \\(het is mogelijk corrupt\\)");
    EXPECT_EXIT(CArchiveRepos(dir.file("missing.scr").c_str(), kScreens, 'R'),
                ::testing::ExitedWithCode(1), "missing.scr\nBestand kan niet worden geopend");
}

TEST(Repository, AFlippedByteInAnyFieldOrACutFileEndsTheProgramAtOpen) {
    TempDir dir;
    const std::string good = SmallArchive();
    const std::string path = dir.file("zq2012.scr");
    WriteBytes(path, good);
    ASSERT_EQ(ExitStatusOfOpen(path, kScreens), 0);

    // Every field of the layout as {offset, size, guarded}; the three filler bytes of an entry
    // header carry nothing and are guarded by nothing.
    struct Field {
        size_t at, size;
        bool guarded;
    };
    const size_t idLength = std::strlen(kScreens);
    std::vector<Field> fields = {
        {0, 1, true},
        {1, 4, true},
        {5, idLength + 1, true},
        {5 + idLength + 1, 39 - idLength, true},
        {45, 2, true},
        {47, 1, true},
        {48, 4, true},
    };
    for (size_t i = 0; i < 3; ++i) {
        const size_t entry = kReposDirectoryOffset + i * kReposIndexSize;
        fields.push_back({entry, 40, true});
        fields.push_back({entry + 40, 4, true});
        fields.push_back({entry + 44, 4, true});
    }
    size_t offset = kReposDirectoryOffset + 3 * kReposIndexSize;
    for (size_t length : {std::strlen("scherm menu { }") + 1,
                          std::strlen("#define MSG_X 1 //\"x\"") + 1, size_t{5}}) {
        fields.push_back({offset, 4, true});
        fields.push_back({offset + 4, 4, true});
        fields.push_back({offset + 8, 4, true});
        fields.push_back({offset + 12, 1, true});
        fields.push_back({offset + 13, 3, false});
        fields.push_back({offset + 16, length, true});
        offset += kReposEntryHeaderSize + length;
    }
    ASSERT_EQ(offset, good.size());

    // The first and the last byte of every field, flipped.
    for (const Field& field : fields) {
        for (size_t at : {field.at, field.at + field.size - 1}) {
            std::string damaged = good;
            damaged[at] = static_cast<char>(damaged[at] ^ 0xFF);
            WriteBytes(path, damaged);
            EXPECT_EQ(ExitStatusOfOpen(path, kScreens), field.guarded ? 1 : 0) << "byte " << at;
        }
    }
    // The file cut inside the header, the directory and the last entry.
    for (size_t length : {size_t{0}, size_t{46}, size_t{51}, size_t{100}, good.size() - 1}) {
        WriteBytes(path, good.substr(0, length));
        EXPECT_EQ(ExitStatusOfOpen(path, kScreens), 1) << "cut to " << length;
    }
}

// The archives of the install tree, with the identifier each must carry.
struct InstalledArchive {
    const char* file;
    const char* identifier;
};
const InstalledArchive kInstalled[] = {
    {"zq2012.scr", "Schermen ZQ2012\r\n\x1a"},    {"zq2012.mld", "Meldingen ZQ2012\r\n\x1a"},
    {"zq2012.efr", "Edifact ZQ2012\r\n\x1a"},     {"zq2012.pfr", "Print ZQ2012\r\n\x1a"},
    {"zq2012.top", "Toelichting ZQ2012\r\n\x1a"}, {"zq2012.gui", "Resource ZQ2012\r\n\x1a"},
};

TEST(Repository, TheBuildInstallsEveryArchive) {
    for (const InstalledArchive& archive : kInstalled) {
        CArchiveRepos repos((InstalledResourceDir() + archive.file).c_str(), archive.identifier,
                            'R');
        EXPECT_TRUE(repos.Valid()) << archive.file;
        EXPECT_GT(repos.EntryCount(), 0u) << archive.file;
    }
    CArchiveRepos messages((InstalledResourceDir() + "zq2012.mld").c_str(), nullptr, 'R');
    EXPECT_NE(messages.GetEntry("melding.h", nullptr), nullptr);
}

// Every entry of every installed archive, texts and pictures alike, ends in its zero byte.
TEST(Repository, EveryInstalledEntryEndsInItsZeroByte) {
    for (const InstalledArchive& archive : kInstalled) {
        CArchiveRepos repos((InstalledResourceDir() + archive.file).c_str(), archive.identifier,
                            'R');
        ASSERT_TRUE(repos.Valid()) << archive.file;
        for (unsigned i = 0; i < repos.EntryMax(); ++i) {
            const std::string name = repos.GetInfo(i)->name;
            long size = 0;
            const char* data = repos.GetEntry(name.c_str(), &size);
            ASSERT_NE(data, nullptr) << archive.file << " " << name;
            // size is the stored length L plus one; the last stored byte is the zero.
            ASSERT_GE(size, 2) << archive.file << " " << name;
            EXPECT_EQ(data[size - 2], '\0') << archive.file << " " << name;
        }
    }
}

TEST_F(RepositoryDeathTest, AFlippedByteInAnyInstalledArchiveEndsTheProgramAtOpen) {
    TempDir dir;
    for (const InstalledArchive& archive : kInstalled) {
        std::string bytes = ReadBytes(InstalledResourceDir() + archive.file);
        ASSERT_FALSE(bytes.empty()) << archive.file;
        // The last byte: the end of the last entry's text.
        bytes.back() = static_cast<char>(bytes.back() ^ 0x01);
        const std::string path = dir.file(archive.file);
        WriteBytes(path, bytes);
        EXPECT_EXIT(CArchiveRepos(path.c_str(), archive.identifier, 'R'),
                    ::testing::ExitedWithCode(1),
                    std::string(archive.file) + "\nBestand kan niet worden geopend")
            << archive.file;
    }
}

}  // namespace
