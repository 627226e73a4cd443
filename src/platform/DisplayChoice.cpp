/*
 * Works out which display and window system platform the program was pointed at, and turns a
 * failed start into one readable line. ReadDisplayChoice gathers the environment and command-line
 * settings into a DisplayChoice, which PlatformToAsk, NoDisplayLine and StartFailureLine read.
 * ProbeLocalDisplay tests a local X socket, so that a missing server can be told apart from one
 * that answers. Every quoted value passes through Shown.
 */
#include "platform/DisplayChoice.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace quibbit {

namespace {

// How much of an environment or argument value a message quotes before cutting it with "...".
constexpr std::size_t LongestShownValue = 40;
// What the toolkit said is a sentence, not a value: shown longer.
constexpr std::size_t LongestShownMessage = 120;

std::optional<std::string> Lookup(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

// The option's name without its leading dashes, or null when the argument is no option.
const char* OptionName(const char* argument) {
    // A lone "-" yields an empty name, which matches no option; "--" is stripped as a pair, so
    // "--platform" gives "platform".
    if (argument[0] != '-') {
        return nullptr;
    }
    return argument + (argument[1] == '-' ? 2 : 1);
}

std::string Shown(const std::string& value, std::size_t longest = LongestShownValue) {
    if (value.empty()) {
        return "\"\"";
    }
    std::string shown;
    for (const char character : value.substr(0, longest)) {
        const auto code = static_cast<unsigned char>(character);
        // Bytes outside printable ASCII become "?", and so does each byte of a multi-byte UTF-8
        // character.
        shown += code >= 0x20 && code < 0x7F ? character : '?';
    }
    if (value.size() > longest) {
        shown += "...";
    }
    return shown;
}

// The display number of a local display (":240", "unix:240.0"), or nothing.
std::optional<std::string> LocalDisplayNumber(const std::string& display) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    const std::string host = display.substr(0, colon);
    if (!host.empty() && host != "unix") {
        return std::nullopt;
    }
    std::string number = display.substr(colon + 1);
    // Drops the screen number, so "240.0" becomes "240"; with no dot, find gives npos and substr
    // keeps the whole text.
    number = number.substr(0, number.find('.'));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return number;
}

std::string Setting(const char* name, const std::optional<std::string>& value) {
    return value ? std::string(name) + "=" + Shown(*value) : std::string(name) + " unset";
}

} // namespace

DisplayChoice ReadDisplayChoice(int argc, const char* const* argv,
                                const EnvironmentLookup& environment) {
    DisplayChoice choice{Lookup(environment, "DISPLAY"), Lookup(environment, "WAYLAND_DISPLAY"),
                         Lookup(environment, "QT_QPA_PLATFORM"),
                         Lookup(environment, "XDG_CURRENT_DESKTOP")};
    // The toolkit takes an empty QT_QPA_PLATFORM for none.
    if (choice.Platform && choice.Platform->empty()) {
        choice.Platform.reset();
    }
    // The bound `index + 1 < argc` leaves room for the option's value, so an option in last place
    // has none and is not read. A recognised option's value is the next argument whatever it looks
    // like, and the loop then skips past that argument.
    for (int index = 1; index + 1 < argc; ++index) {
        const char* name = OptionName(argv[index]);
        if (name == nullptr) {
            continue;
        }
        if (std::strcmp(name, "platform") == 0) {
            choice.Platform = argv[++index];
        } else if (std::strcmp(name, "display") == 0) {
            choice.Display = argv[++index];
        }
    }
    return choice;
}

