#include "SquareLoopPilot.h"

#include "platform/qt/QtTimer.h"
#include "support/QtTimerPeer.h"
#include "support/frmSnakePeer.h"
#include "ui/windows/frmSnake.h"

#include <QPushButton>
#include <stdexcept>

namespace quibbit::bench {

namespace {
constexpr int TicksToFirstCorner = 5;
constexpr int Side = 10;
} // namespace

SquareLoopPilot::SquareLoopPilot(frmSnake& window)
    : QObject(&window), Left(window.findChild<QPushButton*>(QStringLiteral("cmdLeft"))),
      Right(window.findChild<QPushButton*>(QStringLiteral("cmdRight"))) {
    if (Left == nullptr || Right == nullptr) {
        throw std::runtime_error("expected the window's cmdLeft and cmdRight buttons");
    }
    // Connected after the window's own tick, so each turn lands between two ticks.
    connect(&QtTimerPeer::Source(frmSnakePeer::MoveTimer(window)), &QTimer::timeout, this,
            &SquareLoopPilot::AfterTick);
}

void SquareLoopPilot::AfterTick() {
    ++Ticks;
    if (Ticks == TicksToFirstCorner) {
        Left->click(); // heading down, the snake's own left is the board's right
    } else if (Ticks > TicksToFirstCorner && (Ticks - TicksToFirstCorner) % Side == 0) {
        Right->click();
    }
    Q_EMIT Ticked(Ticks);
}

} // namespace quibbit::bench
