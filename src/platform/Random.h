#pragma once

namespace quibbit {

// The process's one random generator.
class Random {
public:
    virtual ~Random() = default;

    virtual void SeedRandomFromClock() = 0;
    // Uniform in [0, 1); never 1.0.
    virtual float NextRandom() = 0;
};

} // namespace quibbit
