#include "platform/qt/QtTimer.h"

namespace quibbit {

QtTimer::QtTimer() {
    Clock.setTimerType(Qt::PreciseTimer);
}

void QtTimer::SetTimerRunning(bool running) {
    if (running) {
        Clock.start();
    } else {
        Clock.stop();
    }
}

} // namespace quibbit
