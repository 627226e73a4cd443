#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quibbit {

// Plain decimal digits with "-" before a negative; 0 gives "0".
std::string IntToText(std::int16_t value);
// A whole number as plain decimal digits, "-" before a negative, no point.
std::string RealToText(double value);
// Reads back what IntToText or RealToText wrote; text that holds no number reads as 0.
double TextToReal(std::string_view text);
// To nearest, exact halves to even; saturates outside the 16-bit range.
std::int16_t RoundToInt16(double value);
// A trail slot that was never written holds 0, so it equals 0 and nothing else.
// Inline: the tick's bite test calls it for every slot of the body.
constexpr bool CellEquals(std::int16_t cell, std::int16_t value) {
    return cell == value;
}

} // namespace quibbit
