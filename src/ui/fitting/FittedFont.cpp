#include "ui/fitting/FittedFont.h"

#include "ui/fitting/FontFit.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace quibbit {

double ReadableFloor() {
    // The floor is a size on the screen: where fonts get more pixels a point than the windows
    // were drawn for (a font resolution raised with the windows left unscaled), the same pixels
    // take fewer points.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double resolution = screen != nullptr ? screen->logicalDotsPerInchY() : DesignedDpi;
    return ReadablePointSize * std::min(1.0, DesignedDpi / resolution);
}

QFont FittedFont(const QFont& font, const std::function<bool(const QFontMetrics&)>& fits) {
    QFont sized = font;
    // A font given in pixels has no point size of its own until it is matched.
    const double preferred =
        font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    const double size = FittingPointSize(
        preferred,
        [&](double pointSize) {
            sized.setPointSizeF(pointSize);
            return fits(QFontMetrics(sized));
        },
        ReadableFloor());
    if (size == preferred && font.pointSizeF() <= 0) {
        return font;
    }
    sized.setPointSizeF(size);
    return sized;
}

} // namespace quibbit
