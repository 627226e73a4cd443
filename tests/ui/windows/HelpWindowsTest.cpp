/*
 * Checks the instructions and about windows opened through AppWindows: their texts, fixed sizes,
 * layout and icon, how a second request brings back the open window, how OK answers keys, and when
 * closing windows ends the program. Each test starts from the main window shown by SetUp, opens a
 * help window with OpenInstructions or OpenAbout, and reads it back through Instructions or About.
 * Widgets are found by object name. TearDown closes every top-level window and flushes deferred
 * deletions so that no window outlives its test. CountingIdentity stands in for the application
 * identity so a test can tell when the about window reads its title again.
 */
#include "fakes/RecordingSoundOutput.h"
#include "fakes/ScriptedRandom.h"
#include "platform/AppIdentity.h"
#include "platform/qt/QtTimer.h"
#include "support/QtTimerPeer.h"
#include "support/frmSnakePeer.h"
#include "ui/accessibility/PassageLabel.h"
#include "ui/design/HelpTexts.h"
#include "ui/windows/AppIcon.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/frmAbout.h"
#include "ui/windows/frmInstructions.h"
#include "ui/windows/frmSnake.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace quibbit {
namespace {

// An identity that counts how often the about window asks for it.
class CountingIdentity : public AppIdentity {
public:
    // Counts each read, so a test can tell whether the about window loaded its texts afresh or
    // reused them.
    std::string AppTitle() const override {
        ++TitleReads;
        return "Quibbit";
    }
    AppVersionNumber AppVersion() const override { return {1, 0, 1}; }
    // Mutable so the const AppTitle can count; each test builds its own fixture, so the count
    // starts at zero.
    mutable int TitleReads = 0;
};

class HelpWindowsTest : public testing::Test {
protected:
    void SetUp() override {
        // Gives the scripted random source 400 known values of 0.5 before any window starts
        // drawing from it.
        for (int number = 0; number < 400; ++number) {
            Randoms.Push(0.5F);
        }
        Windows.Start();
        // The focus and activation checks below need a main window the window system has actually
        // exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Windows.Main()));
    }

    void TearDown() override {
        // Closing every window, waiting a moment and then sending posted DeferredDelete events
        // lets closed windows be destroyed before the next test builds its own.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            window->close();
        }
        QTest::qWait(1);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A missing child fails the test with its name, but null is still returned, so callers that go
    // on to use the result would crash.
    template <typename T> T* Find(QWidget* window, const char* name) {
        auto* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The QPointer turns null once the widget is destroyed. Sending posted DeferredDelete events
    // first runs any deleteLater already queued, and the wait allows up to two seconds.
    void WaitUntilGone(QWidget* window) {
        QPointer<QWidget> watched(window);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }, 2000));
    }

    fakes::ScriptedRandom Randoms;
    CountingIdentity Identity;
    fakes::RecordingSoundOutput Sounds;
    // Declared after the fakes it is given, so they are constructed before it and destroyed after
    // it.
    AppWindows Windows{Randoms, Sounds, Identity};
};

TEST_F(HelpWindowsTest, InstructionsHoldTheFivePassagesInSixHundredAndSixCharacters) {
    Windows.OpenInstructions();
    auto* label = Find<PassageLabel>(Windows.Instructions(), "Label1");
    const QString text = label->text();
    // The passages are joined by runs of spaces (40, 32, 10 and 33 wide, checked below), not by
    // line breaks; ShownText holds them as five lines, hence four newlines.
    EXPECT_EQ(text.size(), 606);
    EXPECT_EQ(text, QString::fromStdString(help_texts::Instructions()));
    EXPECT_TRUE(
        text.startsWith("You are a snake (green line) trying to eat the apples (red dots)." +
                        QString(40, ' ') + "Use the left"));
    EXPECT_TRUE(text.contains("grow a bit longer." + QString(32, ' ') + "Running into yourself"));
    EXPECT_TRUE(text.contains("with each apple." + QString(10, ' ') + "You have three lives." +
                              QString(33, ' ') + "You will get more points"));
    EXPECT_TRUE(text.endsWith("if you play at a higher speed."));
    EXPECT_EQ(label->ShownText().count('\n'), 4);
}

