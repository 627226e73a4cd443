/*
 * Turns game states into sound cues. AfterTick compares the state before and after a tick to find
 * a new level or an eaten apple, then, while the game runs, adds the apple's beacon and any danger
 * ahead. AfterSteer gives a click panned to the side of the turn, and ForLifeLoss gives the crash,
 * plus the game-over tune after it on a final loss. SoundOn gates every cue, CuesOn gates only the
 * steering cues, and RunningTicks paces the beacon across ticks.
 */
#include "sound/CuePlanner.h"

#include "game/GameConstants.h"
#include "sound/BlockedCells.h"
#include "sound/CueLevels.h"
#include "sound/SnakeFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quibbit {

using namespace cue_levels;

namespace {

constexpr double FullLeft = -1;
constexpr double FullRight = 1;

bool AppleOnBoard(const GameState& state) {
    // A full board parks the apple on a wall cell, which no head reaches.
    return !(state.AppleX == NoAppleColumn && state.AppleY == NoAppleRow);
}

// Event cues are centred, at EventDbfs, with no delay.
SoundCue EventCue(CueKind kind, double frequency, Timbre shape, int durationMs) {
    return {kind, 0, frequency, EventDbfs, shape, durationMs, 0};
}

// The duration covers every note of the tune: a bite lasts 120 × 2 = 240 ms. Only the first note's
// frequency is stored, because the synthesiser plays the tune by kind.
SoundCue CrashCue(bool bite) {
    if (bite) {
        return EventCue(CueKind::Bite, BiteNotesHz[0], Timbre::Sine,
                        BiteNoteMs * static_cast<int>(BiteNotesHz.size()));
    }
    return EventCue(CueKind::WallCrash, 0, Timbre::Noise, WallCrashMs);
}

} // namespace

// Pan is the sine of the apple's bearing, and pitch falls with distance: with the apple 3 ahead
// and 4 right, length is 5, pan is 0.8 and distance is 7. A distance of 37 gives 1600 × 2^(−36 ×
// 2/72) = 800 Hz. An apple behind the head gets the odd-harmonic timbre, and one level with it
// stays a sine. An apple on the head gives pan 0 and distance 1.
SoundCue BeaconFor(const GameState& state) {
    const SnakeFrame apple = FrameOf(state, state.AppleX, state.AppleY);
    const double length = std::hypot(apple.Ahead, apple.Right);
    const double pan = length > 0 ? apple.Right / length : 0;
    const int distance = std::clamp(std::abs(apple.Ahead) + std::abs(apple.Right), NearestDistance,
                                    FarthestDistance);
    const double frequency =
        BeaconNearHz * std::exp2(-BeaconOctavesPerCell * (distance - NearestDistance));
    const Timbre shape = apple.Ahead >= 0 ? Timbre::Sine : Timbre::OddHarmonics;
    return {CueKind::Beacon, pan, frequency, BeaconDbfs, shape, BeaconMs, 0};
}

std::vector<SoundCue> DangerFor(const GameState& state) {
    std::vector<SoundCue> cues;
    const int ahead = FirstBlockedAhead(state, DangerReach);
    if (ahead == 0) {
        return cues;
    }
    // Nearer danger is louder: one cell ahead is −12 dBFS, three cells ahead is −26.
    cues.push_back({CueKind::Danger, 0, DangerHz, DangerDbfs[static_cast<std::size_t>(ahead - 1)],
                    Timbre::Sawtooth, DangerMs, 0});
    // Danger two ahead checks the cells beside the next cell, and danger one ahead checks the
    // head's own sides. Both are tested for the tick the danger is reached, and get −20 and −14
    // dBFS respectively.
    if (ahead <= SideTockReach) {
        // The sides of the cell the head stands on when it must turn at the latest.
        const int last = ahead - 1;
        for (const double side : {FullLeft, FullRight}) {
            // The side constants double as the right offset, −1 or 1.
            const BoardCell cell = CellAt(state, last, static_cast<int>(side));
            if (CellBlocked(state, cell.Column, cell.Row, ahead)) {
                cues.push_back({CueKind::SideTock, side, SideTockHz,
                                SideTockDbfs[static_cast<std::size_t>(last)], Timbre::Triangle,
                                SideTockMs, 0});
            }
        }
    }
    return cues;
}

std::vector<SoundCue> CuePlanner::AfterTick(const GameState& before, const GameState& after,
                                            std::int32_t intervalMs, bool running) {
    std::vector<SoundCue> cues;
    if (!SoundOn) {
        return cues;
    }
    // A tick that both eats an apple and raises the points per apple gives only the level tune,
    // because of the else.
    if (after.PointsPerApple > before.PointsPerApple) {
        cues.push_back(EventCue(CueKind::NewLevel, NewLevelNotesHz[0], Timbre::Sine,
                                NewLevelNoteMs * static_cast<int>(NewLevelNotesHz.size())));
    } else if (after.HeadX == before.AppleX && after.HeadY == before.AppleY &&
               AppleOnBoard(before)) {
        cues.push_back(EventCue(CueKind::AppleEaten, AppleNotesHz[0], Timbre::Sine,
                                AppleNoteMs * static_cast<int>(AppleNotesHz.size())));
    }
    // The event tunes above still sound when stopped or paused. The beacon and danger cues do not,
    // and the tick count does not advance.
    if (!running || after.Paused == FlagSet) {
        return cues;
    }
    // At intervals of 100 ms or more the beacon is due every tick. Faster, it is due on running
    // ticks 0, 2, 4 and so on. The count advances even with cues off, so switching them on keeps
    // the rhythm.
    const bool beaconDue = intervalMs >= EveryTickFromIntervalMs || RunningTicks % 2 == 0;
    ++RunningTicks;
    if (!CuesOn) {
        return cues;
    }
    if (beaconDue && AppleOnBoard(after)) {
        cues.push_back(BeaconFor(after));
    }
    const std::vector<SoundCue> danger = DangerFor(after);
    cues.insert(cues.end(), danger.begin(), danger.end());
    return cues;
}

std::vector<SoundCue> CuePlanner::AfterSteer(std::int16_t before, std::int16_t after) const {
    if (!SoundOn || !CuesOn || before == after) {
        return {};
    }
    // Only a heading one above the old one, wrapping from HeadingCount − 1 to 0, counts as a right
    // turn. Any other change is panned left.
    const bool right = (before + 1) % HeadingCount == after;
    return {{CueKind::Turn, right ? FullRight : FullLeft, TurnClickHz, TurnClickDbfs, Timbre::Noise,
             TurnClickMs, 0}};
}

std::vector<SoundCue> CuePlanner::ForLifeLoss(const LifeLoss& loss) const {
    if (!SoundOn) {
        return {};
    }
    const SoundCue crash = CrashCue(loss.Cause == Crash::Bite);
    if (!loss.GameOver) {
        return {crash};
    }
    SoundCue over = EventCue(CueKind::GameOver, GameOverNotesHz[0], Timbre::Sine,
                             GameOverNoteMs * static_cast<int>(GameOverNotesHz.size()));
    // The game-over tune waits out the crash: 250 ms after a wall, 240 ms after a bite.
    over.DelayMs = crash.DurationMs;
    return {crash, over};
}

} // namespace quibbit
