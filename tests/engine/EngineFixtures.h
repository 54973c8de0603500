#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Appl.h"
#include "FileVersion.h"

// The install tree that the build lays out (resources/CMakeLists.txt).
inline std::string InstallDir() {
    const char* env = std::getenv("VELMORA_INSTALL");
    return env && *env ? env : VELMORA_INSTALL_DEFAULT;
}

// A fresh directory, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/velmora-eng-XXXXXX";
        path_ = ::mkdtemp(pattern);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Points HOME at another directory for the life of the object.
class ScopedHome {
public:
    explicit ScopedHome(const std::string& home) {
        const char* old = std::getenv("HOME");
        had_ = old != nullptr;
        if (had_) old_ = old;
        ::setenv("HOME", home.c_str(), 1);
    }
    ~ScopedHome() {
        if (had_) {
            ::setenv("HOME", old_.c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

private:
    bool had_ = false;
    std::string old_;
};

inline int PermissionsOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return -1;
    return static_cast<int>(info.st_mode & 07777);
}

// An application object with the identity of the income-tax program.
class TestAppl : public CAppl {
public:
    TestAppl() {
        SetProgrammaTitel("Velmora 2012");
        SetProgrammaCode("ZQ");
        SetProgrammaType(('Z' << 8) | 'Q');
        SetJaar(2012);
        SetVersie(1, 10, 1406, 843);
    }
    bool CreateGOM() override { return true; }
    bool CheckApplSpecificFiles(char* missing) override { return specificFilesPresent; }

    using CAppl::SetFileHeader;
    using CAppl::SetVerzendDatum;
    using CAppl::SetVerzendTermijn;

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
    std::string resDir() const { return dir_.file("bin/../share/Korvandel/zq2012/"); }
    std::string resource(const std::string& name) const {
        return dir_.file("share/Korvandel/zq2012/" + name);
    }

private:
    TempDir dir_;
};
