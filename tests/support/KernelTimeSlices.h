#pragma once

#include <cstdint>
#include <thread>

#ifdef __linux__
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace quibbit {

// Whether the kernel grants a fair thread a time slice of its own, found by asking it straight,
// on a thread that is then thrown away: the tests of the code that asks skip on an older kernel
// by this, never by that code's own answer, which could be wrong. The slice asked for is not the
// game's, so that the answer cannot come from the game's code.
inline bool KernelGrantsTimeSlices() {
#ifdef __linux__
    // The kernel's sched_attr as its first version laid it out; spelt here so that the probe
    // shares no header with the code under test (glibc's and the kernel's also clash).
    struct Attributes {
        std::uint32_t Size;
        std::uint32_t Policy;
        std::uint64_t Flags;
        std::int32_t Nice;
        std::uint32_t Priority;
        std::uint64_t Runtime;
        std::uint64_t Deadline;
        std::uint64_t Period;
    };
    constexpr std::uint64_t probeNs = 1000000;
    bool granted = false;
    std::thread([&] {
        Attributes attributes{};
        if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0 ||
            attributes.Policy != SCHED_OTHER) {
            return;
        }
        attributes.Size = sizeof attributes;
        attributes.Flags = 0;
        attributes.Runtime = probeNs;
        if (syscall(SYS_sched_setattr, 0, &attributes, 0) != 0) {
            return;
        }
        attributes = Attributes{};
        granted = syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) == 0 &&
                  attributes.Runtime == probeNs;
    }).join();
    return granted;
#else
    return false;
#endif
}

} // namespace quibbit
