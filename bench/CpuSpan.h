#pragma once

#include <functional>
#include <thread>

namespace quibbit::bench {

class ProbeApplication;

// The process's CPU time and timer events over a span of wall time. It waits on a thread of its
// own, so measuring adds no timer to the event loop it watches; the result is handed back on
// the application's thread.
class CpuSpan {
public:
    struct Result {
        double CpuMs = 0;
        double WallMs = 0;
        long TimerEvents = 0;
        long WatchedTimerEvents = 0;
    };

    CpuSpan(ProbeApplication& application, int settleMs, int spanMs,
            std::function<void(const Result&)> done);
    ~CpuSpan();
    CpuSpan(const CpuSpan&) = delete;
    CpuSpan& operator=(const CpuSpan&) = delete;

private:
    std::thread Worker;
};

} // namespace quibbit::bench
