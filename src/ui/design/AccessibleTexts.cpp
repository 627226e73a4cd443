#include "ui/design/AccessibleTexts.h"

namespace quibbit {

namespace {

std::string Number(int value) {
    return std::to_string(value);
}

std::string_view HeadingName(std::int16_t heading) {
    switch (heading) {
    case HeadingDown:
        return "down";
    case HeadingLeft:
        return "left";
    case HeadingUp:
        return "up";
    case HeadingRight:
        return "right";
    default:
        return "nowhere";
    }
}

std::string CellName(int column, int row) {
    return "column " + Number(column) + " row " + Number(row);
}

// The same bounds as the tick's wall test: inside is columns 1 to BoardColumns - 1 and rows 1 to
// BoardRows - 1. Empty when the head is inside.
std::string WallHit(const GameState& state) {
    if (state.HeadY < 1) {
        return "hit the top wall at column " + Number(state.HeadX);
    }
    if (state.HeadY > BoardRows - 1) {
        return "hit the bottom wall at column " + Number(state.HeadX);
    }
    if (state.HeadX < 1) {
        return "hit the left wall at row " + Number(state.HeadY);
    }
    if (state.HeadX > BoardColumns - 1) {
        return "hit the right wall at row " + Number(state.HeadY);
    }
    return {};
}

// What the head did: moving on, or how it crashed. A fresh board holds the one-cell snake on the
// start cell, which lies on the top wall row without having hit it.
std::string HeadStory(const GameState& state) {
    if (state.Crashed == FlagSet) {
        return "bit itself at " + CellName(state.HeadX, state.HeadY);
    }
    if (state.SnakeLength > StartSnakeLength) {
        std::string hit = WallHit(state);
        if (!hit.empty()) {
            return hit;
        }
    }
    return "heading " + std::string(HeadingName(state.Direction)) + ", head at " +
           CellName(state.HeadX, state.HeadY);
}

std::string AppleStory(const GameState& state) {
    if (state.AppleX == NoAppleColumn && state.AppleY == NoAppleRow) {
        return "no apple left on this board";
    }
    return "apple at " + CellName(state.AppleX, state.AppleY);
}

} // namespace

std::string CounterName(std::string_view caption, std::string_view value) {
    if (caption.empty()) {
        return std::string(value);
    }
    std::string name(caption);
    name += ": ";
    name += value;
    return name;
}

std::string DescribeBoard(const GameState& state, double livesLeft) {
    // Before the first game the state is as created: no snake at all.
    if (state.SnakeLength <= 0) {
        return "No game yet. New Game in the File menu (Ctrl+N) starts one.";
    }
    const std::string snake = "Snake " + Number(state.SnakeLength) +
                              (state.SnakeLength == 1 ? " cell" : " cells") + " long " +
                              HeadStory(state);
    if (livesLeft <= 0) {
        return "Game over. " + snake + ". New Game (Ctrl+N) starts another.";
    }
    const std::string board = snake + "; " + AppleStory(state);
    return state.Paused == FlagSet ? "Paused. " + board : board;
}

} // namespace quibbit
