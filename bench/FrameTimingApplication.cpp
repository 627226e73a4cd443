/*
 * Wraps every event delivery to build one frame record per timer event of the tick source. Later
 * paint events add their area to that frame, and the ends of the board's first paint and of the
 * outermost event around it are stamped. Paints before the first tick are not recorded.
 */
#include "FrameTimingApplication.h"

#include "platform/MonotonicClock.h"

#include <QPaintEvent>
#include <QWidget>

namespace quibbit::bench {

namespace {
// QRegion keeps its rectangles non-overlapping, so summing their areas gives the region's area: a
// 10 x 10 and a 5 x 4 rectangle give 120.
std::int64_t AreaOf(const QRegion& region) {
    std::int64_t area = 0;
    for (const QRect& rect : region) {
        area += static_cast<std::int64_t>(rect.width()) * rect.height();
    }
    return area;
}
} // namespace

FrameTimingApplication::FrameTimingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void FrameTimingApplication::Watch(const QObject* tickSource, const QWidget* board) {
    TickSource = tickSource;
    Board = board;
    Record.clear();
    Record.reserve(1024);
}

bool FrameTimingApplication::notify(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Timer && receiver == TickSource && TickSource != nullptr) {
        Record.push_back(Frame{MonotonicNs()});
    }
    std::int64_t area = 0;
    const bool painting = type == QEvent::Paint && !Record.empty() && receiver->isWidgetType();
    if (painting) {
        area = AreaOf(static_cast<QPaintEvent*>(event)->region());
    }
    // Paint events are delivered inside an outer event, and Depth counts the nesting; its return
    // to 0 marks the end of that outermost event.
    ++Depth;
    const bool result = QApplication::notify(receiver, event);
    --Depth;
    const std::int64_t now = MonotonicNs();
    if (painting) {
        Frame& frame = Record.back();
        frame.WindowArea += area;
        if (receiver == Board) {
            frame.BoardArea += area;
            ++frame.BoardPaints;
            if (frame.PaintEndNs < 0) {
                frame.PaintEndNs = now;
            }
            BoardPainted = true;
        }
    }
    // The outermost event that painted the board has also flushed it to the window.
    if (Depth == 0 && BoardPainted) {
        BoardPainted = false;
        if (Record.back().FlushEndNs < 0) {
            Record.back().FlushEndNs = MonotonicNs();
        }
    }
    return result;
}

} // namespace quibbit::bench
