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

// What a connection of this process's own to a local X display meets.
struct DisplayProbe {
    enum class Outcome {
        // No server listens there, or the display is not a local one.
        NoServer,
        // A server takes the connection.
        Answers,
        // The process could not make one, for the reason given (no file descriptor left, no
        // memory): the server's presence is unknown.
        Failed,
    };
    Outcome Result = Outcome::NoServer;
    std::string Reason;
};

// Connects to the socket of the X display named like ":240" or "unix:240.0" in
// `socketDirectory`, and closes the connection at once.
DisplayProbe ProbeLocalDisplay(const std::string& display,
                               const std::string& socketDirectory = "/tmp/.X11-unix");

// The line to give when the window system did not start: NoDisplayLine when no X display is
// reachable, else what failed with its reason, or what the toolkit said last (`toolkitSaid`,
// may be empty) when the display answers.
std::string StartFailureLine(const DisplayChoice& choice, const DisplayProbe& probe,
                             const std::string& toolkitSaid);

} // namespace quibbit
