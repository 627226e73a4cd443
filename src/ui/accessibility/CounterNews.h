#pragma once

#include "game/GameState.h"
#include "ui/accessibility/AnnouncementPacer.h"
#include "ui/languages/Translator.h"

#include <cstdint>
#include <optional>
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

// The game as it stands when a notice is offered: every notice is made from this, never kept as
// text, so that what is said is always what holds.
struct NewsState {
    GameState Game;
    CounterReading Counters;
    // The checked speed item's caption, without its access key.
    std::string SpeedName;
};

// What a tick calls for: the level after a level change, the counters after an apple, nothing
// after a lost life, which the crash's own box tells.
std::optional<AnnouncementTopic> TickTopic(const CounterReading& before,
                                           const CounterReading& after);
// The notice on a topic as the game stands now; empty once it no longer holds. While the player
// steers, keys cut everything long: the level comes short.
std::string NoticeText(AnnouncementTopic topic, const NewsState& now, bool steering,
                       const Translator& lookUp = KeepEnglish);
// Asked for by key: the counters, the level and the speed.
std::string CountersReport(const NewsState& now, const Translator& lookUp = KeepEnglish);
// Asked for by key: how far the apple is ahead or behind the snake's head and to its own left
// or right.
std::string AppleReport(const GameState& state, const Translator& lookUp = KeepEnglish);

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
