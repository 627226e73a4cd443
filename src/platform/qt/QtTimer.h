#pragma once

#include "platform/Timer.h"

#include <QTimer>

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

    bool IsRunning() const { return Clock.isActive(); }
    // The Qt timer whose timeout is the tick event.
    QTimer& Source() { return Clock; }

private:
    QTimer Clock;
    // Owned by Clock.
    TickWaker* Waker;
};

} // namespace quibbit
