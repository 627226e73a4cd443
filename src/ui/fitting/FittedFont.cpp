#include "ui/fitting/FittedFont.h"

#include "ui/design/FontFit.h"

#include <QFontInfo>

namespace quibbit {

QFont FittedFont(const QFont& font, const std::function<bool(const QFontMetrics&)>& fits) {
    QFont sized = font;
    // A font given in pixels has no point size of its own until it is matched.
    const double preferred =
        font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    const double size = FittingPointSize(preferred, [&](double pointSize) {
        sized.setPointSizeF(pointSize);
        return fits(QFontMetrics(sized));
    });
    if (size == preferred && font.pointSizeF() <= 0) {
        return font;
    }
    sized.setPointSizeF(size);
    return sized;
}

} // namespace quibbit
