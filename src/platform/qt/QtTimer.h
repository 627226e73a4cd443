#pragma once

#include "platform/Timer.h"

#include <QTimer>
#include <utility>

namespace quibbit {

class TickWaker;

// A precise periodic timer: each tick is due one interval after the previous one was due,
// so ticks do not drift; starting it restarts its period.
class QtTimer : public Timer {
public:
    QtTimer();

    void SetTimerRunning(bool running) override;
    std::int32_t TimerInterval() const override { return Clock.interval(); }
    void SetTimerInterval(std::int32_t milliseconds) override;
    bool IsTimerRunning() const { return Clock.isActive(); }

    // Calls onTick at each tick while context lives.
    template <typename Handler> void ConnectTick(const QObject* context, Handler onTick) {
        QObject::connect(&Clock, &QTimer::timeout, context, std::move(onTick));
    }

private:
    friend class QtTimerPeer;

    QTimer Clock;
    // Owned by Clock.
    TickWaker* Waker;
};

} // namespace quibbit
