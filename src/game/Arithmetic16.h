#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quibbit {

// 16-bit sums stop at the range's ends instead of wrapping.
constexpr std::int16_t SaturatingAdd16(std::int16_t a, std::int32_t b) {
    std::int32_t sum = static_cast<std::int32_t>(a) + b;
    sum = std::clamp<std::int32_t>(sum, std::numeric_limits<std::int16_t>::min(),
                                   std::numeric_limits<std::int16_t>::max());
    return static_cast<std::int16_t>(sum);
}

} // namespace quibbit
