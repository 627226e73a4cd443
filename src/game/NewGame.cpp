/*
 * Puts every control into its running state, writes the starting counters into their labels and
 * fixes the points per apple from the checked speed item, then leaves the board itself to
 * ResetBoard.
 */
#include "game/NewGame.h"

#include "game/ResetBoard.h"
#include "platform/Conversions.h"

namespace quibbit {

void NewGame(GameState& state, GameControls& controls) {
    // Disabled for the whole game, so no speed click can change the interval or the checked item
    // after the points are fixed below.
    for (CheckItem* speedItem : controls.mnuSpeed) {
        speedItem->SetEnabled(false);
    }
    controls.tmrMove.SetTimerRunning(true);
    controls.cmdLeft.SetEnabled(true);
    controls.cmdRight.SetEnabled(true);
    // A game started while paused runs.
    state.Paused = FlagClear;
    controls.mnuPause.SetCheckMark(false);
    controls.mnuPause.SetEnabled(true);
    controls.lblScore.SetLabelText(IntToText(NewGameScore));
    controls.lblLives.SetLabelText(IntToText(NewGameLives));
    controls.lblApples.SetLabelText(IntToText(NewGameApples));
    state.GrowthPerApple = NewGameGrowth;
    // Exactly one item is checked; there is no fallback.
    for (int index = 0; index < SpeedItemCount; ++index) {
        if (controls.mnuSpeed[index]->HasCheckMark()) {
            state.PointsPerApple = PointsPerAppleBySpeed[index];
        }
    }
    ResetBoard(state, controls);
}

} // namespace quibbit
