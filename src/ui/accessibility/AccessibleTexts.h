#pragma once

#include "game/GameState.h"
#include "ui/languages/Translator.h"

#include <string>
#include <string_view>

namespace quibbit {

// What a screen reader reads for a counter: its caption and its value, "Lives: 2".
std::string CounterName(std::string_view caption, std::string_view value,
                        const Translator& lookUp = KeepEnglish);

// The board in words, for a player who listens: the snake's length, heading and head, and the
// apple; where a crash happened; whether the game is paused; what to do before the first game
// and after the last life.
// Columns and rows are the rules' own: inside the walls, columns 1 to 50 and rows 1 to 24.
// livesLeft is the lives counter as the rules read it.
std::string DescribeBoard(const GameState& state, double livesLeft,
                          const Translator& lookUp = KeepEnglish);

} // namespace quibbit
