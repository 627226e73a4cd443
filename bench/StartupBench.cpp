// Start-up time to the first paint and peak memory of several programs, runs interleaved round by
// round, medians and ratios. The first program is the one measured; the others are baselines, and
// the goals are checked against the last one, the floor.
//
// Inside: each program is a probe that reports its own first paint ("startup_ms=", counted from
// the launch time this launcher passes it) and exits. Outside (--outside): the launcher is an X
// client of its own; it watches the server for the program's window to be mapped and for the
// first drawing into it (DAMAGE), then for the drawing to settle, ends the program and takes its
// peak resident set from wait4; the program is unchanged and knows nothing of it.
//
// Usage: quibbit-startup-bench [--runs N] [--warmup N] [--outside]
//            "LABEL=PROGRAM [ARG...]" "LABEL=PROGRAM [ARG...]"...
#include "Stats.h"
#include "platform/MonotonicClock.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifdef QUIBBIT_X11
#include <xcb/damage.h>
#include <xcb/xcb.h>
#endif

namespace quibbit::bench {
namespace {

constexpr double GoalStartupRatio = 1.3;
constexpr double GoalExtraMemoryKiB = 8 * 1024;
// The drawing has settled once the screen stays unchanged this long after the first paint.
constexpr int QuietMs = 300;
constexpr int GiveUpMs = 15000;

struct Program {
    std::string Label;
    std::vector<std::string> Arguments;
};

struct Sample {
    double MappedMs = -1;
    double FirstPaintMs = 0;
    double SettledMs = -1;
    double PeakRssKiB = 0;
    double Drawings = 0;
};

std::optional<Program> ParseProgram(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
        return std::nullopt;
    }
    Program program{text.substr(0, equals), {}};
    std::istringstream words(text.substr(equals + 1));
    for (std::string word; words >> word;) {
        program.Arguments.push_back(word);
    }
    if (program.Arguments.empty()) {
        return std::nullopt;
    }
    return program;
}

std::optional<double> Field(const std::string& output, const std::string& key) {
    const std::size_t at = output.find(key + "=");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::strtod(output.c_str() + at + key.size() + 1, nullptr);
}

// Forks and execs the program with its output on outputFd; the launch time is read in the child
// just before exec and passed on, so the figure covers loading the program and its libraries.
pid_t Launch(const Program& program, int outputFd, std::int64_t& launchNs) {
    std::vector<char*> argv;
    for (const std::string& argument : program.Arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    launchNs = MonotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        dup2(outputFd, STDOUT_FILENO);
        dup2(outputFd, STDERR_FILENO);
        const std::string launch = std::to_string(MonotonicNs());
        setenv("QUIBBIT_BENCH_LAUNCH_NS", launch.c_str(), 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

std::optional<Sample> RunInside(const Program& program) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    std::int64_t launchNs = 0;
    const pid_t child = Launch(program, pipeEnds[1], launchNs);
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const auto startup = Field(output, "startup_ms");
    const auto peak = Field(output, "maxrss_kib");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !startup || !peak || *startup < 0) {
        std::fprintf(stderr, "%s failed (status %d): %s\n", program.Label.c_str(), status,
                     output.c_str());
        return std::nullopt;
    }
    Sample sample;
    sample.FirstPaintMs = *startup;
    sample.PeakRssKiB = *peak;
    sample.Drawings = 1;
    return sample;
}

#ifdef QUIBBIT_X11

// An X client that sees every window mapped on the screen and every drawing on it.
class ScreenWatcher {
public:
    bool Connect() {
        Connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(Connection) != 0) {
            std::fprintf(stderr, "no X server to watch (DISPLAY)\n");
            return false;
        }
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(Connection, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0) {
            std::fprintf(stderr, "the X server has no DAMAGE extension\n");
            return false;
        }
        DamageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            Connection, xcb_damage_query_version(Connection, 1, 1), nullptr));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(Connection, root, XCB_CW_EVENT_MASK, &mask);
        // On the root window it reports drawing into every window on the screen.
        xcb_damage_create(Connection, xcb_generate_id(Connection), root,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        Sync();
        return true;
    }

    ~ScreenWatcher() {
        if (Connection != nullptr) {
            xcb_disconnect(Connection);
        }
    }

