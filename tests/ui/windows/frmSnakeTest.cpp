/*
 * Exercises the main game window through its real widgets, move timer and board surface. Each
 * fixture test gets a shown window from ShownSnakeWindow, reaches controls by object name through
 * Find, and reads or sets game state and the move timer through frmSnakePeer and QtTimerPeer.
 * Tests that run into walls build a BoxCloser on the move timer first; it keeps a record of each
 * message box (title, text, buttons, icon, modality, whether the timer was running), so a test can
 * wait on the number of boxes seen. The two free tests at the end draw dots on a QtBoardSurface
 * built on its own, with no window.
 */
#include "ui/windows/frmSnake.h"

#include "BoxCloser.h"
#include "ShownSnakeWindow.h"
#include "fakes/ScriptedRandom.h"
#include "platform/qt/QtBoardSurface.h"
#include "platform/qt/QtTimer.h"
#include "support/QtBoardSurfacePeer.h"
#include "support/QtTimerPeer.h"
#include "support/frmSnakePeer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace quibbit {
namespace {

// As some desktops' styles do, icons on the standard dialog buttons.
class IconDialogButtonsStyle : public QProxyStyle {
public:
    // Reports that dialog buttons carry icons and passes every other hint to the base style, so
    // the plain-OK test below can check that message boxes drop the icon even when the style asks
    // for one.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Helpers shared by the tests: Text reads a label, Speed finds a speed item by index, and Board
// returns the drawing surface.
class frmSnakeTest : public ShownSnakeWindow {
protected:
    QString Text(const char* label) const { return Find<QLabel>(label)->text(); }
    // Index 0, 1 and 2 give mnuSpeed0 to mnuSpeed2, which the menu test shows are Fast, Medium and
    // Slow.
    QAction* Speed(int index) const {
        return Find<QAction>(QStringLiteral("mnuSpeed%1").arg(index).toLatin1().constData());
    }
    QtBoardSurface& Board() const { return *Find<QtBoardSurface>("picGame"); }
};

// Each control's geometry is checked in pixels, and the failing control's name is streamed into
// the message.
TEST_F(frmSnakeTest, ControlsSitWhereTheTwipTableSaysAtFifteenTwipsAPixel) {
    struct Placed {
        const char* Name;
        QRect Geometry;
    };
    for (const Placed& placed :
         {Placed{"Label2", {24, 8, 49, 17}}, Placed{"lblApples", {72, 8, 49, 17}},
          Placed{"Label1", {184, 8, 41, 17}}, Placed{"lblLives", {224, 8, 65, 17}},
          Placed{"lblScoreMark", {360, 8, 41, 17}}, Placed{"lblScore", {400, 8, 65, 17}},
          Placed{"picGame", {24, 32, 465, 249}}, Placed{"cmdLeft", {176, 304, 65, 25}},
          Placed{"cmdRight", {264, 304, 65, 25}}}) {
        EXPECT_EQ(Find<QWidget>(placed.Name)->geometry(), placed.Geometry) << placed.Name;
    }
    EXPECT_EQ(Window->centralWidget()->size(), QSize(515, 334));
    // The 465 by 249 board minus a 2-pixel frame on each side leaves 461 by 245 pixels to draw in.
    EXPECT_EQ(Board().contentsRect().size(), QSize(461, 245));
    // The surface is 51 by 25 cells, so a column is 461/51 = 9.04 pixels wide and a row is 245/25
    // = 9.8 pixels high; the dot tests below rely on these figures.
    EXPECT_EQ(Board().SurfaceWidth(), 51.0F);
    EXPECT_EQ(Board().SurfaceHeight(), 25.0F);
}

TEST_F(frmSnakeTest, WindowIsFixedWithACloseBoxOnly) {
    EXPECT_EQ(Window->windowTitle(), "Quibbit");
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(Window->minimumSize(), Window->maximumSize());
    Qt::WindowFlags flags = Window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::Tool));
    // Delete on close is what lets the closing test see the window's pointer become null.
    EXPECT_TRUE(Window->testAttribute(Qt::WA_DeleteOnClose));
}

