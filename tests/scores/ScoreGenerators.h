/*
 * Builds rapidcheck generators for the score property tests. ValidTables draws a random list of
 * (speed, entry) games and inserts each into an empty ScoreTable. MutatedFiles takes such a table,
 * serialises it with SerialiseScores, then applies a random list of byte edits to the text.
 * Damaged files therefore always begin as text the serialiser itself produced.
 */
#pragma once

#include "scores/PlayerName.h"
#include "scores/ScoreFile.h"

#include <rapidcheck.h>
#include <string>
#include <vector>

namespace quibbit {

// Any table the game could have written: up to a dozen games at each speed, any names.
inline rc::Gen<ScoreTable> ValidTables() {
    // Names pass through CleanName, so each generated name is one the table keeps as given. The
    // four integer ranges fill ScoreEntry's remaining fields in constructor order.
    const auto entry = rc::gen::construct<ScoreEntry>(
        rc::gen::map(rc::gen::arbitrary<std::string>(),
                     [](const std::string& name) { return CleanName(name); }),
        rc::gen::inRange<std::int64_t>(1, 100'000), rc::gen::inRange<std::int64_t>(0, 10'000),
        rc::gen::inRange<std::int64_t>(1, 100), rc::gen::inRange<std::int64_t>(0, 4'000'000'000));
    // rapidcheck's inRange excludes its upper bound, so every speed drawn is a valid index from 0
    // to SpeedItemCount - 1.
    const auto game = rc::gen::pair(rc::gen::inRange(0, SpeedItemCount), entry);
    return rc::gen::map(rc::gen::container<std::vector<std::pair<int, ScoreEntry>>>(game),
                        [](const std::vector<std::pair<int, ScoreEntry>>& games) {
                            ScoreTable table;
                            // Insert decides order and entry, so games that do not qualify drop
                            // out and the table may hold fewer entries than were generated.
                            for (const auto& [speed, played] : games) {
                                table.Insert(speed, played);
                            }
                            return table;
                        });
}

// A valid file, then a few bytes changed, added, removed or the end cut off; none at all too.
inline rc::Gen<std::string> MutatedFiles() {
    // mapcat draws the edit list per table, and the lambda serialises that table once, not once
    // per edit list.
    return rc::gen::mapcat(ValidTables(), [](const ScoreTable& table) {
        return rc::gen::map(
            rc::gen::container<std::vector<std::tuple<int, std::size_t, char>>>(
                rc::gen::tuple(rc::gen::inRange(0, 4), rc::gen::arbitrary<std::size_t>(),
                               rc::gen::arbitrary<char>())),
            [text = SerialiseScores(table)](
                const std::vector<std::tuple<int, std::size_t, char>>& edits) {
                std::string mutated = text;
                for (const auto& [kind, where, byte] : edits) {
                    // Any size_t position wraps onto the current length, so a position of 13 on a
                    // 10-byte text lands at 3. On an empty text every edit works at 0.
                    const std::size_t at = mutated.empty() ? 0 : where % mutated.size();
                    switch (kind) {
                    case 0:
                        // A replacement needs an existing byte, so on an empty text this edit does
                        // nothing.
                        if (!mutated.empty()) {
                            mutated[at] = byte;
                        }
                        break;
                    case 1:
                        mutated.insert(at, 1, byte);
                        break;
                    case 2:
                        mutated.erase(at, 1);
                        break;
                    // Kind 3 truncates at a position below the current length, so a position of 0
                    // empties the file.
                    default:
                        mutated.resize(at);
                        break;
                    }
                }
                return mutated;
            });
    });
}

} // namespace quibbit
