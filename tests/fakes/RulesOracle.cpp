/*
 * Checks the game against a restatement of its rules. Rebase loads a model of the counters,
 * controls and snake from the fake window; each Check then plays the same input into the model and
 * compares the result with what the window now shows. The random numbers the window's source hands
 * out are collected as they are drawn, and the model spends them in order on apple cells, so the
 * game must draw exactly as many as the rules call for. Rebase comes first, and each Check follows
 * the event it describes on the window.
 */
#include "fakes/RulesOracle.h"

#include "game/GameConstants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quibbit::fakes {

namespace {

// The rules, restated.
constexpr int Columns = 51;
constexpr int Rows = 25;
// The start cell lies on row 0, outside the inner cells; heading down, the first tick takes the
// head to 25,1.
constexpr std::pair<int, int> Start{25, 0};
constexpr int StartMaxLength = 5;
constexpr long long StartLives = 3;
constexpr int StartGrowth = 3;
constexpr long long LevelApples = 25;
constexpr std::int32_t FloorInterval = 50;
constexpr std::int32_t LevelIntervalStep = 10;
constexpr int LevelGrowthStep = 2;
constexpr int LevelPointsStep = 1;
// Both are indexed by speed item: item 0 moves every 70 ms and scores 3 points per apple.
constexpr std::array<std::int32_t, 3> SpeedInterval = {70, 120, 170};
constexpr std::array<int, 3> SpeedPoints = {3, 2, 1};
constexpr int LeftArrow = 37;
constexpr int RightArrow = 39;

// By heading, 0 down, 1 left, 2 up, 3 right: the head's step and the heading after each turn.
constexpr std::array<std::pair<int, int>, 4> HeadingStepOf = {{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
// A right turn adds one heading and a left turn three, wrapping at four: heading 0, down, turns
// right to 1 and left to 3.
constexpr std::array<int, 4> RightTurnOf = {1, 2, 3, 0};
constexpr std::array<int, 4> LeftTurnOf = {3, 0, 1, 2};

// Keeps a sum within the 16-bit signed range, so 32766 plus 3 gives 32767.
constexpr int Sum16(int a, int b) {
    return std::clamp(a + b, int{std::numeric_limits<std::int16_t>::min()},
                      int{std::numeric_limits<std::int16_t>::max()});
}

// Inner cells are columns 1 to 50 and rows 1 to 24; a head anywhere else has hit the wall.
bool Inside(std::pair<int, int> cell) {
    return cell.first >= 1 && cell.first <= Columns - 1 && cell.second >= 1 &&
           cell.second <= Rows - 1;
}

std::string Text(long long value) {
    return std::to_string(value);
}

std::string CellText(std::pair<int, int> cell) {
    return std::to_string(cell.first) + "," + std::to_string(cell.second);
}

// Equal values give nothing; otherwise it returns a message, with cells written as column,row,
// strings in quotes and numbers as to_string writes them.
template <typename Value>
std::optional<std::string> Differ(const std::string& what, const Value& expected,
                                  const Value& actual) {
    if (expected == actual) {
        return std::nullopt;
    }
    if constexpr (std::is_same_v<Value, std::pair<int, int>>) {
        return what + ": the rules give " + CellText(expected) + ", the game has " +
               CellText(actual);
    } else if constexpr (std::is_same_v<Value, std::string>) {
        return what + ": the rules give \"" + expected + "\", the game has \"" + actual + "\"";
    } else {
        return what + ": the rules give " + std::to_string(expected) + ", the game has " +
               std::to_string(actual);
    }
}

const char* InputName(RulesOracle::Input input) {
    switch (input) {
    case RulesOracle::Input::NewGame:
        return "New Game";
    case RulesOracle::Input::Speed:
        return "a speed item";
    case RulesOracle::Input::Left:
        return "the left button";
    case RulesOracle::Input::Right:
        return "the right button";
    case RulesOracle::Input::Key:
        return "a key";
    case RulesOracle::Input::Tick:
        return "a tick";
    case RulesOracle::Input::Pause:
        return "the Pause item";
    }
    return "?";
}

} // namespace

RulesOracle::RulesOracle(FakeMainWindow& window) : Observed(window) {
    // Every number the window's random source hands out lands in Handed, in draw order.
    Observed.Randoms.Handed = [this](float number) { Handed.push_back(number); };
}

RulesOracle::~RulesOracle() {
    // Unhooked so the source stops calling into this oracle once it is gone.
    Observed.Randoms.Handed = nullptr;
}

void RulesOracle::Rebase() {
    const GameState& state = Observed.State;
    // Parses the counter labels, so a label that is not a number makes stoll throw.
    Expected.Apples = std::stoll(Observed.lblApples.Text);
    Expected.Lives = std::stoll(Observed.lblLives.Text);
    Expected.Score = std::stoll(Observed.lblScore.Text);
    Expected.Interval = Observed.tmrMove.Interval;
    Expected.Playing = Observed.tmrMove.Running;
    Expected.Paused = state.Paused != 0;
    // With no speed item checked, the old SpeedChecked stays; with several checked, the last one
    // wins.
    for (int index = 0; index < static_cast<int>(Observed.mnuSpeed.size()); ++index) {
        if (Observed.mnuSpeed[static_cast<std::size_t>(index)].Checked) {
            Expected.SpeedChecked = index;
        }
    }
    Expected.Heading = state.Direction;
    Expected.Head = {state.HeadX, state.HeadY};
    Expected.Apple = {state.AppleX, state.AppleY};
    Expected.Length = state.SnakeLength;
    Expected.MaxLength = state.MaxLength;
    Expected.PointsPerApple = state.PointsPerApple;
    Expected.GrowthPerApple = state.GrowthPerApple;
    Expected.Crashed = state.Crashed != 0;
    Expected.KeyTaken = state.KeyTaken != 0;
    for (std::size_t slot = 0; slot < Expected.Trail.size(); ++slot) {
        Expected.Trail[slot] = {state.TrailX[slot], state.TrailY[slot]};
    }
    // Numbers drawn before rebasing belong to no input.
    Handed.clear();
}

std::optional<std::string> RulesOracle::Check(Input input, int argument) {
    // The boxes, the shortage and the game end are judged afresh for each input, and the numbers
    // drawn for it are dropped after the comparison.
    ExpectedBoxes.clear();
    ShortOfNumbers = false;
    GameEnded = false;
    Play(input, argument);
    auto difference = Compare();
    Handed.clear();
    if (difference) {
        return std::string("after ") + InputName(input) + ", " + *difference;
    }
    return std::nullopt;
}

void RulesOracle::Play(Input input, int argument) {
    Model& model = Expected;
    switch (input) {
    case Input::NewGame:
        model.Playing = true;
        model.Paused = false;
        model.Score = 0;
        model.Lives = StartLives;
        model.Apples = 0;
        model.GrowthPerApple = StartGrowth;
        // Points per apple follow the checked speed, so item 1 gives 2; the new apple spends two
        // random numbers.
        model.PointsPerApple = SpeedPoints[static_cast<std::size_t>(model.SpeedChecked)];
        ResetBoard();
        break;
    case Input::Speed:
        // A speed item changes anything only while neither play nor pause is running and the index
        // is known.
        if (!model.Playing && !model.Paused && argument >= 0 &&
            argument < static_cast<int>(SpeedInterval.size())) {
            model.Interval = SpeedInterval[static_cast<std::size_t>(argument)];
            model.SpeedChecked = argument;
        }
        break;
    case Input::Left:
        if (model.Playing) {
            model.Heading = LeftTurnOf[static_cast<std::size_t>(model.Heading)];
        }
        break;
    case Input::Right:
        if (model.Playing) {
            model.Heading = RightTurnOf[static_cast<std::size_t>(model.Heading)];
        }
        break;
    case Input::Key:
        // Held still, a key neither turns nor counts as the tick's key.
        if (model.Paused) {
            break;
        }
        // Only the first key since the last tick may turn, and any key, arrow or not, uses up that
        // turn: left arrow then right arrow turns left once.
        if (!model.KeyTaken) {
            if (argument == LeftArrow) {
                model.Heading = LeftTurnOf[static_cast<std::size_t>(model.Heading)];
            }
            if (argument == RightArrow) {
                model.Heading = RightTurnOf[static_cast<std::size_t>(model.Heading)];
            }
        }
        model.KeyTaken = true;
        break;
    case Input::Tick:
        if (model.Playing) {
            Tick();
        }
        break;
    case Input::Pause:
        // Toggles between playing and paused; with neither running, nothing changes.
        if (model.Playing || model.Paused) {
            model.Paused = !model.Paused;
            model.Playing = !model.Paused;
        }
        break;
    }
}

// A bite is the head entering any cell the body held before the move, the cell its tail leaves
// included; it is judged before the walls, and a lost life ends the tick.
void RulesOracle::Tick() {
    Model& model = Expected;
    // The bite test looks at slots 0 to Length - 1 before they shift, which still include the cell
    // the tail is about to leave.
    const auto step = HeadingStepOf[static_cast<std::size_t>(model.Heading)];
    model.Head = {model.Head.first + step.first, model.Head.second + step.second};
    const auto body = model.Trail.begin() + model.Length;
    const bool bite = std::find(model.Trail.begin(), body, model.Head) != body;
    // Shifts each slot one place back and puts the head in slot 0: trail A,B,C becomes H,A,B,C.
    std::copy_backward(model.Trail.begin(), body, body + 1);
    model.Trail[0] = model.Head;
    ErasedTail.reset();
    // Below full length the snake grows by one. At full length, slot Length now holds the cell the
    // tail left behind, kept as ErasedTail for the final drawing.
    if (model.Length < model.MaxLength) {
        ++model.Length;
    } else {
        ErasedTail = model.Trail[static_cast<std::size_t>(model.Length)];
    }
    // The key turn is freed on every tick, a crashing one included.
    model.KeyTaken = false;
    if (bite) {
        model.Crashed = true;
        LoseLife(true);
    } else if (!Inside(model.Head)) {
        LoseLife(false);
    } else {
        // A new apple is placed before the level check, so the 25th apple spends numbers twice:
        // once here and once on the board reset.
        if (model.Head == model.Apple) {
            model.Score += model.PointsPerApple;
            model.MaxLength = Sum16(model.MaxLength, model.GrowthPerApple);
            ++model.Apples;
            PlaceApple();
        }
        if (model.Apples >= LevelApples) {
            // The interval drops 10 ms a level down to a floor: 70 becomes 60 and then 50, which
            // stays.
            if (model.Interval > FloorInterval) {
                model.Interval -= LevelIntervalStep;
            }
            model.GrowthPerApple = Sum16(model.GrowthPerApple, LevelGrowthStep);
            model.PointsPerApple = Sum16(model.PointsPerApple, LevelPointsStep);
            model.Apples = 0;
            ResetBoard();
        }
    }
}

void RulesOracle::LoseLife(bool bite) {
    Model& model = Expected;
    // A life left brings the box for the cause and a fresh board; losing the last life ends play
    // with the score in the box.
    --model.Lives;
    if (model.Lives > 0) {
        ExpectedBoxes.push_back(bite ? Box{std::string(BitePrompt), std::string(BiteTitle)}
                                     : Box{std::string(WallPrompt), std::string(WallTitle)});
        ResetBoard();
        return;
    }
    model.Playing = false;
    GameEnded = true;
    ExpectedBoxes.push_back({std::string(bite ? BiteGameOverPrefix : WallGameOverPrefix) +
                                 Text(model.Score) + std::string(GameOverSuffix),
                             std::string(GameOverTitle)});
}

void RulesOracle::ResetBoard() {
    Model& model = Expected;
    // The first apple comes straight from two numbers, with no check against the trail.
    model.Head = Start;
    model.Trail[0] = Start;
    model.Length = 1;
    model.MaxLength = StartMaxLength;
    model.Heading = 0;
    model.Crashed = false;
    model.Apple = AppleCandidate();
}

// The first candidate off trail slots 0 to the length; none at all when every inner cell is
// taken, and then the apple is said to be on the wall cell 0,0.
void RulesOracle::PlaceApple() {
    Model& model = Expected;
    std::vector<bool> taken(static_cast<std::size_t>(Columns * Rows), false);
    // The board has 50 by 24, or 1200, inner cells; each distinct inner cell on slots 0 to Length
    // takes one.
    int free = (Columns - 1) * (Rows - 1);
    for (int slot = 0; slot <= model.Length; ++slot) {
        const Cell cell = model.Trail[static_cast<std::size_t>(slot)];
        const auto index = static_cast<std::size_t>(cell.second * Columns + cell.first);
        if (Inside(cell) && !taken[index]) {
            taken[index] = true;
            --free;
        }
    }
    if (free == 0) {
        model.Apple = {0, 0};
        return;
    }
    do {
        model.Apple = AppleCandidate();
    } while (!ShortOfNumbers && OnTrail(model.Apple));
}

// Two numbers, the column's first, each scaled to the inner cells and rounded half to even.
RulesOracle::Cell RulesOracle::AppleCandidate() {
    std::array<int, 2> coordinate{};
    const std::array<int, 2> extent = {Columns, Rows};
    for (std::size_t axis = 0; axis < coordinate.size(); ++axis) {
        if (Handed.empty()) {
            // When the numbers run out, the cell -1,-1 is returned and Compare reports the
            // shortage before anything else.
            ShortOfNumbers = true;
            return {-1, -1};
        }
        const double number = Handed.front();
        Handed.pop_front();
        // Number 0 gives 1. Number 0.5 gives 25.5 for the column, which rounds to 26, and 12.5 for
        // the row, which rounds to 12.
        coordinate[axis] = static_cast<int>(std::nearbyint(number * (extent[axis] - 2) + 1));
    }
    return {coordinate[0], coordinate[1]};
}

bool RulesOracle::OnTrail(Cell cell) const {
    // Covers slots 0 through Length, one past the body.
    const auto end = Expected.Trail.begin() + Expected.Length + 1;
    return std::find(Expected.Trail.begin(), end, cell) != end;
}

std::optional<std::string> RulesOracle::Compare() const {
    const Model& model = Expected;
    if (ShortOfNumbers) {
        return std::string("the rules call for more random numbers than the game drew");
    }
    if (!Handed.empty()) {
        return "the game drew " + std::to_string(Handed.size()) +
               " random numbers more than the rules call for";
    }
    std::optional<std::string> difference;
    // Keeps only the first difference found.
    const auto differ = [&difference](auto&&... arguments) {
        if (!difference) {
            difference = Differ(arguments...);
        }
    };
    differ("apples", Text(model.Apples), Observed.lblApples.Text);
    differ("lives", Text(model.Lives), Observed.lblLives.Text);
    differ("score", Text(model.Score), Observed.lblScore.Text);
    differ("interval", model.Interval, Observed.tmrMove.Interval);
    // Flags are compared as 0 or 1 so the message prints digits.
    differ("timer running", int{model.Playing}, int{Observed.tmrMove.Running});
    differ("steering buttons enabled", int{model.Playing}, int{Observed.cmdLeft.Enabled});
    differ("steering buttons enabled", int{model.Playing}, int{Observed.cmdRight.Enabled});
    for (int index = 0; index < static_cast<int>(Observed.mnuSpeed.size()); ++index) {
        const FakeCheckItem& item = Observed.mnuSpeed[static_cast<std::size_t>(index)];
        // Each speed item is expected checked only if it is the model's choice, and enabled only
        // while neither play nor pause is running.
        const Cell expected{index == model.SpeedChecked, !model.Playing && !model.Paused};
        const Cell held{item.Checked, item.Enabled};
        if (held != expected) {
            differ("speed item " + std::to_string(index) + " checked, enabled", expected, held);
        }
    }
    // The Pause item shows a check while paused and is enabled while playing or paused.
    const Cell pauseItem{model.Paused, model.Playing || model.Paused};
    const Cell pauseHeld{Observed.mnuPause.Checked, Observed.mnuPause.Enabled};
    if (pauseHeld != pauseItem) {
        differ("the Pause item checked, enabled", pauseItem, pauseHeld);
    }
    if (!difference) {
        difference = CompareBoxes();
    }
    if (!difference) {
        difference = CompareRecord();
    }
    // The board is only checked once a game ends.
    if (!difference && GameEnded) {
        difference = CompareLastDrawing();
    }
    return difference;
}

// The board keeps the crash: the body in the snake's colour, the head too unless the tail left
// its cell on that tick, the erase coming after the head was drawn; and the apple.
std::optional<std::string> RulesOracle::CompareLastDrawing() const {
    const Model& model = Expected;
    const FakeSurface& board = Observed.picGame;
    for (int slot = 0; slot < model.Length; ++slot) {
        const Cell cell = model.Trail[static_cast<std::size_t>(slot)];
        // Only the head's cell can have been erased, when the head moved into the cell the tail
        // left on that tick.
        const bool erased = slot == 0 && ErasedTail == cell;
        const auto shown = board.ColourAt(cell.first, cell.second);
        if (shown != (erased ? board.Background : board.Foreground)) {
            return "after the game ended, the board shows trail slot " + std::to_string(slot) +
                   " at " + CellText(cell) + (erased ? " not erased" : " not in the snake colour");
        }
    }
    // The wall cell 0,0, used when the board is full, is not checked.
    if (Inside(model.Apple) && board.ColourAt(model.Apple.first, model.Apple.second) !=
                                   std::optional<Colour>(AppleColour)) {
        return "after the game ended, the board does not show the apple at " +
               CellText(model.Apple);
    }
    return std::nullopt;
}

std::optional<std::string> RulesOracle::CompareBoxes() const {
    std::vector<Box> shown;
    // Every box in the whole log is counted against this input's expected boxes alone, so the two
    // match only when the log holds just this input's calls.
    for (const Call& call : Observed.Log) {
        if (const auto* box = std::get_if<MessageCall>(&call)) {
            shown.push_back({box->Prompt, box->Title});
        }
    }
    if (shown.size() != ExpectedBoxes.size()) {
        return Differ("message boxes", ExpectedBoxes.size(), shown.size());
    }
    for (std::size_t index = 0; index < shown.size(); ++index) {
        if (auto difference = Differ("box title", ExpectedBoxes[index].Title, shown[index].Title)) {
            return difference;
        }
        if (auto difference =
                Differ("box prompt", ExpectedBoxes[index].Prompt, shown[index].Prompt)) {
            return difference;
        }
    }
    return std::nullopt;
}

std::optional<std::string> RulesOracle::CompareRecord() const {
    const Model& model = Expected;
    const GameState& state = Observed.State;
    std::optional<std::string> difference;
    const auto differ = [&difference](auto&&... arguments) {
        if (!difference) {
            difference = Differ(arguments...);
        }
    };
    differ("heading", model.Heading, int{state.Direction});
    differ("key taken", int{model.KeyTaken}, int{state.KeyTaken != 0});
    differ("head", model.Head, Cell{state.HeadX, state.HeadY});
    differ("snake length", model.Length, int{state.SnakeLength});
    differ("full length", model.MaxLength, int{state.MaxLength});
    differ("apple", model.Apple, Cell{state.AppleX, state.AppleY});
    differ("points per apple", model.PointsPerApple, int{state.PointsPerApple});
    differ("growth per apple", model.GrowthPerApple, int{state.GrowthPerApple});
    differ("crashed", int{model.Crashed}, int{state.Crashed != 0});
    differ("paused", int{model.Paused}, int{state.Paused != 0});
    // Walks trail slots 0 to Length, bounded by Slots, and stops at the first one that differs.
    for (int slot = 0; !difference && slot <= model.Length && slot < Slots; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        const Cell held{state.TrailX[index], state.TrailY[index]};
        if (held != model.Trail[index]) {
            difference = Differ("trail slot " + std::to_string(slot), model.Trail[index], held);
        }
    }
    return difference;
}

} // namespace quibbit::fakes
