#pragma once

#include "fakes/FakeMainWindow.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quibbit::fakes {

// Plays each event on a model of the rules of its own and compares the window with it: the
// counters, the controls, every field of the game's record, the trail up to the slot past the
// body, the boxes shown and the random numbers used. The model restates the rules' numbers and
// tables instead of reading the game's, so that a change to them shows as a difference.
class RulesOracle {
public:
    // What was tried, whether or not it reached the rules: a disabled control is the model's to
    // judge too.
    enum class Input { NewGame, Speed, Left, Right, Key, Tick, Pause };

    // Starts from the window's designed state and listens to the random numbers it hands out.
    explicit RulesOracle(FakeMainWindow& window);
    RulesOracle(const RulesOracle&) = delete;
    RulesOracle& operator=(const RulesOracle&) = delete;
    ~RulesOracle();

    // Call after each input with the speed index or the key code it carried; `Log` must hold
    // only that input's calls. Returns the first difference, or nothing.
    std::optional<std::string> Check(Input input, int argument = 0);
    // Takes the window as it is now, for a test that set up a position by hand.
    void Rebase();

private:
    using Cell = std::pair<int, int>;
    static constexpr int Slots = 1276;

    // The model: what the rules say the window and the record hold.
    struct Model {
        long long Apples = 0;
        long long Lives = 3;
        long long Score = 0;
        std::int32_t Interval = 250;
        int SpeedChecked = 1;
        // Playing: the timer runs. Paused: a game held still, with the timer stopped.
        bool Playing = false;
        bool Paused = false;
        int Heading = 0;
        Cell Head{0, 0};
        Cell Apple{0, 0};
        int Length = 0;
        int MaxLength = 0;
        int PointsPerApple = 0;
        int GrowthPerApple = 0;
        bool Crashed = false;
        bool KeyTaken = false;
        std::array<Cell, Slots> Trail{};
    };
    struct Box {
        std::string Prompt;
        std::string Title;
    };

    void Play(Input input, int argument);
    void Tick();
    void LoseLife(bool bite);
    void ResetBoard();
    void PlaceApple();
    Cell AppleCandidate();
    bool OnTrail(Cell cell) const;
    std::optional<std::string> Compare() const;
    std::optional<std::string> CompareRecord() const;
    std::optional<std::string> CompareBoxes() const;
    std::optional<std::string> CompareLastDrawing() const;

    FakeMainWindow& Observed;
    Model Expected;
    std::vector<Box> ExpectedBoxes;
    // The cell the last tick erased at full length, and whether this input ended the game.
    std::optional<Cell> ErasedTail;
    bool GameEnded = false;
    // The numbers handed out since the last check, in order, and whether the model asked for
    // more than there were.
    std::deque<float> Handed;
    bool ShortOfNumbers = false;
};

} // namespace quibbit::fakes
