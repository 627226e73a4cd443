/*
 * Checks that CellEquals treats a zero slot as equal only to another zero, and that a new
 * GameState's two trail arrays each hold 1276 slots, one more than the 51 x 25 board's cells.
 */
#include "game/GameState.h"

#include <gtest/gtest.h>

namespace quibbit {
namespace {

TEST(CellEquals, AnUnwrittenSlotEqualsZeroAndNothingElse) {
    EXPECT_TRUE(CellEquals(0, 0));
    EXPECT_FALSE(CellEquals(0, 25));
    EXPECT_TRUE(CellEquals(25, 25));
    EXPECT_FALSE(CellEquals(-1, 1));
}

TEST(GameState, TheTrailHasOneSlotMoreThanTheBoardHasCells) {
    GameState state;
    EXPECT_EQ(state.TrailX.size(), std::size_t{51 * 25 + 1});
    EXPECT_EQ(state.TrailY.size(), state.TrailX.size());
}

} // namespace
} // namespace quibbit
