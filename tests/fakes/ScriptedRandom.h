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
        float next = 0;
        if (!Script.empty()) {
            next = Script.front();
            Script.pop_front();
        } else if (WhenEmpty) {
            next = WhenEmpty();
        } else {
            throw RandomsExhausted();
        }
        ++Drawn;
        if (Handed) {
            Handed(next);
        }
        return next;
    }

    void Push(std::initializer_list<float> numbers) { Script.insert(Script.end(), numbers); }
    void Push(float number) { Script.push_back(number); }

    std::deque<float> Script;
    std::function<float()> WhenEmpty;
    // Told each number handed out, for a checker that predicts what the rules make of them.
    std::function<void(float)> Handed;
    std::size_t Drawn = 0;
    int Seeds = 0;
};

} // namespace quibbit::fakes
