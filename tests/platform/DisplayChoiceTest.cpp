/*
 * Checks how the display choice is read from the environment and the command line. It also checks
 * the one-line messages built when no window can open, and when the X-then-Wayland platform list
 * is asked for on GNOME. DisplayProbeTest sets up a private socket directory with display 7
 * listening, so ProbeLocalDisplay can be tested without a real X server. It also checks
 * QT_SCALE_FACTOR refusal.
 */
#include "platform/DisplayChoice.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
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

// The choice read from this environment and these arguments after the program's name.
DisplayChoice ChoiceOf(const std::map<std::string, std::string>& environment,
                       const std::vector<const char*>& arguments) {
    // The program's name comes first, so the options under test start at argv[1], as a real
    // command line does.
    std::vector<const char*> argv{"quibbit"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // The lambda takes the place of the environment lookup: a name missing from the map gives
    // nullptr, while a present name gives its text, even when that text is empty. The pointers
    // point into the map, so the map must outlive the call.
    return ReadDisplayChoice(static_cast<int>(argv.size()), argv.data(),
                             [&environment](const char* name) -> const char* {
                                 const auto found = environment.find(name);
                                 return found == environment.end() ? nullptr
                                                                   : found->second.c_str();
                             });
}

class NoDisplayLineFor : public testing::TestWithParam<LineCase> {};

TEST_P(NoDisplayLineFor, SaysWhatWasAskedFor) {
    const LineCase& c = GetParam();
    // NoDisplayLine is given only the choice, so every difference between cases comes from the
    // environment or the arguments.
    EXPECT_EQ(NoDisplayLine(ChoiceOf(c.Environment, c.Arguments)), c.ExpectedLine);
}

// An unset variable prints as "unset" and an empty one prints as "", and an empty QT_QPA_PLATFORM
// counts as no platform. Both -platform and --platform are read, and a trailing -platform with no
// value is ignored. Over-long values end in "..." after a fixed prefix. Each control or non-ASCII
// byte becomes one '?', so "a\nb\tc\x7f\xc3\xa9" gives a?b?c followed by three more.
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
    // std::nullopt means no platform should be asked for.
    std::optional<std::string> Expected;
};

std::ostream& operator<<(std::ostream& out, const PlatformCase& platformCase) {
    return out << platformCase.Name;
}

class PlatformToAskFor : public testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformToAskFor, TakesXWaylandOnGnomeOnlyWhenNothingWasChosen) {
    const PlatformCase& c = GetParam();
    EXPECT_EQ(PlatformToAsk(ChoiceOf(c.Environment, c.Arguments)), c.Expected);
}

// The baseline meets every condition at once: an X display, a Wayland display and a GNOME desktop.
// Each case then changes one thing.
const std::map<std::string, std::string> GnomeOnWayland{
    {"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_CURRENT_DESKTOP", "GNOME"}};

std::map<std::string, std::string> GnomeOnWaylandWith(const std::string& name,
                                                      const std::string& value) {
    // The copy leaves the shared baseline untouched for the other cases.
    std::map<std::string, std::string> environment = GnomeOnWayland;
    environment[name] = value;
    return environment;
}

std::map<std::string, std::string> GnomeOnWaylandWithout(const std::string& name) {
    std::map<std::string, std::string> environment = GnomeOnWayland;
    environment.erase(name);
    return environment;
}

// XDG_CURRENT_DESKTOP is read as a colon-separated list. Each entry is matched whole and without
// regard to case, so "ubuntu:gnome" matches but "GNOME-Flashback" does not. A missing or empty
// DISPLAY, a missing WAYLAND_DISPLAY, or any platform already chosen (in the environment or by
// option) means nothing is asked for.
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

