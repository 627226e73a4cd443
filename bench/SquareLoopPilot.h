#pragma once

#include <QObject>

class QPushButton;

namespace quibbit {
class frmSnake;
}

namespace quibbit::bench {

// Keeps a game alive for as long as asked: the snake goes down to row 5, then round a 10 x 10
// square clear of the walls and of the apple on (1, 1), turned by the window's own buttons.
class SquareLoopPilot : public QObject {
    Q_OBJECT

public:
    explicit SquareLoopPilot(frmSnake& window);

    // Counts from a fresh board: call it right after New Game.
    void Restart() { Ticks = 0; }
    int TicksSinceRestart() const { return Ticks; }

Q_SIGNALS:
    void Ticked(int ticks);

private:
    void AfterTick();

    QPushButton* Left = nullptr;
    QPushButton* Right = nullptr;
    int Ticks = 0;
};

} // namespace quibbit::bench
