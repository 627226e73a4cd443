/*
 * Stub controls for the game's rules, each doing nothing or answering a fixed value, and a
 * NullWindow that wires a full set of them into GameControls so that a benchmark's timings leave
 * out drawing, timers, labels and dialogs.
 */
#pragma once

#include "game/GameControls.h"

#include <array>
#include <string>

namespace quibbit::bench {

// Controls that do nothing, so a benchmark times the rules alone.
class NullSurface : public Surface {
public:
    NullSurface(float width, float height) : Width(width), Height(height) {}
    void ClearSurface() override {}
    void PlotDot(float, float) override {}
    void PlotDot(float, float, Colour) override {}
    // Only the board's size is kept, so the rules still see the scale given to the constructor.
    float SurfaceWidth() const override { return Width; }
    float SurfaceHeight() const override { return Height; }
    Colour BackgroundColour() const override { return 0xFFFFFF; }

private:
    float Width;
    float Height;
};

class NullTimer : public Timer {
public:
    void SetTimerRunning(bool) override {}
    // Always 70 ms, whatever was set.
    std::int32_t TimerInterval() const override { return 70; }
    void SetTimerInterval(std::int32_t) override {}
};

class NullLabel : public Label {
public:
    std::string LabelText() const override { return Text; }
    void SetLabelText(const std::string& text) override { Text = text; }

private:
    // The text set is handed back as is; before any set, the label reads "0".
    std::string Text = "0";
};

class NullCheckItem : public CheckItem {
public:
    void SetEnabled(bool) override {}
    // No item ever reports a check mark, whatever SetCheckMark was told.
    bool HasCheckMark() const override { return false; }
    void SetCheckMark(bool) override {}
};

class NullMessageBox : public MessageBox {
public:
    void ShowMessage(const std::string&, const std::string&) override {}
};

class NullRandom : public Random {
public:
    void SeedRandomFromClock() override {}
    // Every draw is 0.5, so draws are the same on each run.
    float NextRandom() override { return 0.5F; }
};

// A whole window of do-nothing controls around a board of the given scale.
struct NullWindow {
    NullWindow(float width, float height) : picGame(width, height) {}

    NullSurface picGame;
    NullTimer tmrMove;
    NullLabel lblApples;
    NullLabel lblLives;
    NullLabel lblScore;
    NullCheckItem cmdLeft;
    NullCheckItem cmdRight;
    std::array<NullCheckItem, SpeedItemCount> mnuSpeed;
    NullMessageBox Messages;
    NullRandom Randoms;
    // Declared last, so every control it refers to is built before it; it is handed the first
    // three speed items.
    GameControls Controls{picGame,  tmrMove, lblApples, lblLives,
                          lblScore, cmdLeft, cmdRight,  {&mnuSpeed[0], &mnuSpeed[1], &mnuSpeed[2]},
                          Messages, Randoms};
};

} // namespace quibbit::bench