TEST_F(HelpWindowsTest, InstructionsWindowIsAFixedToolWindowWithTheDesignedLayout) {
    Windows.OpenInstructions();
    frmInstructions* window = Windows.Instructions();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), "Instructions");
    EXPECT_EQ(window->size(), QSize(237, 294));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // A plain window: a tool window would get an owner on X11.
    EXPECT_EQ(window->windowType(), Qt::Window);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_EQ(Find<QWidget>(window, "Label1")->geometry(), QRect(8, 8, 217, 209));
    EXPECT_EQ(Find<QPushButton>(window, "cmdOK")->geometry(), QRect(72, 248, 65, 25));
    EXPECT_EQ(Find<QPushButton>(window, "cmdOK")->text(), "OK");
    // The whole text fits the label's area on this desktop's default font.
    auto* label = Find<PassageLabel>(window, "Label1");
    // Measures the shown text word-wrapped in the label's contents rectangle with the font the
    // label actually shows; a height within that rectangle means no line is cut off.
    const QRect needed =
        QFontMetrics(label->ShownFont())
            .boundingRect(label->contentsRect(), Qt::TextWordWrap, label->ShownText());
    EXPECT_LE(needed.height(), label->contentsRect().height());
}

TEST_F(HelpWindowsTest, AboutWindowFillsItsTextsAtEveryLoad) {
    Windows.OpenAbout();
    frmAbout* about = Windows.About();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    EXPECT_EQ(about->windowTitle(), "About Quibbit");
    EXPECT_EQ(Find<QLabel>(about, "lblTitle")->text(), "Quibbit");
    EXPECT_EQ(Find<QLabel>(about, "lblVersion")->text(), "Version 1.0.1");
    EXPECT_EQ(Find<QLabel>(about, "lblDescription")->text(), "Amusing Code Toy");
    EXPECT_FALSE(Find<QLabel>(about, "lblDisclaimer")->text().isEmpty());
    // Kept so the later checks compare against the reads the first load took, not a fixed number.
    const int readsAfterFirstLoad = Identity.TitleReads;
    EXPECT_GT(readsAfterFirstLoad, 0);

    Windows.OpenAbout(); // already open: no new load
    EXPECT_EQ(Windows.About(), about);
    EXPECT_EQ(Identity.TitleReads, readsAfterFirstLoad);

    // OK closes the window and it is deleted, so the next OpenAbout must build a new one, which
    // reads the title again.
    QTest::mouseClick(Find<QPushButton>(about, "cmdOK"), Qt::LeftButton);
    WaitUntilGone(about);
    Windows.OpenAbout();
    EXPECT_GT(Identity.TitleReads, readsAfterFirstLoad);
    EXPECT_EQ(Windows.About()->windowTitle(), "About Quibbit");
}

TEST_F(HelpWindowsTest, AboutWindowIsAFixedDialogWithTheDesignedLayout) {
    Windows.OpenAbout();
    frmAbout* about = Windows.About();
    EXPECT_EQ(about->size(), QSize(382, 249));
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_EQ(about->windowType(), Qt::Window);
    // The application's icon, the very one the other windows carry.
    EXPECT_FALSE(about->windowIcon().isNull());
    // Equal cache keys mean the very icon AppIcon returns, not just a picture that looks the same.
    EXPECT_EQ(about->windowIcon().cacheKey(), AppIcon().cacheKey());
    EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(about->parentWidget(), nullptr);
    struct Placed {
        const char* Name;
        QRect Geometry;
    };
    for (const Placed& placed :
         {Placed{"lblTitle", {70, 16, 259, 32}}, Placed{"lblVersion", {70, 52, 259, 15}},
          Placed{"lblDescription", {70, 75, 259, 30}}, Placed{"lblDisclaimer", {72, 128, 258, 71}},
          Placed{"cmdOK", {144, 216, 65, 25}}}) {
        EXPECT_EQ(Find<QWidget>(about, placed.Name)->geometry(), placed.Geometry) << placed.Name;
    }
    // The etched separator: grey above white.
    QImage shown = about->grab().toImage();
    // The description ends at y 105 and the disclaimer starts at y 128, so rows 123 to 125 at x
    // 100 fall on the separator between them.
    EXPECT_EQ(shown.pixelColor(100, 123), QColor(128, 128, 128));
    EXPECT_EQ(shown.pixelColor(100, 124), QColor(255, 255, 255));
    EXPECT_EQ(shown.pixelColor(100, 125), QColor(255, 255, 255));
}

