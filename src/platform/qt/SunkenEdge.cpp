#include "platform/qt/SunkenEdge.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace quibbit {

void DrawSunkenEdge(QPainter& painter, const QRect& outer, int width, const QPalette& palette) {
    if (width >= 2) {
        // Dark then black at the top and left, light then light grey at the bottom and right.
        qDrawWinPanel(&painter, outer, palette, true);
        return;
    }
    painter.save();
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(palette.color(QPalette::Midlight));
    painter.drawLine(outer.bottomLeft() + QPoint(1, 0), outer.bottomRight());
    painter.drawLine(outer.topRight() + QPoint(0, 1), outer.bottomRight());
    painter.restore();
}

} // namespace quibbit
