#include "sound/CuePlanner.h"

#include "game/GameConstants.h"
#include "sound/CueLevels.h"
#include "sound/SnakeStates.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace quibbit {
namespace {

using namespace cue_levels;

using testing_support::SnakeAt;

std::vector<CueKind> KindsOf(const std::vector<SoundCue>& cues) {
    std::vector<CueKind> kinds;
    for (const SoundCue& cue : cues) {
        kinds.push_back(cue.Kind);
    }
    return kinds;
}

struct BeaconCase {
    const char* Name;
    std::int16_t Heading;
    // The apple's offset on screen; y grows downward.
    int Columns;
    int Rows;
    double Pan;
    Timbre Shape;
};

// At each heading, an apple five cells ahead, behind, to the snake's left and to its right.
// Going down, the snake's left is the screen's right.
const BeaconCase BeaconCases[] = {
    {"down_ahead", HeadingDown, 0, 5, 0, Timbre::Sine},
    {"down_behind", HeadingDown, 0, -5, 0, Timbre::OddHarmonics},
    {"down_left", HeadingDown, 5, 0, -1, Timbre::Sine},
    {"down_right", HeadingDown, -5, 0, 1, Timbre::Sine},
    {"left_ahead", HeadingLeft, -5, 0, 0, Timbre::Sine},
    {"left_behind", HeadingLeft, 5, 0, 0, Timbre::OddHarmonics},
    {"left_left", HeadingLeft, 0, 5, -1, Timbre::Sine},
    {"left_right", HeadingLeft, 0, -5, 1, Timbre::Sine},
    {"up_ahead", HeadingUp, 0, -5, 0, Timbre::Sine},
    {"up_behind", HeadingUp, 0, 5, 0, Timbre::OddHarmonics},
    {"up_left", HeadingUp, -5, 0, -1, Timbre::Sine},
    {"up_right", HeadingUp, 5, 0, 1, Timbre::Sine},
    {"right_ahead", HeadingRight, 5, 0, 0, Timbre::Sine},
    {"right_behind", HeadingRight, -5, 0, 0, Timbre::OddHarmonics},
    {"right_left", HeadingRight, 0, -5, -1, Timbre::Sine},
    {"right_right", HeadingRight, 0, 5, 1, Timbre::Sine},
    // Three ahead and four to the right: the pan is the sine of the angle off the heading.
    {"right_ahead_and_right", HeadingRight, 3, 4, 0.8, Timbre::Sine},
    // Level with the head counts as ahead; one cell behind already sounds behind.
    {"up_behind_and_left", HeadingUp, -4, 3, -0.8, Timbre::OddHarmonics},
};

class BeaconSide : public ::testing::TestWithParam<BeaconCase> {};

TEST_P(BeaconSide, PansToTheSnakesOwnSideAndMarksBehind) {
    const BeaconCase& c = GetParam();
    const SoundCue beacon = BeaconFor(SnakeAt(25, 12, c.Heading, 25 + c.Columns, 12 + c.Rows));
    EXPECT_EQ(beacon.Kind, CueKind::Beacon);
    EXPECT_NEAR(beacon.Pan, c.Pan, 1e-9);
    EXPECT_EQ(beacon.Shape, c.Shape);
    EXPECT_EQ(beacon.PeakDbfs, BeaconDbfs);
    EXPECT_EQ(beacon.DurationMs, BeaconMs);
}

INSTANTIATE_TEST_SUITE_P(EachHeading, BeaconSide, ::testing::ValuesIn(BeaconCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(BeaconPitch, RisesTwoOctavesFromTheFarthestCellToTheNearest) {
    struct Case {
        int Distance;
        double Hz;
    };
    // Heading right from column 1 row 1: the apple `Distance` cells away, right then down.
    for (const Case c : {Case{1, 1600}, Case{37, 800}, Case{72, 1600 * std::exp2(-142.0 / 72)}}) {
        const int columns = std::min(c.Distance, 49);
        const int rows = c.Distance - columns;
        const SoundCue beacon = BeaconFor(SnakeAt(1, 1, HeadingRight, 1 + columns, 1 + rows));
        EXPECT_NEAR(beacon.FrequencyHz, c.Hz, 1e-6) << "distance " << c.Distance;
    }
    // Nearer is higher, every step of the way.
    double previous = 0;
    for (int column = 49; column >= 2; --column) {
        const double hz = BeaconFor(SnakeAt(1, 12, HeadingRight, column, 12)).FrequencyHz;
        EXPECT_GT(hz, previous) << "column " << column;
        previous = hz;
    }
    // An apple under the head (a board's first tick never has one) sounds as the nearest.
    EXPECT_NEAR(BeaconFor(SnakeAt(9, 9, HeadingUp, 9, 9)).FrequencyHz, BeaconNearHz, 1e-9);
}

struct DangerCase {
    const char* Name;
    int HeadColumn;
    int HeadRow;
    std::int16_t Heading;
    // Body cells after the head, tail last; MaxLength is the body's length unless longer.
    std::vector<std::pair<int, int>> Body;
    int MaxLength;
    std::vector<SoundCue> Expected;
};

SoundCue Buzz(double dbfs) {
    return {CueKind::Danger, 0, DangerHz, dbfs, Timbre::Sawtooth, DangerMs, 0};
}
// A blocked side of the last cell before the danger, `ahead` cells before it.
SoundCue Tock(double side, int ahead = 1) {
    return {CueKind::SideTock, side,       SideTockHz, SideTockDbfs[ahead - 1],
            Timbre::Triangle,  SideTockMs, 0};
}

// Inside the walls are columns 1 to 50 and rows 1 to 24: the tick's own bounds.
const DangerCase DangerCases[] = {
    {"wall_one_ahead_right", 50, 12, HeadingRight, {}, 5, {Buzz(-12)}},
    {"wall_two_ahead_right", 49, 12, HeadingRight, {}, 5, {Buzz(-20)}},
    {"wall_three_ahead_right", 48, 12, HeadingRight, {}, 5, {Buzz(-26)}},
    {"wall_four_ahead_is_quiet", 47, 12, HeadingRight, {}, 5, {}},
    {"wall_one_ahead_down", 25, 24, HeadingDown, {}, 5, {Buzz(-12)}},
    {"wall_two_ahead_left", 2, 12, HeadingLeft, {}, 5, {Buzz(-20)}},
    // Two from the wall along the top: the cell ahead, where the turn must come, has the wall
    // on the snake's left, heard a tick early and softer; three from it, no side is told.
    {"corner_two_ahead_blocks_left", 49, 1, HeadingRight, {}, 5, {Buzz(-20), Tock(-1, 2)}},
    {"corner_three_ahead_is_buzz_only", 48, 1, HeadingRight, {}, 5, {Buzz(-26)}},
    {"wall_three_ahead_up", 25, 3, HeadingUp, {}, 5, {Buzz(-26)}},
    // In the top right corner heading right: the wall ahead and on the snake's left (up).
    {"corner_blocks_left", 50, 1, HeadingRight, {}, 5, {Buzz(-12), Tock(-1)}},
    // In the bottom right corner heading down: its left is the screen's right.
    {"corner_blocks_down_left", 50, 24, HeadingDown, {}, 5, {Buzz(-12), Tock(-1)}},
    // Heading down in the bottom left corner: the wall on its right (the screen's left).
    {"corner_blocks_down_right", 1, 24, HeadingDown, {}, 5, {Buzz(-12), Tock(1)}},
    // A dead end: wall ahead and on the left, the body on the right.
    {"dead_end",
     50,
     1,
     HeadingRight,
     {{49, 1}, {49, 2}, {50, 2}},
     9,
     {Buzz(-12), Tock(-1), Tock(1)}},
    // The snake's own body across its way, one, two and three ahead.
    {"body_one_ahead",
     10,
     12,
     HeadingUp,
     {{10, 13}, {11, 13}, {11, 12}, {11, 11}, {10, 11}, {9, 11}},
     7,
     {Buzz(-12), Tock(1)}},
    // Body across the way two ahead and beside the cell ahead on the right: that side is told,
    // the head's own right (11, 12) is not, being no cell the late turn enters.
    {"body_two_ahead",
     10,
     12,
     HeadingUp,
     {{10, 13}, {11, 13}, {11, 12}, {11, 11}, {11, 10}, {10, 10}, {9, 10}},
     8,
     {Buzz(-20), Tock(1, 2)}},
    // The tail beside the cell ahead has left it by the time the head could turn into it ...
    {"side_left_by_the_tail_in_time",
     10,
     12,
     HeadingUp,
     {{10, 13}, {9, 13}, {8, 13}, {8, 12}, {8, 11}, {8, 10}, {9, 10}, {10, 10}, {11, 10}, {11, 11}},
     11,
     {Buzz(-20)}},
    // ... unless the snake is still growing.
    {"side_kept_by_a_growing_tail",
     10,
     12,
     HeadingUp,
     {{10, 13}, {9, 13}, {8, 13}, {8, 12}, {8, 11}, {8, 10}, {9, 10}, {10, 10}, {11, 10}, {11, 11}},
     14,
     {Buzz(-20), Tock(1, 2)}},
    // The tail's cell counts on the next tick (the bite test still sees it) ...
    {"tail_counts_next_tick",
     10,
     12,
     HeadingUp,
     {{10, 13}, {11, 13}, {11, 12}, {11, 11}, {10, 11}},
     6,
     {Buzz(-12), Tock(1)}},
    // ... but two ticks on a snake at full length has left it.
    {"tail_gone_two_ticks_on",
     10,
     12,
     HeadingUp,
     {{10, 13}, {11, 13}, {11, 12}, {11, 11}, {11, 10}, {10, 10}},
     7,
     {}},
    // A growing snake's tail stays put, so it still blocks.
    {"growing_tail_stays",
     10,
     12,
     HeadingUp,
     {{10, 13}, {11, 13}, {11, 12}, {11, 11}, {11, 10}, {10, 10}},
     12,
     {Buzz(-20), Tock(1, 2)}},
};

class DangerAhead : public ::testing::TestWithParam<DangerCase> {};

TEST_P(DangerAhead, BuzzesByDistanceAndTocksOnABlockedSide) {
    const DangerCase& c = GetParam();
    GameState state = SnakeAt(c.HeadColumn, c.HeadRow, c.Heading, 30, 12);
    for (std::size_t index = 0; index < c.Body.size(); ++index) {
        state.TrailX[index + 1] = static_cast<std::int16_t>(c.Body[index].first);
        state.TrailY[index + 1] = static_cast<std::int16_t>(c.Body[index].second);
    }
    state.SnakeLength = static_cast<std::int16_t>(c.Body.size() + 1);
    state.MaxLength = static_cast<std::int16_t>(std::max<int>(c.MaxLength, state.SnakeLength));
    EXPECT_EQ(DangerFor(state), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cells, DangerAhead, ::testing::ValuesIn(DangerCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DangerAhead, ALeftoverTrailBeyondTheBodyIsNoDanger) {
    // Earlier boards leave slots beyond the body written; the tick never looks at them.
    GameState state = SnakeAt(10, 12, HeadingUp, 30, 12);
    state.TrailX[1] = 10;
    state.TrailY[1] = 11;
    EXPECT_EQ(DangerFor(state), std::vector<SoundCue>{});
}

// A planner with both switches on, and one tick's states: a snake moving right in open space.
struct Tick {
    GameState Before = SnakeAt(20, 12, HeadingRight, 30, 12);
    GameState After = SnakeAt(21, 12, HeadingRight, 30, 12);
};

TEST(CuePlannerTicks, TheBeaconSoundsEveryTickFromAHundredMillisecondsAndEverySecondBelow) {
    struct Case {
        std::int32_t Interval;
        std::vector<bool> Sounds;
    };
    for (const Case& c :
         {Case{170, {true, true, true, true}}, Case{100, {true, true, true, true}},
          Case{90, {true, false, true, false}}, Case{50, {true, false, true, false}}}) {
        CuePlanner planner;
        planner.SetCuesOn(true);
        const Tick tick;
        for (std::size_t index = 0; index < c.Sounds.size(); ++index) {
            const std::vector<SoundCue> cues =
                planner.AfterTick(tick.Before, tick.After, c.Interval, true);
            EXPECT_EQ(KindsOf(cues) == std::vector{CueKind::Beacon}, c.Sounds[index])
                << "interval " << c.Interval << " tick " << index;
        }
    }
}

TEST(CuePlannerTicks, DangerSoundsOnEveryTickEvenWhenTheBeaconRests) {
    CuePlanner planner;
    planner.SetCuesOn(true);
    const GameState before = SnakeAt(49, 12, HeadingRight, 30, 12);
    const GameState after = SnakeAt(50, 12, HeadingRight, 30, 12);
    EXPECT_EQ(KindsOf(planner.AfterTick(before, after, 50, true)),
              (std::vector{CueKind::Beacon, CueKind::Danger}));
    EXPECT_EQ(KindsOf(planner.AfterTick(before, after, 50, true)), std::vector{CueKind::Danger});
}

TEST(CuePlannerTicks, AStoppedOrPausedGameGetsNoCues) {
    CuePlanner planner;
    planner.SetCuesOn(true);
    Tick tick;
    EXPECT_TRUE(planner.AfterTick(tick.Before, tick.After, 170, false).empty());
    tick.After.Paused = FlagSet;
    EXPECT_TRUE(planner.AfterTick(tick.Before, tick.After, 170, true).empty());
}

TEST(CuePlannerTicks, AFullBoardHasNoApple) {
    CuePlanner planner;
    planner.SetCuesOn(true);
    const GameState before = SnakeAt(20, 12, HeadingRight, NoAppleColumn, NoAppleRow);
    const GameState after = SnakeAt(21, 12, HeadingRight, NoAppleColumn, NoAppleRow);
    EXPECT_TRUE(planner.AfterTick(before, after, 170, true).empty());
}

TEST(CuePlannerTicks, EventsFollowTheSoundSwitchAndCuesTheirOwn) {
    struct Case {
        bool Sound;
        bool Cues;
        std::vector<CueKind> Expected;
    };
    // The head lands on the apple: eaten, then the beacon for the next apple.
    GameState before = SnakeAt(20, 12, HeadingRight, 21, 12);
    GameState after = SnakeAt(21, 12, HeadingRight, 5, 5);
    for (const Case& c : {Case{true, true, {CueKind::AppleEaten, CueKind::Beacon}},
                          Case{true, false, {CueKind::AppleEaten}}, Case{false, true, {}},
                          Case{false, false, {}}}) {
        CuePlanner planner;
        planner.SetSoundOn(c.Sound);
        planner.SetCuesOn(c.Cues);
        EXPECT_EQ(KindsOf(planner.AfterTick(before, after, 120, true)), c.Expected)
            << "sound " << c.Sound << " cues " << c.Cues;
    }
}

TEST(CuePlannerTicks, AnApplesNotesEndBeforeTheNextTicksCues) {
    // Wherever the beacon sounds on every tick, a listener needs a moment of quiet before it to
    // hear it start.
    constexpr int QuietMs = 20;
    GameState before = SnakeAt(20, 12, HeadingRight, 21, 12);
    GameState after = SnakeAt(21, 12, HeadingRight, 5, 5);
    for (int intervalMs = EveryTickFromIntervalMs; intervalMs <= 170; intervalMs += 10) {
        CuePlanner planner;
        const std::vector<SoundCue> cues = planner.AfterTick(before, after, intervalMs, true);
        ASSERT_FALSE(cues.empty());
        EXPECT_EQ(cues[0].Kind, CueKind::AppleEaten);
        EXPECT_LE(cues[0].DelayMs + cues[0].DurationMs + QuietMs, intervalMs) << intervalMs;
    }
}

TEST(CuePlannerTicks, ANewLevelSoundsInsteadOfTheAppleThatBroughtIt) {
    CuePlanner planner;
    GameState before = SnakeAt(20, 12, HeadingRight, 21, 12);
    before.PointsPerApple = 2;
    GameState after = SnakeAt(StartColumn, StartRow, HeadingDown, 21, 12);
    after.PointsPerApple = 3;
    EXPECT_EQ(KindsOf(planner.AfterTick(before, after, 110, true)), std::vector{CueKind::NewLevel});
}

TEST(CuePlannerSteering, ClicksOnTheSideTurnedToOnlyWhenTheHeadingChanged) {
    struct Case {
        std::int16_t From;
        std::int16_t To;
        std::vector<double> Pans;
    };
    for (const Case& c : {Case{HeadingDown, HeadingLeft, {1}}, Case{HeadingRight, HeadingDown, {1}},
                          Case{HeadingDown, HeadingRight, {-1}},
                          Case{HeadingLeft, HeadingDown, {-1}}, Case{HeadingUp, HeadingUp, {}}}) {
        CuePlanner planner;
        planner.SetCuesOn(true);
        std::vector<double> pans;
        for (const SoundCue& cue : planner.AfterSteer(c.From, c.To)) {
            EXPECT_EQ(cue.Kind, CueKind::Turn);
            pans.push_back(cue.Pan);
        }
        EXPECT_EQ(pans, c.Pans) << c.From << " to " << c.To;
        planner.SetCuesOn(false);
        EXPECT_TRUE(planner.AfterSteer(c.From, c.To).empty());
    }
}

TEST(CuePlannerMessages, EachLifeLostHasItsSound) {
    struct Case {
        LifeLoss Loss;
        std::vector<CueKind> Expected;
    };
    const Case cases[] = {
        {{Crash::Bite, false}, {CueKind::Bite}},
        {{Crash::Wall, false}, {CueKind::WallCrash}},
        {{Crash::Bite, true}, {CueKind::Bite, CueKind::GameOver}},
        {{Crash::Wall, true}, {CueKind::WallCrash, CueKind::GameOver}},
    };
    CuePlanner planner;
    for (const Case& c : cases) {
        const std::vector<SoundCue> cues = planner.ForLifeLoss(c.Loss);
        EXPECT_EQ(KindsOf(cues), c.Expected)
            << (c.Loss.Cause == Crash::Bite ? "bite" : "wall") << (c.Loss.GameOver ? ", over" : "");
        // Game over follows the crash rather than sounding over it.
        if (cues.size() == 2) {
            EXPECT_EQ(cues[1].DelayMs, cues[0].DurationMs);
        }
    }
    planner.SetSoundOn(false);
    EXPECT_TRUE(planner.ForLifeLoss({Crash::Wall, false}).empty());
}

} // namespace
} // namespace quibbit
