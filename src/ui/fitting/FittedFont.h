#pragma once

#include <QFont>
#include <QFontMetrics>
#include <functional>

namespace quibbit {

// The font resolution the windows were drawn for.
constexpr double DesignedDpi = 96.0;

// The readable floor in points on the application's screen: the readable size at the designed
// resolution, as many pixels high at a higher one.
double ReadableFloor();

// The font, or a smaller size of it just small enough that fits holds for its metrics; never
// below a readable size.
QFont FittedFont(const QFont& font, const std::function<bool(const QFontMetrics&)>& fits);

} // namespace quibbit
