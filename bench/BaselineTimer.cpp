/*
 * Records a monotonic timestamp for each of a fixed number of timer events on a worker thread.
 * StartOnOwnThread moves the timer there and starts it, the last wanted event stops it and ends
 * the worker, and WaitForTicks blocks the caller until that end.
 */
#include "BaselineTimer.h"

#include "platform/MonotonicClock.h"

#include <QCoreApplication>
#include <QTimerEvent>

namespace quibbit::bench {

BaselineTimer::BaselineTimer(int intervalMs, int ticks, Qt::TimerType type)
    : Wanted(static_cast<std::size_t>(ticks)) {
    setInterval(intervalMs);
    setTimerType(type);
    Ticks.reserve(Wanted);
}

BaselineTimer::~BaselineTimer() {
    Worker.quit();
    Worker.wait();
}

void BaselineTimer::StartOnOwnThread() {
    moveToThread(&Worker);
    Worker.start();
    // start() has to run on the worker thread that now owns the timer, so it is queued into that
    // thread's event loop.
    QMetaObject::invokeMethod(
        this, [this] { start(); }, Qt::QueuedConnection);
}

void BaselineTimer::WaitForTicks() {
    Worker.wait();
}

void BaselineTimer::timerEvent(QTimerEvent* event) {
    if (event->timerId() == timerId()) {
        Ticks.push_back(MonotonicNs());
        if (Ticks.size() >= Wanted) {
            stop();
            // Back to the main thread, which deletes it once the worker has ended.
            moveToThread(QCoreApplication::instance()->thread());
            Worker.quit();
            return;
        }
    }
    QTimer::timerEvent(event);
}

} // namespace quibbit::bench
