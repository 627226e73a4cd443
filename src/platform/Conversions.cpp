/*
 * Turns numbers into the decimal text that labels show and back again, and rounds reals to 16-bit
 * values. Input that cannot be represented gives 0 or a saturated value rather than an error.
 */
#include "platform/Conversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quibbit {

std::string IntToText(std::int16_t value) {
    return std::to_string(value);
}

std::string RealToText(double value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    // Halves round away from zero here, so 2.5 prints "3"; to_chars then has no fraction to write.
    double whole = std::round(value);
    if (whole == 0.0) {
        // Avoids "-0".
        return "0";
    }
    // Every digit of the largest double, its sign and no more.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 2> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), whole,
                                       std::chars_format::fixed, 0);
    return {digits.data(), written.ptr};
}

double TextToReal(std::string_view text) {
    double value = 0.0;
    const char* first = text.data();
    const char* last = first + text.size();
    // Only spaces are skipped; from_chars accepts neither leading whitespace nor "+".
    while (first != last && *first == ' ') {
        ++first;
    }
    // Text after a number is ignored: "12abc" reads as 12.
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
    // The default rounding mode rounds to nearest, exact halves to even.
    const double nearest = std::nearbyint(value);
    // The rounded value is what gets compared, so 32767.4 stays in range while 32767.6 rounds to
    // 32768 and saturates.
    if (nearest < lowest) {
        return std::numeric_limits<std::int16_t>::min();
    }
    if (nearest > highest) {
        return std::numeric_limits<std::int16_t>::max();
    }
    return static_cast<std::int16_t>(nearest);
}

} // namespace quibbit
