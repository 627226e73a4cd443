#pragma once

#include "platform/Colour.h"

#include <array>
#include <cstdint>
#include <string_view>

// Every constant of the game's rules, named once.
namespace quibbit {

// Flags hold -1 for true and 0 for false.
constexpr std::int16_t FlagSet = -1;
constexpr std::int16_t FlagClear = 0;

// Headings, as stored in GameState::Direction.
constexpr std::int16_t HeadingDown = 0;
constexpr std::int16_t HeadingLeft = 1;
constexpr std::int16_t HeadingUp = 2;
constexpr std::int16_t HeadingRight = 3;
constexpr std::int16_t HeadingCount = 4;

// The board's scale: columns 0 and BoardColumns - 1, rows 0 and BoardRows - 1 are wall.
constexpr int BoardColumns = 51;
constexpr int BoardRows = 25;

// One slot more than the board has cells. A body that does not bite itself holds distinct cells
// inside the walls, plus the start cell on the wall row, so it never gets near the end.
constexpr int TrailSlots = BoardColumns * BoardRows + 1;

// A fresh board: a one-cell snake on the top wall row, heading down.
constexpr std::int16_t StartColumn = 25;
constexpr std::int16_t StartRow = 0;
constexpr std::int16_t StartMaxLength = 5;
constexpr std::int16_t StartSnakeLength = 1;

constexpr Colour AppleColour = 255;
constexpr Colour SnakeColour = RgbColour(0, 192, 0);

// Where the apple is said to be once no free cell is left: a wall cell, which no head eats.
constexpr std::int16_t NoAppleColumn = 0;
constexpr std::int16_t NoAppleRow = 0;

// Level rule.
constexpr double ApplesPerLevel = 25;
constexpr std::int32_t MinimumInterval = 50;
constexpr std::int32_t IntervalStep = 10;
constexpr std::int16_t GrowthStep = 2;
constexpr std::int16_t PointsStep = 1;

// New Game.
constexpr std::int16_t NewGameScore = 0;
constexpr std::int16_t NewGameLives = 3;
constexpr std::int16_t NewGameApples = 0;
constexpr std::int16_t NewGameGrowth = 3;

// Speed items: Fast, Medium, Slow. Interval = index x 50 + 70.
constexpr int SpeedItemCount = 3;
constexpr std::int16_t SpeedIntervalBase = 70;
constexpr std::int16_t SpeedIntervalStep = 50;
constexpr std::array<std::int16_t, SpeedItemCount> PointsPerAppleBySpeed = {3, 2, 1};

// The main window as designed, before any speed is chosen.
constexpr std::int32_t DesignedTimerInterval = 250;
constexpr int DesignedSpeedIndex = 1;

// Virtual-key codes that steer.
constexpr std::int32_t KeyCodeLeft = 37;
constexpr std::int32_t KeyCodeRight = 39;

// The four message boxes.
constexpr std::string_view BitePrompt = "Oww. Biting yourself can really, really hurt.";
constexpr std::string_view BiteTitle = "Chomp!";
constexpr std::string_view WallPrompt =
    "Oww. Those walls are hard. Maybe you shouldn't run into them anymore.";
constexpr std::string_view WallTitle = "Splat!";
constexpr std::string_view BiteGameOverPrefix = "Chomp! That stings. At least you got ";
constexpr std::string_view WallGameOverPrefix = "Splat! That hurt. Oh well. At least you got ";
constexpr std::string_view GameOverSuffix = " points.";
constexpr std::string_view GameOverTitle = "Game Over";

} // namespace quibbit
