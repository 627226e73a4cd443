#pragma once

#include "replay/ReplayEvent.h"

#include <string_view>
#include <vector>

namespace quibbit::replay {

// A whole replay: the random numbers to hand out and the events to play.
struct ReplayScript {
    std::vector<float> Randoms;
    std::vector<ReplayEvent> Events;

    // Checks the whole script before anything runs; throws ReplayError on the first fault.
    static ReplayScript Parse(std::string_view text);
};

} // namespace quibbit::replay
