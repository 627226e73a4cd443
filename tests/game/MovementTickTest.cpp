/*
 * Drives MovementTick, one step of the game's move timer, against a FakeMainWindow whose log
 * records each dot drawn, message box and clear. Each test starts a game, so the snake begins on
 * the start cell (25, 0) heading down, with the first apple at (1, 24). Tests either tick from
 * there or lay a snake with LaySnake. They script the random numbers with PushAppleAt to fix where
 * each new apple lands. Together they cover moving, bites, walls, lost lives and game over, eating
 * and growth, apple placement on a nearly full board, the level rule, and 16-bit sums that stop at
 * 32767.
 */
#include "game/MovementTick.h"

#include "game/GameTestSupport.h"
#include "game/LifeLoss.h"
#include "game/Steering.h"
#include "platform/Conversions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace quibbit {
namespace {

using fakes::Call;
using fakes::ClearCall;
using fakes::DotCall;
using fakes::FakeMainWindow;
using fakes::MessageCall;
using testing_support::Dots;
using testing_support::LaySnake;
using testing_support::Messages;
using testing_support::PushAppleAt;
using testing_support::StartGame;

// The exact texts and titles of the two lost-life boxes; tests compare whole message calls, so any
// wording change fails them.
const MessageCall BiteMessage{"Oww. Biting yourself can really, really hurt.", "Chomp!"};
const MessageCall WallMessage{
    "Oww. Those walls are hard. Maybe you shouldn't run into them anymore.", "Splat!"};

class MovementTickTest : public testing::Test {
protected:
    // StartGame clears the log, so each test's log begins with its own first tick.
    void SetUp() override { StartGame(Window); }

    // Calls MovementTick directly rather than through the window's timer event, so nothing but the
    // tick itself touches the state.
    void Ticks(int count) {
        for (int tick = 0; tick < count; ++tick) {
            MovementTick(Window.State, Window.Controls);
        }
    }

