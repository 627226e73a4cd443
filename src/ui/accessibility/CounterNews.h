#pragma once

#include "ui/languages/Translator.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quibbit {

// The counters and the level as the rules leave them after an event.
struct CounterReading {
    double Apples = 0;
    double Lives = 0;
    double Score = 0;
    std::int16_t GrowthPerApple = 0;
    std::int16_t PointsPerApple = 0;
};

// What a player who listens is told of a tick, away from the focus: the apples and the score
// after an apple, the new level and what an apple is worth at a level change. Empty when there is
// nothing to tell, or when a life was lost, which the crash's own box says.
std::string TickNews(const CounterReading& before, const CounterReading& after,
                     const Translator& lookUp = KeepEnglish);
// One sentence when a game starts.
std::string NewGameNews(const CounterReading& after, const Translator& lookUp = KeepEnglish);
// Which level the growth per apple stands for, the first a game starts at being 1.
int LevelOf(const CounterReading& reading);
// A word when the game is held still or goes on.
std::string PauseNews(bool paused, const Translator& lookUp = KeepEnglish);

} // namespace quibbit
