#pragma once

#include "game/GameState.h"

namespace quibbit::fakes {

enum class Turn { None, Left, Right };

// A greedy pilot for long test games: the turn that brings the head nearest the apple without
// running into a wall or the trail, when there is one. It eats well and still traps itself now
// and then, which is the point.
Turn AutopilotTurn(const GameState& state, int lastColumn, int lastRow);

} // namespace quibbit::fakes