TEST_F(frmSnakeTest, StartsInTheDesignedState) {
    EXPECT_EQ(Text("Label2"), "Apples:");
    EXPECT_EQ(Text("Label1"), "Lives:");
    EXPECT_EQ(Text("lblScoreMark"), "Score:");
    EXPECT_EQ(Text("lblApples"), "0");
    EXPECT_EQ(Text("lblLives"), "3");
    EXPECT_EQ(Text("lblScore"), "0");
    EXPECT_EQ(Find<QPushButton>("cmdLeft")->text(), "<---");
    EXPECT_EQ(Find<QPushButton>("cmdRight")->text(), "--->");
    EXPECT_FALSE(Find<QPushButton>("cmdLeft")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("cmdRight")->isEnabled());
    EXPECT_FALSE(QtTimerPeer::IsRunning(frmSnakePeer::MoveTimer(*Window)));
    // Before any speed item is triggered the interval is 250 ms, even though Medium is checked;
    // triggering Medium sets 120, as the speed test shows.
    EXPECT_EQ(frmSnakePeer::MoveTimer(*Window).TimerInterval(), 250);
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(Speed(index)->isEnabled());
        EXPECT_EQ(Speed(index)->isChecked(), index == 1);
    }
    // The scripted random source has been seeded exactly once by the time the window is shown.
    EXPECT_EQ(Randoms.Seeds, 1);
    // An empty board in the highlighted-text colour.
    const QImage& board = QtBoardSurfacePeer::Pixels(Board());
    const QRgb background = Board().palette().color(QPalette::HighlightedText).rgb();
    // Every seventh pixel in each direction is sampled, enough to find a stray mark without
    // reading all of them.
    for (int y = 0; y < board.height(); y += 7) {
        for (int x = 0; x < board.width(); x += 7) {
            ASSERT_EQ(board.pixel(x, y), background) << x << "," << y;
        }
    }
}

TEST_F(frmSnakeTest, CountersButtonsAndBoardHaveAccessibleNames) {
    EXPECT_EQ(Find<QWidget>("lblApples")->accessibleName(), "Apples");
    EXPECT_EQ(Find<QWidget>("lblLives")->accessibleName(), "Lives");
    EXPECT_EQ(Find<QWidget>("lblScore")->accessibleName(), "Score");
    EXPECT_EQ(Find<QWidget>("cmdLeft")->accessibleName(), "Turn left");
    EXPECT_EQ(Find<QWidget>("cmdRight")->accessibleName(), "Turn right");
    EXPECT_EQ(Find<QWidget>("picGame")->accessibleName(), "Board");
}

