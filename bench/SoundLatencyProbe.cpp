// How long a cue takes from Play to its onset on the sound server, and what playing costs in CPU,
// for each audio library tried over the same mixer: SDL2 (the game's SdlSoundOutput) and Qt
// Multimedia (an audio sink pulling through a QIODevice, with the buffer given in ms). Run on a
// server with a null sink: scripts/bench/bench-sound.
//
// Usage: quibbit-sound-probe sdl2|qt:BUFFER_MS latency MONITOR | sdl2|qt:BUFFER_MS cpu SECONDS
// latency: plays a beacon every 250 ms while reading MONITOR with parec, and prints the delay
// from each Play to the first sample of it read back (an upper bound: the recorder's own
// buffering is included). cpu: plays a beacon and a buzz every 70 ms, the fastest tick, and
// prints the process's CPU time over the span.
#include "bench/QtPullSoundOutput.h"
#include "bench/Stats.h"
#include "platform/audio/SdlSoundOutput.h"
#include "sound/CueLevels.h"
#include "sound/CueMixer.h"

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace quibbit;

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Reads the monitor through parec and notes when each sound's first samples arrive.
class Recorder {
public:
    explicit Recorder(const std::string& monitor) {
        const std::string command = "parec -d " + monitor +
                                    " --raw --format=s16le --rate=48000 --channels=2 "
                                    "--latency-msec=1";
        Pipe = popen(command.c_str(), "r");
        Reader = std::thread([this] { Read(); });
    }
    // The monitor never stops sending, so the reader sees the flag within a frame; parec ends on
    // its next write once the pipe is closed.
    ~Recorder() {
        Running = false;
        Reader.join();
        if (Pipe != nullptr) {
            pclose(Pipe);
        }
    }
    std::vector<Clock::time_point> Onsets() {
        const std::lock_guard lock(Guard);
        return Found;
    }
    // Sounds in which the stream ran dry: a run of exact zeros between loud samples.
    int SoundsWithGaps() {
        const std::lock_guard lock(Guard);
        return Gapped;
    }

private:
    void Read() {
        std::int16_t frame[2];
        int quietFrames = 0;
        int zeroFrames = 0;
        bool sounding = false;
        bool gapped = false;
        while (Pipe != nullptr && Running && std::fread(frame, sizeof frame, 1, Pipe) == 1) {
            const bool loud = std::abs(frame[0]) > 30 || std::abs(frame[1]) > 30;
            if (loud && !sounding) {
                const std::lock_guard lock(Guard);
                Found.push_back(Clock::now());
                sounding = true;
                gapped = false;
                zeroFrames = 0;
            }
            // A tone has no two exact zeros in a row but at its ends; half a millisecond of
            // them inside a sound is the stream running dry.
            if (loud && sounding && zeroFrames >= GapFrames && !gapped) {
                const std::lock_guard lock(Guard);
                ++Gapped;
                gapped = true;
            }
            zeroFrames = frame[0] == 0 && frame[1] == 0 ? zeroFrames + 1 : 0;
            quietFrames = loud ? 0 : quietFrames + 1;
            // 20 ms of silence ends a sound.
            if (quietFrames > 960) {
                sounding = false;
            }
        }
    }

    FILE* Pipe = nullptr;
    std::atomic<bool> Running{true};
    std::thread Reader;
    std::mutex Guard;
    std::vector<Clock::time_point> Found;
    int Gapped = 0;
    static constexpr int GapFrames = 24;
};

SoundCue Beacon() {
    return {CueKind::Beacon,      0, 1000, cue_levels::BeaconDbfs, Timbre::Sine,
            cue_levels::BeaconMs, 0};
}

SoundCue Buzz() {
    return {
        CueKind::Danger,      0, cue_levels::DangerHz, cue_levels::DangerDbfs[0], Timbre::Sawtooth,
        cue_levels::DangerMs, 0};
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s sdl2|qt:BUFFER_MS latency MONITOR | ... cpu SECONDS\n",
                     argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    const std::string backend = argv[1];
    const std::string mode = argv[2];
    std::unique_ptr<SoundOutput> output;
    if (backend.starts_with("qt:")) {
        output = std::make_unique<QtPullSoundOutput>(std::atoi(backend.c_str() + 3));
    } else {
        output = std::make_unique<SdlSoundOutput>(std::make_unique<CueMixer>());
    }
    // Opened, and given time to settle, before anything is timed.
    output->Play({CueKind::Beacon, 0, 1000, -120, Timbre::Sine, 10, 0});
    QTimer::singleShot(1000, [] {});
    const auto settle = Clock::now() + std::chrono::seconds(1);
    while (Clock::now() < settle) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    if (mode == "latency") {
        Recorder recorder(argv[3]);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::vector<Clock::time_point> plays;
        QTimer pace;
        pace.setInterval(250);
        QObject::connect(&pace, &QTimer::timeout, [&] {
            if (plays.size() == 40) {
                application.quit();
                return;
            }
            plays.push_back(Clock::now());
            output->Play(Beacon());
        });
        pace.start();
        application.exec();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::vector<Clock::time_point> onsets = recorder.Onsets();
        std::vector<double> delays;
        for (const Clock::time_point play : plays) {
            for (const Clock::time_point onset : onsets) {
                if (onset >= play) {
                    const double delay = Milliseconds(onset - play);
                    if (delay < 200) {
                        delays.push_back(delay);
                    }
                    break;
                }
            }
        }
        if (delays.empty()) {
            std::printf("%s: no sound heard back\n", backend.c_str());
            return 1;
        }
        std::printf("%s: Play to onset read back, %zu of %zu cues: median %.1f ms, p95 %.1f ms, "
                    "min %.1f ms, max %.1f ms; %d with a gap\n",
                    backend.c_str(), delays.size(), plays.size(), bench::Median(delays),
                    bench::Percentile(delays, 95), bench::Percentile(delays, 0),
                    bench::Percentile(delays, 100), recorder.SoundsWithGaps());
        return 0;
    }

    const double seconds = std::atof(argv[3]);
    QTimer pace;
    pace.setInterval(70);
    QObject::connect(&pace, &QTimer::timeout, [&] {
        output->Play(Beacon());
        output->Play(Buzz());
    });
    const double cpuBefore = CpuSeconds();
    const Clock::time_point wallBefore = Clock::now();
    pace.start();
    QTimer::singleShot(static_cast<int>(seconds * 1000), &application, &QCoreApplication::quit);
    application.exec();
    const double cpu = CpuSeconds() - cpuBefore;
    const double wall = Milliseconds(Clock::now() - wallBefore) / 1000;
    std::printf("%s: a beacon and a buzz every 70 ms for %.1f s: %.1f ms CPU, %.2f %% of a core\n",
                backend.c_str(), wall, cpu * 1000, 100 * cpu / wall);
    return 0;
}
