#pragma once

#include "scores/ScoreTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace quibbit {

// The first line of a scores file, naming the format and its version.
constexpr std::string_view ScoreFileHeader = "quibbit-scores 1";
// A whole table is far smaller; anything longer is not one of ours.
constexpr std::size_t MaxScoreFileBytes = 64 * 1024;

// A scores file read: the table, or why it could not be.
struct ParsedScores {
    std::optional<ScoreTable> Table;
    std::string Problem;
};

// The file's text: the header line, then one line per entry, speed by speed, best first:
// speed, score, apples, level, end time and name, separated by tabs.
std::string SerialiseScores(const ScoreTable& table);
// Reads such a text whole or not at all: any line out of shape rejects the file. Names come
// back cleaned.
ParsedScores ParseScores(std::string_view text);

} // namespace quibbit
