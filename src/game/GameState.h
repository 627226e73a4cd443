#pragma once

#include "game/GameConstants.h"

#include <array>
#include <cstdint>

namespace quibbit {

// All state of a game but its three counters, which live only as label text.
// Created zeroed and never cleared as a whole: earlier boards leave their trail behind.
struct GameState {
    std::int16_t MaxLength = 0;
    std::int16_t SnakeLength = 0;
    std::int16_t HeadX = 0;
    std::int16_t HeadY = 0;
    std::int16_t AppleX = 0;
    std::int16_t AppleY = 0;
    std::int16_t PointsPerApple = 0;
    std::int16_t Direction = HeadingDown;
    // Slot 0 is the head, slot k the cell the head held k ticks ago; unwritten slots hold 0.
    std::array<std::int16_t, TrailSlots> TrailX{};
    std::array<std::int16_t, TrailSlots> TrailY{};
    std::int16_t Crashed = FlagClear;
    std::int16_t KeyTaken = FlagClear;
    std::int16_t GrowthPerApple = 0;
    // Set while the player holds the game still; only New Game and Pause change it.
    std::int16_t Paused = FlagClear;
};

// A trail slot that was never written holds 0, so it equals 0 and nothing else.
// Inline: the tick's bite test calls it for every slot of the body.
constexpr bool CellEquals(std::int16_t cell, std::int16_t value) {
    return cell == value;
}

} // namespace quibbit
