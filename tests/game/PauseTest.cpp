/*
 * Checks the Pause menu item on the fake main window: when it can be used, what a pause freezes,
 * and how resuming, New Game and game over release it. The fixture starts a game, plays two ticks
 * and clears the call log, so each test sees only the calls its own inputs cause. ExpectRunning
 * gathers the conditions of a game that is playing and not paused.
 */
#include "game/Pause.h"

#include "fakes/FakeMainWindow.h"
#include "game/GameTestSupport.h"

#include <gtest/gtest.h>

namespace quibbit {
namespace {

using fakes::FakeMainWindow;

class PauseTest : public testing::Test {
protected:
    // Two ticks put the game in mid-play, and clearing the log leaves only the calls the test
    // itself causes.
    void SetUp() override {
        testing_support::StartGame(Window);
        Window.TimerEvent();
        Window.TimerEvent();
        Window.Log.clear();
    }

    void ExpectRunning() const {
        EXPECT_EQ(Window.State.Paused, FlagClear);
        EXPECT_TRUE(Window.tmrMove.Running);
        EXPECT_TRUE(Window.cmdLeft.Enabled);
        EXPECT_TRUE(Window.cmdRight.Enabled);
        EXPECT_TRUE(Window.mnuPause.Enabled);
        EXPECT_FALSE(Window.mnuPause.Checked);
        for (const auto& speedItem : Window.mnuSpeed) {
            EXPECT_FALSE(speedItem.Enabled);
        }
    }

    FakeMainWindow Window;
};

TEST(PauseItem, IsOffBeforeTheFirstGameAndOnOnceOneStarts) {
    FakeMainWindow window;
    EXPECT_FALSE(window.mnuPause.Enabled);
    // While the item is disabled, the click is refused.
    EXPECT_FALSE(window.ClickPause());

    testing_support::StartGame(window);

    EXPECT_TRUE(window.mnuPause.Enabled);
    EXPECT_FALSE(window.mnuPause.Checked);
}

TEST_F(PauseTest, HoldsTheGameStillWithTheSpeedsLocked) {
    // A snapshot to compare after the refused inputs, showing that nothing moved.
    const GameState before = Window.State;

    ASSERT_TRUE(Window.ClickPause());

    EXPECT_EQ(Window.State.Paused, FlagSet);
    EXPECT_TRUE(Window.mnuPause.Checked);
    EXPECT_TRUE(Window.mnuPause.Enabled);
    EXPECT_FALSE(Window.tmrMove.Running);
    EXPECT_FALSE(Window.cmdLeft.Enabled);
    EXPECT_FALSE(Window.cmdRight.Enabled);
    for (const auto& speedItem : Window.mnuSpeed) {
        EXPECT_FALSE(speedItem.Enabled);
    }
    // A stopped timer raises no tick, disabled buttons no click.
    EXPECT_FALSE(Window.TimerEvent());
    EXPECT_FALSE(Window.ClickLeft());
    EXPECT_FALSE(Window.ClickSpeed(0));
    // An empty log means the pause drew nothing and showed no box.
    EXPECT_TRUE(Window.Log.empty());
    EXPECT_EQ(Window.State.HeadY, before.HeadY);
    EXPECT_EQ(Window.State.Direction, before.Direction);
    EXPECT_EQ(Window.lblApples.Text, "0");
    EXPECT_EQ(Window.lblLives.Text, "3");
    EXPECT_EQ(Window.lblScore.Text, "0");
}

TEST_F(PauseTest, ArrowKeysWhilePausedNeitherTurnNorHoldBackTheFirstTurnAfter) {
    Window.ClickPause();
    Window.PressKey(static_cast<std::int16_t>(KeyCodeLeft));
    Window.PressKey(static_cast<std::int16_t>(KeyCodeRight));
    EXPECT_EQ(Window.State.Direction, HeadingDown);
    // The key must not use up the one keyboard turn per tick; otherwise the first arrow after
    // resuming would be ignored until a tick.
    EXPECT_EQ(Window.State.KeyTaken, FlagClear);

    Window.ClickPause();
    Window.PressKey(static_cast<std::int16_t>(KeyCodeLeft));

    EXPECT_EQ(Window.State.Direction, HeadingRight); // the snake's own left, heading down
}

TEST_F(PauseTest, ResumingGoesOnFromWhereTheSnakeStood) {
    Window.ClickPause();
    ASSERT_TRUE(Window.ClickPause());

    ExpectRunning();
    // Resuming draws nothing.
    EXPECT_TRUE(Window.Log.empty());
    const std::int16_t row = Window.State.HeadY;
    ASSERT_TRUE(Window.TimerEvent());
    // The next tick carries on downward, one row per tick.
    EXPECT_EQ(Window.State.HeadY, row + 1);
}

TEST_F(PauseTest, NewGameWhilePausedStartsItRunning) {
    Window.ClickPause();
    // Queued draws for the fresh board's apple.
    Window.Randoms.Push({0.0F, testing_support::TopRandom});

    Window.ClickNewGame();

    ExpectRunning();
    EXPECT_EQ(Window.State.SnakeLength, StartSnakeLength);
}

TEST_F(PauseTest, GameOverUnchecksAndDisablesIt) {
    Window.lblLives.Text = "1";
    // Ticks until the game-over tick stops the timer and TimerEvent returns false.
    while (Window.TimerEvent()) {
    }

    EXPECT_EQ(Window.lblLives.Text, "0");
    EXPECT_FALSE(Window.mnuPause.Enabled);
    EXPECT_FALSE(Window.mnuPause.Checked);
    EXPECT_EQ(Window.State.Paused, FlagClear);
}

} // namespace
} // namespace quibbit
