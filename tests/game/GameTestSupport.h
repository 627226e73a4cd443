#pragma once

#include "fakes/FakeMainWindow.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace quibbit::testing_support {

using Cell = std::pair<int, int>;

// The largest single-precision number below 1.
constexpr float TopRandom = 0.99999994F;

// New Game with the first apple at (1, 24), out of the snake's way down column 25.
inline void StartGame(fakes::FakeMainWindow& window) {
    window.Randoms.Push({0.0F, TopRandom});
    window.ClickNewGame();
    window.Log.clear();
}

// Lays a snake on the board: cells[0] is the head; the trail beyond it is left as it was.
inline void LaySnake(GameState& state, const std::vector<Cell>& cells, int maxLength,
                     std::int16_t direction) {
    for (std::size_t slot = 0; slot < cells.size(); ++slot) {
        state.TrailX[slot] = static_cast<std::int16_t>(cells[slot].first);
        state.TrailY[slot] = static_cast<std::int16_t>(cells[slot].second);
    }
    state.HeadX = state.TrailX[0];
    state.HeadY = state.TrailY[0];
    state.SnakeLength = static_cast<std::int16_t>(cells.size());
    state.MaxLength = static_cast<std::int16_t>(maxLength);
    state.Direction = direction;
}

// The random numbers that make the apple rule give (column, row) on a 51 x 25 board.
inline std::pair<float, float> RandomsFor(int column, int row) {
    return {static_cast<float>(column - 1) / 49.0F, static_cast<float>(row - 1) / 23.0F};
}

inline void PushAppleAt(fakes::ScriptedRandom& randoms, int column, int row) {
    auto [columnRandom, rowRandom] = RandomsFor(column, row);
    randoms.Push({columnRandom, rowRandom});
}

inline std::vector<fakes::MessageCall> Messages(const fakes::CallLog& log) {
    std::vector<fakes::MessageCall> messages;
    for (const fakes::Call& call : log) {
        if (const auto* message = std::get_if<fakes::MessageCall>(&call)) {
            messages.push_back(*message);
        }
    }
    return messages;
}

inline std::vector<fakes::DotCall> Dots(const fakes::CallLog& log) {
    std::vector<fakes::DotCall> dots;
    for (const fakes::Call& call : log) {
        if (const auto* dot = std::get_if<fakes::DotCall>(&call)) {
            dots.push_back(*dot);
        }
    }
    return dots;
}

} // namespace quibbit::testing_support
