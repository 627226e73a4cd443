/*
 * Drives the fake main window through New Game and the speed menu items, and checks the timer,
 * counters and menu checks they leave behind. A speed item changes the timer interval at once, but
 * the points per apple only change at the next New Game, which reads the checked item. Speed items
 * can only be clicked while no game runs. A restart in the middle of a game resets counters,
 * growth and snake length, but keeps an interval that a level change has lowered.
 */
#include "game/NewGame.h"

#include "fakes/FakeMainWindow.h"
#include "game/GameTestSupport.h"
#include "game/MovementTick.h"
#include "game/SelectSpeed.h"

#include <gtest/gtest.h>

namespace quibbit {
namespace {

using fakes::FakeMainWindow;

// These conditions hold for any running game: the timer ticks, both turn buttons accept clicks and
// every speed item is locked.
void ExpectPlaying(const FakeMainWindow& window) {
    EXPECT_TRUE(window.tmrMove.Running);
    EXPECT_TRUE(window.cmdLeft.Enabled);
    EXPECT_TRUE(window.cmdRight.Enabled);
    for (const auto& speedItem : window.mnuSpeed) {
        EXPECT_FALSE(speedItem.Enabled);
    }
}

// Requires exactly one checked speed item, the one at index; the streamed item number names the
// slot that failed.
void ExpectCheckedOnly(const FakeMainWindow& window, int index) {
    for (int item = 0; item < SpeedItemCount; ++item) {
        EXPECT_EQ(window.mnuSpeed[item].Checked, item == index) << "item " << item;
    }
}

// The fake starts with item 1 checked but an interval of 250 rather than that item's 120, so New
// Game does not set the interval from the checked item.
TEST(NewGame, FromTheDesignedStateTicksEvery250msForTwoPointsAnApple) {
    FakeMainWindow window;
    // Queues the two numbers for the new board's apple; 0 and 0 put it on (1, 1), away from the
    // head.
    window.Randoms.Push({0.0F, 0.0F});

    window.ClickNewGame();

    ExpectPlaying(window);
    EXPECT_EQ(window.tmrMove.Interval, 250);
    EXPECT_EQ(window.State.PointsPerApple, 2);
    EXPECT_EQ(window.State.GrowthPerApple, 3);
    EXPECT_EQ(window.lblScore.Text, "0");
    EXPECT_EQ(window.lblLives.Text, "3");
    EXPECT_EQ(window.lblApples.Text, "0");
    EXPECT_EQ(window.State.SnakeLength, 1);
    ExpectCheckedOnly(window, 1);
}

struct SpeedCase {
    int Index;
    std::int32_t Interval;
    std::int16_t Points;
};

class SpeedTest : public testing::TestWithParam<SpeedCase> {};

// Before any game, a speed click applies its interval without starting the timer, and points per
// apple stay 0 until New Game reads the checked item.
TEST_P(SpeedTest, ItemSetsTheIntervalAtOnceAndNewGameThePoints) {
    FakeMainWindow window;
    ASSERT_TRUE(window.ClickSpeed(GetParam().Index));
    EXPECT_EQ(window.tmrMove.Interval, GetParam().Interval);
    EXPECT_FALSE(window.tmrMove.Running);
    ExpectCheckedOnly(window, GetParam().Index);
    EXPECT_EQ(window.State.PointsPerApple, 0);

    window.Randoms.Push({0.0F, 0.0F});
    window.ClickNewGame();

    EXPECT_EQ(window.tmrMove.Interval, GetParam().Interval);
    EXPECT_EQ(window.State.PointsPerApple, GetParam().Points);
}

// Item 0 is the fastest and scores most: 70 ms for 3 points, down to 170 ms for 1.
INSTANTIATE_TEST_SUITE_P(Table, SpeedTest,
                         testing::Values(SpeedCase{0, 70, 3}, SpeedCase{1, 120, 2},
                                         SpeedCase{2, 170, 1}));

TEST(SelectSpeed, TheCheckedItemAgainSetsItsIntervalAndStaysChecked) {
    FakeMainWindow window;
    // A stray interval shows that clicking the item that is already checked still rewrites the
    // interval.
    window.tmrMove.Interval = 60;
    window.ClickSpeed(1);
    EXPECT_EQ(window.tmrMove.Interval, 120);
    ExpectCheckedOnly(window, 1);
}

TEST(SelectSpeed, CannotBeChosenDuringAGame) {
    FakeMainWindow window;
    window.Randoms.Push({0.0F, 0.0F});
    window.ClickNewGame();
    // The items are disabled during play, so the click is refused and neither the interval nor the
    // check changes.
    EXPECT_FALSE(window.ClickSpeed(0));
    EXPECT_EQ(window.tmrMove.Interval, 250);
    ExpectCheckedOnly(window, 1);
}

TEST(NewGame, DuringAGameRestartsEverythingButTheLoweredInterval) {
    FakeMainWindow window;
    window.ClickSpeed(2);
    testing_support::StartGame(window);
    window.lblApples.Text = "24";
    window.State.AppleX = 25;
    window.State.AppleY = 1;
    // Queued draws for the tick that eats the apple.
    window.Randoms.Push({0.5F, 0.5F, 0.5F, 0.5F});
    window.TimerEvent(); // the 25th apple: interval 170 -> 160, growth 5, points 2
    ASSERT_EQ(window.tmrMove.Interval, 160);
    window.TimerEvent();
    window.lblLives.Text = "1";
    window.lblScore.Text = "77";
    window.State.KeyTaken = FlagSet;
    // Counting timer starts shows that the restart starts the timer exactly once more.
    int startsBefore = window.tmrMove.Starts;
    window.Randoms.Push({0.0F, 0.0F});

    window.ClickNewGame();

    ExpectPlaying(window);
    EXPECT_EQ(window.tmrMove.Starts, startsBefore + 1);
    EXPECT_EQ(window.tmrMove.Interval, 160);
    EXPECT_EQ(window.lblScore.Text, "0");
    EXPECT_EQ(window.lblLives.Text, "3");
    EXPECT_EQ(window.lblApples.Text, "0");
    EXPECT_EQ(window.State.GrowthPerApple, 3);
    // Points come from checked item 2 again, not from the level's 2; KeyTaken also carries over
    // from before.
    EXPECT_EQ(window.State.PointsPerApple, 1);
    EXPECT_EQ(window.State.SnakeLength, 1);
    EXPECT_EQ(window.State.KeyTaken, FlagSet);
}

TEST(NewGame, AfterGameOverTheSpeedItemsUnlockAndTheCheckedOneScoresNext) {
    FakeMainWindow window;
    window.ClickSpeed(0);
    testing_support::StartGame(window);
    window.lblLives.Text = "1";
    // With one life left, these ticks run the snake into a crash that ends the game.
    for (int tick = 0; tick < 25; ++tick) {
        window.TimerEvent();
    }
    ASSERT_FALSE(window.tmrMove.Running);
    // After game over TimerEvent reports that nothing happened.
    EXPECT_FALSE(window.TimerEvent());
    for (const auto& speedItem : window.mnuSpeed) {
        EXPECT_TRUE(speedItem.Enabled);
    }
    ExpectCheckedOnly(window, 0);

    // Once unlocked, a speed click sets the interval but starts no game.
    ASSERT_TRUE(window.ClickSpeed(2));
    EXPECT_EQ(window.tmrMove.Interval, 170);
    EXPECT_FALSE(window.tmrMove.Running);
    window.Randoms.Push({0.0F, 0.0F});
    window.ClickNewGame();
    EXPECT_EQ(window.State.PointsPerApple, 1);
    EXPECT_EQ(window.State.Crashed, FlagClear);
}

} // namespace
} // namespace quibbit
