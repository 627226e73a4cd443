#pragma once

#include "game/GameState.h"
#include "platform/Random.h"
#include "platform/Surface.h"

namespace quibbit {

// Writes a candidate apple cell to AppleX, then AppleY; draws two random numbers, column first.
void DrawAppleCandidate(GameState& state, const Surface& surface, Random& randoms);

// Draws candidates until one is free of trail slots 0 to SnakeLength and returns true. When no
// cell the apple rule can give is free, draws nothing, puts the apple on the no-apple cell and
// returns false.
bool PlaceAppleOffTrail(GameState& state, const Surface& surface, Random& randoms);

} // namespace quibbit
