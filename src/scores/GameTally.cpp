/*
 * Counts the apples of a whole game by noting each tick that changes the per-level counter, and
 * says whether a tick ended the game.
 */
#include "scores/GameTally.h"

#include "game/LifeLoss.h"

namespace quibbit {

void GameTally::StartGame() {
    ApplesEaten = 0;
}

void GameTally::AfterTick(double applesBefore, double applesAfter) {
    if (applesAfter != applesBefore) {
        ++ApplesEaten;
    }
}

std::int64_t GameTally::Apples() const {
    return ApplesEaten;
}

bool GameTally::TickEndedGame(double livesAfter, bool timerRunningAfter) {
    return NoLivesLeft(livesAfter) && !timerRunningAfter;
}

} // namespace quibbit
