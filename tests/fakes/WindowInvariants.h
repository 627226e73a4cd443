#pragma once

#include "fakes/FakeMainWindow.h"

#include <optional>
#include <string>

namespace quibbit::fakes {

// The promises the game keeps after every event, checked against a window of fakes whose log
// holds what that event did. Returns the first broken promise, or nothing.
class WindowInvariants {
public:
    explicit WindowInvariants(const FakeMainWindow& window) : Observed(window) {}

    // Call after each event; `Log` must hold only that event's calls.
    std::optional<std::string> Check();

private:
    std::optional<std::string> CheckControls() const;
    std::optional<std::string> CheckDots() const;
    std::optional<std::string> CheckBody() const;
    std::optional<std::string> CheckNewApple() const;
    std::optional<std::string> CheckBoardImage() const;

    const FakeMainWindow& Observed;
    bool BoardStarted = false;
};

} // namespace quibbit::fakes
