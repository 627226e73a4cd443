#include "ui/accessibility/AccessibleTexts.h"

namespace quibbit {

namespace {

constexpr const char* Context = "AccessibleTexts";

std::string Number(int value) {
    return std::to_string(value);
}

const char* HeadingName(std::int16_t heading) {
    switch (heading) {
    case HeadingDown:
        return QT_TRANSLATE_NOOP("AccessibleTexts", "down");
    case HeadingLeft:
        return QT_TRANSLATE_NOOP("AccessibleTexts", "left");
    case HeadingUp:
        return QT_TRANSLATE_NOOP("AccessibleTexts", "up");
    case HeadingRight:
        return QT_TRANSLATE_NOOP("AccessibleTexts", "right");
    default:
        return QT_TRANSLATE_NOOP("AccessibleTexts", "nowhere");
    }
}

// The sentences are put together from patterns, each translated whole, so that a translation
// can order its words as its language wants.
class BoardStory {
public:
    explicit BoardStory(const Translator& lookUp) : LookUp(lookUp) {}

    std::string Say(const char* pattern, std::initializer_list<std::string_view> arguments) const {
        return FillIn(LookUp(Context, pattern), arguments);
    }

    // A pattern whose noun agrees with count, in the form the language gives that count.
    std::string SayCounted(const char* pattern, int count,
                           std::initializer_list<std::string_view> arguments) const {
        return FillIn(LookUp(Context, pattern, count), arguments);
    }

    std::string CellName(int column, int row) const {
        return Say(QT_TRANSLATE_NOOP("AccessibleTexts", "column %1 row %2"),
                   {Number(column), Number(row)});
    }

    // The same bounds as the tick's wall test: inside is columns 1 to BoardColumns - 1 and rows
    // 1 to BoardRows - 1. Empty when the head is inside.
    std::string WallHit(const GameState& state) const {
        if (state.HeadY < 1) {
            return Say(QT_TRANSLATE_NOOP("AccessibleTexts", "hit the top wall at column %1"),
                       {Number(state.HeadX)});
        }
        if (state.HeadY > BoardRows - 1) {
            return Say(QT_TRANSLATE_NOOP("AccessibleTexts", "hit the bottom wall at column %1"),
                       {Number(state.HeadX)});
        }
        if (state.HeadX < 1) {
            return Say(QT_TRANSLATE_NOOP("AccessibleTexts", "hit the left wall at row %1"),
                       {Number(state.HeadY)});
        }
        if (state.HeadX > BoardColumns - 1) {
            return Say(QT_TRANSLATE_NOOP("AccessibleTexts", "hit the right wall at row %1"),
                       {Number(state.HeadY)});
        }
        return {};
    }

    // What the head did: moving on, or how it crashed. A fresh board holds the one-cell snake on
    // the start cell, which lies on the top wall row without having hit it.
    std::string HeadStory(const GameState& state) const {
        if (state.Crashed == FlagSet) {
            return Say(QT_TRANSLATE_NOOP("AccessibleTexts", "bit itself at %1"),
                       {CellName(state.HeadX, state.HeadY)});
        }
        if (state.SnakeLength > StartSnakeLength) {
            std::string hit = WallHit(state);
            if (!hit.empty()) {
                return hit;
            }
        }
        return Say(
            QT_TRANSLATE_NOOP("AccessibleTexts", "heading %1, head at %2"),
            {LookUp(Context, HeadingName(state.Direction)), CellName(state.HeadX, state.HeadY)});
    }

    std::string AppleStory(const GameState& state) const {
        if (state.AppleX == NoAppleColumn && state.AppleY == NoAppleRow) {
            return Say(QT_TRANSLATE_NOOP("AccessibleTexts", "no apple left on this board"), {});
        }
        return Say(QT_TRANSLATE_NOOP("AccessibleTexts", "apple at %1"),
                   {CellName(state.AppleX, state.AppleY)});
    }

private:
    const Translator& LookUp;
};

} // namespace

std::string CounterName(std::string_view caption, std::string_view value,
                        const Translator& lookUp) {
    if (caption.empty()) {
        return std::string(value);
    }
    return FillIn(lookUp(Context, QT_TRANSLATE_NOOP("AccessibleTexts", "%1: %2")),
                  {caption, value});
}

std::string DescribeBoard(const GameState& state, double livesLeft, const Translator& lookUp) {
    const BoardStory story(lookUp);
    // Before the first game the state is as created: no snake at all.
    if (state.SnakeLength <= 0) {
        return story.Say(QT_TRANSLATE_NOOP("AccessibleTexts",
                                           "No game yet. New Game in the File menu (Ctrl+N) "
                                           "starts one."),
                         {});
    }
    const std::string snake = story.SayCounted(
        state.SnakeLength == 1 ? QT_TRANSLATE_N_NOOP("AccessibleTexts", "Snake %1 cell long %2")
                               : QT_TRANSLATE_N_NOOP("AccessibleTexts", "Snake %1 cells long %2"),
        state.SnakeLength, {Number(state.SnakeLength), story.HeadStory(state)});
    if (livesLeft <= 0) {
        return story.Say(QT_TRANSLATE_NOOP("AccessibleTexts",
                                           "Game over. %1. New Game (Ctrl+N) starts another."),
                         {snake});
    }
    const std::string board =
        story.Say(QT_TRANSLATE_NOOP("AccessibleTexts", "%1; %2"), {snake, story.AppleStory(state)});
    return state.Paused == FlagSet
               ? story.Say(QT_TRANSLATE_NOOP("AccessibleTexts", "Paused. %1"), {board})
               : board;
}

} // namespace quibbit
