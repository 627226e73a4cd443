#include "sound/BlockedCells.h"

#include "sound/SnakeFrame.h"

#include <algorithm>

namespace quibbit {

namespace {

// The tick's wall test: inside is columns 1 to BoardColumns - 1 and rows 1 to BoardRows - 1.
bool IsWall(int column, int row) {
    return row < 1 || row > BoardRows - 1 || column < 1 || column > BoardColumns - 1;
}

// How many of today's body cells, head first, the bite test still sees on that tick. The test
// sees the whole body before each move, the cell the tail is leaving included; each earlier
// move drops the tail's cell once the snake is at its full length.
int BodyCellsSeen(const GameState& state, int ticksFromNow) {
    const int earlierMoves = ticksFromNow - 1;
    const int fullLength = std::max(state.MaxLength, state.SnakeLength);
    return std::max(0, std::min(state.SnakeLength + earlierMoves, fullLength) - earlierMoves);
}

} // namespace

bool CellBlocked(const GameState& state, int column, int row, int ticksFromNow) {
    if (IsWall(column, row)) {
        return true;
    }
    const int seen = std::min<int>(BodyCellsSeen(state, ticksFromNow), TrailSlots);
    for (int slot = 0; slot < seen; ++slot) {
        if (state.TrailX[slot] == column && state.TrailY[slot] == row) {
            return true;
        }
    }
    return false;
}

int FirstBlockedAhead(const GameState& state, int reach) {
    for (int ahead = 1; ahead <= reach; ++ahead) {
        const BoardCell cell = CellAt(state, ahead, 0);
        if (CellBlocked(state, cell.Column, cell.Row, ahead)) {
            return ahead;
        }
    }
    return 0;
}

} // namespace quibbit
