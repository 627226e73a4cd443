#pragma once

#include "game/GameControls.h"

#include <cstdint>

namespace quibbit {

// A click on speed item `index` (0 Fast, 1 Medium, 2 Slow): sets the timer's interval at once
// and moves the check mark. Its points apply from the next New Game.
void SelectSpeed(GameControls& controls, std::int16_t index);

} // namespace quibbit
