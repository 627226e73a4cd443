#include "platform/Conversions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace quibbit {

std::string IntToText(std::int16_t value) {
    return std::to_string(value);
}

std::string RealToText(double value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    double whole = std::round(value);
    if (whole == 0.0) {
        // Avoids "-0".
        return "0";
    }
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    return buffer;
}

double TextToReal(std::string_view text) {
    double value = 0.0;
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && *first == ' ') {
        ++first;
    }
    if (std::from_chars(first, last, value).ec != std::errc{}) {
        return 0.0;
    }
    return value;
}

std::int16_t RoundToInt16(double value) {
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    if (std::isnan(value)) {
        return 0;
    }
    double floor = std::floor(value);
    double fraction = value - floor;
    double nearest = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        nearest = floor + 1.0;
    }
    if (nearest < lowest) {
        return std::numeric_limits<std::int16_t>::min();
    }
    if (nearest > highest) {
        return std::numeric_limits<std::int16_t>::max();
    }
    return static_cast<std::int16_t>(nearest);
}

} // namespace quibbit
