#pragma once

#include "platform/Random.h"

namespace quibbit::bench {

// Every number is 0, so every apple lands on (1, 1), out of the pilot's square.
class ZeroRandom : public Random {
public:
    void SeedRandomFromClock() override {}
    float NextRandom() override { return 0.0F; }
};

} // namespace quibbit::bench
