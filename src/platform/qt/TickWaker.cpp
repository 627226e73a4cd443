#include "platform/qt/TickWaker.h"

#include "platform/MonotonicClock.h"
#include "platform/ShortTimeSlices.h"
#include "platform/TickSchedule.h"

#include <QTimer>

#ifdef __linux__
#include <QSocketNotifier>
#include <cerrno>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace quibbit {

#ifdef __linux__

TickWaker::TickWaker(QTimer& timer)
    : QObject(&timer), Watched(timer),
      Descriptor(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (Descriptor < 0) {
        return; // the timer keeps Qt's own timing
    }
    Notifier = new QSocketNotifier(Descriptor, QSocketNotifier::Read, this);
    // Waking is all it is for: the timer's own event fires in the same pass of the loop.
    connect(Notifier, &QSocketNotifier::activated, this, [this] {
        std::uint64_t expirations = 0;
        while (read(Descriptor, &expirations, sizeof expirations) < 0 && errno == EINTR) {
        }
    });
    connect(&Watched, &QTimer::timeout, this, &TickWaker::AfterTick);
}

TickWaker::~TickWaker() {
    if (Descriptor >= 0) {
        Notifier->setEnabled(false);
        close(Descriptor);
    }
}

void TickWaker::Arm(std::int64_t dueNs) {
    if (Descriptor < 0) {
        return;
    }
    itimerspec when{};
    when.it_value.tv_sec = static_cast<time_t>(dueNs / 1000000000);
    when.it_value.tv_nsec = static_cast<long>(dueNs % 1000000000);
    timerfd_settime(Descriptor, TFD_TIMER_ABSTIME, &when, nullptr);
}

#else

TickWaker::TickWaker(QTimer& timer) : QObject(&timer), Watched(timer) {}
TickWaker::~TickWaker() = default;
void TickWaker::Arm(std::int64_t) {}

#endif

// Qt made the first tick due one interval after its own reading of the clock, a moment before
// this one: waking at this reading plus the interval finds the tick due.
void TickWaker::TimerStarted() {
    DueNs = NextTickDueNs(TickEvent::Started, Watched.isActive(), Watched.interval(), DueNs,
                          MonotonicNs());
    Arm(DueNs);
    // Once per thread: woken, the thread that keeps the tick gets onto a busy core at once.
    thread_local const bool asked = AskForShortTimeSlices();
    static_cast<void>(asked);
}

void TickWaker::TimerStopped() {
    DueNs = 0;
    Arm(DueNs);
}

void TickWaker::AfterTick() {
    DueNs = NextTickDueNs(TickEvent::Ticked, Watched.isActive(), Watched.interval(), DueNs,
                          MonotonicNs());
    Arm(DueNs);
}

} // namespace quibbit
