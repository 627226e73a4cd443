#pragma once

#include <QThread>
#include <QTimer>
#include <cstdint>
#include <vector>

namespace quibbit::bench {

// A bare QTimer on a thread of its own that notes when each timer event arrives, just before
// its timeout: the game's tick without the game, measured over the same span beside it.
class BaselineTimer : public QTimer {
    Q_OBJECT

public:
    BaselineTimer(int intervalMs, int ticks, Qt::TimerType type);
    ~BaselineTimer() override;

    void StartOnOwnThread();
    void WaitForTicks();
    // Safe to read once WaitForTicks has returned.
    const std::vector<std::int64_t>& TickNs() const { return Ticks; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QThread Worker;
    std::size_t Wanted;
    std::vector<std::int64_t> Ticks;
};

} // namespace quibbit::bench