std::optional<std::string> PlatformToAsk(const DisplayChoice& choice) {
    const auto named = [](const std::optional<std::string>& value) {
        return value && !value->empty();
    };
    // Only a session that names both a Wayland and an X11 display, names its desktops and has no
    // platform set by hand is steered.
    if (choice.Platform || !named(choice.WaylandDisplay) || !named(choice.Display) ||
        !named(choice.Desktops)) {
        return std::nullopt;
    }
    std::string desktops = *choice.Desktops;
    // Desktop names are matched regardless of case, so "GNOME" counts.
    for (char& character : desktops) {
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    std::size_t start = 0;
    // Walks the colon-separated entries and compares each whole entry, so "gnome-classic" does not
    // match. For "ubuntu:gnome", "ubuntu" (0 to 6) fails, then "gnome" (7 to 12) matches.
    while (start <= desktops.size()) {
        const std::size_t end = std::min(desktops.find(':', start), desktops.size());
        if (desktops.compare(start, end - start, "gnome") == 0) {
            return "xcb;wayland";
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::string NoDisplayLine(const DisplayChoice& choice) {
    const std::string settings = "(" + Setting("DISPLAY", choice.Display) + ", " +
                                 Setting("WAYLAND_DISPLAY", choice.WaylandDisplay) + ")";
    if (choice.Platform) {
        return "quibbit: cannot open a window: the window system platform '" +
               Shown(*choice.Platform) + "' did not start " + settings;
    }
    return "quibbit: cannot open a window: no display reachable " + settings;
}

std::optional<std::string> UnusableScaleLine(const EnvironmentLookup& environment) {
    const std::optional<std::string> value = Lookup(environment, "QT_SCALE_FACTOR");
    // Unset or empty leaves the toolkit's default scale.
    if (!value || value->empty()) {
        return std::nullopt;
    }
    // Read as the toolkit reads it: a C-locale number, the whole text, "inf" and "nan" included.
    const char* text = value->c_str();
    char* end = nullptr;
    const double scale = std::strtod(text, &end);
    // Text with no number, or with anything after the number such as "2x", is not judged here.
    if (end == text || *end != '\0') {
        return std::nullopt;
    }
    // isfinite turns away "inf" and "nan" before the range check; 0.5 and 12 are refused, while 1
    // and 10 pass.
    if (std::isfinite(scale) && scale >= SmallestScale && scale <= LargestScale) {
        return std::nullopt;
    }
    char range[64];
    std::snprintf(range, sizeof range, "%g to %g", SmallestScale, LargestScale);
    return "quibbit: cannot start: QT_SCALE_FACTOR=" + Shown(*value) +
           " is not a scale the windows can be drawn at (" + range + ")";
}

DisplayProbe ProbeLocalDisplay(const std::string& display, const std::string& socketDirectory) {
    const auto number = LocalDisplayNumber(display);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = socketDirectory + "/X" + number.value_or("");
    // A path too long for sun_path cannot be connected to, so it counts as no server. The `>=`
    // leaves room for the terminating null copied below.
    if (!number || path.size() >= sizeof(address.sun_path)) {
        return {};
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) {
        return {DisplayProbe::Outcome::Failed, std::strerror(errno)};
    }
    DisplayProbe probe;
    if (connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
        probe.Result = DisplayProbe::Outcome::Answers;
    } else if (errno != ENOENT && errno != ECONNREFUSED && errno != ENOTDIR) {
        probe = {DisplayProbe::Outcome::Failed, std::strerror(errno)};
    }
    close(socketFd);
    return probe;
}

std::string StartFailureLine(const DisplayChoice& choice, const DisplayProbe& probe,
                             const std::string& toolkitSaid) {
    // With no platform chosen, X11 is assumed, as it is for an explicit "xcb". Any other platform,
    // or no display name, gets the general line.
    const bool x11 = !choice.Platform || *choice.Platform == "xcb";
    if (!x11 || !choice.Display || probe.Result == DisplayProbe::Outcome::NoServer) {
        return NoDisplayLine(choice);
    }
    const std::string display = "the X display " + Shown(*choice.Display);
    if (probe.Result == DisplayProbe::Outcome::Failed) {
        return "quibbit: cannot open a window: cannot connect to " + display + ": " + probe.Reason;
    }
    return "quibbit: cannot open a window: " + display + " answers, but the connection to it " +
           "failed" +
           (toolkitSaid.empty() ? "" : " (" + Shown(toolkitSaid, LongestShownMessage) + ")");
}

} // namespace quibbit
