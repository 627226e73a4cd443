#include "platform/qt/QtTimer.h"

#include "platform/qt/TickWaker.h"

namespace quibbit {

QtTimer::QtTimer() : Waker(new TickWaker(Clock)) {
    Clock.setTimerType(Qt::PreciseTimer);
}

void QtTimer::SetTimerRunning(bool running) {
    if (running) {
        Clock.start();
        Waker->TimerStarted();
    } else {
        Clock.stop();
        Waker->TimerStopped();
    }
}

// A running timer restarts its period with the new interval.
void QtTimer::SetTimerInterval(std::int32_t milliseconds) {
    Clock.setInterval(milliseconds);
    if (Clock.isActive()) {
        Waker->TimerStarted();
    }
}

} // namespace quibbit
