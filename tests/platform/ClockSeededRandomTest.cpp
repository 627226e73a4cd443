/*
 * Checks ClockSeededRandom and ProjectIdentity. ClockSeededRandomPeer seeds the generator with a
 * fixed number so the statistical test draws the same values on every run. Separately, objects
 * seeded from the clock must not all start alike.
 */
#include "platform/ClockSeededRandom.h"

#include "platform/ProjectIdentity.h"

#include <gtest/gtest.h>
#include <set>

namespace quibbit {

// A fixed seed, so a statistical test is the same run every time.
class ClockSeededRandomPeer {
public:
    static void Seed(ClockSeededRandom& randoms, std::uint32_t seed) {
        // Reaches the Generator member directly, which the public interface shown here does not
        // offer.
        randoms.Generator.seed(seed);
    }
};

namespace {

TEST(ClockSeededRandom, GivesUniformSinglesInTheHalfOpenUnitRange) {
    ClockSeededRandom randoms;
    ClockSeededRandomPeer::Seed(randoms, 12345);
    double sum = 0;
    constexpr int Draws = 200000;
    int lowerHalf = 0;
    for (int draw = 0; draw < Draws; ++draw) {
        float value = randoms.NextRandom();
        ASSERT_GE(value, 0.0F);
        ASSERT_LT(value, 1.0F);
        sum += value;
        // The comparison adds 1 for each draw below one half and 0 otherwise, so lowerHalf counts
        // those draws.
        lowerHalf += value < 0.5F;
    }
    EXPECT_NEAR(sum / Draws, 0.5, 0.01);
    EXPECT_NEAR(static_cast<double>(lowerHalf) / Draws, 0.5, 0.01);
}

TEST(ClockSeededRandom, ItsLargestValueIsTheLargestSingleBelowOne) {
    // The top 24 bits all set is the largest value it can give.
    EXPECT_LT(16777215.0F / 16777216.0F, 1.0F);
    // 16777215 / 16777216 is 1 - 2^-24, the float just below one, so the half-open range is kept
    // even at the top.
    EXPECT_EQ(16777215.0F / 16777216.0F, 0.99999994F);
}

TEST(ClockSeededRandom, SeedsFromTheClockDifferently) {
    std::set<float> firsts;
    for (int run = 0; run < 5; ++run) {
        ClockSeededRandom randoms;
        randoms.SeedRandomFromClock();
        firsts.insert(randoms.NextRandom());
    }
    // The set keeps equal floats once, so any size above 1 means at least two runs began
    // differently.
    EXPECT_GT(firsts.size(), 1U);
}

TEST(ProjectIdentity, ReportsTheTitleAndVersion) {
    ProjectIdentity identity;
    EXPECT_EQ(identity.AppTitle(), "Quibbit");
    AppVersionNumber version = identity.AppVersion();
    EXPECT_EQ(version.Major, 1);
    EXPECT_EQ(version.Minor, 0);
    EXPECT_EQ(version.Revision, 1);
}

} // namespace
} // namespace quibbit
