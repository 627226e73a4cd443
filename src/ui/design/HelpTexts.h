#pragma once

#include <string>

namespace quibbit::help_texts {

// The instructions: five passages joined by runs of 40, 32, 10 and 33 spaces, 606 characters.
inline std::string Instructions() {
    return "You are a snake (green line) trying to eat the apples (red dots)." +
           std::string(40, ' ') +
           "Use the left and right buttons on the game or the arrow buttons on the keyboard to "
           "steer. When you move over an apple, you will eat it and grow a bit longer." +
           std::string(32, ' ') +
           "Running into yourself or a wall will kill you. Every time you reach 25 apples, the "
           "game will restart, but you will move a bit faster and you will grow a bit more with "
           "each apple." +
           std::string(10, ' ') + "You have three lives." + std::string(33, ' ') +
           "You will get more points for each apple if you play at a higher speed.";
}

constexpr const char* Description = "Amusing Code Toy";

constexpr const char* Disclaimer =
    "Written by the Quibbit developers. Quibbit is free: you may copy it and give it away to "
    "anyone, as long as you charge nothing for it.";

} // namespace quibbit::help_texts
