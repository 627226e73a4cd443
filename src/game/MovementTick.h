#pragma once

#include "game/GameControls.h"
#include "game/GameState.h"

namespace quibbit {

// One timer tick: move, draw, then the bite, wall, eating and level rules, in that order.
// A lost life or the end of the game ends the tick; every tick ends with KeyTaken cleared.
void MovementTick(GameState& state, GameControls& controls);

} // namespace quibbit
