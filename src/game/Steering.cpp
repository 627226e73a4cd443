/*
 * Keeps the heading as an index from 0 to HeadingCount - 1 that turns wrap around. Key presses are
 * gated by the KeyTaken flag: after one press, none turns until something clears it again.
 */
#include "game/Steering.h"

namespace quibbit {

void TurnRight(GameState& state) {
    // From HeadingCount - 1, one more step wraps round to 0.
    state.Direction = static_cast<std::int16_t>(state.Direction + 1);
    if (state.Direction > HeadingCount - 1) {
        state.Direction = static_cast<std::int16_t>(state.Direction - HeadingCount);
    }
}

void TurnLeft(GameState& state) {
    state.Direction = static_cast<std::int16_t>(state.Direction - 1);
    if (state.Direction < 0) {
        state.Direction = static_cast<std::int16_t>(state.Direction + HeadingCount);
    }
}

void SteerByKey(GameState& state, std::int16_t keyCode, [[maybe_unused]] std::int16_t shift) {
    // A press while paused would otherwise turn the snake, or block the first turn, on resuming.
    if (state.Paused == FlagSet) {
        return;
    }
    if (state.KeyTaken == FlagClear) {
        std::int32_t code = keyCode;
        if (code == KeyCodeLeft) {
            TurnLeft(state);
        }
        if (code == KeyCodeRight) {
            TurnRight(state);
        }
    }
    // Set for any key, even one that does not turn, so a stray key also uses up the chance to
    // turn.
    state.KeyTaken = FlagSet;
}

} // namespace quibbit
