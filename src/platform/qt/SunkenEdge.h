#pragma once

#include <QRect>

class QPainter;
class QPalette;

namespace quibbit {

// A sunken edge one or two pixels wide just inside outer, which shows on all four sides even
// around a white face: dark at the top and left, and at the bottom and right a light-grey line
// against the face (with the palette's light colour outside it when two pixels wide).
void DrawSunkenEdge(QPainter& painter, const QRect& outer, int width, const QPalette& palette);

} // namespace quibbit
