#include "fakes/FakeMainWindow.h"
#include "game/GameConstants.h"
#include "sound/BlockedCells.h"
#include "sound/CuePlanner.h"
#include "sound/SnakeFrame.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <rapidcheck/gtest.h>
#include <string>
#include <vector>

// When each event sound plays, over whole games a player could play: the apple's notes on the
// very tick that eats it, the level's arpeggio on the tick that ends the level, each at once and
// on no other tick. A sound a tick late, early or twice tells a listener the wrong cell.
namespace quibbit {
namespace {

enum class Action { Chase, Straight, Left, Right, Pause, NewGame, Speed };

struct Step {
    Action What = Action::Chase;
    int Speed = 0;
};

// Towards the apple but for about `wander` steps in a thousand, so that some games reach new
// levels and others crash often; a new game or another speed now and then.
// How a shrunk counterexample reads.
std::ostream& operator<<(std::ostream& out, const Step& step) {
    constexpr std::array<const char*, 7> Names = {"chase", "straight", "left", "right",
                                                  "pause", "new game", "speed"};
    out << Names[static_cast<std::size_t>(step.What)];
    if (step.What == Action::Speed) {
        out << ' ' << step.Speed;
    }
    return out;
}

rc::Gen<Step> GenStep(std::size_t wander) {
    return rc::gen::weightedOneOf<Step>(
        {{1000, rc::gen::just(Step{Action::Chase, 0})},
         {wander, rc::gen::just(Step{Action::Straight, 0})},
         {wander, rc::gen::just(Step{Action::Left, 0})},
         {wander, rc::gen::just(Step{Action::Right, 0})},
         {2, rc::gen::just(Step{Action::Pause, 0})},
         {1, rc::gen::just(Step{Action::NewGame, 0})},
         {1, rc::gen::map(rc::gen::inRange(0, SpeedItemCount), [](int speed) {
              return Step{Action::Speed, speed};
          })}});
}

bool Free(const GameState& state, int ahead, int right) {
    const BoardCell cell = CellAt(state, ahead, right);
    return !CellBlocked(state, cell.Column, cell.Row, 1);
}

// Turns towards the apple where that side is free, and away from what is ahead, so that games
// last long enough to end their levels.
void Chase(fakes::FakeMainWindow& window) {
    const GameState& state = window.State;
    const SnakeFrame apple = FrameOf(state, state.AppleX, state.AppleY);
    const int towards = apple.Right > 0 ? 1 : -1;
    int side = 0;
    if (apple.Right == 0 && apple.Ahead > 0 && Free(state, 1, 0)) {
        side = 0;
    } else if (Free(state, 0, towards)) {
        side = towards;
    } else if (Free(state, 1, 0)) {
        side = 0;
    } else {
        side = -towards;
    }
    if (side > 0) {
        window.ClickRight();
    } else if (side < 0) {
        window.ClickLeft();
    }
}

void Take(fakes::FakeMainWindow& window, const Step& step) {
    switch (step.What) {
    case Action::Chase:
        Chase(window);
        break;
    case Action::Straight:
        break;
    case Action::Left:
        window.ClickLeft();
        break;
    case Action::Right:
        window.ClickRight();
        break;
    case Action::Pause:
        window.ClickPause();
        break;
    case Action::NewGame:
        window.ClickNewGame();
        break;
    case Action::Speed:
        window.ClickSpeed(step.Speed);
        break;
    }
}

std::vector<CueKind> EventsAmong(const std::vector<SoundCue>& cues) {
    std::vector<CueKind> events;
    for (const SoundCue& cue : cues) {
        if (cue.Kind == CueKind::AppleEaten || cue.Kind == CueKind::NewLevel) {
            RC_ASSERT(cue.DelayMs == 0);
            events.push_back(cue.Kind);
        }
    }
    return events;
}

RC_GTEST_PROP(EventSoundTiming, EachEventSoundsOnTheTickThatMadeItAndNoOther, ()) {
    const auto seed = *rc::gen::arbitrary<std::uint32_t>();
    const auto wander = *rc::gen::inRange<std::size_t>(0, 200);
    const auto steps =
        *rc::gen::container<std::vector<Step>>(*rc::gen::inRange(1, 3000), GenStep(wander));
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> unit(0.0F, 0.99999994F);
    fakes::FakeMainWindow window;
    window.StopRecording();
    window.Randoms.WhenEmpty = [&] { return unit(generator); };
    CuePlanner planner;
    planner.SetCuesOn(true);
    window.ClickNewGame();
    for (const Step& step : steps) {
        if (!window.tmrMove.Running && window.State.Paused != FlagSet) {
            window.ClickNewGame();
            planner.Restart();
        }
        Take(window, step);
        const GameState before = window.State;
        const std::string scoreBefore = window.lblScore.LabelText();
        if (!window.TimerEvent()) {
            continue;
        }
        const bool ate = window.lblScore.LabelText() != scoreBefore;
        const bool newLevel = window.State.PointsPerApple > before.PointsPerApple;
        std::vector<CueKind> expected;
        if (newLevel) {
            expected.push_back(CueKind::NewLevel);
        } else if (ate) {
            expected.push_back(CueKind::AppleEaten);
        }

        RC_ASSERT(
            EventsAmong(planner.AfterTick(before, window.State, window.tmrMove.TimerInterval(),
                                          window.tmrMove.Running)) == expected);
    }
}

} // namespace

std::ostream& operator<<(std::ostream& out, CueKind kind) {
    return out << "cue kind " << static_cast<int>(kind);
}

} // namespace quibbit