TEST_F(frmSnakeTest, MenusCarryTheirCaptionsAccessKeysAndShortcuts) {
    QStringList headers;
    for (QAction* header : Window->menuBar()->actions()) {
        headers << header->text();
    }
    EXPECT_EQ(headers, QStringList({"&File", "&Speed", "&Help"}));
    EXPECT_EQ(Find<QAction>("mnuNewGame")->text(), "&New Game");
    EXPECT_EQ(Find<QAction>("mnuNewGame")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(Speed(0)->text(), "&Fast");
    EXPECT_EQ(Speed(1)->text(), "&Medium");
    EXPECT_EQ(Speed(2)->text(), "&Slow");
    EXPECT_EQ(Find<QAction>("mnuInstructions")->text(), "&Instructions");
    EXPECT_EQ(Find<QAction>("mnuInstructions")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(Find<QAction>("mnuAbout")->text(), "&About");
    EXPECT_EQ(Find<QAction>("mnuAbout")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    // Window-scoped shortcuts fire only while this window holds focus, not from other top-level
    // windows.
    for (const char* name : {"mnuNewGame", "mnuInstructions", "mnuAbout"}) {
        EXPECT_EQ(Find<QAction>(name)->shortcutContext(), Qt::WindowShortcut) << name;
    }
}

// The key goes to the window, so the game starts through the menu's shortcut rather than a direct
// call.
TEST_F(frmSnakeTest, CtrlNStartsAGameThroughTheMenuShortcut) {
    QTest::keyClick(Window, Qt::Key_N, Qt::ControlModifier);

    EXPECT_TRUE(QtTimerPeer::IsRunning(frmSnakePeer::MoveTimer(*Window)));
    EXPECT_TRUE(Find<QPushButton>("cmdLeft")->isEnabled());
    EXPECT_FALSE(Speed(0)->isEnabled());
    // While a game runs the speed items are disabled, and a new snake is one cell long.
    EXPECT_EQ(frmSnakePeer::Game(*Window).SnakeLength, 1);
}

TEST_F(frmSnakeTest, SpeedItemsCarryExactlyTheMarkTheRuleSets) {
    Speed(1)->trigger(); // already checked: stays checked
    EXPECT_TRUE(Speed(1)->isChecked());
    // Triggering an item that is already checked still applies its interval, here Medium's 120 ms.
    EXPECT_EQ(frmSnakePeer::MoveTimer(*Window).TimerInterval(), 120);

    // The items act as one exclusive group: checking Fast clears the others and sets 70 ms.
    Speed(0)->trigger();
    EXPECT_TRUE(Speed(0)->isChecked());
    EXPECT_FALSE(Speed(1)->isChecked());
    EXPECT_FALSE(Speed(2)->isChecked());
    EXPECT_EQ(frmSnakePeer::MoveTimer(*Window).TimerInterval(), 70);
}

// One key press should both turn the snake and still arrive at the focused button.
TEST_F(frmSnakeTest, KeysReachTheRulesBeforeTheFocusedButtonAndGoOnToIt) {
    Find<QAction>("mnuNewGame")->trigger();
    QPushButton* left = Find<QPushButton>("cmdLeft");
    left->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return left->hasFocus(); }, 1000));
    int pressesAtButton = 0;
    struct Counter : QObject {
        int& Count;
        explicit Counter(int& count) : Count(count) {}
        bool eventFilter(QObject*, QEvent* event) override {
            Count += event->type() == QEvent::KeyPress;
            // Returning false lets the press carry on to the button, so the count shows whether
            // the rules swallowed it.
            return false;
        }
    } counter(pressesAtButton);
    left->installEventFilter(&counter);

    QTest::keyPress(left, Qt::Key_Right);

    // A new game heads down, and Right turns relative to the snake, so heading down it turns to
    // head left.
    EXPECT_EQ(frmSnakePeer::Game(*Window).Direction, HeadingLeft);
    // KeyTaken set records that this tick's single keyboard turn has been used.
    EXPECT_EQ(frmSnakePeer::Game(*Window).KeyTaken, FlagSet);
    EXPECT_EQ(pressesAtButton, 1);
    left->removeEventFilter(&counter);
}

TEST_F(frmSnakeTest, AutoRepeatedPressesCountAndModifiersDoNotMatter) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    // Shift goes down first and takes the keyboard turn of that tick; once a tick has passed,
    // the arrow with Shift held turns like the plain arrow.
    QTest::keyPress(focused, Qt::Key_Shift);
    // Shift on its own uses up the tick's turn, so any key press counts, not only arrows.
    EXPECT_EQ(frmSnakePeer::Game(*Window).KeyTaken, FlagSet);
    // Clearing the flag by hand lets the next press count as if a tick had passed.
    frmSnakePeer::Game(*Window).KeyTaken = FlagClear;
    QKeyEvent shifted(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
    QApplication::sendEvent(focused, &shifted);
    // From heading down, Left turns to head right; the Shift modifier changes nothing.
    EXPECT_EQ(frmSnakePeer::Game(*Window).Direction, HeadingRight);
    frmSnakePeer::Game(*Window).KeyTaken = FlagClear;
    // The final argument marks the press as auto-repeated, and it still turns, from right to up.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(focused, &repeat);
    EXPECT_EQ(frmSnakePeer::Game(*Window).Direction, HeadingUp);
}

