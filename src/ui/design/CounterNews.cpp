/*
 * Turns counter readings into short translated announcements: what changed over one tick, the
 * start of a new game, and the pause state. The patterns are marked for lupdate under CounterNews
 * and are filled with numbers in FillIn's %1, %2 order.
 */
#include "ui/design/CounterNews.h"

#include "platform/Conversions.h"

namespace quibbit {

namespace {
constexpr const char* Context = "CounterNews";
} // namespace

std::string TickNews(const CounterReading& before, const CounterReading& after,
                     const Translator& lookUp) {
    // A tick that lost a life gives no news, even if the score also changed.
    if (after.Lives < before.Lives) {
        return {};
    }
    const std::string score = RealToText(after.Score);
    // A change in GrowthPerApple counts as a level change and takes precedence over the
    // apples-and-score message.
    if (after.GrowthPerApple != before.GrowthPerApple) {
        return FillIn(lookUp(Context, QT_TRANSLATE_NOOP("CounterNews",
                                                        "Next level, faster: %1 points an apple. "
                                                        "Score %2.")),
                      {IntToText(after.PointsPerApple), score});
    }
    // Only apples or score changes are reported; a tick where neither changed gives an empty
    // string.
    if (after.Apples != before.Apples || after.Score != before.Score) {
        return FillIn(lookUp(Context, QT_TRANSLATE_NOOP("CounterNews", "Apples %1, score %2.")),
                      {RealToText(after.Apples), score});
    }
    return {};
}

std::string NewGameNews(const CounterReading& after, const Translator& lookUp) {
    // Slow play starts at one point an apple; a level change never leaves fewer than two.
    const char* pattern =
        after.PointsPerApple == 1
            ? QT_TRANSLATE_NOOP("CounterNews", "New game: %1 lives, %2 point an apple.")
            : QT_TRANSLATE_NOOP("CounterNews", "New game: %1 lives, %2 points an apple.");
    return FillIn(lookUp(Context, pattern),
                  {RealToText(after.Lives), IntToText(after.PointsPerApple)});
}

std::string PauseNews(bool paused, const Translator& lookUp) {
    // Both states are looked up through the translator under the same context.
    return paused ? lookUp(Context, QT_TRANSLATE_NOOP("CounterNews", "Paused."))
                  : lookUp(Context, QT_TRANSLATE_NOOP("CounterNews", "Going on."));
}

} // namespace quibbit
