#pragma once

#include <cstdint>
#include <string>

namespace quibbit {

// One finished game in the best-scores table.
struct ScoreEntry {
    std::string Name;
    std::int64_t Score = 0;
    // Apples eaten over the whole game, every level together.
    std::int64_t Apples = 0;
    // The level the game ended at, the first being 1.
    std::int64_t Level = 1;
    // When the game ended, in seconds since the Unix epoch.
    std::int64_t EndedAt = 0;

    bool operator==(const ScoreEntry&) const = default;
};

} // namespace quibbit
