#pragma once

#include <cstdint>

namespace quibbit {

// The time slice a thread that keeps a tick asks for: the shortest the kernel grants.
constexpr std::int64_t ShortTimeSliceNs = 100000;

// Asks the kernel to run the calling thread, once woken, ahead of threads that have been busy
// for a while. Linux (6.12 and later) schedules a thread with a short time slice before a busy
// thread still inside its own longer slice; otherwise a thread waking on a core shared with a
// busy one often waits for that one's slice to end, to the next scheduler tick, up to 4 ms. The
// scheduling policy and the nice value stay as they are and no privilege is needed; where the
// kernel has no such slice it does nothing. Returns whether the kernel took it.
bool AskForShortTimeSlices();

// The calling thread's time slice as the kernel reports it, in ns; 0 where it cannot say.
std::int64_t ThreadTimeSliceNs();

} // namespace quibbit
