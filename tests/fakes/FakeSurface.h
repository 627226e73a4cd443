#pragma once

#include "fakes/CallLog.h"
#include "game/GameConstants.h"
#include "platform/Surface.h"

#include <map>
#include <optional>
#include <utility>

namespace quibbit::fakes {

// A board of the game's size, unless a test sets another, that logs every call and remembers the
// colour last plotted on each point.
class FakeSurface : public Surface {
public:
    explicit FakeSurface(CallLog& log) : Log(log) {}

    void ClearSurface() override;
    void PlotDot(float x, float y) override;
    void PlotDot(float x, float y, Colour colour) override;
    float SurfaceWidth() const override { return Width; }
    float SurfaceHeight() const override { return Height; }
    Colour BackgroundColour() const override { return Background; }

    // The colour last plotted on (x, y) since the last clear; none if never plotted.
    std::optional<Colour> ColourAt(int x, int y) const;
    // Every point plotted since the last clear, with its last colour.
    const std::map<std::pair<int, int>, Colour>& PaintedPoints() const { return Painted; }

    float Width = BoardColumns;
    float Height = BoardRows;
    Colour Foreground = 0x00C000;
    Colour Background = 0xFFFFFF;
    // Off, the board logs and remembers nothing.
    bool Recording = true;

private:
    CallLog& Log;
    std::map<std::pair<int, int>, Colour> Painted;
};

} // namespace quibbit::fakes
