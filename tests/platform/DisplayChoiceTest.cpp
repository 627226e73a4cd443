#include "platform/DisplayChoice.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

namespace quibbit {
namespace {

struct LineCase {
    const char* Name;
    std::map<std::string, std::string> Environment;
    std::vector<const char*> Arguments;
    const char* ExpectedLine;
};

std::ostream& operator<<(std::ostream& out, const LineCase& lineCase) {
    return out << lineCase.Name;
}

class NoDisplayLineFor : public testing::TestWithParam<LineCase> {};

TEST_P(NoDisplayLineFor, SaysWhatWasAskedFor) {
    const LineCase& c = GetParam();
    std::vector<const char*> argv{"quibbit"};
    argv.insert(argv.end(), c.Arguments.begin(), c.Arguments.end());
    const DisplayChoice choice = ReadDisplayChoice(
        static_cast<int>(argv.size()), argv.data(), [&c](const char* name) -> const char* {
            const auto found = c.Environment.find(name);
            return found == c.Environment.end() ? nullptr : found->second.c_str();
        });
    EXPECT_EQ(NoDisplayLine(choice), c.ExpectedLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoDisplayLineFor,
    testing::Values(
        LineCase{"nothing set",
                 {},
                 {},
                 "quibbit: cannot open a window: no display reachable (DISPLAY unset, "
                 "WAYLAND_DISPLAY unset)"},
        LineCase{"dead X display",
                 {{"DISPLAY", ":99999"}},
                 {},
                 "quibbit: cannot open a window: no display reachable (DISPLAY=:99999, "
                 "WAYLAND_DISPLAY unset)"},
        LineCase{"empty values",
                 {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}},
                 {},
                 "quibbit: cannot open a window: no display reachable (DISPLAY=\"\", "
                 "WAYLAND_DISPLAY=\"\")"},
        LineCase{"platform from the environment",
                 {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-9"}},
                 {},
                 "quibbit: cannot open a window: the window system platform 'wayland' did not "
                 "start (DISPLAY unset, WAYLAND_DISPLAY=wayland-9)"},
        // The command line wins over the environment; the last of repeated options wins.
        LineCase{"options over the environment",
                 {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}},
                 {"-platform", "offscreen", "--platform", "xcb", "-display", ":7"},
                 "quibbit: cannot open a window: the window system platform 'xcb' did not start "
                 "(DISPLAY=:7, WAYLAND_DISPLAY unset)"},
        LineCase{"an option with no value is none",
                 {{"DISPLAY", ":1"}},
                 {"game", "-platform"},
                 "quibbit: cannot open a window: no display reachable (DISPLAY=:1, "
                 "WAYLAND_DISPLAY unset)"},
        // A hostile environment cannot stretch the line or break it in two.
        LineCase{"long and unprintable values",
                 {{"DISPLAY", std::string(5000, 'x')}, {"WAYLAND_DISPLAY", "a\nb\tc\x7f\xc3\xa9"}},
                 {},
                 "quibbit: cannot open a window: no display reachable "
                 "(DISPLAY=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..., "
                 "WAYLAND_DISPLAY=a?b?c?"
                 "?"
                 "?)"}));

struct PlatformCase {
    const char* Name;
    std::map<std::string, std::string> Environment;
    std::vector<const char*> Arguments;
    std::optional<std::string> Expected;
};

std::ostream& operator<<(std::ostream& out, const PlatformCase& platformCase) {
    return out << platformCase.Name;
}

class PlatformToAskFor : public testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformToAskFor, TakesXWaylandOnGnomeOnlyWhenNothingWasChosen) {
    const PlatformCase& c = GetParam();
    std::vector<const char*> argv{"quibbit"};
    argv.insert(argv.end(), c.Arguments.begin(), c.Arguments.end());
    const DisplayChoice choice = ReadDisplayChoice(
        static_cast<int>(argv.size()), argv.data(), [&c](const char* name) -> const char* {
            const auto found = c.Environment.find(name);
            return found == c.Environment.end() ? nullptr : found->second.c_str();
        });
    EXPECT_EQ(PlatformToAsk(choice), c.Expected);
}

const std::map<std::string, std::string> GnomeOnWayland{
    {"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_CURRENT_DESKTOP", "GNOME"}};

std::map<std::string, std::string> GnomeOnWaylandWith(const std::string& name,
                                                      const std::string& value) {
    std::map<std::string, std::string> environment = GnomeOnWayland;
    environment[name] = value;
    return environment;
}

std::map<std::string, std::string> GnomeOnWaylandWithout(const std::string& name) {
    std::map<std::string, std::string> environment = GnomeOnWayland;
    environment.erase(name);
    return environment;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformToAskFor,
    testing::Values(
        PlatformCase{"GNOME on Wayland", GnomeOnWayland, {}, "xcb;wayland"},
        PlatformCase{"a distribution's GNOME, any case",
                     GnomeOnWaylandWith("XDG_CURRENT_DESKTOP", "ubuntu:gnome"),
                     {},
                     "xcb;wayland"},
        PlatformCase{"GNOME Classic",
                     GnomeOnWaylandWith("XDG_CURRENT_DESKTOP", "GNOME-Classic:GNOME"),
                     {},
                     "xcb;wayland"},
        PlatformCase{"a name that only starts like it",
                     GnomeOnWaylandWith("XDG_CURRENT_DESKTOP", "GNOME-Flashback"),
                     {},
                     std::nullopt},
        PlatformCase{"KDE", GnomeOnWaylandWith("XDG_CURRENT_DESKTOP", "KDE"), {}, std::nullopt},
        PlatformCase{"sway", GnomeOnWaylandWithout("XDG_CURRENT_DESKTOP"), {}, std::nullopt},
        PlatformCase{"no XWayland", GnomeOnWaylandWithout("DISPLAY"), {}, std::nullopt},
        PlatformCase{"empty DISPLAY", GnomeOnWaylandWith("DISPLAY", ""), {}, std::nullopt},
        PlatformCase{"GNOME on X11", GnomeOnWaylandWithout("WAYLAND_DISPLAY"), {}, std::nullopt},
        PlatformCase{"the player's platform",
                     GnomeOnWaylandWith("QT_QPA_PLATFORM", "wayland"),
                     {},
                     std::nullopt},
        PlatformCase{
            "the player's option", GnomeOnWayland, {"-platform", "wayland"}, std::nullopt}));

} // namespace
} // namespace quibbit
