#pragma once

#include <QApplication>
#include <atomic>
#include <cstdint>

namespace quibbit::bench {

// The probes' application: notes when the first repaint of the watched window has been
// flushed to it, and counts timer events, all of them and those of one watched timer.
class ProbeApplication : public QApplication {
    Q_OBJECT

public:
    ProbeApplication(int& argc, char** argv);

    void WatchWindow(const QWidget* window) { Window = window; }
    void WatchTimer(const QObject* timer) { Timer = timer; }
    std::int64_t FirstPaintNs() const { return FirstPaint; }
    // Readable from any thread.
    long TimerEvents() const { return AllTimerEvents.load(std::memory_order_relaxed); }
    long WatchedTimerEvents() const { return WatchedEvents.load(std::memory_order_relaxed); }

    bool notify(QObject* receiver, QEvent* event) override;

Q_SIGNALS:
    void FirstPainted();

private:
    const QWidget* Window = nullptr;
    const QObject* Timer = nullptr;
    int Depth = 0;
    bool Painted = false;
    std::int64_t FirstPaint = -1;
    std::atomic<long> AllTimerEvents{0};
    std::atomic<long> WatchedEvents{0};
};

} // namespace quibbit::bench
