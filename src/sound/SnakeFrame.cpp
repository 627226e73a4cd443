#include "sound/SnakeFrame.h"

#include "game/HeadingStep.h"

namespace quibbit {

namespace {

// Turning right adds one to the heading, so the snake's right is the next heading's step.
HeadingStep RightOf(std::int16_t heading) {
    return StepFor(static_cast<std::int16_t>((heading + 1) % HeadingCount));
}

} // namespace

SnakeFrame FrameOf(const GameState& state, int column, int row) {
    const HeadingStep forward = StepFor(state.Direction);
    const HeadingStep right = RightOf(state.Direction);
    const int columns = column - state.HeadX;
    const int rows = row - state.HeadY;
    return {columns * forward.Columns + rows * forward.Rows,
            columns * right.Columns + rows * right.Rows};
}

BoardCell CellAt(const GameState& state, int ahead, int right) {
    const HeadingStep forward = StepFor(state.Direction);
    const HeadingStep side = RightOf(state.Direction);
    return {state.HeadX + ahead * forward.Columns + right * side.Columns,
            state.HeadY + ahead * forward.Rows + right * side.Rows};
}

} // namespace quibbit
