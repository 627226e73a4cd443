/*
 * Counts timer events, all of them and the watched timer's, and stamps the moment the first paint
 * of any widget in the watched window has been flushed, by wrapping every event delivery; that
 * stamp is taken once, followed by FirstPainted.
 */
#include "ProbeApplication.h"

#include "platform/MonotonicClock.h"

#include <QWidget>

namespace quibbit::bench {

ProbeApplication::ProbeApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProbeApplication::notify(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Timer) {
        // The counts are read from CpuSpan's own thread; relaxed order is enough for a tally that
        // orders no other data.
        AllTimerEvents.fetch_add(1, std::memory_order_relaxed);
        if (receiver == Timer && Timer != nullptr) {
            WatchedEvents.fetch_add(1, std::memory_order_relaxed);
        }
    }
    const bool paintsWindow = FirstPaint < 0 && Window != nullptr && type == QEvent::Paint &&
                              receiver->isWidgetType() &&
                              static_cast<QWidget*>(receiver)->window() == Window;
    ++Depth;
    const bool result = QApplication::notify(receiver, event);
    --Depth;
    Painted = Painted || paintsWindow;
    // The outermost event that painted the window has also flushed it to the screen.
    if (Depth == 0 && Painted && FirstPaint < 0) {
        FirstPaint = MonotonicNs();
        Q_EMIT FirstPainted();
    }
    return result;
}

} // namespace quibbit::bench
