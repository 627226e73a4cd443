// Plays whatever the fuzzer's bytes spell out against the fakes and stops at the first broken
// promise or the first difference from the rules as RulesOracle states them. The bytes are read
// from the front, one operation each: the low four bits pick it, the high four bits (P below) are
// its argument, and a few read the bytes after it.
//   0        New Game
//   1        speed item P % 3
//   2, 3     the left, the right button
//   4        a key: for P < 8 an arrow (P odd: right, else left) with shift P / 2; for P >= 8 the
//            code in the next two bytes (little-endian) with shift P % 8
//   5, 12-14 P + 1 ticks
//   6, 11    the autopilot steers toward the apple for 2^P ticks or until the game ends, by the
//            buttons (6) or the arrow keys (11)
//   7        mid-game, a nearly full board: the snake on every inner cell but the last P + 1 of
//            a row-by-row path, heading into them, the apple on the next cell
//   8        the next three bytes are the next random number, a 24-bit fraction
//   9        the next two bytes are the next apple's column and row
//   10       the next two bytes seed the generator that draws random numbers once none is queued
//   15       the Pause item
// So level changes are two bytes away: "\x00\xF6" is New Game and the autopilot until the game
// ends, some seventy apples with the generator's first numbers.
#include "fakes/Autopilot.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RulesOracle.h"
#include "fakes/WindowInvariants.h"
#include "game/GameConstants.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using quibbit::fakes::FakeMainWindow;
using Input = quibbit::fakes::RulesOracle::Input;
using Cell = std::pair<int, int>;

// Ticks one input may run, so that no input takes long.
constexpr int TickBudget = 100000;
// The largest single-precision number below 1.
constexpr float TopRandom = 0.99999994F;

[[noreturn]] void Broken(const std::string& what, std::size_t event) {
    std::fprintf(stderr, "broken after event %zu: %s\n", event, what.c_str());
    std::abort();
}

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : Data(data), Size(size) {}

    bool Empty() const { return Position >= Size; }
    // Zero past the end.
    std::uint8_t Next() { return Position < Size ? Data[Position++] : 0; }

private:
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t Position = 0;
};

// Queues the numbers the apple rule turns into this inner cell, kept below 1.
void QueueAppleAt(FakeMainWindow& window, Cell cell) {
    window.Randoms.Push(
        {std::min(static_cast<float>(cell.first - 1) / (quibbit::BoardColumns - 2), TopRandom),
         std::min(static_cast<float>(cell.second - 1) / (quibbit::BoardRows - 2), TopRandom)});
}

// Every inner cell of the board in one path, row by row, alternating direction.
std::vector<Cell> SerpentinePath() {
    std::vector<Cell> path;
    const int lastColumn = quibbit::BoardColumns - 1;
    for (int row = 1; row <= quibbit::BoardRows - 1; ++row) {
        for (int step = 0; step < lastColumn; ++step) {
            path.emplace_back(row % 2 == 1 ? 1 + step : lastColumn - step, row);
        }
    }
    return path;
}

std::int16_t HeadingFrom(Cell from, Cell to) {
    if (to.first > from.first) {
        return quibbit::HeadingRight;
    }
    if (to.first < from.first) {
        return quibbit::HeadingLeft;
    }
    return to.second > from.second ? quibbit::HeadingDown : quibbit::HeadingUp;
}

