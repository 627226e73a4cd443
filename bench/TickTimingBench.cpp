// Tick timing and frame cost of the real main window with its real timer, beside a bare
// coarse QTimer (ticks) and a whole-board repaint (frames) measured in the same process.
#include "BaselineTimer.h"
#include "FrameTimingApplication.h"
#include "SquareLoopPilot.h"
#include "Stats.h"
#include "TickFigures.h"
#include "fakes/RecordingSoundOutput.h"
#include "fakes/ScriptedRandom.h"
#include "platform/qt/QtBoardSurface.h"
#include "platform/qt/QtTimer.h"
#include "support/QtBoardSurfacePeer.h"
#include "support/QtTimerPeer.h"
#include "support/frmSnakePeer.h"
#include "ui/windows/frmSnake.h"

#include <QAction>
#include <QEventLoop>
#include <QLabel>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace quibbit::bench {
namespace {

// At the default 50 ms interval, 400 ticks keep the game running for about 20 s.
constexpr int DefaultTicks = 400;
// The reference pass forces 100 repaints, one every 20 ms, so it takes about 2 s.
constexpr int WholeBoardFrames = 100;
constexpr int WholeBoardInterval = 20;
// Each goal is checked with <= against the game's figures, except GoalFrameMs, which must be
// strictly beaten.
constexpr double GoalMedianDeviationMs = 0.5;
constexpr double GoalDriftMs = 2.0;
// The tail, held to under two busy loops on a two-core machine as well as on an idle one.
constexpr double GoalP95Ms = 1.0;
constexpr double GoalP99Ms = 2.0;
constexpr double GoalFrameMs = 1.0;
// The largest window area repainted on any tick must not exceed the area of this many dot
// rectangles.
constexpr int GoalDots = 3;

// Only frames with both a paint end and a flush end add an entry. The four vectors therefore stay
// parallel and equally long, and Unpainted counts the other frames.
struct FrameFigures {
    std::vector<double> ToPaintMs;
    std::vector<double> ToFlushMs;
    std::vector<double> BoardArea;
    std::vector<double> WindowArea;
    int Unpainted = 0;
};

// A negative end time marks a tick with no repaint. For example, a tick at 1,000,000 ns with its
// flush ending at 1,400,000 ns gives 0.4 ms to flush.
FrameFigures FrameCost(const std::vector<FrameTimingApplication::Frame>& frames) {
    FrameFigures figures;
    for (const auto& frame : frames) {
        if (frame.PaintEndNs < 0 || frame.FlushEndNs < 0) {
            ++figures.Unpainted;
            continue;
        }
        figures.ToPaintMs.push_back(static_cast<double>(frame.PaintEndNs - frame.TickNs) / 1e6);
        figures.ToFlushMs.push_back(static_cast<double>(frame.FlushEndNs - frame.TickNs) / 1e6);
        figures.BoardArea.push_back(static_cast<double>(frame.BoardArea));
        figures.WindowArea.push_back(static_cast<double>(frame.WindowArea));
    }
    return figures;
}

// This runs a nested event loop rather than sleeping, so timers, exposure and paint events keep
// being processed while waiting. The single shot is parented to the loop.
void RunFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

const char* Verdict(bool met) {
    return met ? "MET   " : "MISSED";
}

// The percentiles are nearest-rank, and max is p100. An empty vector prints zeros throughout.
void PrintSpread(const char* what, const std::vector<double>& values, const char* unit) {
    std::printf("  %-44s median %8.3f  p95 %8.3f  p99 %8.3f  max %8.3f %s\n", what, Median(values),
                Percentile(values, 95), Percentile(values, 99), Percentile(values, 100), unit);
}

// Each line holds a game tick time and a baseline tick time in ns. The shorter list is padded with
// 0. If the file cannot be opened, nothing is written and no error is reported.
void Dump(const QString& path, const std::vector<std::int64_t>& game,
          const std::vector<std::int64_t>& bare) {
    std::FILE* file = std::fopen(qPrintable(path), "w");
    if (file == nullptr) {
        return;
    }
    for (std::size_t index = 0; index < std::max(game.size(), bare.size()); ++index) {
        std::fprintf(file, "%lld %lld\n",
                     static_cast<long long>(index < game.size() ? game[index] : 0),
                     static_cast<long long>(index < bare.size() ? bare[index] : 0));
    }
    std::fclose(file);
}

// The steps run in order: show the window and wait until it is exposed, run the steered game, run
// the whole-board repaint pass on the same board, then print. The return value is 0 only when the
// game survived with exactly `ticks` ticks recorded. The goals do not affect it.
int Run(FrameTimingApplication& application, int intervalMs, int ticks, bool withBaseline,
        const QString& dump) {
    // Apples on (1, 1), clear of the square the pilot steers.
    fakes::ScriptedRandom randoms;
    // The script is empty, so every draw falls through to WhenEmpty and yields 0.0.
    randoms.WhenEmpty = [] { return 0.0F; };
    fakes::RecordingSoundOutput sounds;
    auto window = std::make_unique<frmSnake>(randoms, sounds);
    // The unique_ptr owns the window. With delete-on-close set, closing it would delete the window
    // a second time.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    // This waits up to 10 s in 20 ms steps for the native window to be exposed, then 300 ms more,
    // so start-up paints stay out of the measured frames.
    for (int waited = 0; waited < 10000 && !window->windowHandle()->isExposed(); waited += 20) {
        RunFor(20);
    }
    RunFor(300);

    auto* board = window->findChild<QtBoardSurface*>(QStringLiteral("picGame"));
    auto* newGame = window->findChild<QAction*>(QStringLiteral("mnuNewGame"));
    auto* lives = window->findChild<QLabel*>(QStringLiteral("lblLives"));
    QTimer& gameTimer = QtTimerPeer::Source(frmSnakePeer::MoveTimer(*window));
    // The pilot takes the window as its QObject parent and is destroyed with it. Its constructor
    // throws if the turn buttons are missing.
    auto* pilot = new SquareLoopPilot(*window);

    QEventLoop gameLoop;
    // Ticked carries the count since Restart. On the last tick, the game timer is stopped.
    QObject::connect(pilot, &SquareLoopPilot::Ticked, &gameLoop, [&](int tick) {
        if (tick == ticks) {
            frmSnakePeer::MoveTimer(*window).SetTimerRunning(false);
            // Time for the last tick's repaint to land.
            QTimer::singleShot(100, &gameLoop, &QEventLoop::quit);
        }
    });
    // The baseline is constructed even without a baseline run, because its TickNs feed Dump and
    // the figures below.
    BaselineTimer baseline(intervalMs, ticks, Qt::CoarseTimer);
    // The frames read back after the game loop are the ones recorded against this timer and board.
    application.Watch(&gameTimer, board);
    // The order matters. New Game comes first, then the interval, then Restart, so the pilot
    // counts from the fresh board.
    newGame->trigger();
    frmSnakePeer::MoveTimer(*window).SetTimerInterval(intervalMs);
    pilot->Restart();
    if (withBaseline) {
        baseline.StartOnOwnThread();
    }
    gameLoop.exec();
    // The game counts as alive only if the lives label still reads 3 and the pilot saw every tick.
    // If the pilot misses, the snake loses a life.
    const bool alive = lives->text() == QStringLiteral("3") && pilot->TicksSinceRestart() == ticks;
    const auto gameFrames = application.Frames();
    std::vector<std::int64_t> gameTicks;
    // Tick times come from the recorded frames, including the unpainted ones that FrameCost counts
    // separately.
    for (const auto& frame : gameFrames) {
        gameTicks.push_back(frame.TickNs);
    }

    // This second phase forces board->update() on a precise 20 ms timer as a whole-board repaint
    // reference in the same process and window.
    QTimer wholeBoard;
    wholeBoard.setTimerType(Qt::PreciseTimer);
    wholeBoard.setInterval(WholeBoardInterval);
    int repaints = 0;
    QEventLoop wholeLoop;
    QObject::connect(&wholeBoard, &QTimer::timeout, board, [&] {
        board->update();
        if (++repaints == WholeBoardFrames) {
            wholeBoard.stop();
            QTimer::singleShot(100, &wholeLoop, &QEventLoop::quit);
        }
    });
    application.Watch(&wholeBoard, board);
    wholeBoard.start();
    wholeLoop.exec();
    const auto wholeFrames = application.Frames();
    // Passing null pointers ends the watch before the window is torn down.
    application.Watch(nullptr, nullptr);
    if (withBaseline) {
        // The baseline ran on its own thread over the game's span. Waiting here ensures its TickNs
        // are complete before they are read.
        baseline.WaitForTicks();
    }

    if (!dump.isEmpty()) {
        Dump(dump, gameTicks, baseline.TickNs());
    }
    const TickFigures game = TickDeviation(gameTicks, intervalMs);
    const TickFigures bare = TickDeviation(baseline.TickNs(), intervalMs);
    const FrameFigures frames = FrameCost(gameFrames);
    const FrameFigures whole = FrameCost(wholeFrames);
    // The dot's area is divided by the pixel ratio squared so it compares with the board's width
    // times height. For example, 20 x 20 at ratio 2 counts as 100 px.
    const QRect dot = QtBoardSurfacePeer::DotRect(*board, 25, 12);
    const double dotArea =
        static_cast<double>(dot.width()) * dot.height() /
        (QtBoardSurfacePeer::PixelRatio(*board) * QtBoardSurfacePeer::PixelRatio(*board));
    const double boardArea = static_cast<double>(board->width()) * board->height();

    std::printf("\n== Tick timing and frame cost: platform %s, interval %d ms, %zu ticks ==\n",
                qPrintable(QGuiApplication::platformName()), intervalMs, gameTicks.size());
    std::printf("  game: frmSnake's own timer, steered round a square; baseline: %s\n",
                withBaseline ? "a bare QTimer of the default (coarse) type on its own thread over "
                               "the same span"
                             : "none in this process");
    std::printf("  %-30s %10s %10s %10s %12s\n", "period deviation |T - interval|", "median", "p95",
                "p99", "total drift");
    std::printf("  %-30s %7.3f ms %7.3f ms %7.3f ms %9.3f ms  %d lost\n", "game", game.Median,
                game.P95, game.P99, game.Drift, game.Lost);
    if (withBaseline) {
        std::printf("  %-30s %7.3f ms %7.3f ms %7.3f ms %9.3f ms  (%zu ticks)\n",
                    "baseline (coarse)", bare.Median, bare.P95, bare.P99, bare.Drift,
                    baseline.TickNs().size());
        // Ratio gives 0 when the baseline figure is 0. Drift is compared by absolute value because
        // it can be negative.
        std::printf("  %-30s %10.3f %10.3f %10.3f %12.3f\n", "ratio game / baseline",
                    Ratio(game.Median, bare.Median), Ratio(game.P95, bare.P95),
                    Ratio(game.P99, bare.P99), Ratio(std::abs(game.Drift), std::abs(bare.Drift)));
    }
    PrintSpread("frame: tick to board painted", frames.ToPaintMs, "ms");
    PrintSpread("frame: tick to window update done", frames.ToFlushMs, "ms");
    PrintSpread("baseline: whole-board repaint, painted", whole.ToPaintMs, "ms");
    PrintSpread("baseline: whole-board repaint, update done", whole.ToFlushMs, "ms");
    std::printf("  %-44s %.3f\n", "ratio frame / whole-board repaint (median)",
                Ratio(Median(frames.ToFlushMs), Median(whole.ToFlushMs)));
    PrintSpread("board area repainted per tick", frames.BoardArea, "px");
    PrintSpread("window area repainted per tick", frames.WindowArea, "px");
    std::printf("  %-44s %.0f px (a dot %.0f px); whole board %.0f px, repainted as %.0f px\n",
                "three dots", GoalDots * dotArea, dotArea, boardArea, Median(whole.BoardArea));
    std::printf("  ticks without a board repaint: %d; game alive through every tick: %s\n",
                frames.Unpainted, alive ? "yes" : "NO");

    // The frame goal uses tick to window update done, not tick to board painted.
    const double frameMedian = Median(frames.ToFlushMs);
    // The area goal also fails if any tick went without a board repaint.
    const double areaMax = Percentile(frames.WindowArea, 100);
    std::printf("  goal %s median period deviation %.3f ms <= %.1f ms\n",
                Verdict(game.Median <= GoalMedianDeviationMs), game.Median, GoalMedianDeviationMs);
    std::printf("  goal %s period deviation p95 %.3f ms <= %.1f ms, p99 %.3f ms <= %.1f ms\n",
                Verdict(game.P95 <= GoalP95Ms && game.P99 <= GoalP99Ms), game.P95, GoalP95Ms,
                game.P99, GoalP99Ms);
    std::printf("  goal %s total drift |%.3f| ms <= %.1f ms\n",
                Verdict(std::abs(game.Drift) <= GoalDriftMs), game.Drift, GoalDriftMs);
    std::printf("  goal %s no tick lost (%d periods over 1.5 intervals; %zu of %d ticks came)\n",
                Verdict(game.Lost == 0 && gameTicks.size() == static_cast<std::size_t>(ticks)),
                game.Lost, gameTicks.size(), ticks);
    std::printf("  goal %s median frame %.3f ms < %.1f ms\n", Verdict(frameMedian < GoalFrameMs),
                frameMedian, GoalFrameMs);
    std::printf("  goal %s largest area per tick %.0f px <= three dots %.0f px\n",
                Verdict(areaMax <= GoalDots * dotArea && frames.Unpainted == 0), areaMax,
                GoalDots * dotArea);
    std::fflush(stdout);
    return alive && gameTicks.size() == static_cast<std::size_t>(ticks) ? 0 : 1;
}

} // namespace
} // namespace quibbit::bench

