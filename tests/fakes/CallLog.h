#pragma once

#include "platform/Colour.h"

#include <string>
#include <variant>
#include <vector>

namespace quibbit::fakes {

struct ClearCall {
    bool operator==(const ClearCall&) const = default;
};

// A dot; Foreground is true for the one-colour overload, which leaves DotColour unused.
struct DotCall {
    float X = 0;
    float Y = 0;
    bool Foreground = false;
    Colour DotColour = 0;
    bool operator==(const DotCall&) const = default;
};

struct MessageCall {
    std::string Prompt;
    std::string Title;
    bool operator==(const MessageCall&) const = default;
};

using Call = std::variant<ClearCall, DotCall, MessageCall>;

// What the rules did to the board and the message box, in order.
using CallLog = std::vector<Call>;

} // namespace quibbit::fakes
