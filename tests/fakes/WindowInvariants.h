#pragma once

#include "fakes/FakeMainWindow.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quibbit::fakes {

// The promises the game keeps after every event, checked against a window of fakes whose log
// holds what that event did and whose LastEvent names it. Each event is judged against the
// window as the previous check left it. Returns the first broken promise, or nothing.
class WindowInvariants {
public:
    explicit WindowInvariants(const FakeMainWindow& window);

    // Call after each event; `Log` must hold only that event's calls.
    std::optional<std::string> Check();
    // Takes the window as it is now as the start of the next event, for a test that set up a
    // position by hand.
    void Rebase();

private:
    using Cell = std::pair<int, int>;

    // What the window shows and the game holds, between two events.
    struct Snapshot {
        double Apples = 0;
        double Lives = 0;
        double Score = 0;
        std::int32_t Interval = 0;
        bool Playing = false;
        bool Paused = false;
        std::array<bool, SpeedItemCount> SpeedChecked{};
        Cell Head;
        std::int16_t Direction = 0;
        Cell Apple;
        std::int16_t PointsPerApple = 0;
        std::int16_t GrowthPerApple = 0;
        std::vector<Cell> Body;
    };

    void Take(Snapshot& now) const;
    std::optional<std::string> CheckControls() const;
    std::optional<std::string> CheckDots() const;
    std::optional<std::string> CheckEvent() const;
    std::optional<std::string> CheckNewGame() const;
    std::optional<std::string> CheckTick() const;
    std::optional<std::string> CheckPause() const;
    std::optional<std::string> CheckLostLife(bool bite) const;
    std::optional<std::string> CheckNoGameChange() const;
    std::optional<std::string> CheckBody();
    std::optional<std::string> CheckNewApple() const;
    std::optional<std::string> CheckBoardImage() const;

    const FakeMainWindow& Observed;
    Snapshot Before;
    Snapshot After;
    bool BoardStarted = false;
    // Which cells the body holds, kept from check to check.
    std::vector<char> BodyCells;
};

} // namespace quibbit::fakes
