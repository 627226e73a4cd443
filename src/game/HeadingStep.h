#pragma once

#include "game/GameConstants.h"

#include <cstdint>

namespace quibbit {

// How far one tick moves the head, in columns and rows, for each heading; y grows downward.
struct HeadingStep {
    std::int16_t Columns = 0;
    std::int16_t Rows = 0;
};

// A heading outside the four leaves the head where it is.
constexpr HeadingStep StepFor(std::int16_t heading) {
    switch (heading) {
    case HeadingDown:
        return {0, 1};
    case HeadingLeft:
        return {-1, 0};
    case HeadingUp:
        return {0, -1};
    case HeadingRight:
        return {1, 0};
    default:
        return {};
    }
}

} // namespace quibbit
