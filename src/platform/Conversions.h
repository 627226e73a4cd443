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

} // namespace quibbit