// The snake along the path but its last `freeCells` cells, drawn as the rules draw it, as a long
// game could leave it. It grows into every cell left; the apples after the first come in the
// path's order, since drawing cells at random until one is free takes long on a full board.
void LayNearlyFullBoard(FakeMainWindow& window, int freeCells) {
    static const std::vector<Cell> path = SerpentinePath();
    const int bodyCells = static_cast<int>(path.size()) - freeCells;
    quibbit::GameState& state = window.State;
    for (int slot = 0; slot < bodyCells; ++slot) {
        const Cell cell = path[static_cast<std::size_t>(bodyCells - 1 - slot)];
        state.TrailX[slot] = static_cast<std::int16_t>(cell.first);
        state.TrailY[slot] = static_cast<std::int16_t>(cell.second);
    }
    const Cell head = path[static_cast<std::size_t>(bodyCells - 1)];
    const Cell next = path[static_cast<std::size_t>(bodyCells)];
    state.HeadX = static_cast<std::int16_t>(head.first);
    state.HeadY = static_cast<std::int16_t>(head.second);
    state.SnakeLength = static_cast<std::int16_t>(bodyCells);
    state.MaxLength = static_cast<std::int16_t>(path.size());
    state.Direction = HeadingFrom(head, next);
    state.AppleX = static_cast<std::int16_t>(next.first);
    state.AppleY = static_cast<std::int16_t>(next.second);
    window.picGame.ClearSurface();
    for (int slot = 0; slot < bodyCells; ++slot) {
        window.picGame.PlotDot(state.TrailX[slot], state.TrailY[slot]);
    }
    window.picGame.PlotDot(state.AppleX, state.AppleY, quibbit::AppleColour);
    for (std::size_t cell = static_cast<std::size_t>(bodyCells) + 1; cell < path.size(); ++cell) {
        QueueAppleAt(window, path[cell]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    FakeMainWindow window;
    std::uint32_t generator = 12345;
    window.Randoms.WhenEmpty = [&generator] {
        generator = generator * 1664525U + 1013904223U;
        return static_cast<float>(generator >> 8) / 16777216.0F;
    };
    std::size_t event = 0;
    window.Messages.WhileOpen = [&] {
        if (window.tmrMove.Running) {
            Broken("the timer runs while a message box is open", event);
        }
    };
    quibbit::fakes::WindowInvariants invariants(window);
    quibbit::fakes::RulesOracle oracle(window);
    const auto check = [&](Input input, int argument) {
        if (auto broken = invariants.Check()) {
            Broken(*broken, event);
        }
        if (auto differs = oracle.Check(input, argument)) {
            Broken(*differs, event);
        }
        window.Log.clear();
        window.LastEvent = FakeMainWindow::Event::None;
        ++event;
    };
    int ticksLeft = TickBudget;
    const auto tick = [&] {
        --ticksLeft;
        window.TimerEvent();
        check(Input::Tick, 0);
    };
    const auto autopilot = [&](int ticks, bool byKeys) {
        for (int step = 0; step < ticks && window.tmrMove.Running && ticksLeft > 0; ++step) {
            const auto turn = quibbit::fakes::AutopilotTurn(window.State, quibbit::BoardColumns - 1,
                                                            quibbit::BoardRows - 1);
            if (turn != quibbit::fakes::Turn::None) {
                const bool left = turn == quibbit::fakes::Turn::Left;
                const auto code =
                    static_cast<std::int16_t>(left ? quibbit::KeyCodeLeft : quibbit::KeyCodeRight);
                if (byKeys) {
                    window.PressKey(code);
                    check(Input::Key, code);
                } else {
                    left ? window.ClickLeft() : window.ClickRight();
                    check(left ? Input::Left : Input::Right, 0);
                }
            }
            tick();
        }
    };

    while (!bytes.Empty()) {
        const std::uint8_t operation = bytes.Next();
        const int argument = operation >> 4;
        switch (operation & 0x0F) {
        case 0:
            window.ClickNewGame();
            check(Input::NewGame, 0);
            continue;
        case 1:
            window.ClickSpeed(argument % quibbit::SpeedItemCount);
            check(Input::Speed, argument % quibbit::SpeedItemCount);
            continue;
        case 2:
            window.ClickLeft();
            check(Input::Left, 0);
            continue;
        case 3:
            window.ClickRight();
            check(Input::Right, 0);
            continue;
        case 4: {
            std::int16_t code = 0;
            if (argument < 8) {
                code = static_cast<std::int16_t>((argument & 1) != 0 ? quibbit::KeyCodeRight
                                                                     : quibbit::KeyCodeLeft);
                window.PressKey(code, static_cast<std::int16_t>(argument / 2));
            } else {
                const int low = bytes.Next();
                const int high = bytes.Next();
                code = static_cast<std::int16_t>(low | high << 8);
                window.PressKey(code, static_cast<std::int16_t>(argument % 8));
            }
            check(Input::Key, code);
            continue;
        }
        case 15:
            window.ClickPause();
            check(Input::Pause, 0);
            continue;
        case 6:
        case 11:
            autopilot(1 << argument, (operation & 0x0F) == 11);
            continue;
        case 7:
            if (window.tmrMove.Running) {
                LayNearlyFullBoard(window, argument + 1);
                invariants.Rebase();
                oracle.Rebase();
                window.Log.clear();
            }
            continue;
        case 8: {
            std::uint32_t bits = bytes.Next();
            bits |= static_cast<std::uint32_t>(bytes.Next()) << 8;
            bits |= static_cast<std::uint32_t>(bytes.Next()) << 16;
            window.Randoms.Push(static_cast<float>(bits) / 16777216.0F);
            continue;
        }
        case 9: {
            const int column = 1 + bytes.Next() % (quibbit::BoardColumns - 1);
            const int row = 1 + bytes.Next() % (quibbit::BoardRows - 1);
            QueueAppleAt(window, {column, row});
            continue;
        }
        case 10:
            generator = bytes.Next() | static_cast<std::uint32_t>(bytes.Next()) << 8;
            continue;
        default:
            for (int count = 0; count <= argument && ticksLeft > 0; ++count) {
                tick();
            }
            continue;
        }
    }
    return 0;
}