    FakeMainWindow Window;
    GameState& State = Window.State;
};

// From (25, 0) heading down, one tick puts the head on (25, 1) and keeps the start cell in slot 1.
// The log holds a single foreground dot in colour 0, with nothing erased while the snake grows.
TEST_F(MovementTickTest, FirstTickMovesTheHeadOntoTheBoardAndGrows) {
    Ticks(1);

    EXPECT_EQ(State.HeadX, 25);
    EXPECT_EQ(State.HeadY, 1);
    EXPECT_EQ(State.TrailX[0], 25);
    EXPECT_EQ(State.TrailY[0], 1);
    EXPECT_EQ(State.TrailX[1], 25);
    EXPECT_EQ(State.TrailY[1], 0);
    EXPECT_EQ(State.SnakeLength, 2);
    EXPECT_EQ(Window.Log, (fakes::CallLog{DotCall{25, 1, true, 0}}));
}

// Four ticks grow the snake to four cells; the fifth reaches full length five and erases (25, 0).
// The erase uses the surface background set just before, so that colour is read on the tick rather
// than stored earlier.
TEST_F(MovementTickTest, FifthTickErasesTheStartCellInTheBackgroundColourReadThen) {
    Ticks(4);
    Window.Log.clear();
    Window.picGame.Background = 0x123456;

    Ticks(1);

    EXPECT_EQ(State.SnakeLength, 5);
    EXPECT_EQ(Window.Log,
              (fakes::CallLog{DotCall{25, 5, true, 0}, DotCall{25, 0, false, 0x123456}}));
}

TEST_F(MovementTickTest, HeadMovesAlongEachHeading) {
    struct Case {
        std::int16_t Direction;
        int X;
        int Y;
    };
    for (Case heading : {Case{HeadingDown, 10, 11}, Case{HeadingLeft, 9, 10},
                         Case{HeadingUp, 10, 9}, Case{HeadingRight, 11, 10}}) {
        // Each case starts from (10, 10) with full length 5, so only the heading decides where the
        // head lands.
        LaySnake(State, {{10, 10}}, 5, heading.Direction);
        Ticks(1);
        EXPECT_EQ(State.HeadX, heading.X) << "heading " << heading.Direction;
        EXPECT_EQ(State.HeadY, heading.Y) << "heading " << heading.Direction;
    }
}

// Heading right from (10, 10) enters (11, 10), the tail in slot 3. At full length the tail would
// move off that cell on this tick, yet the step still counts as a bite.
TEST_F(MovementTickTest, HeadEnteringTheCellTheTailLeavesIsABite) {
    // A full-length snake of four cells turning in a square: the head meets its own tail.
    LaySnake(State, {{10, 10}, {10, 11}, {11, 11}, {11, 10}}, 4, HeadingRight);
    // Two numbers for the apple the board reset places after the lost life.
    Window.Randoms.Push({0.0F, 0.0F});

    Ticks(1);

    EXPECT_THAT(Messages(Window.Log), testing::ElementsAre(BiteMessage));
    EXPECT_EQ(Window.lblLives.Text, "2");
}

// After three ticks down, two right turns make the heading up, so the next step lands on the neck
// at (25, 2).
TEST_F(MovementTickTest, TwoTurnsBetweenTicksReverseOntoTheNeck) {
    Ticks(3);
    TurnRight(State);
    TurnRight(State);
    Window.Randoms.Push({0.0F, 0.0F});

    Ticks(1);

    EXPECT_THAT(Messages(Window.Log), testing::ElementsAre(BiteMessage));
}

// After the first tick the body covers slots 0 and 1 only, so the stale (25, 1) in slot 2 must not
// be compared with the head.
TEST_F(MovementTickTest, LeftoverOfAnEarlierBoardPastAGrowingBodyIsNoBite) {
    // Slot 2 is past the body on the first tick; an earlier board left (25, 1) there.
    State.TrailX[2] = 25;
    State.TrailY[2] = 1;

    Ticks(1);

    EXPECT_EQ(State.Crashed, FlagClear);
    EXPECT_TRUE(Messages(Window.Log).empty());
    EXPECT_EQ(Window.lblLives.Text, "3");
    EXPECT_EQ(State.HeadY, 1);
}

TEST_F(MovementTickTest, UnwrittenSlotsNeverMatchAHead) {
    // Only slot 0 is laid here, and the slots past it keep the values a fresh GameState gave them.
    LaySnake(State, {{2, 1}}, 5, HeadingLeft);

    Ticks(1); // Onto (1, 1); slot 1 is (2, 1), slot 2 never written.

    EXPECT_EQ(State.Crashed, FlagClear);
    EXPECT_EQ(Window.lblLives.Text, "3");
}

// The starting cell, the heading taken from it, and whether that one step hits a wall.
struct WallCase {
    int X;
    int Y;
    std::int16_t Direction;
    bool Wall;
};

class WallTest : public MovementTickTest, public testing::WithParamInterface<WallCase> {};

TEST_P(WallTest, InsideIsColumnsOneToFiftyAndRowsOneToTwentyFour) {
    const WallCase& move = GetParam();
    LaySnake(State, {{move.X, move.Y}}, 5, move.Direction);
    // The apple is moved off every tested path so no step eats, and the pushed pair feeds the
    // reset apple after a wall.
    State.AppleX = 30;
    State.AppleY = 12;
    Window.Randoms.Push({0.0F, 0.0F});

    Ticks(1);

    if (move.Wall) {
        EXPECT_THAT(Messages(Window.Log), testing::ElementsAre(WallMessage));
        EXPECT_EQ(Window.lblLives.Text, "2");
    } else {
        EXPECT_TRUE(Messages(Window.Log).empty());
        EXPECT_EQ(Window.lblLives.Text, "3");
    }
}

// Each pair steps from an inner cell next to a wall and from one cell further in. The last two
// start on (25, 0) in row 0, so a step left or up from there still hits.
INSTANTIATE_TEST_SUITE_P(
    Table, WallTest,
    testing::Values(WallCase{1, 5, HeadingLeft, true}, WallCase{2, 5, HeadingLeft, false},
                    WallCase{50, 5, HeadingRight, true}, WallCase{49, 5, HeadingRight, false},
                    WallCase{5, 1, HeadingUp, true}, WallCase{5, 2, HeadingUp, false},
                    WallCase{5, 24, HeadingDown, true}, WallCase{5, 23, HeadingDown, false},
                    WallCase{25, 0, HeadingLeft, true}, WallCase{25, 0, HeadingUp, true}));

TEST_F(MovementTickTest, WallsFollowTheSurfaceScaleReadAtTheTick) {
    // With Width 31 the inner columns run 1 to 30, so stepping right from 30 into 31 hits a wall.
    // This shows the limit comes from the surface size read at the tick.
    Window.picGame.Width = 31;
    LaySnake(State, {{30, 5}}, 5, HeadingRight);
    Window.Randoms.Push({0.0F, 0.0F});

    Ticks(1);

    EXPECT_THAT(Messages(Window.Log), testing::ElementsAre(WallMessage));
}

TEST_F(MovementTickTest, LostLifeStopsTheTimerAroundTheBoxThenResetsTheBoard) {
    bool runningWhileOpen = true;
    Window.Messages.WhileOpen = [&] { runningWhileOpen = Window.tmrMove.Running; };
    int startsBefore = Window.tmrMove.Starts;
    // Set beforehand to show that the board reset clears it.
    State.KeyTaken = FlagSet;
    LaySnake(State, {{5, 24}}, 5, HeadingDown);
    Window.Randoms.Push({0.0F, 0.0F});

    Ticks(1);

    EXPECT_FALSE(runningWhileOpen);
    EXPECT_TRUE(Window.tmrMove.Running);
    EXPECT_EQ(Window.tmrMove.Starts, startsBefore + 1);
    ASSERT_EQ(Window.Log.size(), 5U); // head, message, clear, start dot, apple
    EXPECT_EQ(Window.Log[1], Call{WallMessage});
    EXPECT_EQ(Window.Log[2], Call{ClearCall{}});
    // The reset puts the head back on the start cell (25, 0).
    EXPECT_EQ(State.HeadX, 25);
    EXPECT_EQ(State.HeadY, 0);
    EXPECT_EQ(State.KeyTaken, FlagClear);
}

TEST_F(MovementTickTest, ThreeLivesThenGameOverWithTheScore) {
    Window.lblScore.Text = "42";
    for (int life = 0; life < 3; ++life) {
        // Each reset apple lands at (1, 24), clear of column 25. From (25, 0), 24 ticks reach row
        // 24 and the 25th hits row 25. The third loss shows the game-over text, which quotes
        // lblScore.
        Window.Randoms.Push({0.0F, testing_support::TopRandom});
        Ticks(25); // Straight down into row 25.
    }

    EXPECT_THAT(
        Messages(Window.Log),
        testing::ElementsAre(
            WallMessage, WallMessage,
            MessageCall{"Splat! That hurt. Oh well. At least you got 42 points.", "Game Over"}));
    EXPECT_EQ(Window.lblLives.Text, "0");
}

// While each box is up, the state says what ended the life: the box's words are for the player.
TEST_F(MovementTickTest, EachLostLifeTellsWhatEndedItWhileItsBoxIsUp) {
    struct Case {
        const char* Name;
        const char* Lives;
        bool Bite;
        LifeLoss Expected;
    };
    const Case cases[] = {
        {"wall", "3", false, {Crash::Wall, false}},
        {"bite", "3", true, {Crash::Bite, false}},
        {"wall, last life", "1", false, {Crash::Wall, true}},
        {"bite, last life", "1", true, {Crash::Bite, true}},
    };
    for (const Case& c : cases) {
        FakeMainWindow window;
        StartGame(window);
        // Any draw past the script returns 0, so every reset has numbers for its apple.
        window.Randoms.WhenEmpty = [] { return 0.0F; };
        window.lblLives.Text = c.Lives;
        std::vector<LifeLoss> seen;
        window.Messages.WhileOpen = [&] {
            // Records what ended the life while the box is open, read through LifeLossOf with the
            // lives label as a number.
            seen.push_back(LifeLossOf(window.State, TextToReal(window.lblLives.Text)));
        };
        for (int tick = 0; tick < 3; ++tick) {
            MovementTick(window.State, window.Controls);
        }
        // A bite comes from reversing after three ticks. A wall comes from ticking on down until
        // the first box, which arrives by tick 25 at the latest (3 + 22).
        if (c.Bite) {
            TurnLeft(window.State);
            TurnLeft(window.State);
            MovementTick(window.State, window.Controls);
        } else {
            for (int tick = 0; tick < 22 && seen.empty(); ++tick) {
                MovementTick(window.State, window.Controls);
            }
        }
        EXPECT_EQ(seen, std::vector{c.Expected}) << c.Name;
    }
}

TEST_F(MovementTickTest, GameOverReturnsToTheNoGameStateAndKeepsTheDrawing) {
    // One life left, so the bite on the neck after the reversing turns ends the game.
    Window.lblLives.Text = "1";
    bool runningWhileOpen = true;
    Window.Messages.WhileOpen = [&] { runningWhileOpen = Window.tmrMove.Running; };
    Ticks(3);
    TurnLeft(State);
    TurnLeft(State);
    Window.Log.clear();
    State.KeyTaken = FlagSet;

    Ticks(1);

    EXPECT_FALSE(runningWhileOpen);
    EXPECT_FALSE(Window.tmrMove.Running);
    EXPECT_FALSE(Window.cmdLeft.Enabled);
    EXPECT_FALSE(Window.cmdRight.Enabled);
    for (const auto& speedItem : Window.mnuSpeed) {
        EXPECT_TRUE(speedItem.Enabled);
    }
    // No clear follows the game-over box, so the last picture of the board stays on screen.
    EXPECT_EQ(Window.Log,
              (fakes::CallLog{
                  DotCall{25, 2, true, 0},
                  MessageCall{"Chomp! That stings. At least you got 0 points.", "Game Over"}}));
    EXPECT_EQ(State.Crashed, FlagSet);
    EXPECT_EQ(State.KeyTaken, FlagClear);
    EXPECT_EQ(Window.lblLives.Text, "0");
}

TEST_F(MovementTickTest, BiteIntoTheWallOnTheLastLifeShowsOneBox) {
    // Reversing on the second tick puts the head back on the start cell: trail and wall at once.
    Window.lblLives.Text = "1";
    // One tick puts the head on (25, 1). Reversing then sends it back onto (25, 0), which is both
    // trail slot 1 and row 0. Only the bite's game-over box appears.
    Ticks(1);
    TurnRight(State);
    TurnRight(State);

    Ticks(1);

    EXPECT_THAT(Messages(Window.Log),
                testing::ElementsAre(
                    MessageCall{"Chomp! That stings. At least you got 0 points.", "Game Over"}));
    EXPECT_EQ(Window.lblLives.Text, "0");
}

TEST_F(MovementTickTest, GameOverEndsTheTickBeforeEatingAndTheLevelRule) {
    Window.lblLives.Text = "1";
    Window.lblApples.Text = "25";
    // On the last life, heading left from (1, 5) enters wall column 0, where the apple sits. An
    // unchanged score, apple count, interval and GrowthPerApple show that neither eating nor the
    // level rule ran.
    LaySnake(State, {{1, 5}}, 5, HeadingLeft);
    State.AppleX = 0; // Only a game that ran on after the crash could eat this.
    State.AppleY = 5;
    Window.tmrMove.Interval = 120;

    Ticks(1);

    EXPECT_EQ(Window.lblScore.Text, "0");
    EXPECT_EQ(Window.lblApples.Text, "25");
    EXPECT_EQ(Window.tmrMove.Interval, 120);
    EXPECT_EQ(State.GrowthPerApple, 3);
    EXPECT_EQ(Messages(Window.Log).size(), 1U);
}

// Eating at (25, 6) adds the default 2 points and 3 of growth: MaxLength goes 5 to 8. The next
// three ticks grow to 6, 7 and 8 and draw only foreground dots. The fourth, at full length, erases
// the tail again.
TEST_F(MovementTickTest, EatingScoresGrowsAndCountsThenTheNextTicksEraseNothing) {
    Ticks(5); // Full length 5, head on (25, 5).
    State.AppleX = 25;
    State.AppleY = 6;
    PushAppleAt(Window.Randoms, 40, 20);
    Window.Log.clear();

    Ticks(1);

    EXPECT_EQ(Window.lblScore.Text, "2");
    EXPECT_EQ(State.MaxLength, 8);
    EXPECT_EQ(Window.lblApples.Text, "1");
    EXPECT_EQ(State.AppleX, 40);
    EXPECT_EQ(State.AppleY, 20);
    // An apple is drawn as a non-foreground dot in AppleColour.
    EXPECT_EQ(Dots(Window.Log).back(), (DotCall{40, 20, false, AppleColour}));

    Window.Log.clear();
    Ticks(3);
    for (const DotCall& dot : Dots(Window.Log)) {
        EXPECT_TRUE(dot.Foreground);
    }
    EXPECT_EQ(State.SnakeLength, 8);
    Ticks(1);
    EXPECT_EQ(State.SnakeLength, 8);
    EXPECT_FALSE(Dots(Window.Log).back().Foreground);
}

// After the eating tick erases (25, 1), that cell sits in slot SnakeLength. The apple rule refuses
// it along with the body and head. Only the fourth candidate, (7, 7), is free.
TEST_F(MovementTickTest, NewAppleSkipsTheBodyAndTheCellPastItDrawingOnlyTheFreeOne) {
    Ticks(5); // Body (25,5)..(25,1); slot 5 holds (25,0), the erased start cell.
    State.AppleX = 25;
    State.AppleY = 6;
    PushAppleAt(Window.Randoms, 25, 3); // body
    PushAppleAt(Window.Randoms, 25, 1); // slot SnakeLength: the old tail
    PushAppleAt(Window.Randoms, 25, 6); // the head, slot 0
    PushAppleAt(Window.Randoms, 7, 7);
    Window.Log.clear();

    Ticks(1);

    // Two draws for StartGame's apple, then two for each of the four candidates.
    EXPECT_EQ(Window.Randoms.Drawn, 2U + 8); // the first apple's two, then four candidates
    EXPECT_EQ(State.AppleX, 7);
    EXPECT_EQ(State.AppleY, 7);
    auto dots = Dots(Window.Log);
    ASSERT_EQ(dots.size(), 3U); // head, erased tail, apple
    EXPECT_EQ(dots[2], (DotCall{7, 7, false, AppleColour}));
}

struct LevelCase {
    std::int32_t Interval;
    std::int32_t Lowered;
};

class LevelTest : public MovementTickTest, public testing::WithParamInterface<LevelCase> {};

// Eating the 25th apple at (25, 1) scores with the old 2 points (100 + 2 = 102). It then raises
// growth to 5 and points to 3 and lowers the interval. The board resets with lives kept, so the
// apple drawn at (9, 9) is cleared and (12, 12) is placed.
TEST_P(LevelTest, TwentyFifthAppleSpeedsUpAndResetsTheBoard) {
    Window.tmrMove.Interval = GetParam().Interval;
    Window.lblApples.Text = "24";
    Window.lblScore.Text = "100";
    Window.lblLives.Text = "2";
    State.KeyTaken = FlagSet;
    State.AppleX = 25;
    State.AppleY = 1;
    PushAppleAt(Window.Randoms, 9, 9);   // drawn, then cleared by the reset
    PushAppleAt(Window.Randoms, 12, 12); // the new board's apple

    Ticks(1);

    EXPECT_EQ(Window.tmrMove.Interval, GetParam().Lowered);
    EXPECT_EQ(State.GrowthPerApple, 5);
    EXPECT_EQ(State.PointsPerApple, 3);
    EXPECT_EQ(Window.lblApples.Text, "0");
    EXPECT_EQ(Window.lblScore.Text, "102");
    EXPECT_EQ(Window.lblLives.Text, "2");
    EXPECT_EQ(State.KeyTaken, FlagClear);
    EXPECT_EQ(
        Window.Log,
        (fakes::CallLog{DotCall{25, 1, true, 0}, DotCall{9, 9, false, AppleColour}, ClearCall{},
                        DotCall{25, 0, true, 0}, DotCall{12, 12, false, AppleColour}}));
    EXPECT_EQ(State.MaxLength, 5);
    EXPECT_EQ(State.SnakeLength, 1);
}

// The interval drops by 10 but not below 50 (60 to 50, 50 stays 50), and an interval already under
// 50, such as 40, is left as it is.
INSTANTIATE_TEST_SUITE_P(Table, LevelTest,
                         testing::Values(LevelCase{250, 240}, LevelCase{70, 60}, LevelCase{60, 50},
                                         LevelCase{50, 50}, LevelCase{40, 40}));

// Thirty apples already meet the rule, so one tick that eats nothing still resets the level.
TEST_F(MovementTickTest, LevelRuleFiresWithoutEatingOnceTheCountReachesTwentyFive) {
    Window.lblApples.Text = "30";
    Window.Randoms.Push({0.0F, 0.0F});

    Ticks(1);

    EXPECT_EQ(Window.lblApples.Text, "0");
    EXPECT_EQ(State.GrowthPerApple, 5);
}

// Every inner cell of the 51 x 25 board in one path, row by row, alternating direction.
std::vector<testing_support::Cell> SerpentinePath() {
    // 24 rows of 50 inner cells make 1200 cells. Odd rows run left to right and even rows right to
    // left, so the path ends on row 24 at column 1.
    std::vector<testing_support::Cell> path;
    for (int row = 1; row <= 24; ++row) {
        for (int step = 0; step < 50; ++step) {
            path.emplace_back(row % 2 == 1 ? 1 + step : 50 - step, row);
        }
    }
    return path;
}

TEST_F(MovementTickTest, EatingTheLastFreeCellPlacesNoAppleAndDrawsNoRandom) {
    auto path = SerpentinePath(); // ends at (1, 24), entered from (2, 24) heading left
    // The reversed path minus its last cell: 1199 cells, head at (2, 24). Stepping left onto the
    // apple fills the board with 1200 cells while still growing under MaxLength 1500.
    std::vector<testing_support::Cell> body(path.rbegin() + 1, path.rend());
    LaySnake(State, body, 1500, HeadingLeft);
    State.AppleX = 1;
    State.AppleY = 24;
    std::size_t drawnBefore = Window.Randoms.Drawn;

    Ticks(1);

    EXPECT_EQ(Window.lblApples.Text, "1");
    EXPECT_EQ(Window.Randoms.Drawn, drawnBefore);
    EXPECT_EQ(Window.Log, (fakes::CallLog{DotCall{1, 24, true, 0}}));
    // With no free cell, the apple takes the NoApple sentinel values and no random number is
    // drawn.
    EXPECT_EQ(State.AppleX, NoAppleColumn);
    EXPECT_EQ(State.AppleY, NoAppleRow);
    EXPECT_EQ(State.SnakeLength, 1200);
}

TEST_F(MovementTickTest, WithOneCellLeftTheAppleLandsThereAfterRejections) {
    auto path = SerpentinePath();
    // Leave (50, 1), the path's 50th cell, free: the snake covers the rest but its last cell.
    std::vector<testing_support::Cell> body;
    for (auto cell = path.rbegin() + 1; cell != path.rend(); ++cell) {
        if (*cell != testing_support::Cell{50, 1}) {
            body.push_back(*cell);
        }
    }
    LaySnake(State, body, 1500, HeadingLeft);
    State.AppleX = 1;
    State.AppleY = 24;
    // Candidates in order: (3, 3), which is body, then (1, 24), the new head, then the free (50,
    // 1). The script ends empty, so exactly three were drawn.
    PushAppleAt(Window.Randoms, 3, 3);
    PushAppleAt(Window.Randoms, 1, 24);
    PushAppleAt(Window.Randoms, 50, 1);

    Ticks(1);

    EXPECT_EQ(State.AppleX, 50);
    EXPECT_EQ(State.AppleY, 1);
    EXPECT_EQ(Dots(Window.Log).back(), (DotCall{50, 1, false, AppleColour}));
    EXPECT_TRUE(Window.Randoms.Script.empty());
}

TEST_F(MovementTickTest, NoLaterTickEatsAnAppleThatWasNeverPlaced) {
    // A 3 x 2 board: a five-cell snake circles its ring of six cells without growing.
    Window.picGame.Width = 4;
    Window.picGame.Height = 3;
    const std::vector<testing_support::Cell> ring = {{1, 1}, {2, 1}, {3, 1},
                                                     {3, 2}, {2, 2}, {1, 2}};
    const std::vector<std::int16_t> headingInto = {HeadingUp,   HeadingRight, HeadingRight,
                                                   HeadingDown, HeadingLeft,  HeadingLeft};
    LaySnake(State, {ring[4], ring[3], ring[2], ring[1], ring[0]}, 5, HeadingLeft);
    State.GrowthPerApple = 0;
    State.AppleX = 1;
    State.AppleY = 2;

    Ticks(1); // Eats on the last free cell.
    ASSERT_EQ(State.AppleX, NoAppleColumn);
    ASSERT_EQ(State.AppleY, NoAppleRow);
    Window.Log.clear();

    // Once round the ring, back over the cell where the apple was eaten.
    for (int step = 0; step < 6; ++step) {
        // headingInto[step] is the heading that enters ring[step] from the cell before it. Each
        // step enters the cell freed on the step before, so the loop passes no wall and no bite.
        State.Direction = headingInto[step];
        Ticks(1);
    }

    EXPECT_EQ(State.HeadX, 1);
    EXPECT_EQ(State.HeadY, 2);
    EXPECT_EQ(Window.lblApples.Text, "1");
    EXPECT_EQ(Window.lblLives.Text, "3");
    for (const DotCall& dot : Dots(Window.Log)) {
        EXPECT_NE(dot.DotColour, AppleColour);
    }
}

TEST_F(MovementTickTest, SixteenBitSumsStopAtTheTopOfTheRange) {
    // Eating adds 32766 to 32766 and the level rule raises growth and points. Each sum stops at
    // 32767, and the score becomes 0 + 32767.
    State.MaxLength = 32766;
    State.GrowthPerApple = 32766;
    State.PointsPerApple = 32767;
    LaySnake(State, {{10, 10}}, 32766, HeadingDown);
    State.AppleX = 10;
    State.AppleY = 11;
    Window.lblApples.Text = "24";
    // One apple for after eating, one for the level reset.
    PushAppleAt(Window.Randoms, 3, 3);
    PushAppleAt(Window.Randoms, 4, 4);

    Ticks(1);

    EXPECT_EQ(State.GrowthPerApple, 32767);
    EXPECT_EQ(State.PointsPerApple, 32767);
    EXPECT_EQ(Window.lblScore.Text, "32767");
}

TEST_F(MovementTickTest, MaxLengthStopsAtTheTopOfTheRange) {
    // 32760 + 100 would pass 32767, so MaxLength stops there.
    LaySnake(State, {{10, 10}}, 32760, HeadingDown);
    State.GrowthPerApple = 100;
    State.AppleX = 10;
    State.AppleY = 11;
    PushAppleAt(Window.Randoms, 3, 3);

    Ticks(1);

    EXPECT_EQ(State.MaxLength, 32767);
}

} // namespace
} // namespace quibbit