TEST_F(frmSnakeTest, ButtonsTurnTheSnakeOnceAGameRuns) {
    Find<QAction>("mnuNewGame")->trigger();
    QTest::mouseClick(Find<QPushButton>("cmdRight"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("cmdRight"), Qt::LeftButton);
    // Two right turns from the starting heading down go to left and then up.
    EXPECT_EQ(frmSnakePeer::Game(*Window).Direction, HeadingUp);
    QTest::mouseClick(Find<QPushButton>("cmdLeft"), Qt::LeftButton);
    // A left turn from heading up gives heading left.
    EXPECT_EQ(frmSnakePeer::Game(*Window).Direction, HeadingLeft);
}

TEST_F(frmSnakeTest, AShortGameRunsToGameOverThroughTheRealTimerAndBoxes) {
    // The closer is built on the move timer before the game starts so it sees every box.
    BoxCloser closer(frmSnakePeer::MoveTimer(*Window));
    Speed(0)->trigger();
    Find<QAction>("mnuNewGame")->trigger();
    // Each of the three lives ends in one box; the wait is for box number life + 1, up to 5
    // seconds.
    for (int life = 0; life < 3; ++life) {
        // A turn before the first tick runs the head along the top wall.
        QTest::mouseClick(Find<QPushButton>("cmdLeft"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return closer.Boxes.size() == size_t(life + 1); }, 5000));
    }

    ASSERT_EQ(closer.Boxes.size(), 3U);
    const QString wall = "Oww. Those walls are hard. Maybe you shouldn't run into them anymore.";
    EXPECT_EQ(closer.Boxes[0].Title, "Splat!");
    EXPECT_EQ(closer.Boxes[0].Text, wall);
    EXPECT_EQ(closer.Boxes[1].Text, wall);
    EXPECT_EQ(closer.Boxes[2].Title, "Game Over");
    EXPECT_EQ(closer.Boxes[2].Text, "Splat! That hurt. Oh well. At least you got 0 points.");
    for (const auto& box : closer.Boxes) {
        // The move timer was stopped while each box was up, and each box is a plain
        // application-modal OK box with no icon.
        EXPECT_FALSE(box.TimerRunning);
        EXPECT_EQ(box.Buttons, QMessageBox::Ok);
        EXPECT_EQ(box.Icon, QMessageBox::NoIcon);
        EXPECT_EQ(box.Modality, Qt::ApplicationModal);
        EXPECT_FALSE(box.OkHasIcon);
    }
    EXPECT_EQ(Text("lblLives"), "0");
    EXPECT_FALSE(QtTimerPeer::IsRunning(frmSnakePeer::MoveTimer(*Window)));
    EXPECT_FALSE(Find<QPushButton>("cmdLeft")->isEnabled());
    // At game over the speed items come back and Pause is disabled and unchecked.
    EXPECT_TRUE(Speed(2)->isEnabled());
    EXPECT_FALSE(Find<QAction>("mnuPause")->isEnabled());
    EXPECT_FALSE(Find<QAction>("mnuPause")->isChecked());
}

