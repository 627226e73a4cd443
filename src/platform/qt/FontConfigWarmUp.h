#pragma once

#include <thread>

namespace quibbit {

// Reads the system's font configuration on a thread of its own while the application connects
// to the window system and builds its windows. The first text laid out waits for it, and reading
// it (fontconfig parses a few dozen configuration files) is the largest single cost before a
// window with text is first painted. Create it first thing in main, before the application;
// without fontconfig it does nothing.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

private:
    std::thread Worker;
};

} // namespace quibbit
