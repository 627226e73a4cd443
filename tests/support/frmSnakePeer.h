#pragma once

#include "ui/windows/frmSnake.h"

#include <memory>
#include <utility>

namespace quibbit {

class QtTimer;

// The main window's game and timer, which the program reaches only through the window's
// controls, for tests and benchmarks to read and set up.
class frmSnakePeer {
public:
    static GameState& Game(frmSnake& window) { return window.State; }
    static QtTimer& MoveTimer(frmSnake& window) { return *window.tmrMove; }
    // Puts another output in place of the sound device's; the window owns it from then on.
    static void ReplaceSounds(frmSnake& window, std::unique_ptr<SoundOutput> sounds) {
        window.Sounds = std::move(sounds);
    }
};

} // namespace quibbit
