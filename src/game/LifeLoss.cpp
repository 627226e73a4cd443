/*
 * Turns a lost life into its cause, a bite only when Crashed is FlagSet, and whether lives have
 * reached zero or below.
 */
#include "game/LifeLoss.h"

#include "game/GameConstants.h"

namespace quibbit {

bool NoLivesLeft(double livesLeft) {
    return livesLeft <= 0;
}

LifeLoss LifeLossOf(const GameState& state, double livesLeft) {
    return {state.Crashed == FlagSet ? Crash::Bite : Crash::Wall, NoLivesLeft(livesLeft)};
}

} // namespace quibbit
