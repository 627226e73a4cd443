#pragma once

#include "ui/windows/frmSnake.h"

namespace quibbit {

class QtTimer;

// The main window's game and timer, which the program reaches only through the window's
// controls, for tests and benchmarks to read and set up.
class frmSnakePeer {
public:
    static GameState& Game(frmSnake& window) { return window.State; }
    static QtTimer& MoveTimer(frmSnake& window) { return *window.tmrMove; }
};

} // namespace quibbit
