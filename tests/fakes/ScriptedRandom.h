#pragma once

#include "platform/Random.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>

namespace quibbit::fakes {

struct RandomsExhausted : std::runtime_error {
    RandomsExhausted() : std::runtime_error("ran out of random numbers") {}
};

// Hands out the numbers a test scripted, in order; running out throws, unless WhenEmpty
// supplies the rest.
class ScriptedRandom : public Random {
public:
    void SeedRandomFromClock() override { ++Seeds; }
    float NextRandom() override {
        if (Script.empty()) {
            if (WhenEmpty) {
                ++Drawn;
                return WhenEmpty();
            }
            throw RandomsExhausted();
        }
        float next = Script.front();
        Script.pop_front();
        ++Drawn;
        return next;
    }

    void Push(std::initializer_list<float> numbers) { Script.insert(Script.end(), numbers); }
    void Push(float number) { Script.push_back(number); }

    std::deque<float> Script;
    std::function<float()> WhenEmpty;
    std::size_t Drawn = 0;
    int Seeds = 0;
};

} // namespace quibbit::fakes
