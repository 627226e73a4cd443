#pragma once

#include "game/GameState.h"
#include "game/LifeLoss.h"
#include "platform/SoundCue.h"

#include <cstdint>
#include <vector>

namespace quibbit {

// Decides what is heard after each event, from the rules' state alone: the events everyone
// hears (Sound), and the cues that let a player steer by ear (Sound cues).
class CuePlanner {
public:
    void SetSoundOn(bool on) { SoundOn = on; }
    void SetCuesOn(bool on) { CuesOn = on; }
    bool IsSoundOn() const { return SoundOn; }
    bool AreCuesOn() const { return CuesOn; }

    // A new game: the beacon's count of ticks starts again.
    void Restart() { RunningTicks = 0; }

    // After a tick: an apple eaten or a new level, and while the game runs on, the apple's beacon
    // and any danger ahead.
    std::vector<SoundCue> AfterTick(const GameState& before, const GameState& after,
                                    std::int32_t intervalMs, bool running);
    // After a key or button that may have turned the snake: its heading before and after.
    std::vector<SoundCue> AfterSteer(std::int16_t before, std::int16_t after) const;
    // When the rules show a box for a lost life, before it opens: the crash, and at the end the
    // game over.
    std::vector<SoundCue> ForLifeLoss(const LifeLoss& loss) const;

private:
    bool SoundOn = true;
    bool CuesOn = false;
    std::uint64_t RunningTicks = 0;
};

// The cues alone, for a given state; the planner adds the switches and the beacon's pace.
SoundCue BeaconFor(const GameState& state);
std::vector<SoundCue> DangerFor(const GameState& state);

} // namespace quibbit
