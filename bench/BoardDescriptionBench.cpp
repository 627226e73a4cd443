#include "ui/accessibility/AccessibleTexts.h"

#include <benchmark/benchmark.h>

namespace quibbit::bench {
namespace {

// What one question from a screen reader costs: the board's description is made only when
// asked, never by the tick.
void BM_DescribeBoard(benchmark::State& benchState) {
    GameState state;
    state.SnakeLength = 1200;
    state.MaxLength = 1200;
    state.Direction = HeadingLeft;
    state.HeadX = 12;
    state.HeadY = 5;
    state.AppleX = 30;
    state.AppleY = 9;
    for (auto _ : benchState) {
        benchmark::DoNotOptimize(DescribeBoard(state, 3));
    }
}

BENCHMARK(BM_DescribeBoard);

} // namespace
} // namespace quibbit::bench
