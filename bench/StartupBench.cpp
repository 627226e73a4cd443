// Start-up time to the first paint and peak memory of the game's start path against a bare Qt 6
// window, runs alternating between the two, medians and ratios.
//
// Usage: quibbit-startup-bench [--runs N] [--warmup N] GAME_PROBE BARE_PROBE
#include "Stats.h"
#include "platform/MonotonicClock.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quibbit::bench {
namespace {

constexpr double GoalStartupRatio = 1.3;
constexpr double GoalExtraMemoryKiB = 5 * 1024;

struct Sample {
    double StartupMs = 0;
    double PeakRssKiB = 0;
};

std::optional<double> Field(const std::string& output, const std::string& key) {
    const std::size_t at = output.find(key + "=");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::strtod(output.c_str() + at + key.size() + 1, nullptr);
}

// The launch time is read in the child just before exec, so the figure covers loading the
// program and its libraries as well.
std::optional<Sample> RunProbe(const char* probe) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        // Its warnings too, to show should it fail.
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        const std::string launch = std::to_string(MonotonicNs());
        setenv("QUIBBIT_BENCH_LAUNCH_NS", launch.c_str(), 1);
        execl(probe, probe, "first-paint", static_cast<char*>(nullptr));
        _exit(127);
    }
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
        std::fprintf(stderr, "probe %s failed (status %d): %s\n", probe, status, output.c_str());
        return std::nullopt;
    }
    return Sample{*startup, *peak};
}

void PrintSide(const char* name, const std::vector<double>& values, const char* unit) {
    std::printf("  %-34s median %9.1f  min %9.1f  max %9.1f %s\n", name, Median(values),
                Percentile(values, 0), Percentile(values, 100), unit);
}

} // namespace
} // namespace quibbit::bench

int main(int argc, char* argv[]) {
    using namespace quibbit::bench;
    int runs = 11;
    int warmup = 2;
    std::vector<const char*> probes;
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--runs") == 0 && index + 1 < argc) {
            runs = std::atoi(argv[++index]);
        } else if (std::strcmp(argv[index], "--warmup") == 0 && index + 1 < argc) {
            warmup = std::atoi(argv[++index]);
        } else {
            probes.push_back(argv[index]);
        }
    }
    if (probes.size() != 2 || runs < 1 || warmup < 0) {
        std::fprintf(stderr, "usage: %s [--runs N] [--warmup N] GAME_PROBE BARE_PROBE\n", argv[0]);
        return 2;
    }

    std::vector<double> gameMs, bareMs, gameKiB, bareKiB;
    for (int round = 0; round < warmup + runs; ++round) {
        // Alternate which side goes first, so neither always follows the other.
        const bool gameFirst = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool game = (turn == 0) == gameFirst;
            const auto sample = RunProbe(probes[game ? 0 : 1]);
            if (!sample) {
                return 1;
            }
            if (round >= warmup) {
                (game ? gameMs : bareMs).push_back(sample->StartupMs);
                (game ? gameKiB : bareKiB).push_back(sample->PeakRssKiB);
            }
        }
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("\n== Start-up to first paint: platform %s, %d alternating runs each after %d "
                "warm-up ==\n",
                platform != nullptr ? platform : "default", runs, warmup);
    PrintSide("game (frmSnake via AppWindows)", gameMs, "ms");
    PrintSide("baseline (bare QMainWindow)", bareMs, "ms");
    std::printf("  %-34s %.3f\n", "ratio game / baseline (medians)",
                Ratio(Median(gameMs), Median(bareMs)));
    PrintSide("game peak RSS", gameKiB, "KiB");
    PrintSide("baseline peak RSS", bareKiB, "KiB");
    const double extra = Median(gameKiB) - Median(bareKiB);
    std::printf("  %-34s %+.0f KiB, ratio %.3f\n", "game - baseline (medians)", extra,
                Ratio(Median(gameKiB), Median(bareKiB)));
    const double ratio = Ratio(Median(gameMs), Median(bareMs));
    std::printf("  goal %s start-up ratio %.3f <= %.1f\n",
                ratio <= GoalStartupRatio ? "MET   " : "MISSED", ratio, GoalStartupRatio);
    std::printf("  goal %s extra peak memory %.0f KiB <= %.0f KiB\n",
                extra <= GoalExtraMemoryKiB ? "MET   " : "MISSED", extra, GoalExtraMemoryKiB);
    return 0;
}
