#include "platform/qt/TickWaker.h"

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

namespace {

// The clock Qt's timers run on.
std::int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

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

// Qt made the first tick due one interval after its own reading of the clock, a moment before
// this one: waking at this reading plus the interval finds the tick due.
void TickWaker::TimerStarted() {
    if (Watched.isActive() && Watched.interval() > 0) {
        DueNs = MonotonicNs() + static_cast<std::int64_t>(Watched.interval()) * 1000000;
        Arm(DueNs);
    } else {
        TimerStopped();
    }
}

void TickWaker::TimerStopped() {
    Arm(0);
}

// Qt makes the next tick due one interval after this one was due, or one interval from now
// when the tick came more than an interval late; the waker follows the same rule.
void TickWaker::AfterTick() {
    if (!Watched.isActive() || Watched.interval() <= 0) {
        TimerStopped();
        return;
    }
    const std::int64_t now = MonotonicNs();
    const auto interval = static_cast<std::int64_t>(Watched.interval()) * 1000000;
    // A tick before its time (one sent by hand, or a waker out of step) sets the step anew.
    std::int64_t due = DueNs > now ? now : DueNs;
    due += interval;
    if (due < now) {
        due = now + interval;
    }
    DueNs = due;
    Arm(DueNs);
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
void TickWaker::TimerStarted() {}
void TickWaker::TimerStopped() {}
void TickWaker::AfterTick() {}
void TickWaker::Arm(std::int64_t) {}

#endif

} // namespace quibbit
