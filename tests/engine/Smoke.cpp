// Proves the engine test binary builds and runs.
#include <gtest/gtest.h>

TEST(Smoke, Runs) { EXPECT_EQ(1 + 1, 2); }
