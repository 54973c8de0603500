#include <gtest/gtest.h>

#include "tests/support/Skip.h"

// A window test whose X server delivers no keys, and a test switched off: what the skip machinery
// makes of them (check.sh runs this with and without CI).

TEST(SkipProbe, KeysThatNeverArrive) {
    SKIP_OUTSIDE_CI("the X server delivers no synthetic keys (probe)");
}

TEST(SkipProbe, DISABLED_SwitchedOff) {}
