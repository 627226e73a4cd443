/*
 * Paints a bevel of at most two one-pixel rings just inside a rectangle, placed on whole device
 * pixels so no scale blurs or drops a ring. For each ring it maps the ring's outer and inner
 * corners to device coordinates and rounds them with FirstDevicePixel. It then fills four bands in
 * device space: top, left, bottom and right. Neighbouring rings share rounded boundaries, so they
 * meet with no gap and no overlap.
 */
#include "platform/qt/SunkenEdge.h"

#include <QPainter>
#include <QPalette>
#include <array>
#include <cmath>

namespace quibbit {

namespace {

struct RingColours {
    QPalette::ColorRole TopLeft;
    QPalette::ColorRole BottomRight;
};

} // namespace

// Pixel k has its centre at k + 0.5, so adding 0.5 and flooring gives the first pixel whose centre
// lies past the coordinate. For example, 2.4 gives 2, 2.5 gives 3 (the centre of pixel 2 sits on
// it and goes before), and 2.6 gives 3.
int FirstDevicePixel(double deviceCoordinate) {
    return static_cast<int>(std::floor(deviceCoordinate + 0.5));
}

void DrawSunkenEdge(QPainter& painter, const QRect& outer, int width, const QPalette& palette) {
    // Ring 0 is the outermost ring, ring 1 the next one in. A one-pixel edge uses the midlight
    // role for its bottom and right, so the single ring still stands out against the face.
    const std::array<RingColours, 2> rings = {width >= 2
                                                  ? RingColours{QPalette::Dark, QPalette::Light}
                                                  : RingColours{QPalette::Dark, QPalette::Midlight},
                                              RingColours{QPalette::Shadow, QPalette::Midlight}};
    // Taken before the transform changes, so the ring corners are still mapped from logical
    // coordinates.
    const QTransform toDevice = painter.deviceTransform();
    painter.save();
    // Whole device pixels from here on.
    painter.setTransform(toDevice.inverted());
    // A width of 0 or less paints nothing, and any width above two paints only the two rings.
    for (int ring = 0; ring < width && ring < static_cast<int>(rings.size()); ++ring) {
        // The ring's outer and inner boundaries, in device pixels.
        const auto at = [&](int inset, bool farSide) {
            // QRect's right() and bottom() are the last pixels inside, so +1 is the boundary past
            // them. For example, at scale 1.5, a 10x10 rect from (0,0) with ring 0 gives outside
            // 0, inside 1.5 → 2, farInside 13.5 → 14 and farOutside 15 → 15.
            const QPointF logical =
                farSide ? QPointF(outer.right() + 1 - inset, outer.bottom() + 1 - inset)
                        : QPointF(outer.left() + inset, outer.top() + inset);
            const QPointF device = toDevice.map(logical);
            return QPoint(FirstDevicePixel(device.x()), FirstDevicePixel(device.y()));
        };
        const QPoint outside = at(ring, false);
        const QPoint inside = at(ring + 1, false);
        const QPoint farInside = at(ring + 1, true);
        const QPoint farOutside = at(ring, true);
        const QColor topLeft = palette.color(rings[ring].TopLeft);
        const QColor bottomRight = palette.color(rings[ring].BottomRight);
        // Top and left up to the far side's inner boundary; bottom and right take the corners.
        painter.fillRect(
            QRect(QPoint(outside.x(), outside.y()), QPoint(farInside.x() - 1, inside.y() - 1)),
            topLeft);
        // QRect built from two points includes both of them, hence the -1 on each inner boundary.
        painter.fillRect(
            QRect(QPoint(outside.x(), inside.y()), QPoint(inside.x() - 1, farInside.y() - 1)),
            topLeft);
        painter.fillRect(QRect(QPoint(outside.x(), farInside.y()),
                               QPoint(farOutside.x() - 1, farOutside.y() - 1)),
                         bottomRight);
        painter.fillRect(QRect(QPoint(farInside.x(), outside.y()),
                               QPoint(farOutside.x() - 1, farInside.y() - 1)),
                         bottomRight);
    }
    // Puts back the caller's transform.
    painter.restore();
}

} // namespace quibbit
