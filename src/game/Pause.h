#pragma once

#include "game/GameControls.h"
#include "game/GameState.h"

namespace quibbit {

// A click on the Pause item, which is enabled only while a game runs. Pausing stops the timer
// and the turn buttons, checks the item and leaves the speed items locked; nothing moves and no
// counter changes until the next click, which starts the timer afresh, a whole interval before
// the first tick, or until New Game.
void TogglePause(GameState& state, GameControls& controls);

} // namespace quibbit
