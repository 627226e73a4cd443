#include "platform/DisplayChoice.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace quibbit {

namespace {

constexpr std::size_t LongestShownValue = 40;

std::optional<std::string> Lookup(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

// The option's name without its leading dashes, or null when the argument is no option.
const char* OptionName(const char* argument) {
    if (argument[0] != '-') {
        return nullptr;
    }
    return argument + (argument[1] == '-' ? 2 : 1);
}

std::string Shown(const std::string& value) {
    if (value.empty()) {
        return "\"\"";
    }
    std::string shown;
    for (const char character : value.substr(0, LongestShownValue)) {
        const auto code = static_cast<unsigned char>(character);
        shown += code >= 0x20 && code < 0x7F ? character : '?';
    }
    if (value.size() > LongestShownValue) {
        shown += "...";
    }
    return shown;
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
    if (choice.Platform || !named(choice.WaylandDisplay) || !named(choice.Display) ||
        !named(choice.Desktops)) {
        return std::nullopt;
    }
    std::string desktops = *choice.Desktops;
    for (char& character : desktops) {
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    std::size_t start = 0;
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

} // namespace quibbit
