/*
 * Plays twenty thousand ticks of autopilot through a real frmSnake window, with its randoms drawn
 * from a seeded generator and its sounds recorded. Each tick is a timer event sent straight to the
 * window's move timer, so no tick waits for its interval. When the timer has stopped, the game has
 * ended and New Game starts the next one. At the end the test checks three things: the interval,
 * one "Game Over" box for each restart, and that the window's image shows the body and the apple
 * the game state holds.
 */
#include "BoxCloser.h"
#include "fakes/Autopilot.h"
#include "fakes/RecordingSoundOutput.h"
#include "fakes/ScriptedRandom.h"
#include "platform/qt/QtBoardSurface.h"
#include "support/QtBoardSurfacePeer.h"
#include "support/QtTimerPeer.h"
#include "support/frmSnakePeer.h"
#include "ui/windows/frmSnake.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimerEvent>
#include <gtest/gtest.h>
#include <random>

namespace quibbit {
namespace {

// Autopilot play through the real window, its timer's events delivered as fast as they can be.
TEST(LongPlayWindow, TwentyThousandTicksEndWithTheBoardShowingWhatTheRulesHold) {
    fakes::ScriptedRandom randoms;
    std::mt19937 generator(2026);
    // Shifting drops the low 8 bits, leaving 24, and dividing by 2^24 gives a float in [0, 1); the
    // largest, 16777215 / 16777216, stays below 1.
    randoms.WhenEmpty = [&generator] { return static_cast<float>(generator() >> 8) / 16777216.0F; };
    fakes::RecordingSoundOutput sounds;
    QPointer<frmSnake> window = new frmSnake(randoms, sounds);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    BoxCloser closer(frmSnakePeer::MoveTimer(*window));
    auto* left = window->findChild<QPushButton*>("cmdLeft");
    auto* right = window->findChild<QPushButton*>("cmdRight");
    auto* board = window->findChild<QtBoardSurface*>("picGame");
    QTimer& timer = QtTimerPeer::Source(frmSnakePeer::MoveTimer(*window));

    window->findChild<QAction*>("mnuSpeed2")->trigger();
    window->findChild<QAction*>("mnuNewGame")->trigger();
    int ticks = 0;
    int newGames = 1;
    // Past 20000 ticks the loop runs on until a game is running, so the final checks see a live
    // board rather than an ended one.
    while (ticks < 20000 || !timer.isActive()) {
        if (!timer.isActive()) {
            // A stopped timer means the last game ended; continue skips the turn and the tick, so
            // restarts are not counted as ticks.
            window->findChild<QAction*>("mnuNewGame")->trigger();
            ++newGames;
            continue;
        }
        switch (fakes::AutopilotTurn(frmSnakePeer::Game(*window), 50, 24)) {
        case fakes::Turn::Left:
            left->click();
            break;
        case fakes::Turn::Right:
            right->click();
            break;
        case fakes::Turn::None:
            break;
        }
        // Sending the event synchronously runs the game's handler at once.
        QTimerEvent tick(timer.timerId());
        QCoreApplication::sendEvent(&timer, &tick);
        ++ticks;
        if (ticks % 64 == 0) {
            QCoreApplication::processEvents(); // paint now and then, as a real desktop would
        }
    }

    // After so many levels the interval rests at 50, however many more level changes came.
    EXPECT_EQ(frmSnakePeer::MoveTimer(*window).TimerInterval(), 50);
    EXPECT_GT(newGames, 2);
    int gameOvers = 0;
    for (const auto& box : closer.Boxes) {
        gameOvers += box.Title == "Game Over" ? 1 : 0;
    }
    // Only the first New Game, before the loop, followed no game over; every later one answered a
    // "Game Over" box.
    EXPECT_EQ(gameOvers, newGames - 1);

    // Every body cell shows the snake's colour and the apple its own, in the window's image.
    const GameState& state = frmSnakePeer::Game(*window);
    const QImage& image = QtBoardSurfacePeer::Pixels(*board);
    for (int slot = 0; slot < state.SnakeLength; ++slot) {
        const QPoint centre =
            QtBoardSurfacePeer::DotRect(*board, state.TrailX[slot], state.TrailY[slot]).center();
        if (state.TrailY[slot] == 0) {
            continue; // the start cell is half under the border; its centre is off the image
        }
        ASSERT_EQ(QColor(image.pixel(centre)), QColor(0, 192, 0)) << "slot " << slot;
    }
    EXPECT_EQ(QColor(image.pixel(
                  QtBoardSurfacePeer::DotRect(*board, state.AppleX, state.AppleY).center())),
              QColor(255, 0, 0));
    // The QPointer is null if the window was already deleted, and deleting null is harmless.
    delete window.data();
}

} // namespace
} // namespace quibbit
