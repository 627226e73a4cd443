#include "ui/accessibility/CounterNews.h"

#include "game/GameConstants.h"
#include "platform/Conversions.h"

#include <string>

namespace quibbit {

namespace {

constexpr const char* Context = "CounterNews";

// English says one point in the singular; a translation chooses its own form by the count
// whichever of the two it is asked for.
std::string WorthAnApple(const Translator& lookUp, std::int16_t points, const char* onePoint,
                         const char* morePoints, std::string_view argument) {
    return FillIn(lookUp(Context, points == 1 ? onePoint : morePoints, points), {argument});
}

} // namespace

std::string TickNews(const CounterReading& before, const CounterReading& after,
                     const Translator& lookUp) {
    if (after.Lives < before.Lives) {
        return {};
    }
    if (after.GrowthPerApple != before.GrowthPerApple) {
        // Short enough to be heard well before a snake sent off at Slow reaches the wall.
        return WorthAnApple(lookUp, after.PointsPerApple,
                            QT_TRANSLATE_N_NOOP("CounterNews", "Level %1: %n point an apple."),
                            QT_TRANSLATE_N_NOOP("CounterNews", "Level %1: %n points an apple."),
                            std::to_string(LevelOf(after)));
    }
    if (after.Apples != before.Apples || after.Score != before.Score) {
        // The counters' own captions with their values: no noun meets its number.
        return FillIn(lookUp(Context, QT_TRANSLATE_NOOP("CounterNews", "Apples %1, score %2.")),
                      {RealToText(after.Apples), RealToText(after.Score)});
    }
    return {};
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
    return (reading.GrowthPerApple - NewGameGrowth) / GrowthStep + 1;
}

std::string PauseNews(bool paused, const Translator& lookUp) {
    return paused ? lookUp(Context, QT_TRANSLATE_NOOP("CounterNews", "Paused."))
                  : lookUp(Context, QT_TRANSLATE_NOOP("CounterNews", "Going on."));
}

} // namespace quibbit
