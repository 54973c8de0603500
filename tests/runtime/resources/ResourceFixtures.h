/*
 * Gives the resource tests raw file access and a host that serves archive entries. A test writes
 * or picks an archive, opens it under a code, and the code under test then reaches its entries by
 * that code and a name.
 */
#pragma once

#include "tests/support/TestFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "runtime/files/Repository.h"
#include "tests/support/TestHost.h"

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty string, so check for that before touching a byte.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A model host that serves archive entries from archives opened by the test, and a resource
// directory of the test's choice.
class ArchiveHost : public ScopedTestHost {
public:
    void Open(const std::string& code, const std::string& path, const char* identifier) {
        // Opening a code again replaces its archive, and text fetched from the old one must no
        // longer be used.
        archives_[code] = std::make_unique<CArchiveRepos>(path.c_str(), identifier, 'R');
    }
    char* GetReposStream(const char* name, const char* type, long* size) override {
        const auto it = archives_.find(type ? type : "");
        if (it == archives_.end()) {
            if (size) *size = 0;
            return nullptr;
        }
        return it->second->GetEntry(name, size);
    }
    void FreeReposBuffer(const char* type) override {
        const auto it = archives_.find(type ? type : "");
        if (it != archives_.end()) it->second->ReleaseEntry();
    }
    const char* GetResDir() const override { return resDir.c_str(); }

    std::string resDir;

private:
    std::map<std::string, std::unique_ptr<CArchiveRepos>> archives_;
};
