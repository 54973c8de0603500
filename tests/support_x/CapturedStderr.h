#pragma once

// Standard error of the process goes to a file between Start and Stop, so that a test can count
// what the toolkit complained about while real keys were typed (text-layout assertions, for
// one). What was written is copied back to the real standard error when the capture stops.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/TestFiles.h"

class CapturedStderr {
public:
    CapturedStderr() = default;
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;
    ~CapturedStderr() { Restore(); }

    void Start() {
        // For a look at the program's own complaints as they come (with a debugger).
        if (saved_ >= 0 || std::getenv("VELMORA_KEEP_STDERR")) return;
        std::fflush(stderr);
        saved_ = dup(2);
        const int file = open(path().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, 2);
        close(file);
    }
    // Ends the capture; the number of lines written meanwhile that hold the text.
    int Stop(const std::string& text) {
        if (saved_ < 0) return 0;
        Restore();
        std::ifstream in(path());
        int count = 0;
        for (std::string line; std::getline(in, line);) {
            std::fprintf(stderr, "%s\n", line.c_str());
            if (line.find(text) != std::string::npos) ++count;
        }
        return count;
    }

private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    std::string path() const { return dir_.file("stderr.txt"); }

    TempDir dir_;
    int saved_ = -1;
};
