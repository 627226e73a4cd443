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
    // XDG_CURRENT_DESKTOP: the desktops the session calls itself, separated by colons.
    std::optional<std::string> Desktops;
};

using EnvironmentLookup = std::function<const char*(const char* name)>;

// Reads the choice before the toolkit takes its own options out of argv; "--platform" counts as
// "-platform", and the last of repeated options wins, as the toolkit has it.
DisplayChoice ReadDisplayChoice(int argc, const char* const* argv,
                                const EnvironmentLookup& environment);

// The toolkit platform to ask for when the player has chosen none; none when the toolkit's own
// choice stands. On GNOME's Wayland session the toolkit would draw its own title bar, with
// minimize and maximize whatever the windows ask for, and the help windows would show in the
// dash and the window switcher; through XWayland mutter draws its close-only frame and reads the
// X11 hints. The toolkit falls back to Wayland should XWayland not start.
std::optional<std::string> PlatformToAsk(const DisplayChoice& choice);

// One line, no newline, saying that no window could be opened and what was asked for; each value
// is cut short and made printable, so that a hostile environment cannot stretch the line.
std::string NoDisplayLine(const DisplayChoice& choice);

// The scale factors the windows can be drawn at. Below 1 a logical pixel is less than a screen
// pixel and the layout, in whole logical pixels over a board of whole cells, leaves screen
// pixels unpainted and captions cut (at 0.99 a black strip beside the board, at 0.75 no caption
// left); no desktop scales below 100 %, and a smaller text comes from a smaller font. Beyond 10
// the toolkit maps a window of one pixel, or none, and says nothing.
constexpr double SmallestScale = 1;
constexpr double LargestScale = 10;

// One line, no newline, when QT_SCALE_FACTOR asks for a scale the toolkit cannot honour (zero,
// negative, not finite, or beyond the range above); nothing when it is unset or usable. A text
// that is no number at all is left to the toolkit, which ignores it.
std::optional<std::string> UnusableScaleLine(const EnvironmentLookup& environment);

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
