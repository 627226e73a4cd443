/*
 * Checks the spoken texts built from a game state: CounterName joining a caption to a value, and
 * DescribeBoard's one sentence for the board in each case a player can meet. The table cases build
 * states with Snake, then optionally pass them through Bitten or Paused, and give DescribeBoard a
 * lives count. The last test runs the same builders through a fake table translator, which shows
 * that the pieces are translated one by one and then put together in the translation's word order.
 */
#include "ui/accessibility/AccessibleTexts.h"

#include "fakes/TableTranslator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace quibbit {
namespace {

// The caption and value are joined with ": " even when the value is empty. An empty caption drops
// the separator, leaving the value alone.
TEST(CounterName, JoinsCaptionAndValue) {
    EXPECT_EQ(CounterName("Lives", "2"), "Lives: 2");
    EXPECT_EQ(CounterName("Score", "-30"), "Score: -30");
    EXPECT_EQ(CounterName("Apples", ""), "Apples: ");
    EXPECT_EQ(CounterName("", "7"), "7");
}

// One row of the board table. Name doubles as the test's name through the lambda that ends
// INSTANTIATE_TEST_SUITE_P.
struct BoardCase {
    const char* Name;
    GameState State;
    double LivesLeft;
    const char* Expected;
};

// gtest finds this overload by argument-dependent lookup and uses it to print the parameter in
// failure messages. Without it, gtest would dump the raw bytes of the struct.
void PrintTo(const BoardCase& board, std::ostream* out) {
    *out << board.Name;
}

// MaxLength is raised to at least StartMaxLength, so a one-cell snake still carries the start
// value. Crashed and Paused keep whatever a default GameState holds.
GameState Snake(std::int16_t length, std::int16_t heading, std::int16_t headX, std::int16_t headY,
                std::int16_t appleX, std::int16_t appleY) {
    GameState state;
    state.MaxLength = std::max<std::int16_t>(length, StartMaxLength);
    state.SnakeLength = length;
    state.Direction = heading;
    state.HeadX = headX;
    state.HeadY = headY;
    state.AppleX = appleX;
    state.AppleY = appleY;
    return state;
}

// Takes the state by value, so it can be chained around Snake(...) without touching the caller's
// copy.
GameState Bitten(GameState state) {
    state.Crashed = FlagSet;
    return state;
}

GameState Paused(GameState state) {
    state.Paused = FlagSet;
    return state;
}

class DescribeBoardTest : public testing::TestWithParam<BoardCase> {};

// The same state and lives count must always give exactly the expected sentence.
TEST_P(DescribeBoardTest, SaysWhatIsOnTheBoard) {
    EXPECT_EQ(DescribeBoard(GetParam().State, GetParam().LivesLeft), GetParam().Expected);
}

// The rows show how head positions are read. Row 25 heading down is the bottom wall, column 0 is
// the left wall, and column 51 is the right wall, while columns 1 to 50 and rows 1 to 24 are
// inside. Row 0 is the top wall only when heading up, since heading down from 25,0 is the fresh
// start. A bite outranks a wall, and 0 lives turns either crash into the game-over sentence. A
// heading value outside the four named ones is said as "nowhere".
INSTANTIATE_TEST_SUITE_P(
    Table, DescribeBoardTest,
    testing::Values(
        BoardCase{"BeforeTheFirstGame", GameState{}, 3,
                  "No game yet. New Game in the File menu (Ctrl+N) starts one."},
        BoardCase{"FreshBoardOnTheStartCell", Snake(1, HeadingDown, 25, 0, 30, 9), 3,
                  "Snake 1 cell long heading down, head at column 25 row 0; apple at column 30 "
                  "row 9"},
        BoardCase{"Moving", Snake(7, HeadingLeft, 12, 5, 30, 9), 3,
                  "Snake 7 cells long heading left, head at column 12 row 5; apple at column 30 "
                  "row 9"},
        BoardCase{"UpAtTheInnerCorner", Snake(5, HeadingUp, 1, 1, 50, 24), 1,
                  "Snake 5 cells long heading up, head at column 1 row 1; apple at column 50 row "
                  "24"},
        BoardCase{"RightAtTheFarCorner", Snake(9, HeadingRight, 50, 24, 1, 1), 2,
                  "Snake 9 cells long heading right, head at column 50 row 24; apple at column 1 "
                  "row 1"},
        BoardCase{"FullBoardHasNoApple", Snake(1200, HeadingUp, 3, 4, NoAppleColumn, NoAppleRow), 3,
                  "Snake 1200 cells long heading up, head at column 3 row 4; no apple left on "
                  "this board"},
        BoardCase{"BottomWallWithLivesLeft", Snake(5, HeadingDown, 25, 25, 30, 9), 2,
                  "Snake 5 cells long hit the bottom wall at column 25; apple at column 30 row 9"},
        BoardCase{"TopWall", Snake(6, HeadingUp, 8, 0, 30, 9), 1,
                  "Snake 6 cells long hit the top wall at column 8; apple at column 30 row 9"},
        BoardCase{"LeftWall", Snake(6, HeadingLeft, 0, 7, 30, 9), 1,
                  "Snake 6 cells long hit the left wall at row 7; apple at column 30 row 9"},
        BoardCase{"RightWall", Snake(6, HeadingRight, 51, 7, 30, 9), 1,
                  "Snake 6 cells long hit the right wall at row 7; apple at column 30 row 9"},
        BoardCase{"BiteWithLivesLeft", Bitten(Snake(9, HeadingUp, 12, 5, 30, 9)), 2,
                  "Snake 9 cells long bit itself at column 12 row 5; apple at column 30 row 9"},
        // Back onto the start cell: trail and wall at once, and the bite is what counts.
        BoardCase{"BiteOnTheWallRow", Bitten(Snake(2, HeadingUp, 25, 0, 30, 9)), 2,
                  "Snake 2 cells long bit itself at column 25 row 0; apple at column 30 row 9"},
        BoardCase{"GameOverAtTheWall", Snake(26, HeadingDown, 25, 25, 30, 9), 0,
                  "Game over. Snake 26 cells long hit the bottom wall at column 25. New Game "
                  "(Ctrl+N) starts another."},
        BoardCase{"GameOverByABite", Bitten(Snake(9, HeadingLeft, 12, 5, 30, 9)), 0,
                  "Game over. Snake 9 cells long bit itself at column 12 row 5. New Game "
                  "(Ctrl+N) starts another."},
        BoardCase{"Paused", Paused(Snake(7, HeadingLeft, 12, 5, 30, 9)), 2,
                  "Paused. Snake 7 cells long heading left, head at column 12 row 5; apple at "
                  "column 30 row 9"},
        BoardCase{"HeadingOutsideTheFour", Snake(3, 7, 12, 5, 30, 9), 3,
                  "Snake 3 cells long heading nowhere, head at column 12 row 5; apple at column "
                  "30 row 9"}),
    [](const testing::TestParamInfo<BoardCase>& info) { return std::string(info.param.Name); });

// The fake maps each source pattern to a German one. Here "heading %1, head at %2" swaps its
// placeholders, so the head position is spoken before the direction.
TEST(DescribeBoardTranslated, PutsTheTranslatedPiecesTogetherInTheTranslationsOrder) {
    const fakes::TableTranslator german({
        {"Snake %1 cells long %2", "Schlange %1 Felder lang, %2"},
        {"heading %1, head at %2", "Kopf bei %2, unterwegs %1"},
        {"left", "nach links"},
        {"column %1 row %2", "Spalte %1 Zeile %2"},
        {"apple at %1", "Apfel bei %1"},
        {"%1: %2", "%1 : %2"},
    });
    // Worked through: "left" becomes "nach links", and "column %1 row %2" is filled twice. The
    // heading piece then places both, and "Snake %1 cells long %2" wraps the result, with "; "
    // joining the apple piece.
    EXPECT_EQ(DescribeBoard(Snake(3, HeadingLeft, 12, 5, 30, 9), 3, german),
              "Schlange 3 Felder lang, Kopf bei Spalte 12 Zeile 5, unterwegs nach links; Apfel bei "
              "Spalte 30 Zeile 9");
    // CounterName also goes through the translator, so the "%1: %2" pattern becomes "%1 : %2".
    EXPECT_EQ(CounterName("Vies", "2", german), "Vies : 2");
}

} // namespace
} // namespace quibbit
