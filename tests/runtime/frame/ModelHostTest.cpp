/*
 * Checks that an installed host answers for the model only while its scope lasts.
 */
#include <gtest/gtest.h>

#include "tests/support/TestHost.h"

TEST(ModelHost, DefaultsToTaxYear2012AndHonoursAnInstalledHost) {
    EXPECT_EQ(ModelHost::get().Jaar(), 2012);
    {
        ScopedTestHost host(2013);
        EXPECT_EQ(ModelHost::get().Jaar(), 2013);
    }
    EXPECT_EQ(ModelHost::get().Jaar(), 2012);
}
