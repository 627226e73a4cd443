#pragma once

#include "game/GameConstants.h"
#include "platform/CheckItem.h"
#include "platform/Label.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/Surface.h"
#include "platform/Switch.h"
#include "platform/Timer.h"

#include <array>

namespace quibbit {

// The main window's controls as the rules reach them; the window owns them all.
struct GameControls {
    Surface& picGame;
    Timer& tmrMove;
    Label& lblApples;
    Label& lblLives;
    Label& lblScore;
    Switch& cmdLeft;
    Switch& cmdRight;
    std::array<CheckItem*, SpeedItemCount> mnuSpeed;
    MessageBox& Messages;
    Random& Randoms;
};

} // namespace quibbit
