#pragma once

#include <chrono>
#include <cstdint>

namespace quibbit {

// Nanoseconds on the clock Qt's timers run on (CLOCK_MONOTONIC on Linux), so a tick's deadline,
// a launcher and the process it starts all read the same clock.
inline std::int64_t MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace quibbit
