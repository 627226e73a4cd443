/*
 * Tests the steering functions. TurnLeft and TurnRight are quarter turns among the headings, and
 * SteerByKey lets only the first key between two ticks turn the snake. Fake main window tests show
 * how ticks, New Game and the buttons interact with that rule. Turns are relative to the snake's
 * own heading, so a left turn while heading down gives heading right.
 */
#include "game/Steering.h"

#include "fakes/FakeMainWindow.h"

#include <gtest/gtest.h>

namespace quibbit {
namespace {

// Arrow key codes matched by SteerByKey, plus a modifier value passed to show that modifiers are
// ignored.
constexpr std::int16_t KeyUp = 38;
constexpr std::int16_t KeyDown = 40;
constexpr std::int16_t KeyLeft = 37;
constexpr std::int16_t KeyRight = 39;
constexpr std::int16_t ShiftCtrlAlt = 7;

struct TurnCase {
    std::int16_t From;
    std::int16_t AfterRight;
    std::int16_t AfterLeft;
};

class TurnTest : public testing::TestWithParam<TurnCase> {};

// Each row gives both turns from one heading; resetting to From before each turn keeps the two
// checks independent.
TEST_P(TurnTest, QuarterTurnsWrapWithinTheFourHeadings) {
    GameState state;
    state.Direction = GetParam().From;
    TurnRight(state);
    EXPECT_EQ(state.Direction, GetParam().AfterRight);

    state.Direction = GetParam().From;
    TurnLeft(state);
    EXPECT_EQ(state.Direction, GetParam().AfterLeft);
}

INSTANTIATE_TEST_SUITE_P(Table, TurnTest,
                         testing::Values(TurnCase{HeadingDown, HeadingLeft, HeadingRight},
                                         TurnCase{HeadingLeft, HeadingUp, HeadingDown},
                                         TurnCase{HeadingUp, HeadingRight, HeadingLeft},
                                         TurnCase{HeadingRight, HeadingDown, HeadingUp}));

TEST(Turns, FourTheSameWayOrOneEachWayRestoreTheHeading) {
    // Headings run from 0 to HeadingCount - 1. Four turns either way, or one each way, must return
    // to the start.
    for (std::int16_t from = 0; from < HeadingCount; ++from) {
        GameState state;
        state.Direction = from;
        for (int turn = 0; turn < 4; ++turn) {
            TurnRight(state);
        }
        EXPECT_EQ(state.Direction, from);
        for (int turn = 0; turn < 4; ++turn) {
            TurnLeft(state);
        }
        EXPECT_EQ(state.Direction, from);
        TurnRight(state);
        TurnLeft(state);
        EXPECT_EQ(state.Direction, from);
    }
}

// Turns work with KeyTaken set or clear, and leave it as they found it.
TEST(Turns, NeitherReadsNorSetsKeyTaken) {
    GameState state;
    state.KeyTaken = FlagSet;
    TurnLeft(state);
    EXPECT_EQ(state.Direction, HeadingRight);
    EXPECT_EQ(state.KeyTaken, FlagSet);
    state.KeyTaken = FlagClear;
    TurnRight(state);
    EXPECT_EQ(state.KeyTaken, FlagClear);
}

struct KeysCase {
    const char* Name;
    std::vector<std::int16_t> Keys;
    std::int16_t Direction;
};

class SteerByKeyTest : public testing::TestWithParam<KeysCase> {};

// Every case ends with KeyTaken set, because any key, arrow or not, uses up the one turn allowed
// before the next tick.
TEST_P(SteerByKeyTest, OnlyTheFirstKeyBetweenTwoTicksMayTurn) {
    GameState state;
    for (std::int16_t key : GetParam().Keys) {
        SteerByKey(state, key, 0);
    }
    EXPECT_EQ(state.Direction, GetParam().Direction);
    EXPECT_EQ(state.KeyTaken, FlagSet);
}

// Up and Down never turn but still take the key, and so does a letter. -27 and 37 + 256 are
// compared whole, so neither counts as the left arrow, even though 293 shares its low byte.
INSTANTIATE_TEST_SUITE_P(
    Table, SteerByKeyTest,
    testing::Values(KeysCase{"LeftArrow", {KeyLeft}, HeadingRight},
                    KeysCase{"RightArrow", {KeyRight}, HeadingLeft},
                    KeysCase{"TwoArrows", {KeyRight, KeyRight}, HeadingLeft},
                    KeysCase{"UpThenLeft", {KeyUp, KeyLeft}, HeadingDown},
                    KeysCase{"DownArrow", {KeyDown}, HeadingDown},
                    KeysCase{"Letter", {'A', KeyRight}, HeadingDown},
                    KeysCase{"NegativeCode", {-27}, HeadingDown},
                    KeysCase{"WideCodeSharingTheLowBits", {37 + 256}, HeadingDown}),
    [](const testing::TestParamInfo<KeysCase>& info) { return info.param.Name; });

TEST(SteerByKey, ModifiersDoNotMatter) {
    GameState state;
    // The third argument does not change the result: left from down still gives right.
    SteerByKey(state, KeyLeft, ShiftCtrlAlt);
    EXPECT_EQ(state.Direction, HeadingRight);
}

TEST(SteerByKey, EachTickGivesTheKeyboardOneTurnAgain) {
    fakes::FakeMainWindow window;
    // Puts the apple on (1, 24), away from the head's column, so the tick only moves the snake.
    window.Randoms.Push({0.0F, 0.99999994F});
    window.ClickNewGame();
    window.PressKey(KeyRight); // a held key: the first repeat after each tick turns
    // The repeat is ignored; a second turn would have left the snake heading up.
    window.PressKey(KeyRight);
    EXPECT_EQ(window.State.Direction, HeadingLeft);
    window.State.Direction = HeadingDown; // keep the snake on the board for this test
    window.TimerEvent();
    // The tick frees the keyboard for one more turn.
    EXPECT_EQ(window.State.KeyTaken, FlagClear);
    window.PressKey(KeyRight);
    EXPECT_EQ(window.State.Direction, HeadingLeft);
}

TEST(SteerByKey, AKeyBeforeTheGameHoldsTheKeyboardUntilTheFirstTickWhileButtonsTurn) {
    fakes::FakeMainWindow window;
    // A key pressed before any game takes the keyboard, and New Game leaves KeyTaken as it was.
    window.PressKey('Q');
    window.Randoms.Push({0.0F, 0.99999994F});
    window.ClickNewGame();

    window.PressKey(KeyLeft);
    EXPECT_EQ(window.State.Direction, HeadingDown);
    // The buttons turn regardless of KeyTaken: left from down gives right, and right brings the
    // snake back down.
    ASSERT_TRUE(window.ClickLeft());
    EXPECT_EQ(window.State.Direction, HeadingRight);
    ASSERT_TRUE(window.ClickRight());
    EXPECT_EQ(window.State.Direction, HeadingDown);

    window.TimerEvent();
    window.PressKey(KeyLeft);
    EXPECT_EQ(window.State.Direction, HeadingRight);
}

TEST(SteerByKey, ArrowKeysTurnEvenWhileNoGameRuns) {
    fakes::FakeMainWindow window;
    // With no game running, the key still turns the snake, while the disabled button refuses its
    // click.
    window.PressKey(KeyRight);
    EXPECT_EQ(window.State.Direction, HeadingLeft);
    EXPECT_FALSE(window.ClickLeft()); // the buttons are disabled
    EXPECT_EQ(window.State.Direction, HeadingLeft);
}

} // namespace
} // namespace quibbit
