/*
 * Tests WindowInvariants, a checker built on the fake main window. It reports a broken promise
 * about counters, the timer interval, message boxes, plotted dots or pause as a message, or
 * returns no value. Each case starts a game whose first tick eats an apple on (25, 1), and may set
 * the lives and apples labels by hand and rebase the checker on them. It then plays one or more
 * events with Checked calls between them, tampers with the window and expects the named promise to
 * break.
 */
#include "fakes/WindowInvariants.h"

#include "game/GameTestSupport.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

namespace quibbit {
namespace {

using fakes::FakeMainWindow;
using fakes::MessageCall;
using fakes::WindowInvariants;

// Each case plays a correct event and then changes the window as a faulty rule would have; the
// checker must name the broken promise.
struct FaultCase {
    // Used as the test name, so it must already be a valid gtest name.
    const char* Name;
    // Counters set by hand before New Game's first tick; empty keeps New Game's.
    const char* Lives;
    const char* Apples;
    // Events before the last are checked as they come.
    std::function<void(FakeMainWindow&, WindowInvariants&)> Event;
    // Applied after the event, just before the final Check.
    std::function<void(FakeMainWindow&)> Fault;
    // A substring that the checker's message must contain.
    const char* Broken;
};

// Prints a case by name, since its std::function members have no readable form.
void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << fault.Name;
}

// An event that plays one tick; it does not use the checker.
void Tick(FakeMainWindow& window, WindowInvariants&) {
    window.TimerEvent();
}

// Asserts that nothing is broken so far, then clears the log and the last event so the next Check
// judges only what follows.
void Checked(FakeMainWindow& window, WindowInvariants& invariants) {
    EXPECT_EQ(invariants.Check(), std::nullopt);
    window.Log.clear();
    window.LastEvent = FakeMainWindow::Event::None;
}

// At New Game the head is on (25, 0) heading down; turned first, it runs along the top wall.
void IntoTheTopWall(FakeMainWindow& window, WindowInvariants& invariants) {
    // Left from down turns the snake to the right before the tick.
    window.ClickLeft();
    Checked(window, invariants);
    window.TimerEvent();
}

class WindowInvariantsTest : public testing::TestWithParam<FaultCase> {};

TEST_P(WindowInvariantsTest, NamesTheBrokenPromise) {
    const FaultCase& fault = GetParam();
    FakeMainWindow window;
    WindowInvariants invariants(window);
    // The apple sits directly below the starting head, so the first tick eats it.
    testing_support::PushAppleAt(window.Randoms, 25, 1); // eaten on the first tick
    // Queued draws for the apples that follow.
    window.Randoms.Push({0.5F, 0.5F, 0.5F, 0.5F});
    window.ClickNewGame();
    Checked(window, invariants);
    if (*fault.Lives != '\0' || *fault.Apples != '\0') {
        window.lblLives.Text = *fault.Lives != '\0' ? fault.Lives : window.lblLives.Text;
        window.lblApples.Text = *fault.Apples != '\0' ? fault.Apples : window.lblApples.Text;
        // Rebase makes the hand-set labels the new baseline; without it, the next Check would see
        // counters changing with no event.
        invariants.Rebase();
    }
    Checked(window, invariants);

    fault.Event(window, invariants);
    // The fault runs after the event, so the checker compares it with the state before that event.
    fault.Fault(window);

    const auto broken = invariants.Check();
    // ASSERT stops the test when no message comes back, before the substring match dereferences
    // it.
    ASSERT_TRUE(broken.has_value());
    EXPECT_THAT(*broken, testing::HasSubstr(fault.Broken));
}

// With Apples at 24, the tick's apple is the 25th, a level change: the apples counter must stay
// within 0 to 24 and the interval must change. With Lives at 1, the wall ends the game. In a wall
// tick, the second logged call is its message box.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowInvariantsTest,
    testing::Values(
        FaultCase{"ScoreRisesByMoreThanTheApplesPoints", "", "", Tick,
                  [](FakeMainWindow& window) { window.lblScore.Text = "3"; },
                  "score went from 0 to 3 on an apple worth 2"},
        FaultCase{"ApplesLeaveTheirRange", "", "24", Tick,
                  [](FakeMainWindow& window) { window.lblApples.Text = "25"; },
                  "apples outside 0 to 24"},
        FaultCase{"IntervalChangesWithNoLevelChange", "", "", Tick,
                  [](FakeMainWindow& window) { window.tmrMove.Interval = 110; },
                  "interval went from 250 to 110 with no level change"},
        FaultCase{"LevelChangeKeepsTheInterval", "", "24", Tick,
                  [](FakeMainWindow& window) { window.tmrMove.Interval = 250; },
                  "interval went from 250 to 250 at a level change"},
        FaultCase{"WallTakesTwoLives", "", "", IntoTheTopWall,
                  [](FakeMainWindow& window) { window.lblLives.Text = "1"; },
                  "a wall took lives from 3 to 1"},
        FaultCase{
            "WallShowsTheBiteBox", "", "", IntoTheTopWall,
            [](FakeMainWindow& window) { std::get<MessageCall>(window.Log[1]).Title = "Chomp!"; },
            "a wall showed \"Chomp!\""},
        FaultCase{"LostLifeShowsTwoBoxes", "", "", IntoTheTopWall,
                  [](FakeMainWindow& window) { window.Log.push_back(window.Log[1]); },
                  "a wall showed 2 boxes"},
        FaultCase{"GameOverNamesTheWrongCrash", "1", "", IntoTheTopWall,
                  [](FakeMainWindow& window) {
                      // Only the prompt is changed; the title stays as the game logged it.
                      std::get<MessageCall>(window.Log[1]).Prompt =
                          "Chomp! That stings. At least you got 0 points.";
                  },
                  "a wall showed \"Game Over\""},
        FaultCase{"TickPlotsFourDots", "", "", Tick,
                  [](FakeMainWindow& window) { // the tick drew the head and an apple
                      // Copies of the first dot raise the tick's two plotted dots to four.
                      window.Log.push_back(window.Log[0]);
                      window.Log.push_back(window.Log[0]);
                  },
                  "a tick plotted 4 dots"},
        FaultCase{"CounterMovesAfterGameOver", "1", "",
                  [](FakeMainWindow& window, WindowInvariants& invariants) {
                      IntoTheTopWall(window, invariants);
                      Checked(window, invariants);
                      // Speed items are enabled after game over, so this click goes through and is
                      // the event that the score change follows.
                      window.ClickSpeed(0);
                  },
                  [](FakeMainWindow& window) { window.lblScore.Text = "5"; },
                  "a counter changed with no New Game and no tick"},
        FaultCase{"TurnWhilePaused", "", "",
                  [](FakeMainWindow& window, WindowInvariants& invariants) {
                      window.ClickPause();
                      Checked(window, invariants);
                      // The key comes after a checked pause, so only the turn that the fault adds
                      // stands out.
                      window.PressKey(KeyCodeLeft);
                  },
                  [](FakeMainWindow& window) { window.State.Direction = HeadingRight; },
                  "the snake turned while paused"},
        FaultCase{"TimerRunsWhilePaused", "", "",
                  [](FakeMainWindow& window, WindowInvariants&) { window.ClickPause(); },
                  [](FakeMainWindow& window) { window.tmrMove.Running = true; },
                  "the timer runs while paused"},
        FaultCase{"PauseMovesTheApple", "", "",
                  [](FakeMainWindow& window, WindowInvariants&) { window.ClickPause(); },
                  [](FakeMainWindow& window) { window.State.AppleX = 40; },
                  "Pause moved the snake, the apple or the speed"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace quibbit
