/*
 * Holds the English texts of the help and about windows, marked for lupdate under HelpTexts, and
 * builds the instructions text the window shows. Instructions joins the five passages with the
 * space runs of PassageGaps and translates each passage alone, so the gaps never reach a
 * translator. The loop relies on there being one gap fewer than passages, since it indexes passage
 * gap + 1. The listening passage, the description and the disclaimer are only marked here; callers
 * translate them.
 */
#pragma once

#include "ui/languages/Translator.h"

#include <array>
#include <cstddef>
#include <string>

namespace quibbit::help_texts {

// This must match the first argument of the macros, because lookups use it to find the
// translations.
constexpr const char* Context = "HelpTexts";

// The instructions' five passages, each translated whole.
constexpr std::array<const char*, 5> InstructionPassages = {
    QT_TRANSLATE_NOOP("HelpTexts",
                      "You are a snake (green line) trying to eat the apples (red dots)."),
    QT_TRANSLATE_NOOP("HelpTexts",
                      "Use the left and right buttons on the game or the arrow buttons on the "
                      "keyboard to steer. When you move over an apple, you will eat it and grow a "
                      "bit longer."),
    QT_TRANSLATE_NOOP("HelpTexts",
                      "Running into yourself or a wall will kill you. Every time you reach 25 "
                      "apples, the game will restart, but you will move a bit faster and you will "
                      "grow a bit more with each apple."),
    QT_TRANSLATE_NOOP("HelpTexts", "You have three lives."),
    QT_TRANSLATE_NOOP("HelpTexts",
                      "You will get more points for each apple if you play at a higher speed."),
};
// The runs of spaces between the passages, which the window shows as line breaks.
constexpr std::array<std::size_t, 4> PassageGaps = {40, 32, 10, 33};

// The instructions: the passages joined by their runs of spaces, 606 characters in English.
inline std::string Instructions(const Translator& lookUp = KeepEnglish) {
    // Starting from the first passage means no run of spaces leads the text.
    std::string text = lookUp(Context, InstructionPassages[0]);
    for (std::size_t gap = 0; gap < PassageGaps.size(); ++gap) {
        // Each run keeps its width in every language, e.g. 40 spaces between the first and second
        // passages, while the passages around it change length.
        text += std::string(PassageGaps[gap], ' ');
        text += lookUp(Context, InstructionPassages[gap + 1]);
    }
    return text;
}

// Read after the shown passages, for a player who listens rather than looks.
constexpr const char* ListeningPassage = QT_TRANSLATE_NOOP(
    "HelpTexts",
    "Press P to pause and again to go on. F2 says the apples, lives, score, level and speed; F3 "
    "says how far the apple is ahead of the snake and to its left or right; both work while "
    "paused. While paused, have your screen reader read the board "
    "to hear where the snake and the apple are. With Sound cues checked in the File menu, a short "
    "tone on each move comes from the apple's side as the snake sees it: the left ear for the "
    "snake's left, both ears when the apple is straight ahead; it is higher the nearer the apple "
    "is, and rough when the apple is behind you, so turn twice. A low buzz warns of a wall or of "
    "your own body ahead, louder the nearer it is; a knock in one ear means that side is blocked "
    "too. A click sounds on each turn.");

// QT_TRANSLATE_NOOP only marks the literal and yields the English, so a caller passes it to lookUp
// with Context to get the translation.
constexpr const char* Description = QT_TRANSLATE_NOOP("HelpTexts", "Amusing Code Toy");

// Like Description, this holds only the English text until a caller looks it up under Context.
constexpr const char* Disclaimer = QT_TRANSLATE_NOOP(
    "HelpTexts", "Written by the Quibbit developers. Quibbit is free: you may copy it and give it "
                 "away to anyone, as long as you charge nothing for it.");

} // namespace quibbit::help_texts
