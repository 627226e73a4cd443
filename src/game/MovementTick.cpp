#include "game/MovementTick.h"

#include "game/AppleCell.h"
#include "game/Arithmetic16.h"
#include "game/HeadingStep.h"
#include "game/LifeLoss.h"
#include "game/ResetBoard.h"
#include "platform/Conversions.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace quibbit {

namespace {

double CounterValue(const Label& counter) {
    return TextToReal(counter.LabelText());
}

void MoveHead(GameState& state) {
    const HeadingStep step = StepFor(state.Direction);
    state.HeadX = SaturatingAdd16(state.HeadX, step.Columns);
    state.HeadY = SaturatingAdd16(state.HeadY, step.Rows);
}

void ShiftTrail(GameState& state) {
    auto length = state.SnakeLength;
    std::copy_backward(state.TrailX.begin(), state.TrailX.begin() + length,
                       state.TrailX.begin() + length + 1);
    std::copy_backward(state.TrailY.begin(), state.TrailY.begin() + length,
                       state.TrailY.begin() + length + 1);
    state.TrailX[0] = state.HeadX;
    state.TrailY[0] = state.HeadY;
}

bool HeadOnTrail(const GameState& state, int lastSlot) {
    // Branch-free so the compiler can vectorise the whole body's comparison.
    int bitten = 0;
    for (int slot = 1; slot <= lastSlot; ++slot) {
        bitten |= static_cast<int>(CellEquals(state.TrailX[slot], state.HeadX)) &
                  static_cast<int>(CellEquals(state.TrailY[slot], state.HeadY));
    }
    return bitten != 0;
}

bool HeadInWall(const GameState& state, const Surface& surface) {
    // The bounds are single precision, the comparison real.
    auto lastRow = static_cast<double>(surface.SurfaceHeight() - 1.0F);
    auto lastColumn = static_cast<double>(surface.SurfaceWidth() - 1.0F);
    return state.HeadY < 1 || state.HeadY > lastRow || state.HeadX < 1 || state.HeadX > lastColumn;
}

void EndGame(GameControls& controls, Crash crash) {
    controls.tmrMove.SetTimerRunning(false);
    std::string prompt(crash == Crash::Bite ? BiteGameOverPrefix : WallGameOverPrefix);
    prompt += controls.lblScore.LabelText();
    prompt += GameOverSuffix;
    controls.Messages.ShowMessage(prompt, std::string(GameOverTitle));
    for (CheckItem* speedItem : controls.mnuSpeed) {
        speedItem->SetEnabled(true);
    }
    controls.cmdLeft.SetEnabled(false);
    controls.cmdRight.SetEnabled(false);
    controls.mnuPause.SetCheckMark(false);
    controls.mnuPause.SetEnabled(false);
}

void LoseLife(GameState& state, GameControls& controls, Crash crash) {
    controls.lblLives.SetLabelText(RealToText(CounterValue(controls.lblLives) - 1));
    if (NoLivesLeft(CounterValue(controls.lblLives))) {
        // The board keeps its last drawing and Crashed stays set until the next game.
        EndGame(controls, crash);
        return;
    }
    controls.tmrMove.SetTimerRunning(false);
    if (crash == Crash::Bite) {
        controls.Messages.ShowMessage(std::string(BitePrompt), std::string(BiteTitle));
    } else {
        controls.Messages.ShowMessage(std::string(WallPrompt), std::string(WallTitle));
    }
    controls.tmrMove.SetTimerRunning(true);
    ResetBoard(state, controls);
}

void PlaceNewApple(GameState& state, GameControls& controls) {
    // A full board gets no apple, and nothing can be eaten until the next board.
    if (PlaceAppleOffTrail(state, controls.picGame, controls.Randoms)) {
        controls.picGame.PlotDot(state.AppleX, state.AppleY, AppleColour);
    }
}

void EatApple(GameState& state, GameControls& controls) {
    controls.lblScore.SetLabelText(
        RealToText(CounterValue(controls.lblScore) + state.PointsPerApple));
    state.MaxLength = SaturatingAdd16(state.MaxLength, state.GrowthPerApple);
    controls.lblApples.SetLabelText(RealToText(CounterValue(controls.lblApples) + 1));
    PlaceNewApple(state, controls);
}

void ChangeLevel(GameState& state, GameControls& controls) {
    if (controls.tmrMove.TimerInterval() > MinimumInterval) {
        controls.tmrMove.SetTimerInterval(controls.tmrMove.TimerInterval() - IntervalStep);
    }
    state.GrowthPerApple = SaturatingAdd16(state.GrowthPerApple, GrowthStep);
    controls.lblApples.SetLabelText(IntToText(0));
    state.PointsPerApple = SaturatingAdd16(state.PointsPerApple, PointsStep);
    ResetBoard(state, controls);
}

} // namespace

void MovementTick(GameState& state, GameControls& controls) {
    // A tick reads and writes trail slots up to SnakeLength + 1. The body holds distinct cells
    // inside the walls (and the start cell), so it stays far short of the trail's end.
    assert(state.SnakeLength >= 0 && state.SnakeLength + 1 < TrailSlots);
    MoveHead(state);
    ShiftTrail(state);
    controls.picGame.PlotDot(state.HeadX, state.HeadY);

    // Grow by a cell, or at full length erase the old tail.
    bool tailErased = false;
    state.SnakeLength = SaturatingAdd16(state.SnakeLength, 1);
    if (state.SnakeLength > state.MaxLength) {
        Colour background = controls.picGame.BackgroundColour();
        controls.picGame.PlotDot(state.TrailX[state.MaxLength], state.TrailY[state.MaxLength],
                                 background);
        state.SnakeLength = SaturatingAdd16(state.SnakeLength, -1);
        tailErased = true;
    }

    // The slot past the body is the cell the tail just left only when the tail moved;
    // while growing it is a leftover of an earlier board that nothing shows.
    int lastSlot = tailErased ? state.SnakeLength : state.SnakeLength - 1;
    if (HeadOnTrail(state, lastSlot)) {
        state.Crashed = FlagSet;
    }

    // A lost life ends the tick, the last one included.
    if (state.Crashed == FlagSet) {
        LoseLife(state, controls, Crash::Bite);
    } else if (HeadInWall(state, controls.picGame)) {
        LoseLife(state, controls, Crash::Wall);
    } else {
        if (state.HeadX == state.AppleX && state.HeadY == state.AppleY) {
            EatApple(state, controls);
        }
        if (CounterValue(controls.lblApples) >= ApplesPerLevel) {
            ChangeLevel(state, controls);
        }
    }
    state.KeyTaken = FlagClear;
}

} // namespace quibbit
