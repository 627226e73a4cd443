// The main window takes input only where the rules expect it, whichever way it comes. Assistive
// technology presses menu items and buttons through their accessible actions, which the window
// system's modality does not stop, and a pressed button clicks itself a moment later; events
// queued behind a box's OK run in the box's loop after it has closed, before the tick goes on.
#include "ShownSnakeWindow.h"
#include "platform/qt/QtTimer.h"
#include "support/AccessiblePress.h"
#include "support/QtTimerPeer.h"
#include "support/frmSnakePeer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace quibbit {
namespace {

struct BoxCase {
    const char* LivesBefore;
    const char* Title;
    const char* LivesAfter;
    bool PlayingAfter;
};

void PrintTo(const BoxCase& box, std::ostream* out) {
    *out << box.Title;
}

class InputWhileABoxIsUp : public ShownSnakeWindow, public testing::WithParamInterface<BoxCase> {
protected:
    auto Game() const {
        const GameState& game = frmSnakePeer::Game(*Window);
        return std::tuple(game.HeadX, game.HeadY, game.Direction, game.KeyTaken, game.SnakeLength,
                          game.MaxLength, game.PointsPerApple, game.GrowthPerApple, game.Crashed,
                          game.Paused);
    }

    // Every item of every menu, then the two turn buttons.
    std::vector<QObject*> Controls() const {
        std::vector<QObject*> controls;
        for (QAction* header : Window->menuBar()->actions()) {
            for (QAction* item : header->menu()->actions()) {
                if (!item->isSeparator()) {
                    controls.push_back(item);
                }
            }
        }
        controls.push_back(Find<QPushButton>("cmdLeft"));
        controls.push_back(Find<QPushButton>("cmdRight"));
        return controls;
    }

    QAction* Item(const char* name) const { return Find<QAction>(name); }
};

TEST_P(InputWhileABoxIsUp, ReachesNothingAndTheGameGoesOnAsTheRulesSay) {
    const BoxCase& box = GetParam();
    QSignalSpy instructions(Window.data(), &frmSnake::InstructionsRequested);
    QSignalSpy about(Window.data(), &frmSnake::AboutRequested);
    Item("mnuSpeed0")->trigger();
    Item("mnuNewGame")->trigger();
    Find<QLabel>("lblLives")->setText(QString::fromLatin1(box.LivesBefore));
    QTest::mouseClick(Find<QPushButton>("cmdLeft"), Qt::LeftButton); // along the top wall

    const std::vector<QObject*> controls = Controls();
    bool acted = false;
    bool everyPressTaken = true;
    bool stillInTheBox = false;
    QString title;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (open == nullptr || acted) {
            return;
        }
        acted = true;
        title = open->windowTitle();
        const auto before = Game();
        for (QObject* control : controls) {
            everyPressTaken = PressAccessibly(control) && everyPressTaken;
        }
        QTest::qWait(150); // a pressed button clicks itself a moment later
        stillInTheBox = QApplication::activeModalWidget() == open && Game() == before;
        QMetaObject::invokeMethod(open->button(QMessageBox::Ok), &QAbstractButton::click,
                                  Qt::QueuedConnection);
        for (QObject* control : controls) {
            // Quit would end the game the test goes on to look at.
            if (qobject_cast<QAction*>(control) != nullptr &&
                control->objectName() != QStringLiteral("mnuQuit")) {
                QMetaObject::invokeMethod(
                    qApp, [control] { PressAccessibly(control); }, Qt::QueuedConnection);
            }
        }
    });
    poll.start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return acted && QApplication::activeModalWidget() == nullptr; }, 5000));
    poll.stop();
    QTest::qWait(20);

    EXPECT_EQ(title, QString::fromLatin1(box.Title));
    EXPECT_TRUE(everyPressTaken);
    EXPECT_TRUE(stillInTheBox) << "the game changed while the box was up";
    EXPECT_EQ(Find<QLabel>("lblLives")->text(), QString::fromLatin1(box.LivesAfter));
    EXPECT_EQ(frmSnakePeer::Game(*Window).Paused, FlagClear);
    EXPECT_EQ(QtTimerPeer::IsRunning(frmSnakePeer::MoveTimer(*Window)), box.PlayingAfter);
    EXPECT_FALSE(Item("mnuPause")->isChecked());
    EXPECT_EQ(Item("mnuPause")->isEnabled(), box.PlayingAfter);
    EXPECT_EQ(Find<QPushButton>("cmdLeft")->isEnabled(), box.PlayingAfter);
    EXPECT_EQ(Find<QPushButton>("cmdRight")->isEnabled(), box.PlayingAfter);
    for (int index = 0; index < SpeedItemCount; ++index) {
        QAction* speed = Find<QAction>(QStringLiteral("mnuSpeed%1").arg(index).toLatin1());
        EXPECT_EQ(speed->isEnabled(), !box.PlayingAfter) << index;
        EXPECT_EQ(speed->isChecked(), index == 0) << index;
    }
    EXPECT_EQ(frmSnakePeer::MoveTimer(*Window).TimerInterval(), 70);
    EXPECT_EQ(instructions.size(), 0);
    EXPECT_EQ(about.size(), 0);
    EXPECT_TRUE(Item("mnuNewGame")->isEnabled());
    EXPECT_TRUE(Item("mnuInstructions")->isEnabled());
    EXPECT_TRUE(Item("mnuAbout")->isEnabled());
}

// A press clicks its button a moment later; a pause that comes between locks the heading.
using DelayedPress = ShownSnakeWindow;

TEST_F(DelayedPress, ATurnPressedJustBeforeAPauseLeavesThePausedSnakeAsItWas) {
    Find<QAction>("mnuNewGame")->trigger();
    ASSERT_TRUE(PressAccessibly(Find<QPushButton>("cmdRight")));
    Find<QAction>("mnuPause")->trigger();
    QTest::qWait(150);

    EXPECT_EQ(frmSnakePeer::Game(*Window).Direction, HeadingDown);
    EXPECT_EQ(frmSnakePeer::Game(*Window).Paused, FlagSet);
}

INSTANTIATE_TEST_SUITE_P(LifeLostAndGameOver, InputWhileABoxIsUp,
                         testing::Values(BoxCase{"3", "Splat!", "2", true},
                                         BoxCase{"1", "Game Over", "0", false}));

} // namespace
} // namespace quibbit
