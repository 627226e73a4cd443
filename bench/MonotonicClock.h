#pragma once

#include <chrono>
#include <cstdint>

namespace quibbit::bench {

// CLOCK_MONOTONIC on Linux, so a launcher and the process it starts read the same clock.
inline std::int64_t MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace quibbit::bench
