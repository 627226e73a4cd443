#pragma once

#include "CpuSpan.h"
#include "ProbeApplication.h"
#include "ProcessFigures.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <functional>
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

// Runs the probe's event loop. At the first paint, "first-paint" prints it and ends; any other
// mode starts its own work, if any, and measures the span after it.
inline int RunProbe(ProbeApplication& application, const ProbeMode& mode,
                    const std::function<void()>& startWork = {}) {
    std::unique_ptr<CpuSpan> span;
    QObject::connect(&application, &ProbeApplication::FirstPainted, &application, [&] {
        if (mode.Name == QStringLiteral("first-paint")) {
            PrintFirstPaint(application);
            QCoreApplication::exit(0);
            return;
        }
        if (startWork) {
            startWork();
        }
        span = MeasureSpan(application, mode.Seconds);
    });
    return QCoreApplication::exec();
}

} // namespace quibbit::bench
