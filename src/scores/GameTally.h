#pragma once

#include <cstdint>

namespace quibbit {

// What the rules do not keep of a whole game, counted by the window from the counters around
// each tick: the Apples counter starts again at each level, so the game's apples are its changes.
class GameTally {
public:
    void StartGame();
    // A tick eats one apple at most; the one that ends a level sets the counter back to 0.
    void AfterTick(double applesBefore, double applesAfter);
    std::int64_t Apples() const;

    // Whether the tick just run ended the game: no lives left and the timer stopped.
    static bool TickEndedGame(double livesAfter, bool timerRunningAfter);

private:
    std::int64_t ApplesEaten = 0;
};

} // namespace quibbit
