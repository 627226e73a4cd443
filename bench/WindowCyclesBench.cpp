// Opens and closes each help window many times through AppWindows, as the program does (shown,
// exposed, painted, closed, deleted), and reports the change of the resident set: however often
// the windows come and go, a session's memory should stay flat.
//
// Usage: quibbit-window-cycles [--cycles N] [--max-growth-kib KIB]
// With --max-growth-kib the exit status is 1 when either window's cycles grew the resident set by
// more than KIB.
#include "platform/ClockSeededRandom.h"
#include "platform/ProjectIdentity.h"
#include "platform/audio/SdlSoundOutput.h"
#include "sound/CueMixer.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/frmAbout.h"
#include "ui/windows/frmInstructions.h"
#include "ui/windows/frmSnake.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// The offscreen platform says so each time a window is raised; that is expected.
void QuietOffscreenNotices(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support"))) {
        qt_message_output(type, context, message);
    }
}

long ResidentKiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Until the window is on screen and its first paint has been flushed, or a second has passed.
void ShowFully(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        if (waited.elapsed() > 1000) {
            break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
}

// Closes the window and lets its deferred deletion run; false if it is still there.
bool CloseFully(QWidget& window, const std::function<QWidget*()>& current) {
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return current() == nullptr;
}

struct Cycles {
    const char* Name;
    std::function<void()> Open;
    std::function<QWidget*()> Current;
};

// Runs COUNT cycles and prints the resident set every tenth of the way; returns the growth in
// KiB, or -1 if a window did not go away.
long Run(const Cycles& cycles, int count) {
    const long before = ResidentKiB();
    std::printf("%s: %ld KiB before", cycles.Name, before);
    for (int cycle = 1; cycle <= count; ++cycle) {
        cycles.Open();
        QWidget* window = cycles.Current();
        if (window == nullptr) {
            std::printf("\n%s: no window after opening it\n", cycles.Name);
            return -1;
        }
        ShowFully(*window);
        if (!CloseFully(*window, cycles.Current)) {
            std::printf("\n%s: the window outlived its close\n", cycles.Name);
            return -1;
        }
        if (count >= 10 && cycle % (count / 10) == 0) {
            std::printf(", %d: %ld", cycle, ResidentKiB());
            std::fflush(stdout);
        }
    }
    const long growth = ResidentKiB() - before;
    std::printf("\n%s: %+ld KiB over %d cycles, %+.0f bytes per cycle\n", cycles.Name, growth,
                count, static_cast<double>(growth) * 1024.0 / count);
    return growth;
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(QuietOffscreenNotices);
    QApplication application(argc, argv);
    int count = 1000;
    long maxGrowth = -1;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype index = 1; index + 1 < arguments.size(); index += 2) {
        if (arguments[index] == QStringLiteral("--cycles")) {
            count = arguments[index + 1].toInt();
        } else if (arguments[index] == QStringLiteral("--max-growth-kib")) {
            maxGrowth = arguments[index + 1].toLong();
        }
    }
    if (count < 1) {
        std::fprintf(stderr, "usage: quibbit-window-cycles [--cycles N] [--max-growth-kib KIB]\n");
        return 2;
    }

    quibbit::ProjectIdentity identity;
    quibbit::AppWindows::SetUpApplication(identity);
    quibbit::ClockSeededRandom randoms;
    quibbit::SdlSoundOutput sounds(std::make_unique<quibbit::CueMixer>());
    quibbit::AppWindows windows(randoms, sounds, identity);
    windows.Start();
    ShowFully(*windows.Main());

    const Cycles instructions{"Instructions", [&] { windows.OpenInstructions(); },
                              [&]() -> QWidget* { return windows.Instructions(); }};
    const Cycles about{"About", [&] { windows.OpenAbout(); },
                       [&]() -> QWidget* { return windows.About(); }};
    std::printf("platform %s, %d cycles per window\n", qPrintable(QGuiApplication::platformName()),
                count);
    // The first few openings load fonts and styles once for the whole session.
    Run(Cycles{"Instructions, warm-up", instructions.Open, instructions.Current}, 10);
    Run(Cycles{"About, warm-up", about.Open, about.Current}, 10);

    bool withinLimit = true;
    for (const Cycles* cycles : {&instructions, &about}) {
        const long growth = Run(*cycles, count);
        if (growth < 0) {
            return 1;
        }
        if (maxGrowth >= 0 && growth > maxGrowth) {
            std::printf("%s: grew by %ld KiB, more than the %ld KiB allowed\n", cycles->Name,
                        growth, maxGrowth);
            withinLimit = false;
        }
    }
    // The main window too goes the way the program's windows go, so nothing is left at exit.
    windows.Main()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return withinLimit ? 0 : 1;
}