TEST_F(frmSnakeTest, PauseSitsBelowNewGameCheckableOnPAndThePauseKeyAndWaitsForAGame) {
    QAction* pause = Find<QAction>("mnuPause");
    const QList<QAction*> fileItems = Find<QMenu>("mnuFile")->actions();
    ASSERT_GE(fileItems.size(), 2);
    EXPECT_EQ(fileItems[0], Find<QAction>("mnuNewGame"));
    EXPECT_EQ(fileItems[1], pause);
    EXPECT_EQ(pause->text(), "&Pause");
    EXPECT_TRUE(pause->isCheckable());
    EXPECT_EQ(pause->shortcuts(),
              QList<QKeySequence>({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}));
    EXPECT_FALSE(pause->isEnabled());
    // With no game running Pause is disabled, so P changes neither the item nor the game's flag.
    QTest::keyClick(Window, Qt::Key_P);
    EXPECT_FALSE(pause->isChecked());
    EXPECT_EQ(frmSnakePeer::Game(*Window).Paused, FlagClear);
}

TEST_F(frmSnakeTest, PKeyPausesAndThePauseKeyGoesOnWithNoTurnQueuedBetween) {
    QTest::keyClick(Window, Qt::Key_N, Qt::ControlModifier);
    const GameState& game = frmSnakePeer::Game(*Window);
    QtTimer& timer = frmSnakePeer::MoveTimer(*Window);

    // P pauses: the timer stops, both turn buttons and the speed items are disabled, and the
    // board's description starts with Paused.
    QTest::keyClick(Window, Qt::Key_P);

    EXPECT_TRUE(Find<QAction>("mnuPause")->isChecked());
    EXPECT_FALSE(QtTimerPeer::IsRunning(timer));
    EXPECT_FALSE(Find<QPushButton>("cmdLeft")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("cmdRight")->isEnabled());
    EXPECT_FALSE(Speed(0)->isEnabled());
    EXPECT_TRUE(Window->BoardDescription().startsWith("Paused. Snake 1 cell long"));
    // A turn key while paused is not queued, so the heading stays down.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(game.Direction, HeadingDown);

    // The Pause key toggles the same checkable item back off; speed items stay disabled because
    // the game is still on.
    QTest::keyClick(Window, Qt::Key_Pause);

    EXPECT_FALSE(Find<QAction>("mnuPause")->isChecked());
    EXPECT_TRUE(QtTimerPeer::IsRunning(timer));
    EXPECT_TRUE(Find<QPushButton>("cmdLeft")->isEnabled());
    EXPECT_FALSE(Speed(0)->isEnabled());
    EXPECT_FALSE(Window->BoardDescription().startsWith("Paused"));
    // Still heading down after going on proves nothing was queued during the pause.
    EXPECT_EQ(game.Direction, HeadingDown);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    // Turning works again once running: left from heading down gives heading right.
    EXPECT_EQ(game.Direction, HeadingRight);
}

