#include "fakes/FakeSurface.h"

#include <cmath>

namespace quibbit::fakes {

namespace {
std::pair<int, int> PointOf(float x, float y) {
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}
} // namespace

void FakeSurface::ClearSurface() {
    if (!Recording) {
        return;
    }
    Log.emplace_back(ClearCall{});
    Painted.clear();
}

void FakeSurface::PlotDot(float x, float y) {
    if (!Recording) {
        return;
    }
    Log.emplace_back(DotCall{x, y, true, 0});
    Painted[PointOf(x, y)] = Foreground;
}

void FakeSurface::PlotDot(float x, float y, Colour colour) {
    if (!Recording) {
        return;
    }
    Log.emplace_back(DotCall{x, y, false, colour});
    Painted[PointOf(x, y)] = colour;
}

std::optional<Colour> FakeSurface::ColourAt(int x, int y) const {
    auto found = Painted.find({x, y});
    if (found == Painted.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace quibbit::fakes