    // Reads what has happened so far; false when the connection broke.
    template <typename OnMap, typename OnDamage> bool Drain(OnMap onMap, OnDamage onDamage) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(Connection)) {
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY) {
                onMap(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
            } else if (type == DamageEvent) {
                const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                onDamage(damage->area);
            }
            std::free(event);
        }
        return xcb_connection_has_error(Connection) == 0;
    }

    int Descriptor() const { return xcb_get_file_descriptor(Connection); }

private:
    void Sync() {
        std::free(xcb_get_input_focus_reply(Connection, xcb_get_input_focus(Connection), nullptr));
    }

    xcb_connection_t* Connection = nullptr;
    std::uint8_t DamageEvent = 0;
};

double MsSince(std::int64_t start, std::int64_t now) {
    return static_cast<double>(now - start) / 1e6;
}

std::optional<Sample> RunOutside(ScreenWatcher& watcher, const Program& program) {
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    std::int64_t launchNs = 0;
    // Whatever an earlier run left on the screen is not this one's.
    watcher.Drain([](xcb_window_t) {}, [](const xcb_rectangle_t&) {});
    const pid_t child = Launch(program, quiet, launchNs);
    close(quiet);

    std::int64_t mapped = -1;
    std::int64_t firstPaint = -1;
    std::int64_t lastPaint = -1;
    int paints = 0;
    bool failed = false;
    for (;;) {
        const std::int64_t now = MonotonicNs();
        if (firstPaint >= 0 && now - lastPaint >= std::int64_t{QuietMs} * 1000000) {
            break;
        }
        if (now - launchNs > std::int64_t{GiveUpMs} * 1000000) {
            std::fprintf(stderr, "%s: no settled window in %d ms\n", program.Label.c_str(),
                         GiveUpMs);
            failed = true;
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "%s ended early (status %d)\n", program.Label.c_str(), status);
            return std::nullopt;
        }
        pollfd readable{watcher.Descriptor(), POLLIN, 0};
        poll(&readable, 1, 20);
        const bool alive = watcher.Drain(
            [&](xcb_window_t) {
                if (mapped < 0) {
                    mapped = MonotonicNs();
                }
            },
            [&](const xcb_rectangle_t&) {
                if (mapped < 0) {
                    return;
                }
                const std::int64_t at = MonotonicNs();
                firstPaint = firstPaint < 0 ? at : firstPaint;
                lastPaint = at;
                ++paints;
            });
        if (!alive) {
            std::fprintf(stderr, "lost the X server\n");
            failed = true;
            break;
        }
    }
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (failed) {
        return std::nullopt;
    }
    Sample sample;
    sample.MappedMs = MsSince(launchNs, mapped);
    sample.FirstPaintMs = MsSince(launchNs, firstPaint);
    sample.SettledMs = MsSince(launchNs, lastPaint);
    sample.PeakRssKiB = static_cast<double>(usage.ru_maxrss);
    sample.Drawings = paints;
    // The window gone uncovers the screen behind it: let that drawing pass before the next run.
    usleep(50000);
    return sample;
}

#endif

void PrintSpread(const char* what, const std::vector<double>& values, const char* unit) {
    std::printf("    %-18s median %9.1f  min %9.1f  max %9.1f %s\n", what, Median(values),
                Percentile(values, 0), Percentile(values, 100), unit);
}

std::vector<double> Column(const std::vector<Sample>& samples, double Sample::*field) {
    std::vector<double> values;
    for (const Sample& sample : samples) {
        values.push_back(sample.*field);
    }
    return values;
}

const char* Verdict(bool met) {
    return met ? "MET   " : "MISSED";
}

} // namespace
} // namespace quibbit::bench

int main(int argc, char* argv[]) {
    using namespace quibbit::bench;
    int runs = 15;
    int warmup = 2;
    bool outside = false;
    std::vector<Program> programs;
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--runs") == 0 && index + 1 < argc) {
            runs = std::atoi(argv[++index]);
        } else if (std::strcmp(argv[index], "--warmup") == 0 && index + 1 < argc) {
            warmup = std::atoi(argv[++index]);
        } else if (std::strcmp(argv[index], "--outside") == 0) {
            outside = true;
        } else if (const auto program = ParseProgram(argv[index])) {
            programs.push_back(*program);
        } else {
            runs = 0;
        }
    }
    if (programs.size() < 2 || runs < 1 || warmup < 0) {
        std::fprintf(stderr,
                     "usage: %s [--runs N] [--warmup N] [--outside] \"LABEL=PROGRAM [ARG...]\" "
                     "\"LABEL=BASELINE [ARG...]\"...\n",
                     argv[0]);
        return 2;
    }
