/*
 * Seeds the Mersenne Twister from two clocks mixed by XOR and turns each 32-bit output into a
 * float from its top 24 bits.
 */
#include "platform/ClockSeededRandom.h"

#include <chrono>

namespace quibbit {

void ClockSeededRandom::SeedRandomFromClock() {
    auto ticks = std::chrono::system_clock::now().time_since_epoch().count() ^
                 std::chrono::steady_clock::now().time_since_epoch().count();
    // Both 32-bit halves of the mixed count go into the seed, so neither the fast-changing low
    // bits nor the high bits are lost.
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    Generator.seed(seed);
}

float ClockSeededRandom::NextRandom() {
    constexpr float Scale = 1.0F / 16777216.0F; // 2^-24
    return static_cast<float>(Generator() >> 8) * Scale;
}

} // namespace quibbit
