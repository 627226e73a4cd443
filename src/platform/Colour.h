#pragma once

#include <cstdint>

namespace quibbit {

// A 24-bit colour stored as 0x00BBGGRR, so pure red is 255.
using Colour = std::uint32_t;

constexpr Colour RgbColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<Colour>(red) | (static_cast<Colour>(green) << 8) |
           (static_cast<Colour>(blue) << 16);
}

constexpr std::uint8_t RedOf(Colour colour) {
    return colour & 0xFFU;
}
constexpr std::uint8_t GreenOf(Colour colour) {
    return (colour >> 8) & 0xFFU;
}
constexpr std::uint8_t BlueOf(Colour colour) {
    return (colour >> 16) & 0xFFU;
}

} // namespace quibbit
