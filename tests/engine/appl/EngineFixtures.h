/*
 * Supplies the tests with an application object that has a ready identity, and with a private copy
 * of the installed resources. The application answers its overridden checks without real work, and
 * the copy can be altered without touching the installed tree.
 */
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/appl/Appl.h"
#include "runtime/files/FileVersion.h"
#include "tests/support/TestFiles.h"

// An application object with the identity of the income-tax program.
class TestAppl : public CAppl {
public:
    TestAppl() {
        SetProgrammaTitel("Velmora 2012");
        SetProgrammaCode("ZQ");
        // Packs the two letters high byte first: 0x5A and 0x51 give 0x5A51.
        SetProgrammaType(('Z' << 8) | 'Q');
        SetJaar(2012);
        SetVersie(1, 10, 1406, 843);
    }
    bool CreateGOM() override { return true; }
    bool CheckApplSpecificFiles(char* missing) override { return specificFilesPresent; }

    using CAppl::SetFileHeader;
    using CAppl::SetVerzendDatum;
    using CAppl::SetVerzendTermijn;

    // Returned as it stands by CheckApplSpecificFiles; a test sets it to false for the failing
    // path, where missing is left unwritten.
    bool specificFilesPresent = true;
};

// A copy of the installed tree: program directory bin/ and the resource directory.
class InstallCopy {
public:
    InstallCopy() {
        std::filesystem::create_directories(dir_.file("bin"));
        std::filesystem::create_directories(dir_.file("share/Korvandel"));
        std::filesystem::copy(InstallDir() + "/share/Korvandel/zq2012",
                              dir_.file("share/Korvandel/zq2012"),
                              std::filesystem::copy_options::recursive);
    }
    std::string binDir() const { return dir_.file("bin"); }
    // Keeps the detour through bin, which must therefore exist, and the trailing slash, so a file
    // name can be appended directly.
    std::string resDir() const { return dir_.file("bin/../share/Korvandel/zq2012/"); }
    std::string resource(const std::string& name) const {
        return dir_.file("share/Korvandel/zq2012/" + name);
    }

private:
    TempDir dir_;
};
