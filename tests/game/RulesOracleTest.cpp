/*
 * Tests RulesOracle, which is built on a fake main window and, after each input, compares the
 * game's state and calls with what the rules give. It returns a message naming what differs, or no
 * value. A parameterized test plays New Game and one more input, then may tamper with the window.
 * Two longer tests follow a whole game of crashes and a pause with keys pressed, checking the
 * oracle after every input.
 */
#include "fakes/RulesOracle.h"

#include "game/GameTestSupport.h"

#include <cctype>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace quibbit {
namespace {

using fakes::FakeMainWindow;
using fakes::RulesOracle;
using Input = RulesOracle::Input;

// Each case plays New Game and one more input, then changes the window as a wrong rule would
// have; the oracle must name what differs from the rules.
struct DifferenceCase {
    // Becomes the test name once the name generator has cleaned it up, and is what PrintTo shows.
    const char* Name;
    // The input played after New Game; it is also passed to Check.
    Input Last;
    // A speed item index or key code; the other inputs ignore it.
    int Argument;
    // Empty means the game is left as played, and the oracle must find no difference.
    std::function<void(FakeMainWindow&)> Fault;
    // A substring that the oracle's message must contain.
    const char* Named;
};

// Lets gtest print a case by its name, since the struct holds a std::function.
void PrintTo(const DifferenceCase& difference, std::ostream* out) {
    *out << difference.Name;
}

// Maps an oracle input onto the matching fake window event, so cases name inputs the same way
// Check does.
void Play(FakeMainWindow& window, Input input, int argument) {
    switch (input) {
    case Input::NewGame:
        window.ClickNewGame();
        break;
    case Input::Speed:
        window.ClickSpeed(argument);
        break;
    case Input::Left:
        window.ClickLeft();
        break;
    case Input::Right:
        window.ClickRight();
        break;
    case Input::Key:
        window.PressKey(static_cast<std::int16_t>(argument));
        break;
    case Input::Tick:
        window.TimerEvent();
        break;
    case Input::Pause:
        window.ClickPause();
        break;
    }
}

class RulesOracleTest : public testing::TestWithParam<DifferenceCase> {};

TEST_P(RulesOracleTest, NamesWhatDiffersFromTheRules) {
    const DifferenceCase& difference = GetParam();
    FakeMainWindow window;
    RulesOracle oracle(window);
    // Puts the apple on (25, 1), the cell below the starting head, so a Tick case eats it.
    testing_support::PushAppleAt(window.Randoms, 25, 1); // eaten on the first tick
    // Draws for the next apple; 0.5 and 0.5 place it on (26, 12).
    window.Randoms.Push({0.5F, 0.5F, 0.5F, 0.5F});
    window.ClickNewGame();
    // The oracle must accept New Game before the case's input is judged.
    ASSERT_EQ(oracle.Check(Input::NewGame), std::nullopt);
    window.Log.clear();

    Play(window, difference.Last, difference.Argument);
    window.Log.clear(); // the log's own promises are WindowInvariants'
    if (!difference.Fault) {
        EXPECT_EQ(oracle.Check(difference.Last, difference.Argument), std::nullopt);
        return;
    }
    // Tampering comes after play, so the difference is what a wrong rule would have left.
    difference.Fault(window);
    EXPECT_THAT(oracle.Check(difference.Last, difference.Argument),
                testing::Optional(testing::HasSubstr(difference.Named)));
}

// Cases rely on the start position. The first tick eats the apple on (25, 1), so the rules expect
// full length 5 + 3 = 8, trail slot 1 on the old head (25, 0), a new apple on (26, 12) and a score
// of 2. A letter key still takes the tick's key, and a speed click during play is refused, so the
// interval must stay at 250.
INSTANTIATE_TEST_SUITE_P(
    Cases, RulesOracleTest,
    testing::Values(
        DifferenceCase{"a correct tick", Input::Tick, 0, nullptr, ""},
        DifferenceCase{"a correct key", Input::Key, 39, nullptr, ""},
        DifferenceCase{"an apple that does not grow the snake", Input::Tick, 0,
                       [](FakeMainWindow& window) { window.State.MaxLength = 5; },
                       "full length: the rules give 8, the game has 5"},
        DifferenceCase{"the left arrow turning right", Input::Key, 37,
                       [](FakeMainWindow& window) { window.State.Direction = HeadingLeft; },
                       "heading: the rules give 3, the game has 1"},
        DifferenceCase{"the left button turning right", Input::Left, 0,
                       [](FakeMainWindow& window) { window.State.Direction = HeadingLeft; },
                       "heading: the rules give 3"},
        DifferenceCase{"a key that leaves the next key free", Input::Key, 65,
                       [](FakeMainWindow& window) { window.State.KeyTaken = FlagClear; },
                       "key taken: the rules give 1, the game has 0"},
        DifferenceCase{"the body not where the head was", Input::Tick, 0,
                       [](FakeMainWindow& window) { window.State.TrailX[1] = 24; },
                       "trail slot 1: the rules give 25,0, the game has 24,0"},
        DifferenceCase{"the apple off its random numbers", Input::Tick, 0,
                       [](FakeMainWindow& window) { window.State.AppleX = 27; },
                       "apple: the rules give 26,12, the game has 27,12"},
        DifferenceCase{"a random number drawn too many", Input::Tick, 0,
                       [](FakeMainWindow& window) { window.Randoms.NextRandom(); },
                       "the game drew 1 random numbers more than the rules call for"},
        DifferenceCase{"points for the apple off by one", Input::Tick, 0,
                       [](FakeMainWindow& window) { window.lblScore.Text = "3"; },
                       "score: the rules give \"2\", the game has \"3\""},
        DifferenceCase{"a correct pause", Input::Pause, 0, nullptr, ""},
        DifferenceCase{"a pause that keeps the timer running", Input::Pause, 0,
                       [](FakeMainWindow& window) { window.tmrMove.Running = true; },
                       "timer running: the rules give 0, the game has 1"},
        DifferenceCase{"a pause that frees the speed items", Input::Pause, 0,
                       [](FakeMainWindow& window) { window.mnuSpeed[0].Enabled = true; },
                       "speed item 0 checked, enabled"},
        DifferenceCase{"a speed click while playing", Input::Speed, 0,
                       [](FakeMainWindow& window) { window.tmrMove.Interval = 70; },
                       "interval: the rules give 250, the game has 70"}),
    [](const testing::TestParamInfo<DifferenceCase>& info) {
        // gtest names allow only letters, digits and underscores, so every other character becomes
        // '_'. The unsigned char cast keeps std::isalnum defined for negative chars.
        std::string name = info.param.Name;
        for (char& character : name) {
            character = std::isalnum(static_cast<unsigned char>(character)) ? character : '_';
        }
        return name;
    });

// Four lives' worth of crashes from New Game, each judged by the oracle: the boxes, the fresh
// boards, the game over and the board it leaves.
TEST(RulesOracle, FollowsAWholeGameOfCrashes) {
    FakeMainWindow window;
    RulesOracle oracle(window);
    // Every draw past the queue returns 0.25, so the game never runs out of random numbers.
    window.Randoms.WhenEmpty = [] { return 0.25F; };
    window.ClickNewGame();
    ASSERT_EQ(oracle.Check(Input::NewGame), std::nullopt);
    // The 100-tick cap ends the loop even if the game never stops the timer.
    for (int tick = 0; tick < 100 && window.tmrMove.Running; ++tick) {
        // Clearing first lets each Check judge only this tick's calls.
        window.Log.clear();
        window.TimerEvent();
        ASSERT_EQ(oracle.Check(Input::Tick), std::nullopt) << "tick " << tick;
    }
    EXPECT_FALSE(window.tmrMove.Running);
    EXPECT_EQ(window.lblLives.Text, "0");
}

// Held still, an arrow key neither turns the snake nor uses up the tick's key; going on restarts
// exactly where the game stood.
TEST(RulesOracle, FollowsAPauseWithKeysPressed) {
    FakeMainWindow window;
    RulesOracle oracle(window);
    window.Randoms.WhenEmpty = [] { return 0.5F; };
    // Clears the log, runs one input and returns the oracle's verdict on it.
    const auto play = [&](Input input, int argument, const auto& act) {
        window.Log.clear();
        act();
        return oracle.Check(input, argument);
    };
    ASSERT_EQ(play(Input::NewGame, 0, [&] { window.ClickNewGame(); }), std::nullopt);
    ASSERT_EQ(play(Input::Tick, 0, [&] { window.TimerEvent(); }), std::nullopt);
    ASSERT_EQ(play(Input::Pause, 0, [&] { window.ClickPause(); }), std::nullopt);
    EXPECT_EQ(play(Input::Key, KeyCodeLeft, [&] { window.PressKey(KeyCodeLeft); }), std::nullopt);
    // A tick while paused must leave nothing for the oracle to object to.
    EXPECT_EQ(play(Input::Tick, 0, [&] { window.TimerEvent(); }), std::nullopt);
    EXPECT_EQ(play(Input::Pause, 0, [&] { window.ClickPause(); }), std::nullopt);
    EXPECT_EQ(play(Input::Key, KeyCodeRight, [&] { window.PressKey(KeyCodeRight); }), std::nullopt);
    // Right from down gives left. If the paused left arrow had turned the snake to the right or
    // taken the key, the right arrow would have left it heading down instead.
    EXPECT_EQ(window.State.Direction, HeadingLeft);
}

} // namespace
} // namespace quibbit
