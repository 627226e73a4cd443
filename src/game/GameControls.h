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
#include <cstddef>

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
    CheckItem& mnuPause;
    MessageBox& Messages;
    Random& Randoms;
};

// The rules' view of a window's speed items, in menu order: Fast, Medium, Slow.
template <typename Item>
std::array<CheckItem*, SpeedItemCount> SpeedItemsOf(std::array<Item, SpeedItemCount>& items) {
    std::array<CheckItem*, SpeedItemCount> pointers{};
    for (std::size_t index = 0; index < items.size(); ++index) {
        pointers[index] = &items[index];
    }
    return pointers;
}

} // namespace quibbit
