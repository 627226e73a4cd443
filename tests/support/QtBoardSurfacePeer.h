#pragma once

#include "platform/qt/QtBoardSurface.h"

namespace quibbit {

// What the board keeps to itself, for tests and benchmarks to look at.
class QtBoardSurfacePeer {
public:
    // What the board shows, one image pixel per device pixel.
    static const QImage& Pixels(const QtBoardSurface& board) { return board.Pixels; }
    static double PixelRatio(const QtBoardSurface& board) { return board.PixelRatio; }
    // The device-pixel rectangle of the dot centred on (x, y) in scale units.
    static QRect DotRect(const QtBoardSurface& board, float x, float y) {
        return board.DotRect(x, y);
    }
};

} // namespace quibbit
