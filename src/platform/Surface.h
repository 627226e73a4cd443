#pragma once

#include "platform/Colour.h"

namespace quibbit {

// The board: a drawing surface with a user scale, origin top left, y downward.
class Surface {
public:
    virtual ~Surface() = default;

    // Paints the whole surface in the background colour.
    virtual void ClearSurface() = 0;
    // Paints one dot centred on (x, y) in scale units, in the foreground colour.
    virtual void PlotDot(float x, float y) = 0;
    virtual void PlotDot(float x, float y, Colour colour) = 0;
    // The scale's extent; must be exact, the walls are derived from it.
    virtual float SurfaceWidth() const = 0;
    virtual float SurfaceHeight() const = 0;
    // A dot in this colour looks exactly like cleared surface; read at each use.
    virtual Colour BackgroundColour() const = 0;
};

} // namespace quibbit
