#pragma once

#include "platform/Random.h"

#include <cstdint>
#include <random>

namespace quibbit {

// The process's generator: Mersenne Twister, seeded from the clock once at start-up.
class ClockSeededRandom : public Random {
public:
    void SeedRandomFromClock() override;
    // 24 random bits over 2^24: uniform on the single-precision grid of [0, 1), never 1.0
    // (a float built by dividing a wider integer can round up to 1.0).
    float NextRandom() override;

private:
    friend class ClockSeededRandomPeer;

    std::mt19937 Generator;
};

} // namespace quibbit
