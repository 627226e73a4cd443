#pragma once

#include "game/GameState.h"
#include "platform/Random.h"
#include "platform/Surface.h"

namespace quibbit {

// Writes a candidate apple cell to AppleX, then AppleY; draws two random numbers, column first.
void TakeAppleCell(GameState& state, const Surface& surface, Random& randoms);

// Whether some cell the apple rule can give is free of trail slots 0 to SnakeLength.
bool AppleCellFree(const GameState& state, const Surface& surface);

} // namespace quibbit
