/*
 * Tests SerialiseScores and ParseScores, which write a ScoreTable as a header line followed by one
 * tab-separated line per entry, and read it back. Each line starts with the speed's name (index 0
 * "fast", 1 "medium", 2 "slow") and ends with the player's name, which is cleaned both when
 * written and when read. Parsing gives either a whole table or no table with a non-empty Problem;
 * BrokenScoreFileTest lists inputs that must be refused whole.
 */
#include "scores/ScoreFile.h"

#include "scores/PlayerName.h"

#include <gtest/gtest.h>
#include <string>

namespace quibbit {
namespace {

const std::string Header = std::string(ScoreFileHeader) + "\n";

// The two fast entries share the score 120 and are written in the order shown; the slow entry's
// empty name becomes an empty last field.
ScoreTable SomeTable() {
    ScoreTable table;
    table.Insert(0, {"Ada Lovelace", 120, 40, 2, 1'700'000'000});
    table.Insert(0, {"Zoë", 120, 39, 2, 1'700'000'100});
    table.Insert(2, {"", 3, 3, 1, 0});
    return table;
}

TEST(ScoreFileTest, WritesAVersionedLineAnEntryTabSeparatedAndReadsItBack) {
    const std::string text = SerialiseScores(SomeTable());
    EXPECT_EQ(text, Header + "fast\t120\t40\t2\t1700000000\tAda Lovelace\n"
                             "fast\t120\t39\t2\t1700000100\tZoë\n"
                             "slow\t3\t3\t1\t0\t\n");
    const ParsedScores parsed = ParseScores(text);
    ASSERT_TRUE(parsed.Table.has_value()) << parsed.Problem;
    EXPECT_EQ(*parsed.Table, SomeTable());
    // An empty table writes only the header and reads back equal.
    EXPECT_EQ(ParseScores(SerialiseScores(ScoreTable())).Table, ScoreTable());
}

TEST(ScoreFileTest, NamesAreCleanedOnTheWayInAndOut) {
    ScoreTable table;
    table.Insert(1, {"a\xE2\x80\xAE\tb\nc", 5, 1, 1, 0});
    // The tab and the line break inside the name would break the line format, and they are dropped
    // along with the three-byte sequence.
    EXPECT_EQ(SerialiseScores(table), Header + "medium\t5\t1\t1\t0\tabc\n");
    const ParsedScores parsed =
        ParseScores(Header + "medium\t5\t1\t1\t0\t\xE2\x81\xA7" + std::string(60, 'n') + "\n");
    ASSERT_TRUE(parsed.Table.has_value()) << parsed.Problem;
    EXPECT_EQ(parsed.Table->Entries(1).at(0).Name, std::string(MaxNameCharacters, 'n'));
}

TEST(ScoreFileTest, MoreThanTenLinesKeepTheBestTen) {
    std::string text = Header;
    // Scores run from 20 down to 1, the descending order the reader requires (see "out of order");
    // keeping the best ten makes the last one 11.
    for (int score = 20; score >= 1; --score) {
        text += "fast\t" + std::to_string(score) + "\t0\t1\t0\tp\n";
    }
    const ParsedScores parsed = ParseScores(text);
    ASSERT_TRUE(parsed.Table.has_value()) << parsed.Problem;
    ASSERT_EQ(parsed.Table->Entries(0).size(), std::size_t(KeptPerSpeed));
    EXPECT_EQ(parsed.Table->Entries(0).back().Score, 11);
}

struct BrokenCase {
    const char* What;
    std::string Text;
};

class BrokenScoreFileTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenScoreFileTest, IsRejectedWhole) {
    const ParsedScores parsed = ParseScores(GetParam().Text);
    EXPECT_FALSE(parsed.Table.has_value());
    EXPECT_FALSE(parsed.Problem.empty());
}

const std::string Good = "fast\t9\t3\t1\t0\tp\n";

// A single bad line refuses the whole file, even when the other lines are good. Numbers must be
// plain decimal with no sign or leading zero, and score and level must be positive. A score that
// fits in 64 bits can still be refused ("beyond any game").
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenScoreFileTest,
    testing::Values(
        BrokenCase{"empty", ""}, BrokenCase{"header cut short", "quibbit-sco"},
        BrokenCase{"last line cut short", Header + Good + "fast\t8\t3\t1"},
        BrokenCase{"another version", "quibbit-scores 2\n" + Good},
        BrokenCase{"not ours", "[scores]\n" + Good},
        BrokenCase{"header with a carriage return", "quibbit-scores 1\r\n" + Good},
        BrokenCase{"too few fields", Header + "fast\t9\t3\t1\t0\n"},
        BrokenCase{"too many fields", Header + "fast\t9\t3\t1\t0\tp\tq\n"},
        BrokenCase{"no such speed", Header + "ludicrous\t9\t3\t1\t0\tp\n"},
        BrokenCase{"negative score", Header + "fast\t-9\t3\t1\t0\tp\n"},
        BrokenCase{"zero score", Header + "fast\t0\t3\t1\t0\tp\n"},
        BrokenCase{"level 0", Header + "fast\t9\t3\t0\t0\tp\n"},
        BrokenCase{"leading zero", Header + "fast\t09\t3\t1\t0\tp\n"},
        BrokenCase{"plus sign", Header + "fast\t+9\t3\t1\t0\tp\n"},
        BrokenCase{"beyond 64 bits", Header + "fast\t99999999999999999999\t3\t1\t0\tp\n"},
        BrokenCase{"beyond any game", Header + "fast\t1000000000000000001\t3\t1\t0\tp\n"},
        BrokenCase{"not a number", Header + "fast\tnine\t3\t1\t0\tp\n"},
        BrokenCase{"out of order", Header + Good + "fast\t10\t3\t1\t0\tp\n"},
        BrokenCase{"blank line", Header + "\n" + Good},
        BrokenCase{"invalid UTF-8", Header + "fast\t9\t3\t1\t0\t\xFF\n"},
        BrokenCase{"too large", Header + std::string(MaxScoreFileBytes, 'x') + "\n"}),
    [](const testing::TestParamInfo<BrokenCase>& info) {
        // Each character that is not a letter or digit becomes '_', so "header cut short" gives
        // "header_cut_short".
        std::string name = info.param.What;
        for (char& letter : name) {
            letter = std::isalnum(static_cast<unsigned char>(letter)) != 0 ? letter : '_';
        }
        return name;
    });

} // namespace
} // namespace quibbit
