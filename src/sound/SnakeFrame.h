#pragma once

#include "game/GameState.h"

namespace quibbit {

// A cell seen from the snake's head: how far ahead along its heading and how far to its own
// right, in cells; negative is behind and to its left.
struct SnakeFrame {
    int Ahead = 0;
    int Right = 0;

    bool operator==(const SnakeFrame&) const = default;
};

// The cell's offset from the head, turned into the snake's own frame.
SnakeFrame FrameOf(const GameState& state, int column, int row);

// The cell `ahead` cells in front of the head and `right` cells to its right, on the board.
struct BoardCell {
    int Column = 0;
    int Row = 0;
};
BoardCell CellAt(const GameState& state, int ahead, int right);

} // namespace quibbit
