#pragma once

#include "game/GameState.h"

#include <cstdint>

namespace quibbit {

// A quarter turn to the snake's own right (clockwise on the board); takes effect on the next tick.
void TurnRight(GameState& state);
// A quarter turn to the snake's own left (counter-clockwise on the board).
void TurnLeft(GameState& state);
// Every key press reaching the main window: only the first one between two ticks may turn,
// and only the left or right arrow. The modifiers are not read. While paused no key counts.
void SteerByKey(GameState& state, std::int16_t keyCode, std::int16_t shift);

} // namespace quibbit