#ifdef QUIBBIT_X11
    ScreenWatcher watcher;
    if (outside && !watcher.Connect()) {
        return 1;
    }
#else
    if (outside) {
        std::fprintf(stderr, "built without X11: --outside is not available\n");
        return 2;
    }
#endif

    std::vector<std::vector<Sample>> samples(programs.size());
    for (int round = 0; round < warmup + runs; ++round) {
        // Each round starts with the next program, so none always follows another.
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
            const std::size_t which = (static_cast<std::size_t>(round) + turn) % programs.size();
            std::optional<Sample> sample;
#ifdef QUIBBIT_X11
            sample = outside ? RunOutside(watcher, programs[which]) : RunInside(programs[which]);
#else
            sample = RunInside(programs[which]);
#endif
            if (!sample) {
                return 1;
            }
            if (round >= warmup) {
                samples[which].push_back(*sample);
            }
        }
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("\n== Start-up %s: platform %s, %d interleaved runs each after %d warm-up ==\n",
                outside ? "watched from outside the process (X server, DAMAGE)"
                        : "as each probe reports its own first paint",
                platform != nullptr ? platform : "default", runs, warmup);
    if (outside) {
        std::printf("  launch = fork before exec; mapped = MapNotify; first paint = first drawing "
                    "after it; settled = last drawing before %d ms of quiet; peak RSS from "
                    "wait4 after it\n",
                    QuietMs);
    }
    for (std::size_t index = 0; index < programs.size(); ++index) {
        std::printf(
            "  %s%s\n", programs[index].Label.c_str(),
            index == 0 ? ""
                       : (index + 1 == programs.size() ? " (baseline, the floor)" : " (baseline)"));
        if (outside) {
            PrintSpread("mapped", Column(samples[index], &Sample::MappedMs), "ms");
        }
        PrintSpread("first paint", Column(samples[index], &Sample::FirstPaintMs), "ms");
        if (outside) {
            PrintSpread("settled", Column(samples[index], &Sample::SettledMs), "ms");
            PrintSpread("drawings", Column(samples[index], &Sample::Drawings), "");
        }
        PrintSpread("peak RSS", Column(samples[index], &Sample::PeakRssKiB), "KiB");
    }
    const double gameMs = Median(Column(samples[0], &Sample::FirstPaintMs));
    const double gameKiB = Median(Column(samples[0], &Sample::PeakRssKiB));
    for (std::size_t index = 1; index < programs.size(); ++index) {
        const double baseMs = Median(Column(samples[index], &Sample::FirstPaintMs));
        const double baseKiB = Median(Column(samples[index], &Sample::PeakRssKiB));
        std::printf("  %s / %s: first paint ratio %.3f", programs[0].Label.c_str(),
                    programs[index].Label.c_str(), Ratio(gameMs, baseMs));
        if (outside) {
            std::printf(", settled ratio %.3f",
                        Ratio(Median(Column(samples[0], &Sample::SettledMs)),
                              Median(Column(samples[index], &Sample::SettledMs))));
        }
        std::printf("; peak RSS %+.0f KiB\n", gameKiB - baseKiB);
    }
    // The goals are for the real program watched from outside; a probe's own report leaves out
    // what happens between its paint and the screen.
    if (!outside) {
        return 0;
    }
    const Program& floor = programs.back();
    const double floorMs = Median(Column(samples.back(), &Sample::FirstPaintMs));
    const double extra = gameKiB - Median(Column(samples.back(), &Sample::PeakRssKiB));
    std::printf("  goal %s first paint %.3f x %s's <= %.1f\n",
                Verdict(Ratio(gameMs, floorMs) <= GoalStartupRatio), Ratio(gameMs, floorMs),
                floor.Label.c_str(), GoalStartupRatio);
    std::printf("  goal %s peak RSS %+.0f KiB over %s's <= %.0f KiB\n",
                Verdict(extra <= GoalExtraMemoryKiB), extra, floor.Label.c_str(),
                GoalExtraMemoryKiB);
    return 0;
}
