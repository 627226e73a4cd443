#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace quibbit::bench {

// Nearest-rank percentile, p in [0, 100]; 0 for no values.
inline double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

inline double Median(const std::vector<double>& values) {
    if (values.empty()) {
        return 0.0;
    }
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2.0;
}

// Zero when the baseline is zero: a ratio to nothing says nothing.
inline double Ratio(double value, double baseline) {
    return baseline == 0.0 ? 0.0 : value / baseline;
}

} // namespace quibbit::bench
