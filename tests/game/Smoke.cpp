// Proves the game test binary builds and runs.
#include <gtest/gtest.h>

TEST(GameSmoke, Runs) { EXPECT_EQ(2 * 2, 4); }
