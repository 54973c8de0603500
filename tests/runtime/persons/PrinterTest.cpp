// Print settings: the output file name and its checks.

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/runtime/persons/PersonsModel.h"

// Drives the print settings by setting a file name or a destination and then reading back the
// resulting path or rule. The tests work on the printer instance at index 0 of the model. The path
// test expects relative names below /data/dir/, while the last test points host.datDir at a
// temporary directory, so that existence and write permission are judged against real files.
class PrinterTest : public PersonsTest {
protected:
    CGomPrinter* Printer() const { return gom->printerInst(0); }
    // Stores the name in the model before asking for the path, so each call replaces the name left
    // by the one before.
    std::string FullPath(const char* typed) {
        Printer()->Filename(EVariant(typed));
        return Tekst(Printer()->GetFullPath());
    }
};

TEST_F(PrinterTest, FileNamesGetTheTextExtensionAndTheDataDirectory) {
    struct Geval {
        const char* getypt;
        const char* verwacht;
    };
    // Only a .txt ending counts as the extension, in capitals too; .doc stays and gets .txt behind
    // it. A single trailing dot is absorbed, so "aangifte." gives aangifte.txt. An absolute name
    // skips the data directory, and a name without a last part, such as "map/", gives an empty
    // path.
    const Geval gevallen[] = {
        {"aangifte", "/data/dir/aangifte.txt"},
        {"aangifte.txt", "/data/dir/aangifte.txt"},
        {"aangifte.TXT", "/data/dir/aangifte.TXT"},
        {"aangifte.doc", "/data/dir/aangifte.doc.txt"},
        {"aangifte.", "/data/dir/aangifte.txt"},
        {".profiel", "/data/dir/.profiel.txt"},
        {"sub/uitvoer", "/data/dir/sub/uitvoer.txt"},
        {"/tmp/uitvoer", "/tmp/uitvoer.txt"},
        {"/tmp/uitvoer.lst", "/tmp/uitvoer.lst.txt"},
        {"/tmp//a/uit", "/tmp/a/uit.txt"},
        {"", ""},
        {"map/", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        EXPECT_EQ(FullPath(g.getypt), g.verwacht);
    }
}

TEST_F(PrinterTest, DestinationRules) {
    EXPECT_FALSE(Bool(Printer()->VISBestand()));
    EXPECT_FALSE(Bool(Printer()->VISPreview()));
    EXPECT_FALSE(Bool(Printer()->VISPrintVoorEigenGebruik()));
    Printer()->Destination(EVariant('B'));
    EXPECT_TRUE(Bool(Printer()->VISBestand()));
    Printer()->Destination(EVariant('P'));
    EXPECT_TRUE(Bool(Printer()->VISPreview()));
    EXPECT_FALSE(Bool(Printer()->VISBestand()));
    // The destination is still 'P' here; setting Aangifte to 'A' on top of it is what turns the
    // rule true.
    Printer()->Aangifte(EVariant('A'));
    EXPECT_TRUE(Bool(Printer()->VISPrintVoorEigenGebruik()));
}

TEST_F(PrinterTest, BadFileNamesAreRefused) {
    char pattern[] = "/tmp/velmora_printer_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    host.datDir = dir + "/";

    struct Geval {
        char bestemming;
        const char* getypt;
        bool fout;
    };
    // The name checks belong to destination 'B': "aan?gifte" and the empty name are errors there
    // but pass with 'P'.
    const Geval gevallen[] = {
        {'P', "", false},
        {'B', "", true},
        {'B', "aangifte", false},
        {'B', "sub/aangifte", true},  // the directory does not exist
        {'B', "/velmora-bestaat-niet/aangifte", true},
        {'B', "aan*gifte", true},
        {'B', "aan?gifte", true},
        {'P', "aan?gifte", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(::testing::Message() << g.bestemming << " '" << g.getypt << "'");
        Printer()->Destination(EVariant(g.bestemming));
        Printer()->Filename(EVariant(g.getypt));
        EXPECT_EQ(Bool(Printer()->ERRBestandsNaamFout()), g.fout);
    }

    // An existing file that cannot be written.
    const std::string file = dir + "/alleenlezen.txt";
    std::ofstream(file) << "x";
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    Printer()->Destination(EVariant('B'));
    Printer()->Filename(EVariant("alleenlezen"));
    // A process running as root can write to a file of mode 0444, so the refusal is expected only
    // where access confirms that writing is impossible.
    if (::access(file.c_str(), W_OK) != 0) {
        EXPECT_TRUE(Bool(Printer()->ERRBestandsNaamFout()));
    }
    // The overload with an error code does not throw on a failing removal, so cleaning up cannot
    // fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
