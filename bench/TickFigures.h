#pragma once

#include "Stats.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace quibbit::bench {

// How evenly a run of ticks came: the deviation of each period from the interval, |T - interval|,
// the total drift (last - first - (n - 1) intervals), and how many periods took more than one
// and a half intervals, a tick lost.
struct TickFigures {
    double Median = 0;
    double P95 = 0;
    double P99 = 0;
    double Drift = 0;
    int Lost = 0;
};

inline TickFigures TickDeviation(const std::vector<std::int64_t>& ticks, int intervalMs) {
    TickFigures figures;
    if (ticks.size() < 2) {
        return figures;
    }
    std::vector<double> deviations;
    for (std::size_t index = 1; index < ticks.size(); ++index) {
        const double period = static_cast<double>(ticks[index] - ticks[index - 1]) / 1e6;
        deviations.push_back(std::abs(period - intervalMs));
        figures.Lost += period > 1.5 * intervalMs ? 1 : 0;
    }
    figures.Median = Median(deviations);
    figures.P95 = Percentile(deviations, 95);
    figures.P99 = Percentile(deviations, 99);
    figures.Drift = static_cast<double>(ticks.back() - ticks.front()) / 1e6 -
                    static_cast<double>(ticks.size() - 1) * intervalMs;
    return figures;
}

} // namespace quibbit::bench
