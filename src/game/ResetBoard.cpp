#include "game/ResetBoard.h"

#include "game/AppleCell.h"

namespace quibbit {

void ResetBoard(GameState& state, GameControls& controls) {
    controls.picGame.ClearSurface();
    state.HeadY = StartRow;
    state.HeadX = StartColumn;
    state.MaxLength = StartMaxLength;
    state.SnakeLength = StartSnakeLength;
    controls.picGame.PlotDot(StartColumn, StartRow);
    state.TrailX[0] = StartColumn;
    state.TrailY[0] = StartRow;
    // The body is the start cell on the wall row, which no apple cell can be.
    DrawAppleCandidate(state, controls.picGame, controls.Randoms);
    controls.picGame.PlotDot(state.AppleX, state.AppleY, AppleColour);
    state.Direction = HeadingDown;
    state.Crashed = FlagClear;
}

} // namespace quibbit
