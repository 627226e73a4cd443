/*
 * Steps down from the preferred size until fits holds, clamping the last step to the floor.
 */
#include "ui/fitting/FontFit.h"

namespace quibbit {

double FittingPointSize(double preferred, const std::function<bool(double pointSize)>& fits,
                        double floor, double step) {
    double size = preferred;
    // A preferred size at or below the floor is returned without being tested.
    while (size > floor && !fits(size)) {
        size = size - step > floor ? size - step : floor;
    }
    return size;
}

} // namespace quibbit
