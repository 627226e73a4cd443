#pragma once

#include "replay/ReplayEvent.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace quibbit::replay {

// A whole replay: the random numbers to hand out and the events to play.
struct ReplayScript {
    // Far beyond any real replay, yet small enough that reading and checking a script stays
    // within a few times its size in memory. The output is not so bounded: an event that moves
    // the snake takes 9 bytes (["tick"],) and prints one line of up to some 10.3 KB (a body of
    // 1201 cells at 8 bytes each and some 700 bytes besides), about 1,150 times as much, so
    // the largest script can print up to some 19 GB.
    static constexpr std::size_t MaxBytes = std::size_t{16} * 1024 * 1024;
    // Arrays and objects open at once. A script needs 3 (the script, "events", an event); the
    // margin lets a stray bracket or two still get a message about the event itself.
    static constexpr int MaxDepth = 8;

    std::vector<float> Randoms;
    std::vector<ReplayEvent> Events;

    // Checks the whole script before anything runs; throws ReplayError on the first fault in
    // reading order. Never builds the document: each event is checked as the parser reads it.
    static ReplayScript Parse(std::string_view text);
};

} // namespace quibbit::replay