TEST_F(HelpWindowsTest, OpeningAnOpenWindowBringsTheSameOneToTheFront) {
    Windows.OpenInstructions();
    frmInstructions* first = Windows.Instructions();
    // Activating the main window first means the second OpenInstructions has to bring the
    // instructions window back to the front.
    Windows.Main()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Windows.Main()));
    Windows.OpenInstructions();
    EXPECT_EQ(Windows.Instructions(), first);
    EXPECT_TRUE(QTest::qWaitForWindowActive(first));
}

TEST_F(HelpWindowsTest, OpeningAMinimizedWindowRestoresAndActivatesIt) {
    for (bool about : {false, true}) {
        const auto open = [&] { about ? Windows.OpenAbout() : Windows.OpenInstructions(); };
        open();
        QWidget* window = about ? static_cast<QWidget*>(Windows.About())
                                : static_cast<QWidget*>(Windows.Instructions());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // Minimizing the window and activating the main one means the second open must both
        // un-minimize the window and activate it.
        window->showMinimized();
        Windows.Main()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Windows.Main()));
        open();
        EXPECT_FALSE(window->windowState().testFlag(Qt::WindowMinimized)) << about;
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << about;
    }
}

TEST_F(HelpWindowsTest, OkButtonsAreTextOnly) {
    Windows.OpenInstructions();
    Windows.OpenAbout();
    for (QWidget* window :
         {static_cast<QWidget*>(Windows.Instructions()), static_cast<QWidget*>(Windows.About())}) {
        EXPECT_TRUE(Find<QPushButton>(window, "cmdOK")->icon().isNull())
            << window->objectName().toStdString();
    }
}

// The window system's pixmaps of a window's icon stay in Qt's pixmap cache after the window has
// gone, one set per icon: a window opened afresh must show the same icon, not a copy of it.
TEST_F(HelpWindowsTest, EveryOpeningShowsTheSameIcon) {
    std::vector<qint64> icons;
    for (int opening = 0; opening < 2; ++opening) {
        Windows.OpenInstructions();
        QWidget* window = Windows.Instructions();
        EXPECT_FALSE(window->windowIcon().isNull());
        // The window is closed and deleted between the two openings, so the second key comes from
        // a freshly built window.
        icons.push_back(window->windowIcon().cacheKey());
        window->close();
        WaitUntilGone(window);
    }
    EXPECT_EQ(icons[0], icons[1]);
    EXPECT_EQ(icons[0], Windows.Main()->windowIcon().cacheKey());
}

TEST_F(HelpWindowsTest, OkHasTheFocusEscapeDoesNothingAndEnterOrSpacePressOk) {
    struct Case {
        Qt::Key Key;
        bool Closes;
    };
    for (Case press :
         {Case{Qt::Key_Escape, false}, Case{Qt::Key_Return, true}, Case{Qt::Key_Space, true}}) {
        for (bool about : {false, true}) {
            about ? Windows.OpenAbout() : Windows.OpenInstructions();
            QWidget* window = about ? static_cast<QWidget*>(Windows.About())
                                    : static_cast<QWidget*>(Windows.Instructions());
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            auto* ok = Find<QPushButton>(window, "cmdOK");
            // Focus reaches OK only after activation, so the check waits up to a second.
            ASSERT_TRUE(QTest::qWaitFor([&] { return ok->hasFocus(); }, 1000));
            QTest::keyClick(ok, press.Key);
            QPointer<QWidget> watched(window);
            // Sends any queued deletion and waits 20 ms, so a close started by the key has
            // finished before the window's fate is checked.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::qWait(20);
            EXPECT_EQ(watched.isNull(), press.Closes) << press.Key << (about ? " about" : "");
            // A window that Escape left open is closed and awaited here, so the next case opens a
            // fresh one.
            if (!watched.isNull()) {
                watched->close();
                WaitUntilGone(watched);
            }
        }
    }
}

