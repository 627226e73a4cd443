#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quibbit {

// Where the windows were asked to open: the displays named in the environment or on the command
// line, and a window system platform chosen by hand, if any.
struct DisplayChoice {
    // -display on the command line, else DISPLAY.
    std::optional<std::string> Display;
    std::optional<std::string> WaylandDisplay;
    // -platform on the command line, else QT_QPA_PLATFORM.
    std::optional<std::string> Platform;
};

using EnvironmentLookup = std::function<const char*(const char* name)>;

// Reads the choice before the toolkit takes its own options out of argv; "--platform" counts as
// "-platform", and the last of repeated options wins, as the toolkit has it.
DisplayChoice ReadDisplayChoice(int argc, const char* const* argv,
                                const EnvironmentLookup& environment);

// One line, no newline, saying that no window could be opened and what was asked for; each value
// is cut short and made printable, so that a hostile environment cannot stretch the line.
std::string NoDisplayLine(const DisplayChoice& choice);

} // namespace quibbit
