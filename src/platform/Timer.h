#pragma once

#include <cstdint>

namespace quibbit {

// A periodic timer; while running it raises a tick every interval, none once stopped.
class Timer {
public:
    virtual ~Timer() = default;

    virtual void SetTimerRunning(bool running) = 0;
    virtual std::int32_t TimerInterval() const = 0;
    virtual void SetTimerInterval(std::int32_t milliseconds) = 0;
};

} // namespace quibbit
