#pragma once

#include <QObject>
#include <cstdint>

class QSocketNotifier;
class QTimer;

namespace quibbit {

// Wakes the event loop the moment a precise QTimer's next tick is due. Qt rounds every wait of
// its event loop up to a whole millisecond, which left each tick up to 1 ms late by an amount
// that changed from tick to tick. A timerfd on Linux; elsewhere it does nothing. The thread the
// timer runs on asks for short time slices (ShortTimeSlices.h) when the timer first starts.
class TickWaker : public QObject {
    Q_OBJECT

public:
    explicit TickWaker(QTimer& timer);
    ~TickWaker() override;

    // Call after the timer was started or restarted, and after it was stopped.
    void TimerStarted();
    void TimerStopped();

private:
    void AfterTick();
    void Arm(std::int64_t dueNs);

    QTimer& Watched;
    int Descriptor = -1;
    QSocketNotifier* Notifier = nullptr;
    std::int64_t DueNs = 0;
};

} // namespace quibbit
