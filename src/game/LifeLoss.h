#pragma once

#include "game/GameState.h"

namespace quibbit {

// What ended a life: the snake's own trail or a wall.
enum class Crash { Bite, Wall };

struct LifeLoss {
    Crash Cause = Crash::Wall;
    bool GameOver = false;

    bool operator==(const LifeLoss&) const = default;
};

// True once the lives counter has nothing left: the game ends rather than the board.
bool NoLivesLeft(double livesLeft);

// The life lost in the tick under way, read while its box is up: only a bite sets Crashed, so a
// life lost without it went into a wall; livesLeft is the counter as the tick left it.
LifeLoss LifeLossOf(const GameState& state, double livesLeft);

} // namespace quibbit
