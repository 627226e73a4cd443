#pragma once

#include "game/GameConstants.h"
#include "scores/ScoreEntry.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quibbit {

// How many games each speed keeps.
constexpr int KeptPerSpeed = 10;

// The best games at each speed of the Speed menu (Fast, Medium, Slow), highest score first; of
// equal scores the one entered first stays ahead.
class ScoreTable {
public:
    // Whether a game with this score would enter the speed's table; a game that scored nothing
    // never does.
    bool Qualifies(int speed, std::int64_t score) const;
    // Enters the game and gives its place (0 for the top), or nothing when it does not enter,
    // which leaves the table as it was. The eleventh drops out.
    std::optional<int> Insert(int speed, const ScoreEntry& entry);
    // Gives the first entry equal to the one given a new name; false when none is there.
    bool Rename(int speed, const ScoreEntry& entry, const std::string& name);
    const std::vector<ScoreEntry>& Entries(int speed) const;

    bool operator==(const ScoreTable&) const = default;

private:
    std::array<std::vector<ScoreEntry>, SpeedItemCount> BySpeed;
};

bool IsSpeedIndex(int speed);

} // namespace quibbit
