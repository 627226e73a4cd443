#include "ui/design/CounterNews.h"

#include "platform/Conversions.h"

namespace quibbit {

std::string TickNews(const CounterReading& before, const CounterReading& after) {
    if (after.Lives < before.Lives) {
        return {};
    }
    const std::string score = RealToText(after.Score);
    if (after.GrowthPerApple != before.GrowthPerApple) {
        return "Next level, faster: " + IntToText(after.PointsPerApple) +
               " points an apple. Score " + score + ".";
    }
    if (after.Apples != before.Apples || after.Score != before.Score) {
        return "Apples " + RealToText(after.Apples) + ", score " + score + ".";
    }
    return {};
}

std::string NewGameNews(const CounterReading& after) {
    return "New game: " + RealToText(after.Lives) + " lives, " + IntToText(after.PointsPerApple) +
           " points an apple.";
}

} // namespace quibbit
