/*
 * Calls ResetBoard directly on the fake window's state and controls, and checks both the calls it
 * logs and the state it leaves. It clears the board, draws the head on (25, 0) and draws one apple
 * placed from two random numbers. It resets the snake to length 1 with room for 5, heading down.
 * It leaves the trail beyond slot 0, KeyTaken, points, growth, the timer and the counters as they
 * were.
 */
#include "game/ResetBoard.h"

#include "fakes/FakeMainWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quibbit {
namespace {

using fakes::ClearCall;
using fakes::DotCall;
using fakes::FakeMainWindow;

TEST(ResetBoard, ClearsThenDrawsTheStartCellAndOneApple) {
    FakeMainWindow window;
    // 0 and 0 give the apple cell (1, 1).
    window.Randoms.Push({0.0F, 0.0F});

    ResetBoard(window.State, window.Controls);

    ASSERT_EQ(window.Log.size(), 3U);
    EXPECT_EQ(window.Log[0], fakes::Call{ClearCall{}});
    EXPECT_EQ(window.Log[1], (fakes::Call{DotCall{25, 0, true, 0}}));
    EXPECT_EQ(window.Log[2], (fakes::Call{DotCall{1, 1, false, 255}}));
    const GameState& state = window.State;
    EXPECT_EQ(state.HeadX, 25);
    EXPECT_EQ(state.HeadY, 0);
    EXPECT_EQ(state.TrailX[0], 25);
    EXPECT_EQ(state.TrailY[0], 0);
    EXPECT_EQ(state.SnakeLength, 1);
    EXPECT_EQ(state.MaxLength, 5);
    EXPECT_EQ(state.Direction, HeadingDown);
    EXPECT_EQ(state.Crashed, FlagClear);
    // Exactly two numbers are drawn.
    EXPECT_EQ(window.Randoms.Drawn, 2U);
}

TEST(ResetBoard, LeavesTheOldTrailKeyTakenPointsGrowthAndControlsAlone) {
    FakeMainWindow window;
    GameState& state = window.State;
    // Ten old trail slots show that only slot 0 is rewritten.
    for (int slot = 0; slot < 10; ++slot) {
        state.TrailX[slot] = static_cast<std::int16_t>(10 + slot);
        state.TrailY[slot] = 7;
    }
    state.KeyTaken = FlagSet;
    state.PointsPerApple = 4;
    state.GrowthPerApple = 9;
    // Crashed and Direction are preset to values that the reset must overturn.
    state.Crashed = FlagSet;
    state.Direction = HeadingRight;
    window.Randoms.Push({0.5F, 0.5F});

    ResetBoard(state, window.Controls);

    EXPECT_EQ(state.TrailX[0], 25);
    for (int slot = 1; slot < 10; ++slot) {
        EXPECT_EQ(state.TrailX[slot], 10 + slot);
        EXPECT_EQ(state.TrailY[slot], 7);
    }
    EXPECT_EQ(state.KeyTaken, FlagSet);
    EXPECT_EQ(state.PointsPerApple, 4);
    EXPECT_EQ(state.GrowthPerApple, 9);
    EXPECT_EQ(state.Crashed, FlagClear);
    EXPECT_EQ(state.Direction, HeadingDown);
    // ResetBoard starts no timer and leaves the lives counter untouched.
    EXPECT_FALSE(window.tmrMove.Running);
    EXPECT_EQ(window.lblLives.Text, "3");
}

struct AppleCase {
    float Column;
    float Row;
    std::int16_t AppleX;
    std::int16_t AppleY;
};

class AppleCellTest : public testing::TestWithParam<AppleCase> {};

TEST_P(AppleCellTest, PlacesTheAppleByTheRandomNumbersColumnFirst) {
    FakeMainWindow window;
    window.Randoms.Push({GetParam().Column, GetParam().Row});

    ResetBoard(window.State, window.Controls);

    EXPECT_EQ(window.State.AppleX, GetParam().AppleX);
    EXPECT_EQ(window.State.AppleY, GetParam().AppleY);
}

// 0.99999994 is the largest single below 1; halves go to the even neighbour.
INSTANTIATE_TEST_SUITE_P(Table, AppleCellTest,
                         testing::Values(AppleCase{0.0F, 0.0F, 1, 1}, AppleCase{0.5F, 0.5F, 26, 12},
                                         AppleCase{0.99999994F, 0.99999994F, 50, 24},
                                         AppleCase{48.5F / 49, 22.5F / 23, 50, 24},
                                         AppleCase{0.9897F, 0.977F, 49, 23},
                                         AppleCase{0.0101F, 0.0217F, 1, 1},
                                         AppleCase{0.0103F, 0.0218F, 2, 2},
                                         AppleCase{24.0F / 49, 11.0F / 23, 25, 12}));

} // namespace
} // namespace quibbit
