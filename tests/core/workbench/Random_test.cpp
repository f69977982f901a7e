#include "workbench/Random.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(RandomTest, FollowsTheSharedSequenceFromZero) {
    Random r([] { return 0x123456789ABCDEF0ull; });
    // s1 = 1, s2 = 134775814, s3 = 134775814 * 134775813 + 1 mod 2^32 = 3698175007
    EXPECT_EQ(r.draw(100), 0u);
    EXPECT_EQ(r.state(), 1u);
    EXPECT_EQ(r.draw(100), 3u);
    EXPECT_EQ(r.state(), 134775814u);
    EXPECT_NEAR(r.real(), 3698175007.0 / 4294967296.0, 1e-12);
    r.reseed();
    EXPECT_EQ(r.state(), 0x9ABCDEF0u);
    EXPECT_EQ(r.draw(1), 0u);
}

}  // namespace
}  // namespace qor
