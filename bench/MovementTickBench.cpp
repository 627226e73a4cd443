#include "fakes/FakeMainWindow.h"
#include "game/MovementTick.h"

#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

namespace quibbit::bench {
namespace {

// A board of 60 x 30 inner cells, so that a snake of 1200 cells can run round a closed path
// forever without eating or crashing; the tick's work depends on the length, not the board.
constexpr int Columns = 60;
constexpr int Rows = 30;

using Cell = std::pair<int, int>;

// A closed path through every inner cell: along row 1, back and forth over columns 2 and up,
// then up column 1.
std::vector<Cell> ClosedPath() {
    std::vector<Cell> path;
    for (int column = 1; column <= Columns; ++column) {
        path.emplace_back(column, 1);
    }
    for (int row = 2; row <= Rows; ++row) {
        for (int step = 0; step < Columns - 1; ++step) {
            path.emplace_back(row % 2 == 0 ? Columns - step : 2 + step, row);
        }
    }
    for (int row = Rows; row >= 2; --row) {
        path.emplace_back(1, row);
    }
    return path;
}

std::int16_t HeadingBetween(Cell from, Cell to) {
    if (to.second > from.second) {
        return HeadingDown;
    }
    if (to.second < from.second) {
        return HeadingUp;
    }
    return to.first < from.first ? HeadingLeft : HeadingRight;
}

void BM_MovementTick(benchmark::State& benchState) {
    const auto length = static_cast<int>(benchState.range(0));
    const std::vector<Cell> path = ClosedPath();
    const auto pathLength = static_cast<int>(path.size());
    std::vector<std::int16_t> headingAfter(path.size());
    for (int index = 0; index < pathLength; ++index) {
        headingAfter[index] = HeadingBetween(path[index], path[(index + 1) % pathLength]);
    }

    // Recording would time the log, not the rules.
    fakes::FakeMainWindow window;
    window.StopRecording();
    window.picGame.Width = Columns + 1;
    window.picGame.Height = Rows + 1;
    GameState& state = window.State;
    // Full length: the head on path[length - 1], the tail on path[0].
    for (int slot = 0; slot < length; ++slot) {
        state.TrailX[slot] = static_cast<std::int16_t>(path[length - 1 - slot].first);
        state.TrailY[slot] = static_cast<std::int16_t>(path[length - 1 - slot].second);
    }
    state.HeadX = state.TrailX[0];
    state.HeadY = state.TrailY[0];
    state.SnakeLength = static_cast<std::int16_t>(length);
    state.MaxLength = static_cast<std::int16_t>(length);
    state.AppleX = NoAppleColumn;
    state.AppleY = NoAppleRow;
    int headIndex = length - 1;

    for (auto _ : benchState) {
        state.Direction = headingAfter[headIndex];
        MovementTick(state, window.Controls);
        headIndex = (headIndex + 1) % pathLength;
    }
    if (window.lblLives.Text != "3") {
        benchState.SkipWithError("the snake crashed");
    }
    benchState.SetComplexityN(length);
}

BENCHMARK(BM_MovementTick)->Arg(5)->Arg(100)->Arg(1200)->Complexity(benchmark::oN);

} // namespace
} // namespace quibbit::bench
