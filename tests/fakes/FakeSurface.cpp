/*
 * Stands in for the board: each clear and dot is logged, and the last colour plotted on each
 * point, rounded to whole numbers, is kept. The board and its border live in a flat grid and any
 * other point in a map, with a count of points per colour kept alongside.
 */
#include "fakes/FakeSurface.h"

#include <cmath>

namespace quibbit::fakes {

namespace {

constexpr int GridColumns = BoardColumns + 2;
constexpr int GridRows = BoardRows + 2;

std::pair<int, int> PointOf(float x, float y) {
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

// Covers -1 to BoardColumns and -1 to BoardRows; point -1,-1 is index 0 and point 0,0 is
// GridColumns + 1.
std::optional<std::size_t> GridIndex(int x, int y) {
    if (x < -1 || x >= GridColumns - 1 || y < -1 || y >= GridRows - 1) {
        return std::nullopt;
    }
    return static_cast<std::size_t>((y + 1) * GridColumns + x + 1);
}

} // namespace

FakeSurface::FakeSurface(CallLog& log)
    : Log(log), Grid(static_cast<std::size_t>(GridColumns * GridRows)) {}

void FakeSurface::ClearSurface() {
    if (!Recording) {
        return;
    }
    Log.emplace_back(ClearCall{});
    Grid.assign(Grid.size(), std::nullopt);
    Elsewhere.clear();
    Showing.clear();
}

void FakeSurface::PlotDot(float x, float y) {
    if (!Recording) {
        return;
    }
    Log.emplace_back(DotCall{x, y, true, 0});
    Remember(x, y, Foreground);
}

void FakeSurface::PlotDot(float x, float y, Colour colour) {
    if (!Recording) {
        return;
    }
    Log.emplace_back(DotCall{x, y, false, colour});
    Remember(x, y, colour);
}

// Drops the point's old colour from its count before adding the new one: red then green on one
// point leaves red at 0 and green at 1.
void FakeSurface::Remember(float x, float y, Colour colour) {
    const auto [column, row] = PointOf(x, y);
    std::optional<Colour> before;
    if (auto index = GridIndex(column, row)) {
        before = Grid[*index];
        Grid[*index] = colour;
    } else {
        auto [found, added] = Elsewhere.try_emplace({column, row}, colour);
        if (!added) {
            before = found->second;
            found->second = colour;
        }
    }
    if (before) {
        --Showing[*before];
    }
    ++Showing[colour];
}

std::optional<Colour> FakeSurface::ColourAt(int x, int y) const {
    if (auto index = GridIndex(x, y)) {
        return Grid[*index];
    }
    auto found = Elsewhere.find({x, y});
    if (found == Elsewhere.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::size_t FakeSurface::PointsShowing(Colour colour) const {
    auto found = Showing.find(colour);
    return found == Showing.end() ? 0 : found->second;
}

} // namespace quibbit::fakes
