#pragma once

#include <QRect>

class QPainter;
class QPalette;

namespace quibbit {

// A sunken edge width logical pixels wide just inside outer, which shows on all four sides even
// around a white face: from the outside in, dark then shadow at the top and left, light then
// midlight at the bottom and right (one pixel wide: dark, and midlight against the face). Every
// device pixel whose centre lies in the edge is painted, at any scale, by the rule that places
// what lies inside it.
void DrawSunkenEdge(QPainter& painter, const QRect& outer, int width, const QPalette& palette);

// The device pixel that starts at a logical coordinate already in device units: the first
// whose centre lies past it; one whose centre lies on it goes to what lies before, as Qt itself
// rounds a widget's place on the screen.
int FirstDevicePixel(double deviceCoordinate);

} // namespace quibbit
