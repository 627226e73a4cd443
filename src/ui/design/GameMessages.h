#pragma once

#include "ui/languages/Translator.h"

#include <string>

namespace quibbit {

// A box text of the rules, which write them in English, in the player's language: a title or
// prompt the rules know is translated whole, a game-over prompt by its pattern with the score as
// the rules joined it. Any other text is left as it is.
std::string TranslateGameMessage(const std::string& english, const Translator& lookUp);

} // namespace quibbit
