/*
 * Turns game events and player questions into short spoken sentences. Each sentence is built from
 * a NewsState or CounterReading and the translator at the moment it is asked for. TickTopic picks
 * what a tick calls for, and NoticeText builds that topic's text from the present state. It
 * returns empty text when the news no longer holds, which lets a notice held back for a while drop
 * silently. The reports the player asks for by key answer even without a game, by saying none has
 * started.
 */
#include "ui/accessibility/CounterNews.h"

#include "game/GameConstants.h"
#include "platform/Conversions.h"

#include <cstdlib>
#include <string>

namespace quibbit {

namespace {

constexpr const char* Context = "CounterNews";

// English says one point in the singular; a translation chooses its own form by the count
// whichever of the two it is asked for.
std::string WorthAnApple(const Translator& lookUp, std::int16_t points, const char* onePoint,
                         const char* morePoints, std::string_view argument) {
    // The English form is picked by whether points is 1. Points also goes in as the count for %n,
    // and the argument fills %1.
    return FillIn(lookUp(Context, points == 1 ? onePoint : morePoints, points), {argument});
}

bool GameOn(const NewsState& now) {
    // A game is on only while the snake has length and lives remain; before the first game or
    // after the last life, both checks fail.
    return now.Game.SnakeLength > 0 && now.Counters.Lives > 0;
}

std::string Number(int value) {
    return std::to_string(value);
}

std::string NoGameYet(const Translator& lookUp) {
    return lookUp("AccessibleTexts",
                  QT_TRANSLATE_NOOP("AccessibleTexts", "No game yet. New Game in the File menu "
                                                       "(Ctrl+N) starts one."));
}

// How far the apple lies along the snake's heading and to its own left, in cells.
struct Offset {
    int Ahead = 0;
    int Left = 0;
};

// Turns board offsets into the snake's frame. For example, heading right with the apple 3 columns
// to the right and AppleY 2 less than HeadY, across is 3 and down is -2, giving Ahead 3 and Left
// 2. The default branch covers heading down and any other value.
Offset AppleOffset(const GameState& state) {
    const int across = state.AppleX - state.HeadX;
    const int down = state.AppleY - state.HeadY;
    switch (state.Direction) {
    case HeadingLeft:
        return {-across, down};
    case HeadingUp:
        return {-down, -across};
    case HeadingRight:
        return {across, -down};
    default:
        return {down, across};
    }
}

// Short enough to be heard well before a snake sent off at Slow reaches the wall.
std::string LevelText(const CounterReading& after, const Translator& lookUp) {
    return WorthAnApple(lookUp, after.PointsPerApple,
                        QT_TRANSLATE_N_NOOP("CounterNews", "Level %1: %n point an apple."),
                        QT_TRANSLATE_N_NOOP("CounterNews", "Level %1: %n points an apple."),
                        std::to_string(LevelOf(after)));
}

// The counters' own captions with their values: no noun meets its number.
std::string ApplesAndScore(const CounterReading& after, const Translator& lookUp) {
    return FillIn(lookUp(Context, QT_TRANSLATE_NOOP("CounterNews", "Apples %1, score %2.")),
                  {RealToText(after.Apples), RealToText(after.Score)});
}

} // namespace

std::optional<AnnouncementTopic> TickTopic(const CounterReading& before,
                                           const CounterReading& after) {
    // A lost life is checked first, so an apple or level change on the same tick is not told.
    if (after.Lives < before.Lives) {
        return std::nullopt;
    }
    // A level change wins over a change in apples or score on the same tick.
    if (after.GrowthPerApple != before.GrowthPerApple) {
        return AnnouncementTopic::Level;
    }
    if (after.Apples != before.Apples || after.Score != before.Score) {
        return AnnouncementTopic::Counters;
    }
    return std::nullopt;
}

std::string NoticeText(AnnouncementTopic topic, const NewsState& now, bool steering,
                       const Translator& lookUp) {
    switch (topic) {
    case AnnouncementTopic::Counters:
        // Counters that arrive after the game has ended are dropped.
        return GameOn(now) ? ApplesAndScore(now.Counters, lookUp) : std::string();
    case AnnouncementTopic::Level:
        // Old news once an apple of the new level is eaten: the counters tell it from then on.
        if (!GameOn(now) || LevelOf(now.Counters) < 2 || now.Counters.Apples != 0) {
            return {};
        }
        // While steering, only the level number is said; otherwise what an apple is worth is said
        // too.
        return steering ? FillIn(lookUp(Context, QT_TRANSLATE_NOOP("CounterNews", "Level %1.")),
                                 {Number(LevelOf(now.Counters))})
                        : LevelText(now.Counters, lookUp);
    case AnnouncementTopic::NewGame:
        // Only while nothing has happened in the game yet.
        if (!GameOn(now) || now.Counters.Apples != 0 || now.Counters.Score != 0) {
            return {};
        }
        return NewGameNews(now.Counters, lookUp);
    case AnnouncementTopic::Pause:
        // The paused flag counts as set only when it equals FlagSet.
        return GameOn(now) ? PauseNews(now.Game.Paused == FlagSet, lookUp) : std::string();
    case AnnouncementTopic::AskedCounters:
        // The asked-for reports skip the GameOn check; they answer "no game yet" themselves.
        return CountersReport(now, lookUp);
    case AnnouncementTopic::AskedApple:
        return AppleReport(now.Game, lookUp);
    }
    return {};
}

std::string CountersReport(const NewsState& now, const Translator& lookUp) {
    // A snake of no length means no game has started.
    if (now.Game.SnakeLength <= 0) {
        return NoGameYet(lookUp);
    }
    const CounterReading& counters = now.Counters;
    return FillIn(
        lookUp(Context, QT_TRANSLATE_NOOP("CounterNews", "Apples %1, lives %2, score %3, level %4, "
                                                         "speed: %5.")),
        {RealToText(counters.Apples), RealToText(counters.Lives), RealToText(counters.Score),
         Number(LevelOf(counters)), now.SpeedName});
}

std::string AppleReport(const GameState& state, const Translator& lookUp) {
    if (state.SnakeLength <= 0) {
        return NoGameYet(lookUp);
    }
    // No apple only when both coordinates hold their sentinels.
    if (state.AppleX == NoAppleColumn && state.AppleY == NoAppleRow) {
        return lookUp(Context, QT_TRANSLATE_NOOP("CounterNews", "No apple on the board."));
    }
    const Offset offset = AppleOffset(state);
    std::string along;
    // A zero along the heading is left unsaid, and so is a zero to the side below.
    if (offset.Ahead != 0) {
        along = FillIn(lookUp(Context, offset.Ahead > 0
                                           ? QT_TRANSLATE_NOOP("CounterNews", "%1 ahead")
                                           : QT_TRANSLATE_NOOP("CounterNews", "%1 behind")),
                       {Number(std::abs(offset.Ahead))});
    }
    std::string aside;
    if (offset.Left != 0) {
        aside = FillIn(lookUp(Context, offset.Left > 0
                                           ? QT_TRANSLATE_NOOP("CounterNews", "%1 to your left")
                                           : QT_TRANSLATE_NOOP("CounterNews", "%1 to your right")),
                       {Number(std::abs(offset.Left))});
    }
    // When only one of the two directions is nonzero, the sentence carries that direction alone.
    if (along.empty() || aside.empty()) {
        return FillIn(lookUp(Context, QT_TRANSLATE_NOOP("CounterNews", "Apple %1.")),
                      {along.empty() ? aside : along});
    }
    return FillIn(lookUp(Context, QT_TRANSLATE_NOOP("CounterNews", "Apple %1, %2.")),
                  {along, aside});
}

std::string TickNews(const CounterReading& before, const CounterReading& after,
                     const Translator& lookUp) {
    // TickTopic never returns Pause, so mapping "no topic" to Pause sends it to the empty default
    // branch.
    switch (TickTopic(before, after).value_or(AnnouncementTopic::Pause)) {
    case AnnouncementTopic::Level:
        return LevelText(after, lookUp);
    case AnnouncementTopic::Counters:
        return ApplesAndScore(after, lookUp);
    default:
        return {};
    }
}

std::string NewGameNews(const CounterReading& after, const Translator& lookUp) {
    // A game always starts with the same lives.
    return WorthAnApple(
        lookUp, after.PointsPerApple,
        QT_TRANSLATE_N_NOOP("CounterNews", "New game: %1 lives, %n point an apple."),
        QT_TRANSLATE_N_NOOP("CounterNews", "New game: %1 lives, %n points an apple."),
        RealToText(after.Lives));
}

int LevelOf(const CounterReading& reading) {
    // Each GrowthStep above NewGameGrowth is one level up. Growth of NewGameGrowth gives level 1,
    // and NewGameGrowth plus two steps gives level 3.
    return (reading.GrowthPerApple - NewGameGrowth) / GrowthStep + 1;
}

std::string PauseNews(bool paused, const Translator& lookUp) {
    // One word each way: "Paused." when held still, "Going on." when resumed.
    return paused ? lookUp(Context, QT_TRANSLATE_NOOP("CounterNews", "Paused."))
                  : lookUp(Context, QT_TRANSLATE_NOOP("CounterNews", "Going on."));
}

} // namespace quibbit
