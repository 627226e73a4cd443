/*
 * Plays seeded random games against a FakeMainWindow and asks WindowInvariants after every event
 * whether a rule broke. Each event of Run goes the same way: top up the scripted random numbers,
 * clear the call log and last event, act, then check. Act picks its move by state (paused, no game
 * running, or playing). While playing, most rolls tick the timer, and many of those first steer
 * with the autopilot. The public counters tally ticks, level changes, pauses and message titles,
 * so the test can show that every seed reached walls, bites, game overs and level changes.
 */
#include "fakes/Autopilot.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/WindowInvariants.h"
#include "game/GameTestSupport.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace quibbit {
namespace {

using fakes::FakeMainWindow;

// Plays long random games against the fakes, checking the game's promises after every event.
class LongPlay {
public:
    // A fixed seed makes each run repeat the same events, so a failure can be replayed from its
    // seed alone.
    explicit LongPlay(unsigned seed) : Generator(seed) {}

    void Run(int events) {
        for (int event = 0; event < events; ++event) {
            TopUpRandoms();
            Forget();
            Act();
            Check();
            // Stops at the first broken invariant so one fault does not bury the report under
            // thousands of follow-on failures.
            if (testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }

    int Ticks = 0;
    int GameOvers = 0;
    int LevelChanges = 0;
    int Bites = 0;
    int Walls = 0;
    int Pauses = 0;

private:
    // A game counts as running exactly while the move timer runs, so a lost game or one never
    // started both take the not-playing branch.
    bool Playing() const { return Window.tmrMove.Running; }

    // A step that turns out to do nothing leaves no earlier event to be judged again.
    void Forget() {
        Window.Log.clear();
        Window.LastEvent = FakeMainWindow::Event::None;
    }

    void TopUpRandoms() {
        std::uniform_real_distribution<float> uniform(0.0F, 1.0F);
        // Keeps at least 4000 numbers queued so no event can run the script dry. Each pushed
        // number stays below 1: a draw of exactly 1.0 is replaced by 0.
        while (Window.Randoms.Script.size() < 4000) {
            float number = uniform(Generator);
            Window.Randoms.Push(number < 1.0F ? number : 0.0F);
        }
    }

    // Returns 0 to sides - 1 inclusive; for example, Roll(4) gives 0, 1, 2 or 3.
    int Roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(Generator); }

    void Act() {
        if (Window.State.Paused == FlagSet) {
            // Held still: keys, turns and speeds must change nothing until it goes on.
            switch (Roll(4)) {
            case 0:
                Window.PressKey(static_cast<std::int16_t>(Roll(120)));
                break;
            case 1:
                Roll(2) == 0 ? Window.ClickLeft() : Window.ClickRight();
                break;
            case 2:
                Window.ClickSpeed(Roll(3));
                break;
            default:
                Window.ClickPause();
                break;
            }
            return;
        }
        // With no game running, one event in three picks a speed. One in six presses a key code
        // below 300, and the remaining half starts a new game.
        if (!Playing()) {
            if (Roll(3) == 0) {
                Window.ClickSpeed(Roll(3));
            } else if (Roll(4) == 0) {
                Window.PressKey(static_cast<std::int16_t>(Roll(300)));
            } else {
                Window.ClickNewGame();
            }
            return;
        }
        // Out of 4000: 0 starts a new game and 1 toggles pause. 2 to 39 press a random key and 40
        // to 47 click a turn button. 48 to 399 only steer, 400 to 500 tick straight on, and above
        // 500 steer and then tick.
        int choice = Roll(4000);
        if (choice == 0) {
            Window.ClickNewGame();
        } else if (choice == 1) {
            Pauses += Window.ClickPause() ? 1 : 0;
        } else if (choice < 40) {
            Window.PressKey(static_cast<std::int16_t>(Roll(120)));
        } else if (choice < 48) {
            Roll(2) == 0 ? Window.ClickLeft() : Window.ClickRight();
        } else if (choice < 400) {
            SteerTowardsTheApple();
        } else {
            // A lapse now and then runs straight on.
            if (choice > 500 && SteerTowardsTheApple()) {
                // A successful turn is judged on its own and then forgotten, so the tick that
                // follows is checked against a log holding only its own calls.
                Check();
                if (testing::Test::HasFatalFailure()) {
                    return;
                }
                Forget();
            }
            // A level change shows as the apple count dropping from above zero to "0" across one
            // tick.
            int applesBefore = std::stoi(Window.lblApples.Text);
            Window.TimerEvent();
            ++Ticks;
            if (applesBefore > 0 && Window.lblApples.Text == "0") {
                ++LevelChanges;
            }
        }
    }

    // Whether it turned.
    bool SteerTowardsTheApple() {
        const fakes::Turn turn = fakes::AutopilotTurn(Window.State, 50, 24);
        // Half the time it tries a key, but only while no key has been taken since the last tick;
        // otherwise it clicks the matching button. The result says whether the snake turned.
        const bool useKey = Roll(2) == 0 && Window.State.KeyTaken == FlagClear;
        if (turn == fakes::Turn::Left) {
            return useKey ? Window.PressKey(KeyCodeLeft) : Window.ClickLeft();
        }
        if (turn == fakes::Turn::Right) {
            return useKey ? Window.PressKey(KeyCodeRight) : Window.ClickRight();
        }
        return false;
    }

    void Check() {
        for (const fakes::Call& call : Window.Log) {
            if (const auto* message = std::get_if<fakes::MessageCall>(&call)) {
                GameOvers += message->Title == "Game Over";
                Bites += message->Title == "Chomp!";
                Walls += message->Title == "Splat!";
            }
        }
        // FAIL records a fatal failure and leaves Check, which Run and Act then see through
        // HasFatalFailure.
        if (auto broken = Invariants.Check()) {
            FAIL() << *broken;
        }
    }

    std::mt19937 Generator;
    FakeMainWindow Window;
    fakes::WindowInvariants Invariants{Window};
};

TEST(LongPlay, RandomGamesKeepEveryPromiseAfterEveryEvent) {
    // Three seeds of 25000 events each. Each seed must tick over 20000 times and meet every
    // outcome at least once, so a quiet run cannot pass by never reaching the rules.
    for (unsigned seed : {1U, 2U, 3U}) {
        LongPlay play(seed);
        play.Run(25000);
        ASSERT_FALSE(HasFatalFailure()) << "seed " << seed;
        EXPECT_GT(play.Ticks, 20000);
        EXPECT_GT(play.LevelChanges, 0) << "seed " << seed;
        EXPECT_GT(play.GameOvers, 0) << "seed " << seed;
        EXPECT_GT(play.Bites, 0) << "seed " << seed;
        EXPECT_GT(play.Walls, 0) << "seed " << seed;
        EXPECT_GT(play.Pauses, 0) << "seed " << seed;
    }
}

} // namespace
} // namespace quibbit
