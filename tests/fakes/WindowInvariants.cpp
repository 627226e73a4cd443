#include "fakes/WindowInvariants.h"

#include "platform/Conversions.h"

#include <set>
#include <utility>

namespace quibbit::fakes {

namespace {

using Cell = std::pair<int, int>;

std::string At(int x, int y) {
    return " at " + std::to_string(x) + "," + std::to_string(y);
}

bool PlainDecimal(const std::string& text) {
    std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > first && text.find_first_not_of("0123456789", first) == std::string::npos;
}

} // namespace

std::optional<std::string> WindowInvariants::Check() {
    for (const Call& call : Observed.Log) {
        BoardStarted = BoardStarted || std::holds_alternative<ClearCall>(call);
    }
    for (auto check : {&WindowInvariants::CheckControls, &WindowInvariants::CheckDots}) {
        if (auto broken = (this->*check)()) {
            return broken;
        }
    }
    // While a game runs, the board obeys the rules; after a game over it keeps its last,
    // crashed drawing.
    if (!BoardStarted || !Observed.tmrMove.Running) {
        return std::nullopt;
    }
    for (auto check : {&WindowInvariants::CheckBody, &WindowInvariants::CheckNewApple,
                       &WindowInvariants::CheckBoardImage}) {
        if (auto broken = (this->*check)()) {
            return broken;
        }
    }
    return std::nullopt;
}

std::optional<std::string> WindowInvariants::CheckControls() const {
    for (const FakeLabel* counter : {&Observed.lblApples, &Observed.lblLives, &Observed.lblScore}) {
        if (!PlainDecimal(counter->Text)) {
            return "counter text is not a plain decimal integer: \"" + counter->Text + "\"";
        }
    }
    const double lives = TextToReal(Observed.lblLives.Text);
    if (lives < 0 || lives > 3) {
        return "lives outside 0 to 3: " + Observed.lblLives.Text;
    }
    // Playing: timer running, steering on, speeds locked. No game: the reverse.
    const bool playing = Observed.tmrMove.Running;
    if (Observed.cmdLeft.Enabled != playing || Observed.cmdRight.Enabled != playing) {
        return "steering buttons disagree with the timer";
    }
    int checked = 0;
    for (const FakeCheckItem& speedItem : Observed.mnuSpeed) {
        if (speedItem.Enabled == playing) {
            return "speed items disagree with the timer";
        }
        checked += speedItem.Checked ? 1 : 0;
    }
    if (checked != 1) {
        return "not exactly one speed item checked";
    }
    return std::nullopt;
}

// A head that runs into a wall is drawn where it ran, one cell past the walls at most; the
// surface clips what falls outside it.
std::optional<std::string> WindowInvariants::CheckDots() const {
    for (const Call& call : Observed.Log) {
        if (const auto* dot = std::get_if<DotCall>(&call)) {
            if (dot->X < -1 || dot->X > Observed.picGame.Width || dot->Y < -1 ||
                dot->Y > Observed.picGame.Height) {
                return "dot more than a cell off the board" +
                       At(static_cast<int>(dot->X), static_cast<int>(dot->Y));
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> WindowInvariants::CheckBody() const {
    const GameState& state = Observed.State;
    if (state.SnakeLength < 1 || state.SnakeLength > state.MaxLength) {
        return "snake length " + std::to_string(state.SnakeLength) + " outside 1 to " +
               std::to_string(state.MaxLength);
    }
    if (state.TrailX[0] != state.HeadX || state.TrailY[0] != state.HeadY) {
        return "slot 0 is not the head";
    }
    std::set<Cell> body;
    for (int slot = 0; slot < state.SnakeLength; ++slot) {
        if (!body.insert({state.TrailX[slot], state.TrailY[slot]}).second) {
            return "body cell repeated in slot " + std::to_string(slot);
        }
    }
    return std::nullopt;
}

std::optional<std::string> WindowInvariants::CheckNewApple() const {
    // An apple placed after eating, with no fresh board in the same event.
    bool reset = false;
    bool placed = false;
    for (const Call& call : Observed.Log) {
        reset = reset || std::holds_alternative<ClearCall>(call);
        const auto* dot = std::get_if<DotCall>(&call);
        placed = placed || (dot != nullptr && !dot->Foreground && dot->DotColour == AppleColour);
    }
    if (reset || !placed) {
        return std::nullopt;
    }
    const GameState& state = Observed.State;
    for (int slot = 0; slot <= state.SnakeLength; ++slot) {
        if (state.TrailX[slot] == state.AppleX && state.TrailY[slot] == state.AppleY) {
            return "new apple on trail slot " + std::to_string(slot);
        }
    }
    return std::nullopt;
}

std::optional<std::string> WindowInvariants::CheckBoardImage() const {
    const GameState& state = Observed.State;
    std::set<Cell> body;
    for (int slot = 0; slot < state.SnakeLength; ++slot) {
        body.insert({state.TrailX[slot], state.TrailY[slot]});
    }
    std::size_t green = 0;
    for (const auto& [point, colour] : Observed.picGame.PaintedPoints()) {
        if (colour == Observed.picGame.Foreground) {
            ++green;
            if (body.count(point) == 0) {
                return "snake colour off the body" + At(point.first, point.second);
            }
        }
    }
    if (green != body.size()) {
        return "a body cell is not shown in the snake colour";
    }
    if ((state.AppleX != NoAppleColumn || state.AppleY != NoAppleRow) &&
        Observed.picGame.ColourAt(state.AppleX, state.AppleY) != AppleColour) {
        return "the apple is not shown" + At(state.AppleX, state.AppleY);
    }
    return std::nullopt;
}

} // namespace quibbit::fakes