int main(int argc, char* argv[]) {
    // The application object is built before anything reads QCoreApplication::arguments.
    quibbit::bench::FrameTimingApplication application(argc, argv);
    int interval = 50;
    int ticks = quibbit::bench::DefaultTicks;
    bool withBaseline = true;
    QString dump;
    const QStringList arguments = QCoreApplication::arguments();
    // Options are read in pairs. A trailing flag without a value is ignored, and an unknown flag
    // also skips the word after it. Failed number parsing yields 0, which the check below rejects.
    for (qsizetype index = 1; index + 1 < arguments.size(); index += 2) {
        if (arguments[index] == QStringLiteral("--interval")) {
            interval = arguments[index + 1].toInt();
        } else if (arguments[index] == QStringLiteral("--ticks")) {
            ticks = arguments[index + 1].toInt();
        } else if (arguments[index] == QStringLiteral("--dump")) {
            dump = arguments[index + 1];
        } else if (arguments[index] == QStringLiteral("--baseline")) {
            withBaseline = arguments[index + 1] != QStringLiteral("none");
        }
    }
    // At least two ticks are needed, because TickDeviation returns all zeros below two.
    if (interval <= 0 || ticks < 2) {
        std::fprintf(
            stderr,
            "usage: %s [--interval MS] [--ticks N] [--baseline coarse|none] [--dump FILE]\n",
            argv[0]);
        return 2;
    }
    return quibbit::bench::Run(application, interval, ticks, withBaseline, dump);
}
