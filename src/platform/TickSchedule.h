#pragma once

#include <cstdint>

namespace quibbit {

// What just happened to a periodic timer.
enum class TickEvent { Started, Ticked, Stopped };

// When a precise periodic timer's next tick is due, in nanoseconds on the monotonic clock, by
// the rule the timer itself follows: the first tick one interval after the start, each later one
// an interval after the previous one was due, or an interval from now when a tick came more
// than an interval late. A tick before its time sets the step anew. 0 when none is due: the
// timer is stopped or has no interval.
std::int64_t NextTickDueNs(TickEvent event, bool running, std::int32_t intervalMs,
                           std::int64_t previousDueNs, std::int64_t nowNs);

} // namespace quibbit
