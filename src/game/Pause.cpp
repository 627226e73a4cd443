/*
 * Flips the paused flag and sets the timer, both turn buttons and the Pause check mark from that
 * one value.
 */
#include "game/Pause.h"

namespace quibbit {

void TogglePause(GameState& state, GameControls& controls) {
    const bool pausing = state.Paused == FlagClear;
    state.Paused = pausing ? FlagSet : FlagClear;
    controls.tmrMove.SetTimerRunning(!pausing);
    controls.cmdLeft.SetEnabled(!pausing);
    controls.cmdRight.SetEnabled(!pausing);
    controls.mnuPause.SetCheckMark(pausing);
}

} // namespace quibbit
