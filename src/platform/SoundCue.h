#pragma once

#include <cstdint>

namespace quibbit {

// What a sound is for; two cues of one kind and side never sound on top of each other.
enum class CueKind : std::uint8_t {
    Beacon,
    Danger,
    SideTock,
    Turn,
    AppleEaten,
    WallCrash,
    Bite,
    NewLevel,
    GameOver,
};

// The tone's colour: a pure sine, a sine with odd harmonics, a sawtooth buzz, a triangle
// "tock", or noise.
enum class Timbre : std::uint8_t { Sine, OddHarmonics, Sawtooth, Triangle, Noise };

// One sound to play, as the program synthesises it: no sound files.
struct SoundCue {
    CueKind Kind = CueKind::Beacon;
    // -1 fully left, 0 centre, +1 fully right; applied as constant-power pan.
    double Pan = 0;
    // The first note's frequency; events with several notes follow their own table.
    double FrequencyHz = 0;
    // Peak level of the tone before the pan's gains, in dBFS.
    double PeakDbfs = 0;
    Timbre Shape = Timbre::Sine;
    int DurationMs = 0;
    // How long after it is played the cue starts, so that one event can follow another.
    int DelayMs = 0;

    bool operator==(const SoundCue&) const = default;
};

} // namespace quibbit
