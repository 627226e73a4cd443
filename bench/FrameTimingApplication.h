#pragma once

#include <QApplication>
#include <cstdint>
#include <vector>

namespace quibbit::bench {

// Follows each tick through the event loop: when its timer event arrives, when the board's
// repaint after it ends, when the window update that carried that repaint ends, and how much
// was repainted.
class FrameTimingApplication : public QApplication {
    Q_OBJECT

public:
    struct Frame {
        std::int64_t TickNs = 0;
        std::int64_t PaintEndNs = -1;
        std::int64_t FlushEndNs = -1;
        // Logical pixels, summed over the paint events' regions.
        std::int64_t BoardArea = 0;
        std::int64_t WindowArea = 0;
        int BoardPaints = 0;
    };

    FrameTimingApplication(int& argc, char** argv);

    // Starts a fresh record: a frame per timer event of tickSource.
    void Watch(const QObject* tickSource, const QWidget* board);
    const std::vector<Frame>& Frames() const { return Record; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    const QObject* TickSource = nullptr;
    const QWidget* Board = nullptr;
    std::vector<Frame> Record;
    int Depth = 0;
    bool BoardPainted = false;
};

} // namespace quibbit::bench
