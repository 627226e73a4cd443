#include "scores/GameTally.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace quibbit {
namespace {

TEST(GameTallyTest, CountsEachTickTheApplesCounterMovesAcrossLevels) {
    GameTally tally;
    // Apples counter before and after each tick: two apples, a quiet tick, the level's last
    // apple setting it back to 0, one more.
    const std::vector<std::pair<double, double>> ticks = {{0, 1},  {1, 2}, {2, 2},
                                                          {24, 0}, {0, 0}, {0, 1}};
    for (const auto& [before, after] : ticks) {
        tally.AfterTick(before, after);
    }
    EXPECT_EQ(tally.Apples(), 4);
    tally.StartGame();
    EXPECT_EQ(tally.Apples(), 0);
}

TEST(GameTallyTest, TheGameEndsWithNoLivesAndTheTimerStopped) {
    EXPECT_TRUE(GameTally::TickEndedGame(0, false));
    EXPECT_FALSE(GameTally::TickEndedGame(0, true));
    EXPECT_FALSE(GameTally::TickEndedGame(1, false));
    EXPECT_TRUE(GameTally::TickEndedGame(-1, false));
}

} // namespace
} // namespace quibbit
