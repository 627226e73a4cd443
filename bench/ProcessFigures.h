#pragma once

#include <cstdint>
#include <cstdlib>
#include <sys/resource.h>

namespace quibbit::bench {

// User plus system time of every thread of this process so far.
inline std::int64_t CpuTimeNs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval& time) {
        return static_cast<std::int64_t>(time.tv_sec) * 1000000 + time.tv_usec;
    };
    return (micros(usage.ru_utime) + micros(usage.ru_stime)) * 1000;
}

inline long PeakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The launcher's CLOCK_MONOTONIC reading just before it exec'd this process; -1 when absent.
inline std::int64_t LaunchNs() {
    const char* value = std::getenv("QUIBBIT_BENCH_LAUNCH_NS");
    return value == nullptr ? -1 : std::strtoll(value, nullptr, 10);
}

} // namespace quibbit::bench
