#pragma once

#include "platform/Mixer.h"

#include <array>
#include <cstdint>

// Every figure of the sound cues, named once: what a listening player learns, so it stays put.
namespace quibbit::cue_levels {

constexpr int SampleRate = MixSampleRate;
constexpr int Channels = MixChannels;

// The apple's beacon.
constexpr int BeaconMs = 50;
constexpr int FadeMs = 5;
constexpr double BeaconDbfs = -18;
constexpr double BeaconNearHz = 1600;
// Each step of distance lowers the pitch by this many octaves: two octaves over 72 steps, a
// little more than the farthest apple, 70 cells away inside the walls.
constexpr double BeaconOctavesPerCell = 2.0 / 72.0;
constexpr int NearestDistance = 1;
constexpr int FarthestDistance = 73;
// Below this interval the beacon sounds every second tick, so that it never runs together.
constexpr std::int32_t EveryTickFromIntervalMs = 100;

// Danger straight ahead, k cells ahead for k = 1 to DangerReach.
constexpr int DangerReach = 3;
constexpr double DangerHz = 150;
constexpr int DangerMs = 80;
constexpr std::array<double, DangerReach> DangerDbfs = {-12, -20, -26};
// The buzz keeps only its harmonics below this, so the beacon's band stays its own.
constexpr double DangerTopHz = 350;

// A blocked side of the last cell before danger one or two cells ahead: where the turn must be
// made. Heard a tick early, softer, so that a late key still turns the right way.
constexpr int SideTockReach = 2;
constexpr double SideTockHz = 250;
constexpr int SideTockMs = 60;
constexpr std::array<double, SideTockReach> SideTockDbfs = {-14, -20};

// A turn taken.
constexpr double TurnClickHz = 2000;
constexpr int TurnClickMs = 12;
constexpr double TurnClickDbfs = -20;

// The beacon's band, from the farthest cell to the nearest; the apple's notes lie above it, since
// the beacon after an apple sounds with them.
constexpr double BeaconFarHz = BeaconNearHz / 4;

// The events everyone hears.
constexpr double EventDbfs = -12;
constexpr std::array<double, 2> AppleNotesHz = {1760, 2640};
// Short, so that the two notes are over before the next tick's cues start, which a listener
// would otherwise hear only as the notes going on.
constexpr int AppleNoteMs = 35;
constexpr int WallCrashMs = 250;
constexpr std::array<double, 2> BiteNotesHz = {220, 165};
constexpr int BiteNoteMs = 120;
constexpr std::array<double, 4> NewLevelNotesHz = {523, 659, 784, 1047};
constexpr int NewLevelNoteMs = 70;
constexpr std::array<double, 3> GameOverNotesHz = {392, 330, 262};
constexpr int GameOverNoteMs = 150;

} // namespace quibbit::cue_levels
