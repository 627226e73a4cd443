/*
 * Keeps each speed's best games in a vector sorted by score, highest first. Qualifies decides
 * whether a score gets in, Insert places a game after any equal scores and trims the list back to
 * KeptPerSpeed, Rename finds an entry by equality and renames it, and Entries reads one speed's
 * list. Every public method checks the speed index first, so an out-of-range speed changes nothing
 * and reads as empty.
 */
#include "scores/ScoreTable.h"

#include <algorithm>

namespace quibbit {

bool IsSpeedIndex(int speed) {
    return speed >= 0 && speed < SpeedItemCount;
}

bool ScoreTable::Qualifies(int speed, std::int64_t score) const {
    if (!IsSpeedIndex(speed) || score <= 0) {
        return false;
    }
    const std::vector<ScoreEntry>& entries = BySpeed[speed];
    // A tie with the last kept entry does not push it out: the earlier game stays.
    return entries.size() < KeptPerSpeed || score > entries.back().Score;
}

std::optional<int> ScoreTable::Insert(int speed, const ScoreEntry& entry) {
    if (!Qualifies(speed, entry.Score)) {
        return std::nullopt;
    }
    std::vector<ScoreEntry>& entries = BySpeed[speed];
    // The comparator is true while the new score beats the kept one, so the insertion point lands
    // after every equal score: with {500, 300, 300, 100} and a new 300, place is index 3 and the
    // rank given back is 3.
    const auto place = std::upper_bound(
        entries.begin(), entries.end(), entry.Score,
        [](std::int64_t score, const ScoreEntry& kept) { return score > kept.Score; });
    const auto rank = static_cast<int>(place - entries.begin());
    entries.insert(place, entry);
    // Qualifies let the game in, so either there was room or it beat the last score. In the second
    // case it sits above the old last entry, and that entry is the one dropped.
    if (entries.size() > KeptPerSpeed) {
        entries.pop_back();
    }
    return rank;
}

bool ScoreTable::Rename(int speed, const ScoreEntry& entry, const std::string& name) {
    if (!IsSpeedIndex(speed)) {
        return false;
    }
    std::vector<ScoreEntry>& entries = BySpeed[speed];
    // Matches by ScoreEntry equality, so only the first of several identical entries is renamed.
    const auto found = std::find(entries.begin(), entries.end(), entry);
    if (found == entries.end()) {
        return false;
    }
    found->Name = name;
    return true;
}

const std::vector<ScoreEntry>& ScoreTable::Entries(int speed) const {
    // A static empty list, so a reference can still be returned for a bad speed.
    static const std::vector<ScoreEntry> none;
    return IsSpeedIndex(speed) ? BySpeed[speed] : none;
}

} // namespace quibbit
