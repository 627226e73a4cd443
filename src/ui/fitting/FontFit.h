#pragma once

#include <functional>

namespace quibbit {

// Below this a text is no longer comfortably read; a text that does not fit even here is drawn
// at this size all the same.
constexpr double ReadablePointSize = 6.0;
// How much smaller each size tried is than the last.
constexpr double FontStepPointSize = 0.5;

// The largest size from preferred down, in steps, at which fits holds: the preferred size itself
// where it fits, never less than the floor.
double FittingPointSize(double preferred, const std::function<bool(double pointSize)>& fits,
                        double floor = ReadablePointSize, double step = FontStepPointSize);

} // namespace quibbit