// A directory of X display sockets of the test's own, with display 7 listening.
class DisplayProbeTest : public testing::Test {
protected:
    // mkdtemp rewrites the XXXXXX in place, so pattern then holds the new directory's path.
    void SetUp() override {
        char pattern[] = "/tmp/quibbit-probe-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        Directory = pattern;
        Listening = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(Listening, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // X7 is the socket name for display 7 inside the directory handed to ProbeLocalDisplay.
        const std::string path = Directory + "/X7";
        // At most size-1 bytes are copied, and the zeroed address supplies the terminator.
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        ASSERT_EQ(bind(Listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        // Without listen, a connect to the socket would be refused, and display 7 would look
        // absent.
        ASSERT_EQ(listen(Listening, 4), 0);
    }
    void TearDown() override {
        // The socket file must be removed before rmdir, which only deletes an empty directory.
        close(Listening);
        unlink((Directory + "/X7").c_str());
        rmdir(Directory.c_str());
    }

    std::string Directory;
    int Listening = -1;
};

// ":7", and "unix:7.0" with its screen suffix, reach the listening socket. ":8" has no socket,
// "otherhost:7" names another host, and ":x" has no display number, so each of these gives
// NoServer.
TEST_F(DisplayProbeTest, TellsAServerFromNone) {
    EXPECT_EQ(ProbeLocalDisplay(":7", Directory).Result, DisplayProbe::Outcome::Answers);
    EXPECT_EQ(ProbeLocalDisplay("unix:7.0", Directory).Result, DisplayProbe::Outcome::Answers);
    EXPECT_EQ(ProbeLocalDisplay(":8", Directory).Result, DisplayProbe::Outcome::NoServer);
    EXPECT_EQ(ProbeLocalDisplay("otherhost:7", Directory).Result, DisplayProbe::Outcome::NoServer);
    EXPECT_EQ(ProbeLocalDisplay(":x", Directory).Result, DisplayProbe::Outcome::NoServer);
}

// With no file descriptor left the probe says so, and the line names the display and the
// reason instead of claiming that none is reachable.
TEST_F(DisplayProbeTest, SaysWhatFailedWhenNoConnectionCanBeMade) {
    // dup(0) returns the lowest free descriptor (fd 0 must be open). Setting the soft limit to
    // that number makes the probe's socket call fail. The limit is put back straight after the
    // probe, before any check that reports results.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    const int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit none = before;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    const DisplayProbe probe = ProbeLocalDisplay(":7", Directory);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);

    EXPECT_EQ(probe.Result, DisplayProbe::Outcome::Failed);
    EXPECT_EQ(probe.Reason, "Too many open files");
    const DisplayChoice choice{":7", std::nullopt, std::nullopt, std::nullopt};
    // An empty toolkit message is passed, so the line comes from the probe's reason alone.
    EXPECT_EQ(StartFailureLine(choice, probe, ""),
              "quibbit: cannot open a window: cannot connect to the X display :7: Too many open "
              "files");
}

TEST(StartFailureLine, NamesTheToolkitsWordsWhenTheDisplayAnswers) {
    const DisplayChoice choice{":7", std::nullopt, std::nullopt, std::nullopt};
    const DisplayProbe answers{DisplayProbe::Outcome::Answers, ""};
    // When the display answers, the toolkit's own message is quoted in parentheses.
    EXPECT_EQ(StartFailureLine(choice, answers, "could not connect to display :7"),
              "quibbit: cannot open a window: the X display :7 answers, but the connection to it "
              "failed (could not connect to display :7)");
    // A default probe does not count as an answer, so the line falls back to NoDisplayLine
    // whatever the toolkit said.
    EXPECT_EQ(StartFailureLine(choice, DisplayProbe{}, "anything"), NoDisplayLine(choice));
    const DisplayChoice wayland{":7", "wayland-0", "wayland", std::nullopt};
    // With the Wayland values set, an answering X display does not change the line.
    EXPECT_EQ(StartFailureLine(wayland, answers, ""), NoDisplayLine(wayland));
}

TEST(UnusableScaleLine, RefusesOnlyScalesTheWindowsCannotBeDrawnAt) {
    struct Case {
        const char* Value;
        bool Refused;
    };
    // Numbers outside 1 to 10, NaN and infinities are refused. Empty text, non-numbers and numbers
    // with trailing text ("1.5x") are not refused.
    const Case cases[] = {
        {"0", true},    {"-1", true},   {"1e9", true},  {"nan", true},        {"inf", true},
        {"-inf", true}, {"1e-9", true}, {"0.2", true},  {"10.5", true},       {"0.25", true},
        {"0.75", true}, {"0.99", true}, {"1", false},   {"1.9166667", false}, {"2", false},
        {"10", false},  {"", false},    {"abc", false}, {"1.5x", false},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> line =
            UnusableScaleLine([&c](const char* name) -> const char* {
                return std::string(name) == "QT_SCALE_FACTOR" ? c.Value : nullptr;
            });
        EXPECT_EQ(line.has_value(), c.Refused) << c.Value;
        if (line) {
            EXPECT_EQ(*line, std::string("quibbit: cannot start: QT_SCALE_FACTOR=") + c.Value +
                                 " is not a scale the windows can be drawn at (1 to 10)");
        }
    }
    // An unset QT_SCALE_FACTOR gives no line.
    EXPECT_FALSE(UnusableScaleLine([](const char*) -> const char* { return nullptr; }));
}

} // namespace
} // namespace quibbit
