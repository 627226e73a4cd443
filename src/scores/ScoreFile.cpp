/*
 * Turns the best-scores table into tab-separated text and back. Serialising writes the header,
 * then each speed's entries in the table's order. Parsing checks, in order, size, UTF-8, the final
 * newline and the header before it looks at any entry. It then rebuilds the table by inserting row
 * by row. The first line that fails to fit stops the parse with a reason and no table.
 */
#include "scores/ScoreFile.h"

#include "scores/PlayerName.h"

#include <array>
#include <charconv>
#include <vector>

namespace quibbit {

namespace {

// A speed's number is its index here, both when writing and when reading back.
constexpr std::array<std::string_view, SpeedItemCount> SpeedWords = {"fast", "medium", "slow"};
// Speed, score, apples, level, end time and name.
constexpr std::size_t FieldCount = 6;
// Far beyond any game, and well inside what every reader's integers hold.
constexpr std::int64_t LargestNumber = 1'000'000'000'000'000;

// Empty pieces are kept: "a\t\tb" gives three pieces, text ending in the separator gives a
// trailing empty piece, and empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return pieces;
        }
        text.remove_prefix(end + 1);
    }
}

// Takes only plain decimal between least and LargestNumber: "0" passes but "07" does not. More
// than 19 digits is refused before parsing. A leading '-' parses but then falls below least, since
// each least passed here is 0 or more.
std::optional<std::int64_t> Number(std::string_view text, std::int64_t least) {
    if (text.empty() || text.size() > 19 || (text.size() > 1 && text[0] == '0')) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least ||
        value > LargestNumber) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> SpeedOf(std::string_view word) {
    for (int speed = 0; speed < SpeedItemCount; ++speed) {
        if (SpeedWords[speed] == word) {
            return speed;
        }
    }
    return std::nullopt;
}

ParsedScores Rejected(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

} // namespace

std::string SerialiseScores(const ScoreTable& table) {
    std::string text(ScoreFileHeader);
    text += '\n';
    for (int speed = 0; speed < SpeedItemCount; ++speed) {
        for (const ScoreEntry& entry : table.Entries(speed)) {
            text += SpeedWords[speed];
            for (const std::int64_t number :
                 {entry.Score, entry.Apples, entry.Level, entry.EndedAt}) {
                text += '\t';
                text += std::to_string(number);
            }
            text += '\t';
            // CleanName removes control characters, so a tab or newline in a name cannot add a
            // field or a row.
            text += CleanName(entry.Name);
            text += '\n';
        }
    }
    return text;
}

ParsedScores ParseScores(std::string_view text) {
    // Size is checked first, so oversized input is never scanned.
    if (text.size() > MaxScoreFileBytes) {
        return Rejected("too large");
    }
    if (!IsValidUtf8(text)) {
        return Rejected("not UTF-8 text");
    }
    // For example, "h\nx\n" splits into "h", "x" and "". The empty last piece marks the final
    // newline. Empty text becomes one empty piece, which is popped, and the file is then rejected
    // as "empty".
    std::vector<std::string_view> lines = Split(text, '\n');
    if (lines.back().empty()) {
        lines.pop_back(); // the newline that ends the last line
    } else {
        return Rejected("cut short");
    }
    if (lines.empty()) {
        return Rejected("empty");
    }
    if (lines.front() != ScoreFileHeader) {
        // A header of the same family but another version gets its own reason.
        return lines.front().starts_with("quibbit-scores ") ? Rejected("of another version")
                                                            : Rejected("not a scores file");
    }
    ScoreTable table;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::vector<std::string_view> fields = Split(lines[index], '\t');
        const std::string where = "line " + std::to_string(index + 1);
        if (fields.size() != FieldCount) {
            return Rejected(where + " has " + std::to_string(fields.size()) + " fields");
        }
        const std::optional<int> speed = SpeedOf(fields[0]);
        // Score and level start at 1; apples and end time may be 0.
        const auto score = Number(fields[1], 1);
        const auto apples = Number(fields[2], 0);
        const auto level = Number(fields[3], 1);
        const auto endedAt = Number(fields[4], 0);
        if (!speed || !score || !apples || !level || !endedAt) {
            return Rejected(where + " is out of shape");
        }
        const auto& kept = table.Entries(*speed);
        // The table's last entry is the lowest score kept so far for that speed. Equal scores are
        // allowed, but a higher one means the file was not written best first.
        if (!kept.empty() && kept.back().Score < *score) {
            return Rejected(where + " is out of order");
        }
        table.Insert(*speed, {CleanName(fields[5]), *score, *apples, *level, *endedAt});
    }
    // Problem stays empty on success.
    return {table, {}};
}

} // namespace quibbit
