#pragma once

// When a test cannot do its work here. CTest counts a skipped test as a passed one, so a skip is
// only for what a machine may truly lack (a locale, permissions that root does not feel): those
// tests use GTEST_SKIP. A window, keyboard or walk test that finds the X server not doing its part
// (no focus for the frame, no synthetic keys, no window manager) uses SKIP_OUTSIDE_CI: under CI
// (CI set, or VELMORA_NO_SKIP that tools/test.sh sets) it fails with the reason, or a machine
// where keys never arrive would pass with no typing tested. Each skipped test is named in the
// run's output and in tools/test.sh's closing note (TestMain.cpp).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

// Whether a skip of a window, keyboard or walk test is a failure: CI or VELMORA_NO_SKIP set to
// anything but empty, "0" or "false".
inline bool SkipsFail() {
    for (const char* name : {"CI", "VELMORA_NO_SKIP"}) {
        const char* value = std::getenv(name);
        if (value && *value && std::string_view(value) != "0" && std::string_view(value) != "false")
            return true;
    }
    return false;
}

// Skips the test with the reason, or under CI fails it with the reason. Returns from the current
// function (void), as GTEST_SKIP and FAIL do.
#define SKIP_OUTSIDE_CI(reason)                                                   \
    do {                                                                          \
        if (SkipsFail())                                                          \
            GTEST_FAIL() << "not run, which is a failure under CI: " << (reason); \
        else                                                                      \
            GTEST_SKIP() << (reason);                                             \
    } while (0)