// Each key is pressed, auto-repeated five times and released; the game must end up paused, so
// repeats never toggle it back.
TEST_F(frmSnakeTest, HoldingPOrPausePausesOnceWhateverTheRepeats) {
    for (const Qt::Key key : {Qt::Key_P, Qt::Key_Pause}) {
        // Starting a new game clears the pause left by the previous key, as the test further on
        // shows.
        Find<QAction>("mnuNewGame")->trigger();
        QTest::keyPress(Window, key);
        for (int repeat = 0; repeat < 5; ++repeat) {
            QKeyEvent held(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(Window, &held);
        }
        QTest::keyRelease(Window, key);

        EXPECT_TRUE(Find<QAction>("mnuPause")->isChecked()) << key;
        EXPECT_EQ(frmSnakePeer::Game(*Window).Paused, FlagSet) << key;
    }
}

TEST_F(frmSnakeTest, GoingOnWaitsAWholeIntervalBeforeTheFirstTick) {
    Speed(2)->trigger(); // 170 ms
    Find<QAction>("mnuNewGame")->trigger();
    QTimer& clock = QtTimerPeer::Source(frmSnakePeer::MoveTimer(*Window));
    // Pause late in an interval, then go on at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock.remainingTime() < 40; }, 2000));
    QAction* pause = Find<QAction>("mnuPause");
    pause->trigger();
    pause->trigger();

    EXPECT_TRUE(clock.isActive());
    // More than 130 of the 170 ms left means going on restarted a full interval instead of
    // carrying on from the under-40 ms that remained.
    EXPECT_GT(clock.remainingTime(), 130);
}

// Triggering New Game while paused clears the pause, restarts the timer and re-enables the turn
// buttons.
TEST_F(frmSnakeTest, NewGameWhilePausedRunsAndNeitherHelpWindowsNorLosingFocusPause) {
    Find<QAction>("mnuNewGame")->trigger();
    Find<QAction>("mnuPause")->trigger();
    Find<QAction>("mnuNewGame")->trigger();

    EXPECT_FALSE(Find<QAction>("mnuPause")->isChecked());
    EXPECT_TRUE(QtTimerPeer::IsRunning(frmSnakePeer::MoveTimer(*Window)));
    EXPECT_TRUE(Find<QPushButton>("cmdLeft")->isEnabled());

    // Opening the help and about windows and making another window active leave the game running
    // and unpaused.
    Find<QAction>("mnuInstructions")->trigger();
    Find<QAction>("mnuAbout")->trigger();
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    EXPECT_FALSE(Window->isActiveWindow());
    EXPECT_TRUE(QtTimerPeer::IsRunning(frmSnakePeer::MoveTimer(*Window)));
    EXPECT_EQ(frmSnakePeer::Game(*Window).Paused, FlagClear);
}

TEST_F(frmSnakeTest, FocusComesBackToTheBoardAfterABoxThatCameWhileAMenuWasOpen) {
    BoxCloser closer(frmSnakePeer::MoveTimer(*Window));
    Speed(0)->trigger();
    Find<QAction>("mnuNewGame")->trigger();
    Board().setFocus();
    QTest::mouseClick(Find<QPushButton>("cmdLeft"), Qt::LeftButton); // along the top wall
    Board().setFocus();
    // Alt+F opens the File menu, so a popup is open when the wall box arrives.
    QTest::keyClick(Window, Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.Boxes.empty(); }, 5000));
    Window->activateWindow(); // as the window manager does once the box is gone
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window));

    // The box closed the menu popup, and the wait then checks that keyboard focus returns to the
    // board.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Board().hasFocus(); }, 2000))
        << "focus on "
        << (QApplication::focusWidget() != nullptr
                ? QApplication::focusWidget()->metaObject()->className()
                : "nothing");
}

TEST_F(frmSnakeTest, MessageBoxOkIsPlainEvenWhereTheStyleGivesDialogButtonsIcons) {
    // The style's name is kept so the application-wide style can be put back afterwards.
    const QString styleName = QApplication::style()->name();
    QApplication::setStyle(new IconDialogButtonsStyle);
    BoxCloser closer(frmSnakePeer::MoveTimer(*Window));
    Speed(0)->trigger();
    Find<QAction>("mnuNewGame")->trigger();
    QTest::mouseClick(Find<QPushButton>("cmdLeft"), Qt::LeftButton);
    // The wait's result is kept rather than asserted at once, so the style is restored before any
    // assertion can end the test.
    const bool shown = QTest::qWaitFor([&] { return !closer.Boxes.empty(); }, 5000);
    QApplication::setStyle(styleName);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(closer.Boxes[0].OkHasIcon);
}

