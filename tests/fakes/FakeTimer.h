/*
 * Stands in for the movement timer by storing whether it runs and its interval, and counting every
 * request to start, even one made while already running.
 */
#pragma once

#include "platform/Timer.h"

namespace quibbit::fakes {

class FakeTimer : public Timer {
public:
    void SetTimerRunning(bool running) override {
        Running = running;
        if (running) {
            ++Starts;
        }
    }
    std::int32_t TimerInterval() const override { return Interval; }
    void SetTimerInterval(std::int32_t milliseconds) override { Interval = milliseconds; }

    bool Running = false;
    std::int32_t Interval = 0;
    int Starts = 0;
};

} // namespace quibbit::fakes
