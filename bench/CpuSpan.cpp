/*
 * Measures the process's CPU time, wall time and timer events over one span on a thread of its
 * own. The thread sleeps through the settle delay, snapshots the counters, sleeps to the span's
 * end and queues the differences to the done callback on the application's thread.
 */
#include "CpuSpan.h"

#include "ProbeApplication.h"
#include "ProcessFigures.h"
#include "platform/MonotonicClock.h"

#include <chrono>

namespace quibbit::bench {

CpuSpan::CpuSpan(ProbeApplication& application, int settleMs, int spanMs,
                 std::function<void(const Result&)> done)
    : Worker([&application, settleMs, spanMs, done = std::move(done)] {
          std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
          const std::int64_t wall0 = MonotonicNs();
          const std::int64_t cpu0 = CpuTimeNs();
          const long timers0 = application.TimerEvents();
          const long watched0 = application.WatchedTimerEvents();
          // Sleeping to a deadline taken from wall0, rather than for a duration, keeps the span at
          // spanMs even when taking the snapshots took time.
          std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
              std::chrono::nanoseconds(wall0) + std::chrono::milliseconds(spanMs)));
          Result result;
          result.CpuMs = static_cast<double>(CpuTimeNs() - cpu0) / 1e6;
          result.WallMs = static_cast<double>(MonotonicNs() - wall0) / 1e6;
          result.TimerEvents = application.TimerEvents() - timers0;
          result.WatchedTimerEvents = application.WatchedTimerEvents() - watched0;
          QMetaObject::invokeMethod(
              &application, [done, result] { done(result); }, Qt::QueuedConnection);
      }) {}

CpuSpan::~CpuSpan() {
    // Joining means a CpuSpan blocks in its destructor until its settle delay and span have both
    // passed.
    Worker.join();
}

} // namespace quibbit::bench
