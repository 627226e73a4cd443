#pragma once

#include <QFont>
#include <QFontMetrics>
#include <functional>

namespace quibbit {

// The font, or a smaller size of it just small enough that fits holds for its metrics; never
// below a readable size.
QFont FittedFont(const QFont& font, const std::function<bool(const QFontMetrics&)>& fits);

} // namespace quibbit
