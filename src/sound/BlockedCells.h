#pragma once

#include "game/GameState.h"

namespace quibbit {

// Whether the head would lose a life on entering this cell on the given tick from now (1 the
// next), should it get there: the tick's wall bounds, and the body cells still there by then.
// Apples eaten on the way are not foreseen.
bool CellBlocked(const GameState& state, int column, int row, int ticksFromNow);

// How many cells straight ahead the first blocked one lies, up to `reach`; 0 when none is.
int FirstBlockedAhead(const GameState& state, int reach);

} // namespace quibbit