TEST_F(HelpWindowsTest, TheGameKeepsTickingWhileEitherWindowIsActive) {
    frmSnake* main = Windows.Main();
    // Sets the first speed and starts a game, then opens both help windows, so the about window is
    // active while the snake should still move.
    main->findChild<QAction*>("mnuSpeed0")->trigger();
    main->findChild<QAction*>("mnuNewGame")->trigger();
    Windows.OpenInstructions();
    Windows.OpenAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Windows.About()));
    const int lengthBefore = frmSnakePeer::Game(*main).SnakeLength;
    // The length can only grow by two within two seconds if the move timer keeps ticking while
    // another window is active.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return frmSnakePeer::Game(*main).SnakeLength >= lengthBefore + 2; }, 2000));
    EXPECT_TRUE(QtTimerPeer::IsRunning(frmSnakePeer::MoveTimer(*main)));
}

// Closed, a window lives on hidden until its deferred deletion; asked for in that moment (a
// close and the shortcut in one batch of input), it must open afresh, not come back to be deleted.
TEST_F(HelpWindowsTest, AWindowAskedForAgainBeforeTheClosedOneIsDeletedOpens) {
    for (bool about : {false, true}) {
        const auto open = [&] { about ? Windows.OpenAbout() : Windows.OpenInstructions(); };
        const auto shown = [&]() -> QWidget* {
            return about ? static_cast<QWidget*>(Windows.About())
                         : static_cast<QWidget*>(Windows.Instructions());
        };
        open();
        QPointer<QWidget> closed = shown();
        closed->close();
        // Right after close, the closed window is still waiting to be deleted, yet the getter must
        // already report no window.
        EXPECT_EQ(shown(), nullptr) << (about ? "about" : "instructions");

        // Opening again before that deletion has run must build a new visible window rather than
        // hand back the one being deleted.
        open();
        WaitUntilGone(closed);

        ASSERT_NE(shown(), nullptr) << (about ? "about" : "instructions");
        EXPECT_TRUE(shown()->isVisible());
    }
}

TEST_F(HelpWindowsTest, AllClosedOnlyOnceTheLastWindowIsGone) {
    QSignalSpy allClosed(&Windows, &AppWindows::AllClosed);
    Windows.OpenInstructions();
    QPointer<QWidget> instructions = Windows.Instructions();
    // Closing the main window while the instructions window is still open must not emit AllClosed;
    // closing the instructions window afterwards must emit it exactly once.
    Windows.Main()->close();
    WaitUntilGone(Windows.Main());
    EXPECT_EQ(allClosed.count(), 0);
    EXPECT_FALSE(instructions.isNull());

    instructions->close();
    WaitUntilGone(instructions);
    EXPECT_EQ(allClosed.count(), 1);
}

TEST_F(HelpWindowsTest, QuitClosesEveryWindowAndSoEndsTheProgram) {
    QSignalSpy allClosed(&Windows, &AppWindows::AllClosed);
    Windows.OpenInstructions();
    Windows.OpenAbout();
    QPointer<QWidget> windows[] = {Windows.Main(), Windows.Instructions(), Windows.About()};
    // Quit must close all three windows; each is awaited until it is deleted, and AllClosed is
    // expected exactly once.
    Find<QAction>(Windows.Main(), "mnuQuit")->trigger();
    for (const QPointer<QWidget>& window : windows) {
        WaitUntilGone(window);
    }
    EXPECT_EQ(allClosed.count(), 1);
}

} // namespace
} // namespace quibbit
