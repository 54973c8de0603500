/*
 * Exercises the file layer on real files: a string class, C-style string helpers, path splitting,
 * directory search and listing, thin wrappers round the system calls, and copying to a free name.
 * Tests that touch the disk build a small tree in a directory of their own, call the function and
 * look at the results or at what is on the disk afterwards. Two conventions run through the calls:
 * the open, create, read and write wrappers return true for failure, and a directory search hands
 * its open DIR to the caller, who must close it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "runtime/files/FileSys.h"

namespace {

namespace fs = std::filesystem;

// Gives a test an empty directory, named after the process and the test so that runs side by side
// do not meet, and removes it with its contents afterwards. Symbolic links in it are removed as
// links; their targets are not followed.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("velmora_fs_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    void Touch(const fs::path& path, const std::string& data = "x") const {
        fs::create_directories(path.parent_path());
        // The temporary stream is closed at the end of the statement, so the data is in the file
        // before the test goes on. An existing file is replaced.
        std::ofstream(path, std::ios::binary) << data;
    }

    fs::path root;
};

// ---- CLowString -------------------------------------------------------------------------------

TEST(CLowString, EmptyIsNullAndCatAppends) {
    CLowString text;
    EXPECT_EQ(text.Get(), nullptr);
    EXPECT_EQ(text.Int(), 0);
    // The number is appended with at least four digits, padded with zeros: "zq" and 7 become
    // "zq0007".
    text.Cat("zq");
    text.Cat(7);
    EXPECT_STREQ(text.Get(), "zq0007");
    text.Cat(static_cast<const char*>(nullptr));
    text.Cat("");
    EXPECT_STREQ(text.Get(), "zq0007");
    // An empty text is stored as null and not as "", so callers of Get must be ready for a null
    // pointer.
    text.Set("");
    EXPECT_EQ(text.Get(), nullptr);
    // Int skips leading blanks and stops at the first character that is not a digit, so "  42x"
    // gives 42.
    text.Set("  42x");
    EXPECT_EQ(text.Int(), 42);
}

TEST(CLowString, SetFromItselfAndCopies) {
    CLowString text("Hello World");
    text.Set(text.Get());
    EXPECT_STREQ(text.Get(), "Hello World");
    // The new text lies inside the buffer that is being replaced, so Set must not release or
    // overwrite that buffer before it has taken the text over.
    text.Set(text.Get() + 6);  // a pointer into its own text
    EXPECT_STREQ(text.Get(), "World");
    text.Strlwr();
    EXPECT_STREQ(text.Get(), "world");

    CLowString copy = text;
    copy.Cat("!");
    EXPECT_STREQ(text.Get(), "world");
    EXPECT_STREQ(copy.Get(), "world!");
    text = copy;
    EXPECT_STREQ(text.Get(), "world!");
    // Equal texts at different addresses: assignment gives the target a buffer of its own, so
    // deleting or changing one leaves the other intact.
    EXPECT_NE(text.Get(), copy.Get());
    text.Delete();
    EXPECT_EQ(text.Get(), nullptr);
}

TEST(CLowString, StrwrapSplitsAtNewlinesAndBlanks) {
    char text[] = "one two three\nfour\nabcdefghij klm";
    std::vector<std::string> lines;
    // Works like strtok: the first call passes the text, later calls pass null and go on from a
    // position kept between calls, so two texts cannot be wrapped in turns. With width 8, "one
    // two" fits in 7 characters and "three" moves to the next line, while "abcdefghij" has no
    // blank to split at and stays whole at 10.
    for (char* line = CLowString::strwrap(text, 8); line; line = CLowString::strwrap(nullptr, 8))
        lines.emplace_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"one two", "three", "four", "abcdefghij", "klm"}));
    EXPECT_EQ(CLowString::strwrap(nullptr, 8), nullptr);
}

// ---- String wrappers --------------------------------------------------------------------------

TEST(StringWrappers, CaseReverseNumbersAndBlanks) {
    char text[] = "Abc d";
    // The three calls change the same array in place and return it, so the reversal starts from
    // the lower-case text.
    EXPECT_STREQ(unix_strupr(text), "ABC D");
    EXPECT_STREQ(unix_strlwr(text), "abc d");
    EXPECT_STREQ(unix_strrev(text), "d cba");
    char empty[] = "";
    EXPECT_STREQ(unix_strrev(empty), "");
    char buffer[33];
    // The radix argument has no effect: with 16 and with 2 the digits are still decimal.
    EXPECT_STREQ(unix_ltoa(-1234567890123L, buffer, 16), "-1234567890123");
    EXPECT_STREQ(unix_itoa(42, buffer, 2), "42");

    char spaced[] = "  ab c  ";
    // Besides trimming both ends this changes the text to upper case; the blank between the words
    // stays.
    RemoveWS(spaced);
    EXPECT_STREQ(spaced, "AB C");
    // True means that a byte outside the ASCII range was found, not that the text is ASCII.
    EXPECT_TRUE(CheckForAscii("caf\xe9"));
    EXPECT_FALSE(CheckForAscii("cafe"));
    EXPECT_EQ(GetFoutNumber(13, 'A'), 2902);
    EXPECT_EQ(GetFoutNumber(28, 'A'), 2912);
    EXPECT_EQ(GetFoutNumber(99, 'A'), 0);
}

TEST(StringWrappers, AppendTrailingSlash) {
    char path[kMaxFullPath] = "/tmp";
    AppendTrailingSlash(path);
    EXPECT_STREQ(path, "/tmp/");
    AppendTrailingSlash(path);
    EXPECT_STREQ(path, "/tmp/");
    char empty[kMaxFullPath] = "";
    // An empty path stays empty; with a slash added it would name the root directory.
    AppendTrailingSlash(empty);
    EXPECT_STREQ(empty, "");
    // A full buffer is left as it is.
    std::string full(kMaxFullPath - 1, 'a');
    // The text has kMaxFullPath - 1 characters, and the zero pushed below takes the last place, so
    // a slash would push the terminator out of the buffer.
    std::vector<char> buffer(full.begin(), full.end());
    buffer.push_back('\0');
    AppendTrailingSlash(buffer.data());
    EXPECT_EQ(std::string(buffer.data()), full);
}

// ---- unix_splitpath ---------------------------------------------------------------------------

struct Split {
    std::string drive, dir, name, ext;
};

Split SplitOf(const std::string& path) {
    char drive[kMaxFullPath], dir[kMaxFullPath], name[kMaxFullPath], ext[kMaxFullPath];
    // Filled beforehand, so that an empty drive in the result proves that the function wrote it.
    std::strcpy(drive, "junk");
    unix_splitpath(path.c_str(), drive, dir, name, ext);
    return {drive, dir, name, ext};
}

TEST_F(TempDir, SplitPathCases) {
    Touch(root / "file.txt");
    // The extension starts at the first dot of the name, so "a.b.c" splits into "a" and ".b.c". A
    // backslash separates like a slash, but a drive letter stays in the directory part and the
    // drive comes out empty. The result also depends on the disk: an existing directory without a
    // closing slash goes whole into the directory part, which is why the other absolute paths
    // point to places that do not exist or to a real file.
    const struct {
        std::string path;
        Split expected;
    } cases[] = {
        {"/nonexistent/a.b.c", {"", "/nonexistent/", "a", ".b.c"}},
        {"x.txt", {"", "", "x", ".txt"}},
        {"noext", {"", "", "noext", ""}},
        {"C:\\data\\return.zqd", {"", "C:\\data\\", "return", ".zqd"}},
        {"/nonexistent/dir/", {"", "/nonexistent/dir/", "", ""}},
        {"", {"", "", "", ""}},
        {root.string(), {"", root.string(), "", ""}},  // an existing directory is all dir
        {(root / "file.txt").string(), {"", root.string() + "/", "file", ".txt"}},
    };
    for (const auto& c : cases) {
        const Split got = SplitOf(c.path);
        EXPECT_EQ(got.drive, c.expected.drive) << c.path;
        EXPECT_EQ(got.dir, c.expected.dir) << c.path;
        EXPECT_EQ(got.name, c.expected.name) << c.path;
        EXPECT_EQ(got.ext, c.expected.ext) << c.path;
    }
    // Null outputs are skipped.
    char name[kMaxFullPath];
    unix_splitpath("/a/b.c", nullptr, nullptr, name, nullptr);
    EXPECT_STREQ(name, "b");
}

TEST_F(TempDir, SplitPathDoesNotFollowAFinalSymbolicLink) {
    fs::create_directories(root / "real");
    fs::create_directory_symlink(root / "real", root / "link.d");
    const Split got = SplitOf((root / "link.d").string());
    // The link leads to a directory, yet it is split as a name and an extension, unlike the real
    // directory in the cases above. So the last component is judged as the link itself.
    EXPECT_EQ(got.dir, root.string() + "/");
    EXPECT_EQ(got.name, "link");
    EXPECT_EQ(got.ext, ".d");
}

TEST(SplitPath, OverlongPartsAreCut) {
    const std::string path = "/nonexistent/" + std::string(6000, 'n') + ".ext";
    const Split got = SplitOf(path);
    // The name is cut to leave room for its terminating zero. The extension is still found, so it
    // is taken from the full path and not from the shortened name.
    EXPECT_EQ(got.name.size(), static_cast<std::size_t>(kMaxFullPath - 1));
    EXPECT_EQ(got.ext, ".ext");
}

// ---- Directory search -------------------------------------------------------------------------

std::set<std::string> FindAll(const std::string& pattern, int* directories = nullptr) {
    std::set<std::string> names;
    find_t info;
    DIR* dir = nullptr;
    // A failed search leaves dir null, so there is nothing to close on that path.
    if (unix_findfirst(pattern.c_str(), &info, &dir) != 0) {
        EXPECT_EQ(dir, nullptr);
        return names;
    }
    // unix_findfirst has already put the first match in info, so the body runs before the next one
    // is asked for.
    do {
        names.insert(info.name);
        if (directories && info.attrib == kFindAttribDirectory) ++*directories;
    } while (unix_findnext(pattern.c_str(), &info, dir) == 0);
    closedir(dir);
    return names;
}

TEST_F(TempDir, FindMatchesTheSuffix) {
    Touch(root / "a.zqd", "12345");
    Touch(root / "b.ZQD");
    Touch(root / "c.zqdx");
    Touch(root / "zqd");
    fs::create_directories(root / "sub.zqd");
    const std::string base = root.string() + "/";

    int directories = 0;
    // The name only has to end with the text after "*." (so "zqd" itself matches too); the
    // case counts.
    EXPECT_EQ(FindAll(base + "*.zqd", &directories),
              (std::set<std::string>{"a.zqd", "sub.zqd", "zqd"}));
    EXPECT_EQ(directories, 1);
    // Everything for "*" and "*."; "." and ".." are entries too.
    EXPECT_EQ(FindAll(base + "*").size(), 7U);
    // The five entries made above plus "." and ".." make seven.
    EXPECT_EQ(FindAll(base + "*.").size(), 7U);

    find_t info;
    DIR* dir = nullptr;
    ASSERT_EQ(unix_findfirst((base + "*.zqdx").c_str(), &info, &dir), 0);
    EXPECT_STREQ(info.name, "c.zqdx");
    EXPECT_EQ(info.attrib, 0);
    // The pattern is passed again on each step. After -1 the directory is still open and closing
    // it remains the caller's task.
    EXPECT_EQ(unix_findnext((base + "*.zqdx").c_str(), &info, dir), -1);
    closedir(dir);
    ASSERT_EQ(unix_findfirst((base + "*.zqd").c_str(), &info, &dir), 0);
    // A search may be given up after any match; closing the directory is all that is needed.
    closedir(dir);
}

TEST_F(TempDir, FindReportsSizeAndMissingDirectories) {
    Touch(root / "only.dat", "123456789");
    find_t info;
    DIR* dir = nullptr;
    ASSERT_EQ(unix_findfirst((root.string() + "/*.dat").c_str(), &info, &dir), 0);
    EXPECT_EQ(info.size, 9U);
    closedir(dir);

    // A non-null junk pointer, to prove that a failed search resets dir itself. It must never be
    // used as a directory.
    dir = reinterpret_cast<DIR*>(&info);
    EXPECT_EQ(unix_findfirst((root.string() + "/missing/*.dat").c_str(), &info, &dir), -1);
    EXPECT_EQ(dir, nullptr);
    // A longer suffix than any name never matches.
    EXPECT_EQ(unix_findfirst((root.string() + "/*.verylongsuffix").c_str(), &info, &dir), -1);
    EXPECT_EQ(unix_findnext("x/*.dat", &info, nullptr), -1);
}

// ---- Directory list ---------------------------------------------------------------------------

TEST_F(TempDir, DirListTypesAndMoves) {
    fs::create_directories(root / "leaf");
    fs::create_directories(root / "tree" / "inner");
    fs::create_directories(root / "withfile");
    Touch(root / "withfile" / "f.txt");
    Touch(root / "plain.txt");

    DirList list(root.string().c_str());
    // The parent entry counts too: "..", "leaf", "tree" and "withfile". The plain file is left
    // out.
    ASSERT_EQ(list.GetNumberOfDirs(), 4);
    EXPECT_STREQ(list.GetDirName(0), "..");
    EXPECT_EQ(list.GetType(0), DirInfo::kParent);
    EXPECT_STREQ(list.GetDirName(1), "leaf");
    EXPECT_EQ(list.GetType(1), DirInfo::kLeaf);
    EXPECT_STREQ(list.GetDirName(2), "tree");
    EXPECT_EQ(list.GetType(2), DirInfo::kWithSubdirs);
    // "withfile" holds a file but no directory, so it is a leaf: only subdirectories make the
    // difference.
    EXPECT_EQ(list.GetType(3), DirInfo::kLeaf);
    // Valid indexes run from 0 to 3 here. Outside them the name is an empty string and not null,
    // so callers can use it without a check.
    EXPECT_STREQ(list.GetDirName(4), "");
    EXPECT_EQ(list.GetType(4), 2);
    EXPECT_STREQ(list.GetDirName(-1), "");

    // Moving reads the new directory into the same list, so indexes obtained before the move no
    // longer apply.
    list.MoveTo(2);
    EXPECT_EQ(std::string(list.GetCurDir()), root.string() + "/tree");
    ASSERT_EQ(list.GetNumberOfDirs(), 2);
    EXPECT_STREQ(list.GetDirName(1), "inner");
    // Only two entries are left, so index 9 is refused and the current directory stays.
    list.MoveTo(9);
    EXPECT_EQ(std::string(list.GetCurDir()), root.string() + "/tree");

    DirList missing((root / "missing").string().c_str());
    // A directory that cannot be read gives an empty list, without even the parent entry.
    EXPECT_EQ(missing.GetNumberOfDirs(), 0);
}

// ---- File wrappers ----------------------------------------------------------------------------

TEST_F(TempDir, FileWrappersReportFailureAsTrue) {
    const std::string path = (root / "w.bin").string();
    int fd = -1;
    // The descriptor comes back through the last argument; the return value only tells whether the
    // call failed.
    ASSERT_FALSE(unix_creat(path.c_str(), 0644, &fd));
    unsigned count = 0;
    EXPECT_FALSE(unix_write(fd, "hello", 5, &count));
    EXPECT_EQ(count, 5U);
    EXPECT_EQ(unix_filelength(fd), 5);
    EXPECT_EQ(unix_commit(fd), 0);
    unix_close(fd);

    ASSERT_FALSE(unix_open(path.c_str(), O_RDONLY, &fd));
    char buffer[8] = {};
    // Fewer bytes than asked for is still a success: 5 of the 8. Only a read that gets nothing, at
    // the end of the file, counts as a failure.
    EXPECT_FALSE(unix_read(fd, buffer, sizeof buffer, &count));
    EXPECT_EQ(count, 5U);
    EXPECT_TRUE(unix_read(fd, buffer, sizeof buffer, &count));  // nothing left
    EXPECT_EQ(count, 0U);
    unix_close(fd);
    EXPECT_TRUE(unix_read(-1, buffer, sizeof buffer, &count));
    // After a system error the count is -1 turned unsigned, a huge number, so the result has to be
    // tested before the count is used.
    EXPECT_EQ(count, static_cast<unsigned>(-1));

    EXPECT_TRUE(unix_open((root / "missing" / "x").string().c_str(), O_RDONLY, &fd));
    EXPECT_EQ(fd, -1);
    EXPECT_EQ(unix_filelength(-1), -1);

    EXPECT_TRUE(CheckFileExist(path.c_str()));
    EXPECT_FALSE(CheckFileExist((root / "missing").string().c_str()));
    EXPECT_FALSE(CheckFileExist(""));
    EXPECT_FALSE(CheckFileForReadOnly(path.c_str()));

    EXPECT_EQ(unix_mkdir((root / "made").string().c_str()), 0);
    struct stat st {};
    ASSERT_EQ(stat((root / "made").string().c_str(), &st), 0);
    // New directories are open to their owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700U);
    // An existing directory is an error here, so a caller that only wants it to be there must
    // allow for that.
    EXPECT_EQ(unix_mkdir((root / "made").string().c_str()), -1);
}

// ---- A copy under a free name ------------------------------------------------------------------

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A copy is always a new file: whatever has a candidate's name (a file, a link to a file
// elsewhere, a dangling link, a folder) stays as it is and the next free name is taken, also
// when the name asked for was taken after it was found free.
TEST_F(TempDir, ACopyIsMadeNewUnderTheFirstFreeNameAndNeverThroughALink) {
    const fs::path file = root / "aangifte";
    const fs::path outside = root / "elders" / "buiten";
    Touch(file, "de aangifte");
    Touch(outside, "buiten de map");
    Touch(root / "aangifte.bak", "eerdere kopie");
    fs::create_symlink(outside, root / "aangifte.bak2");
    fs::create_symlink(root / "weg", root / "aangifte.bak3");
    fs::create_directory(root / "aangifte.bak4");
    const std::string name = file.string();
    // Candidates run ".bak", ".bak2", ".bak3" and so on, without a ".bak1". A file, a link, a
    // dangling link and a folder hold the first four, so ".bak5" is the first free one.
    EXPECT_EQ(FreeNameBeside(name, ".bak", 4095), name + ".bak5");
    EXPECT_EQ(CopyToFreeName(name, ".bak", 4095), name + ".bak5");
    // Asked for a name a link took meanwhile: the link is not followed.
    fs::create_symlink(outside, root / "aangifte.bak6");
    // The last argument is the name to try first. ".bak5" exists since the previous copy and
    // ".bak6" is now a link, so the search ends at ".bak7".
    EXPECT_EQ(CopyToFreeName(name, ".bak", 4095, name + ".bak6"), name + ".bak7");
    for (const char* made : {"aangifte.bak5", "aangifte.bak7"}) {
        EXPECT_EQ(Bytes(root / made), "de aangifte") << made;
        EXPECT_FALSE(fs::is_symlink(root / made)) << made;
    }
    EXPECT_EQ(Bytes(outside), "buiten de map");
    EXPECT_EQ(Bytes(root / "aangifte.bak"), "eerdere kopie");
    EXPECT_TRUE(fs::is_symlink(root / "aangifte.bak3"));
    // A check that follows links would take the dangling ".bak3" for a free name, and writing
    // through it would have created this file.
    EXPECT_FALSE(fs::exists(root / "weg"));
    EXPECT_TRUE(fs::is_directory(root / "aangifte.bak4"));
    // No name within the length, or no file to copy: no copy, nothing left behind.
    EXPECT_EQ(CopyToFreeName(name, ".bak", name.size() + 4), "");
    // The limit in the call above has room for ".bak" alone, which is taken; ".bak2" would need
    // one character more.
    EXPECT_EQ(CopyToFreeName((root / "geen").string(), ".bak", 4095), "");
    EXPECT_FALSE(fs::exists(root / "geen.bak"));
}

TEST(FileWrappers, HallocRefusesAnOverflowingSize) {
    void* block = unix_halloc(4, 8);
    ASSERT_NE(block, nullptr);
    std::free(block);
    // A negative count would become huge when converted to a size, and LONG_MAX times 2^20 does
    // not fit in one. Both must give null instead of a block that is too small. A block that is
    // given is released with free.
    EXPECT_EQ(unix_halloc(-1, 8), nullptr);
    EXPECT_EQ(unix_halloc(LONG_MAX, 1U << 20), nullptr);
}

}  // namespace
