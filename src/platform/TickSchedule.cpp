/*
 * Works only on the times it is given and reads no clock itself.
 */
#include "platform/TickSchedule.h"

namespace quibbit {

std::int64_t NextTickDueNs(TickEvent event, bool running, std::int32_t intervalMs,
                           std::int64_t previousDueNs, std::int64_t nowNs) {
    if (event == TickEvent::Stopped || !running || intervalMs <= 0) {
        return 0;
    }
    const std::int64_t interval = static_cast<std::int64_t>(intervalMs) * 1000000;
    if (event == TickEvent::Started) {
        return nowNs + interval;
    }
    // A previous deadline still ahead means this tick came early, so the step restarts from now.
    std::int64_t due = previousDueNs > nowNs ? nowNs : previousDueNs;
    due += interval;
    // Example: with an interval of 100 ms, a tick due 250 ms ago gives now - 150 ms, so the next
    // deadline becomes now + 100 ms.
    if (due < nowNs) {
        due = nowNs + interval;
    }
    return due;
}

} // namespace quibbit
