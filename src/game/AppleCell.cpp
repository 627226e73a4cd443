/*
 * Places apples by the rule coordinate = random × (extent − 2) + 1, rounded, drawing one random
 * number for the column and then one for the row. Before drawing any candidates,
 * PlaceAppleOffTrail checks whether some cell the rule can reach is still uncovered by trail slots
 * 0 to SnakeLength. Only then does it repeat DrawAppleCandidate until AppleOnTrail is false;
 * otherwise it parks the apple on the no-apple cell.
 */
#include "game/AppleCell.h"

#include "platform/Conversions.h"

#include <algorithm>
#include <vector>

namespace quibbit {

namespace {

// The largest single-precision value below 1: the top of the random range.
constexpr float HighestRandom = 0.99999994F;

// For extent 51, random 0 gives 1.0 and HighestRandom gives 49.99999706 before rounding.
std::int16_t AppleCoordinate(float random, float extent) {
    return RoundToInt16(static_cast<double>(random) * (static_cast<double>(extent) - 2.0) + 1.0);
}

struct CoordinateRange {
    std::int16_t First;
    std::int16_t Last;
    int Count() const { return std::max(0, Last - First + 1); }
};

// Ordered by min and max because an extent below 2 makes the factor negative, which turns the top
// random number into the lower end.
CoordinateRange AppleRange(float extent) {
    std::int16_t low = AppleCoordinate(0.0F, extent);
    std::int16_t high = AppleCoordinate(HighestRandom, extent);
    return {std::min(low, high), std::max(low, high)};
}

// Whether some cell the apple rule can give is free of trail slots 0 to SnakeLength.
bool FreeAppleCellLeft(const GameState& state, const Surface& surface) {
    CoordinateRange columns = AppleRange(surface.SurfaceWidth());
    CoordinateRange rows = AppleRange(surface.SurfaceHeight());
    long cellCount = static_cast<long>(columns.Count()) * rows.Count();
    long slotCount = static_cast<long>(state.SnakeLength) + 1;
    if (slotCount < cellCount) {
        return true; // Fewer slots than cells: one is free.
    }
    // Otherwise each in-range cell that a slot lands on is marked once, so a repeated cell counts
    // once and a slot outside the range is not counted.
    std::vector<bool> taken(static_cast<std::size_t>(cellCount), false);
    long takenCount = 0;
    for (int slot = 0; slot <= state.SnakeLength; ++slot) {
        int column = state.TrailX[slot];
        int row = state.TrailY[slot];
        if (column < columns.First || column > columns.Last || row < rows.First ||
            row > rows.Last) {
            continue;
        }
        // The index is row-major: with 50 columns starting at 1, cell (3, 2) is 1 × 50 + 2 = 52.
        std::size_t cell = static_cast<std::size_t>(row - rows.First) * columns.Count() +
                           static_cast<std::size_t>(column - columns.First);
        if (!taken[cell]) {
            taken[cell] = true;
            ++takenCount;
        }
    }
    return takenCount < cellCount;
}

bool AppleOnTrail(const GameState& state) {
    for (int slot = 0; slot <= state.SnakeLength; ++slot) {
        if (CellEquals(state.TrailX[slot], state.AppleX) &&
            CellEquals(state.TrailY[slot], state.AppleY)) {
            return true;
        }
    }
    return false;
}

} // namespace

void DrawAppleCandidate(GameState& state, const Surface& surface, Random& randoms) {
    float width = surface.SurfaceWidth();
    state.AppleX = AppleCoordinate(randoms.NextRandom(), width);
    float height = surface.SurfaceHeight();
    state.AppleY = AppleCoordinate(randoms.NextRandom(), height);
}

bool PlaceAppleOffTrail(GameState& state, const Surface& surface, Random& randoms) {
    if (!FreeAppleCellLeft(state, surface)) {
        state.AppleX = NoAppleColumn;
        state.AppleY = NoAppleRow;
        return false;
    }
    do {
        DrawAppleCandidate(state, surface, randoms);
    } while (AppleOnTrail(state));
    return true;
}

} // namespace quibbit
