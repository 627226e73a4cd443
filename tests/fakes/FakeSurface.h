#pragma once

#include "fakes/CallLog.h"
#include "game/GameConstants.h"
#include "platform/Surface.h"

#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace quibbit::fakes {

// A board of the game's size, unless a test sets another, that logs every call and remembers the
// colour last plotted on each point.
class FakeSurface : public Surface {
public:
    explicit FakeSurface(CallLog& log);

    void ClearSurface() override;
    void PlotDot(float x, float y) override;
    void PlotDot(float x, float y, Colour colour) override;
    float SurfaceWidth() const override { return Width; }
    float SurfaceHeight() const override { return Height; }
    Colour BackgroundColour() const override { return Background; }

    // The colour last plotted on (x, y) since the last clear; none if never plotted.
    std::optional<Colour> ColourAt(int x, int y) const;
    // How many points show `colour`, the last colour plotted on them since the last clear.
    std::size_t PointsShowing(Colour colour) const;

    float Width = BoardColumns;
    float Height = BoardRows;
    Colour Foreground = 0x00C000;
    Colour Background = 0xFFFFFF;
    // Off, the board logs and remembers nothing.
    bool Recording = true;

private:
    void Remember(float x, float y, Colour colour);

    CallLog& Log;
    // The game's board and a cell around it in a flat grid, so that checking a whole board after
    // every tick stays cheap; any other point in a map.
    std::vector<std::optional<Colour>> Grid;
    std::map<std::pair<int, int>, Colour> Elsewhere;
    std::map<Colour, std::size_t> Showing;
};

} // namespace quibbit::fakes
