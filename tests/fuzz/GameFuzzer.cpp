// Plays whatever the fuzzer's bytes spell out (New Game, speed items, button clicks, any key,
// runs of ticks) against the fakes, and stops at the first broken promise.
#include "fakes/FakeMainWindow.h"
#include "fakes/WindowInvariants.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

using quibbit::fakes::FakeMainWindow;

[[noreturn]] void Broken(const std::string& what, std::size_t event) {
    std::fprintf(stderr, "broken after event %zu: %s\n", event, what.c_str());
    std::abort();
}

// Random numbers come from the input while it lasts, then from a fixed generator, so that an
// apple placement that keeps missing still ends.
class RandomSource {
public:
    explicit RandomSource(FuzzedDataProvider& data) : Data(data) {}

    float Next() {
        std::uint32_t bits = 0;
        if (Data.remaining_bytes() >= 3) {
            bits = Data.ConsumeIntegralInRange<std::uint32_t>(0, 0xFFFFFF);
        } else {
            State = State * 1664525U + 1013904223U;
            bits = State >> 8;
        }
        return static_cast<float>(bits) / 16777216.0F;
    }

private:
    FuzzedDataProvider& Data;
    std::uint32_t State = 12345;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    RandomSource randoms(data);
    FakeMainWindow window;
    window.Randoms.WhenEmpty = [&randoms] { return randoms.Next(); };
    std::size_t event = 0;
    window.Messages.WhileOpen = [&] {
        if (window.tmrMove.Running) {
            Broken("the timer runs while a message box is open", event);
        }
    };
    quibbit::fakes::WindowInvariants invariants(window);
    const auto check = [&] {
        if (auto broken = invariants.Check()) {
            Broken(*broken, event);
        }
        window.Log.clear();
        ++event;
    };

    while (data.remaining_bytes() > 0) {
        const auto operation = data.ConsumeIntegral<std::uint8_t>();
        switch (operation % 8) {
        case 0:
            window.ClickNewGame();
            break;
        case 1:
            window.ClickSpeed(data.ConsumeIntegralInRange<int>(0, 2));
            break;
        case 2:
            window.ClickLeft();
            break;
        case 3:
            window.ClickRight();
            break;
        case 4: {
            const auto keyCode = data.ConsumeIntegral<std::int16_t>();
            window.PressKey(keyCode, data.ConsumeIntegralInRange<std::int16_t>(0, 7));
            break;
        }
        default:
            // A run of 1 to 32 ticks, so that long games take few bytes.
            for (int tick = 0; tick < 1 + (operation >> 3); ++tick) {
                window.TimerEvent();
                check();
            }
            continue;
        }
        check();
    }
    return 0;
}
