#pragma once

#include "game/GameConstants.h"
#include "game/GameState.h"

#include <cstdint>

namespace quibbit::testing_support {

// A one-cell snake at (column, row) with its apple at another cell: the smallest state that
// every sound and every piece of news is decided from.
inline GameState SnakeAt(int column, int row, std::int16_t heading, int appleColumn, int appleRow) {
    GameState state;
    state.HeadX = static_cast<std::int16_t>(column);
    state.HeadY = static_cast<std::int16_t>(row);
    state.TrailX[0] = state.HeadX;
    state.TrailY[0] = state.HeadY;
    state.SnakeLength = 1;
    state.MaxLength = StartMaxLength;
    state.Direction = heading;
    state.AppleX = static_cast<std::int16_t>(appleColumn);
    state.AppleY = static_cast<std::int16_t>(appleRow);
    return state;
}

} // namespace quibbit::testing_support
