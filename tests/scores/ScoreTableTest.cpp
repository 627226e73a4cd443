/*
 * Tests ScoreTable's ranking rules. Parameterised cases insert one game into a full table of ten
 * at speed 1 and check Qualifies, the returned place and the resulting names in order. Further
 * tests cover a short table, zero scores, out-of-range speeds, and Rename matching by speed and
 * entry.
 */
#include "scores/ScoreTable.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace quibbit {
namespace {

ScoreEntry Game(const std::string& name, std::int64_t score) {
    // Level, length and time are fixed at 1, 1 and 0, so entries differ only by name and score.
    return {name, score, 1, 1, 0};
}

std::vector<std::string> Names(const ScoreTable& table, int speed) {
    std::vector<std::string> names;
    for (const ScoreEntry& entry : table.Entries(speed)) {
        names.push_back(entry.Name);
    }
    return names;
}

// A table filled with ten games scoring 100, 90, ... 10, named by their score.
ScoreTable FullTable(int speed) {
    ScoreTable table;
    // Scores from 100 down to 10 in steps of 10 make ten inserts, filling the table.
    for (int score = 100; score >= 10; score -= 10) {
        table.Insert(speed, Game(std::to_string(score), score));
    }
    return table;
}

struct InsertCase {
    const char* What;
    std::int64_t Score;
    std::optional<int> Place;
    std::vector<std::string> After;
};

class ScoreTableInsertTest : public testing::TestWithParam<InsertCase> {};

TEST_P(ScoreTableInsertTest, EntersAtItsPlaceAndKeepsTen) {
    const InsertCase& given = GetParam();
    ScoreTable table = FullTable(1);
    // Qualifies must agree with whether Insert gives a place.
    EXPECT_EQ(table.Qualifies(1, given.Score), given.Place.has_value());
    EXPECT_EQ(table.Insert(1, Game("new", given.Score)), given.Place);
    EXPECT_EQ(Names(table, 1), given.After);
    // The other speeds are untouched.
    EXPECT_TRUE(table.Entries(0).empty());
    EXPECT_TRUE(table.Entries(2).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreTableInsertTest,
    testing::Values(
        InsertCase{"top", 500, 0, {"new", "100", "90", "80", "70", "60", "50", "40", "30", "20"}},
        InsertCase{"tie keeps the earlier ahead",
                   50,
                   6,
                   {"100", "90", "80", "70", "60", "50", "new", "40", "30", "20"}},
        InsertCase{
            "between", 55, 5, {"100", "90", "80", "70", "60", "new", "50", "40", "30", "20"}},
        InsertCase{"just above the last",
                   11,
                   9,
                   {"100", "90", "80", "70", "60", "50", "40", "30", "20", "new"}},
        InsertCase{"tie with the last stays out",
                   10,
                   std::nullopt,
                   {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"}},
        InsertCase{"below",
                   5,
                   std::nullopt,
                   {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"}},
        InsertCase{"nothing scored",
                   0,
                   std::nullopt,
                   {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"}}),
    [](const testing::TestParamInfo<InsertCase>& info) {
        std::string name = info.param.What;
        for (char& letter : name) {
            letter = std::isalnum(static_cast<unsigned char>(letter)) != 0 ? letter : '_';
        }
        return name;
    });

TEST(ScoreTableTest, AShortTableTakesAnyScoreButNothingAndNoSuchSpeed) {
    ScoreTable table;
    EXPECT_EQ(table.Insert(0, Game("a", 1)), 0);
    EXPECT_EQ(table.Insert(0, Game("b", 1)), 1);
    // A score of 0 never enters, even with room in the table.
    EXPECT_EQ(table.Insert(0, Game("c", 0)), std::nullopt);
    // Speeds below 0 or at SpeedItemCount and above return nullopt, and Entries on such a speed
    // gives an empty list.
    EXPECT_EQ(table.Insert(-1, Game("d", 9)), std::nullopt);
    EXPECT_EQ(table.Insert(SpeedItemCount, Game("e", 9)), std::nullopt);
    EXPECT_EQ(Names(table, 0), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(table.Entries(SpeedItemCount).empty());
}

TEST(ScoreTableTest, RenameFindsTheEntryAtItsSpeedOnly) {
    ScoreTable table = FullTable(2);
    const ScoreEntry fifty = Game("50", 50);
    // The same entry looked up at another speed is not found. "51" with the same score is not
    // found either, so more than the score is compared.
    EXPECT_FALSE(table.Rename(0, fifty, "Ada"));
    EXPECT_FALSE(table.Rename(2, Game("51", 50), "Ada"));
    EXPECT_TRUE(table.Rename(2, fifty, "Ada"));
    EXPECT_EQ(table.Entries(2)[5].Name, "Ada");
    EXPECT_EQ(table.Entries(2)[5].Score, 50);
}

} // namespace
} // namespace quibbit
