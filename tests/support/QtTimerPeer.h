#pragma once

#include "platform/qt/QtTimer.h"

namespace quibbit {

// The Qt timer inside the game's timer, for tests and benchmarks that watch or drive its ticks.
class QtTimerPeer {
public:
    static QTimer& Source(QtTimer& timer) { return timer.Clock; }
    static bool IsRunning(const QtTimer& timer) { return timer.Clock.isActive(); }
};

} // namespace quibbit
