/*
 * Chooses a turn for a test game by looking one cell ahead in each of three headings, straight,
 * left and right. Each is scored by its distance to the apple, with a heavy penalty for a wall or
 * trail cell.
 */
#include "fakes/Autopilot.h"

#include "game/HeadingStep.h"

#include <cstdlib>
#include <utility>

namespace quibbit::fakes {

namespace {

using Cell = std::pair<int, int>;

Cell NextCell(const GameState& state, std::int16_t direction) {
    const HeadingStep step = StepFor(direction);
    return {state.HeadX + step.Columns, state.HeadY + step.Rows};
}

// A cell counts as safe inside columns 1 to lastColumn and rows 1 to lastRow, and off trail slots
// 1 through SnakeLength.
bool Safe(const GameState& state, Cell cell, int lastColumn, int lastRow) {
    if (cell.first < 1 || cell.first > lastColumn || cell.second < 1 || cell.second > lastRow) {
        return false;
    }
    for (int slot = 1; slot <= state.SnakeLength; ++slot) {
        if (state.TrailX[slot] == cell.first && state.TrailY[slot] == cell.second) {
            return false;
        }
    }
    return true;
}

} // namespace

Turn AutopilotTurn(const GameState& state, int lastColumn, int lastRow) {
    const std::int16_t straight = state.Direction;
    // Left is three steps on round the headings, right is one.
    const auto left = static_cast<std::int16_t>((straight + 3) % HeadingCount);
    const auto right = static_cast<std::int16_t>((straight + 1) % HeadingCount);
    Turn best = Turn::None;
    int bestScore = 1 << 20;
    for (auto [direction, turn] :
         {std::pair{straight, Turn::None}, {left, Turn::Left}, {right, Turn::Right}}) {
        const Cell next = NextCell(state, direction);
        const int distance =
            std::abs(next.first - state.AppleX) + std::abs(next.second - state.AppleY);
        // An unsafe cell costs 10000 more, so a safe move wins whenever distances stay below that;
        // the strict comparison lets ties keep the earlier candidate, straight before left before
        // right.
        const int score = (Safe(state, next, lastColumn, lastRow) ? 0 : 10000) + distance;
        if (score < bestScore) {
            bestScore = score;
            best = turn;
        }
    }
    return best;
}

} // namespace quibbit::fakes
