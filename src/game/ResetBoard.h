#pragma once

#include "game/GameControls.h"
#include "game/GameState.h"

namespace quibbit {

// Starts a fresh board: clears it, puts a one-cell snake on the start cell heading down and
// places a random apple. Writes trail slot 0 only; leaves counters, timer and menus alone.
void ResetBoard(GameState& state, GameControls& controls);

} // namespace quibbit
