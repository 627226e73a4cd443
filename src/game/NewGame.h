#pragma once

#include "game/GameControls.h"
#include "game/GameState.h"

namespace quibbit {

// Starts a game, also during one: locks the speed items, starts the timer at its current
// interval, enables steering and Pause (unchecked), resets the counters, growth, points and the
// board.
void NewGame(GameState& state, GameControls& controls);

} // namespace quibbit