TEST_F(frmSnakeTest, TheBoardShowsTheSnakeAndAppleAndRepaintsThemWhenExposed) {
    Find<QAction>("mnuNewGame")->trigger();
    // Waits until the snake is at least three cells long, then stops the timer so the board no
    // longer changes while it is grabbed.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return frmSnakePeer::Game(*Window).SnakeLength >= 3; }, 3000));
    frmSnakePeer::MoveTimer(*Window).SetTimerRunning(false);

    // Hidden and shown again, the window is exposed afresh and repaints from what it kept.
    Window->hide();
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    QCoreApplication::processEvents();
    // Grabbing the window from the screen checks what was painted on exposure, not just the
    // surface's stored image.
    const QImage shown = Window->screen()->grabWindow(Window->winId()).toImage();
    // Converts the board's inner top-left corner to window coordinates so cell offsets can be
    // added to it.
    const QPoint inner = Board().mapTo(Window.data(), Board().contentsRect().topLeft());
    const QColor green(0, 192, 0);
    // Cell (25, 2) is at 25 x 461/51 = 226, 2 x 9.8 = 19.6 inside the border.
    EXPECT_EQ(shown.pixelColor(inner + QPoint(226, 20)), green);
    // Cell (1, 1) sits at 461/51 = 9.04 and 9.8 pixels inside the border, so pixel (9, 10).
    EXPECT_EQ(shown.pixelColor(inner + QPoint(9, 10)), QColor(255, 0, 0)); // apple on (1, 1)
}

TEST_F(frmSnakeTest, ClosingDiscardsTheWindowAndItsGame) {
    Find<QAction>("mnuNewGame")->trigger();
    Window->close();
    // Window's isNull turns true only once the widget has been deleted, which delete on close does
    // after closing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Window.isNull(); }, 2000));
}

// Neighbouring dots overlap: columns 10 and 11 are centred at 90.4 and 99.4 pixels, about 9 apart,
// while a dot is 10 pixels wide.
TEST(QtBoardSurface, AnErasedDotLeavesNoTraceBeyondItsStillDrawnNeighbour) {
    QtBoardSurface board(BoardColumns, BoardRows);
    board.resize(465, 249);
    board.SetForegroundColour(0x00C000);
    board.ClearSurface();
    board.PlotDot(10, 10);
    board.PlotDot(11, 10);
    // Plotting with the background colour erases the dot at (10, 10).
    board.PlotDot(10, 10, board.BackgroundColour());

    const QImage& image = QtBoardSurfacePeer::Pixels(board);
    const QRect erased = QtBoardSurfacePeer::DotRect(board, 10, 10);
    const QRect neighbour = QtBoardSurfacePeer::DotRect(board, 11, 10);
    // Pixel (0, 0) has no dot on it, so it gives the background colour to compare against.
    const QRgb background = image.pixel(0, 0);
    for (int y = erased.top(); y <= erased.bottom(); ++y) {
        for (int x = erased.left(); x <= erased.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Inside the overlap a pixel may still show the neighbour's green; anywhere else in
            // the erased square it must be background.
            const bool neighbourShows = neighbour.contains(x, y) && pixel == qRgb(0, 192, 0);
            ASSERT_TRUE(pixel == background || neighbourShows) << x << "," << y;
        }
    }
}

TEST(QtBoardSurface, DotsAreTenPixelsAcrossCentredAndClippedAtTheInnerEdge) {
    QtBoardSurface board(BoardColumns, BoardRows);
    board.resize(465, 249);
    board.ClearSurface();
    // (25 x 461/51, 12 x 245/25) = (225.98, 117.6) in the inner area.
    EXPECT_EQ(QtBoardSurfacePeer::DotRect(board, 25, 12), QRect(221, 113, 10, 10));
    // Colour 255 draws pure red, as the checks below show, so its lowest byte is the red channel.
    board.PlotDot(0, 0, 255);
    const QImage& image = QtBoardSurfacePeer::Pixels(board);
    // The stored image covers only the inner area inside the frame.
    EXPECT_EQ(image.size(), QSize(461, 245));
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(4, 4)), QColor(255, 0, 0));
    // A dot at (0, 0) is centred on the corner, so only pixels 0 to 4 of it are drawn and the half
    // beyond the edge is clipped.
    EXPECT_NE(QColor(image.pixel(5, 5)), QColor(255, 0, 0));
}

} // namespace
} // namespace quibbit
