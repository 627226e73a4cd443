#pragma once

#include "CpuSpan.h"
#include "ProbeApplication.h"
#include "ProcessFigures.h"

#include <QStringList>
#include <cstdio>
#include <memory>

namespace quibbit::bench {

// What a probe was asked to do: report its first paint and exit, or measure a span after it.
struct ProbeMode {
    QString Name = QStringLiteral("first-paint");
    int Seconds = 30;

    static ProbeMode FromArguments(const QStringList& arguments) {
        ProbeMode mode;
        if (arguments.size() > 1) {
            mode.Name = arguments[1];
        }
        if (arguments.size() > 2) {
            mode.Seconds = arguments[2].toInt();
        }
        return mode;
    }
};

inline void PrintFirstPaint(const ProbeApplication& application) {
    const std::int64_t launch = LaunchNs();
    std::printf("startup_ms=%.3f\nmaxrss_kib=%ld\n",
                launch < 0 ? -1.0 : static_cast<double>(application.FirstPaintNs() - launch) / 1e6,
                PeakRssKiB());
    std::fflush(stdout);
}

inline void PrintSpan(const CpuSpan::Result& result) {
    std::printf("cpu_ms=%.3f\nwall_ms=%.1f\ntimer_events=%ld\nwatched_timer_events=%ld\n"
                "maxrss_kib=%ld\n",
                result.CpuMs, result.WallMs, result.TimerEvents, result.WatchedTimerEvents,
                PeakRssKiB());
    std::fflush(stdout);
}

// The span starts a second after the first paint, once start-up work has settled.
inline std::unique_ptr<CpuSpan> MeasureSpan(ProbeApplication& application, int seconds) {
    return std::make_unique<CpuSpan>(application, 1000, seconds * 1000,
                                     [](const CpuSpan::Result& result) {
                                         PrintSpan(result);
                                         QCoreApplication::exit(0);
                                     });
}

} // namespace quibbit::bench
