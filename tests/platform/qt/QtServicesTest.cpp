/*
 * Checks the Qt-backed services. Qt keys map to virtual key codes, and modifiers map to a
 * shift-state bit set. QtTimer's precise timing, stopping and restarting are tested through
 * QtTimerPeer, which exposes the underlying QTimer. QtMessageBox must read to accessibility as one
 * alert. Starting a QtTimer asks for short time slices on the thread that runs it.
 */
#include "platform/ShortTimeSlices.h"
#include "platform/qt/QtKeyCodes.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtTimer.h"
#include "support/KernelTimeSlices.h"
#include "support/QtTimerPeer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace quibbit {
namespace {

struct KeyCase {
    int QtKey;
    Qt::KeyboardModifiers Modifiers;
    std::int16_t Code;
};

class VirtualKeyCodeTest : public testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyCodeTest, MapsQtKeysToVirtualKeyCodes) {
    EXPECT_EQ(VirtualKeyCode(GetParam().QtKey, GetParam().Modifiers), GetParam().Code);
}

// Arrows are 37-40 whatever the modifiers, letters and digits use their ASCII codes, and keypad 5
// gives 101. Shift+1 (Key_Exclam) gives the 1 key's 49, and F1-F12 give 112-123. Minus is 189, but
// 109 on the keypad, and an unknown key gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, VirtualKeyCodeTest,
    testing::Values(
        KeyCase{Qt::Key_Left, Qt::NoModifier, 37}, KeyCase{Qt::Key_Up, Qt::NoModifier, 38},
        KeyCase{Qt::Key_Right, Qt::NoModifier, 39}, KeyCase{Qt::Key_Down, Qt::NoModifier, 40},
        KeyCase{Qt::Key_Left, Qt::KeypadModifier, 37},
        KeyCase{Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier, 39},
        KeyCase{Qt::Key_A, Qt::NoModifier, 65}, KeyCase{Qt::Key_Z, Qt::NoModifier, 90},
        KeyCase{Qt::Key_0, Qt::NoModifier, 48}, KeyCase{Qt::Key_9, Qt::NoModifier, 57},
        KeyCase{Qt::Key_5, Qt::KeypadModifier, 101}, KeyCase{Qt::Key_Exclam, Qt::ShiftModifier, 49},
        KeyCase{Qt::Key_F1, Qt::NoModifier, 112}, KeyCase{Qt::Key_F12, Qt::NoModifier, 123},
        KeyCase{Qt::Key_Space, Qt::NoModifier, 32}, KeyCase{Qt::Key_Return, Qt::NoModifier, 13},
        KeyCase{Qt::Key_Enter, Qt::KeypadModifier, 13}, KeyCase{Qt::Key_Escape, Qt::NoModifier, 27},
        KeyCase{Qt::Key_Shift, Qt::ShiftModifier, 16},
        KeyCase{Qt::Key_Control, Qt::ControlModifier, 17},
        KeyCase{Qt::Key_Alt, Qt::AltModifier, 18}, KeyCase{Qt::Key_Minus, Qt::NoModifier, 189},
        KeyCase{Qt::Key_Minus, Qt::KeypadModifier, 109},
        KeyCase{Qt::Key_unknown, Qt::NoModifier, 0}));

TEST(ShiftState, AddsShiftCtrlAndAlt) {
    EXPECT_EQ(ShiftState(Qt::NoModifier), 0);
    EXPECT_EQ(ShiftState(Qt::ShiftModifier), 1);
    EXPECT_EQ(ShiftState(Qt::ControlModifier), 2);
    EXPECT_EQ(ShiftState(Qt::AltModifier), 4);
    // Shift is 1, Ctrl 2 and Alt 4; the keypad flag adds nothing, so all four together give 7.
    EXPECT_EQ(
        ShiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier),
        7);
}

TEST(QtTimer, IsPreciseAndStartsStoppedWithAnInterval) {
    QtTimer timer;
    // The peer exposes the QTimer inside, so its type and running state can be read.
    EXPECT_EQ(QtTimerPeer::Source(timer).timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(QtTimerPeer::IsRunning(timer));
    timer.SetTimerInterval(120);
    EXPECT_EQ(timer.TimerInterval(), 120);
}

TEST(QtTimer, TicksWhileRunningAndNeverOnceStopped) {
    QtTimer timer;
    int ticks = 0;
    QObject::connect(&QtTimerPeer::Source(timer), &QTimer::timeout, [&] { ++ticks; });
    timer.SetTimerInterval(10);
    timer.SetTimerRunning(true);
    // qWaitFor runs the event loop for up to 2000 ms until three ticks have come.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 2000));
    timer.SetTimerRunning(false);
    int stoppedAt = ticks;
    // 60 ms is six intervals of 10 ms, so any tick after stopping would show up.
    QTest::qWait(60);
    EXPECT_EQ(ticks, stoppedAt);
}

TEST(QtTimer, StartingAgainRestartsThePeriod) {
    QtTimer timer;
    QElapsedTimer clock;
    qint64 firstTickAt = -1;
    QObject::connect(&QtTimerPeer::Source(timer), &QTimer::timeout, [&] {
        if (firstTickAt < 0) {
            firstTickAt = clock.elapsed();
        }
    });
    timer.SetTimerInterval(200);
    timer.SetTimerRunning(true);
    QTest::qWait(150);
    clock.start();
    // Restarting 150 ms in resets the period. Without the reset, the first tick would come about
    // 50 ms after the clock starts, not about 200 ms. The 190 check allows 10 ms of slack.
    timer.SetTimerRunning(true); // restart: the next tick is a full interval away
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstTickAt >= 0; }, 2000));
    EXPECT_GE(firstTickAt, 190);
}

TEST(QtMessageBox, ReadsAsAnAlertNamedByItsTitleWithItsPromptOnce) {
    struct Read {
        QAccessible::Role Role;
        QString Name;
        QString Description;
        QStringList Texts;
    };
    std::vector<Read> reads;
    QTimer poll;
    // ShowMessage blocks in the box's own event loop, so this 2 ms poll, which runs inside that
    // loop, reads the box and clicks Ok to close it.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(box);
        Read read{access->role(),
                  access->text(QAccessible::Name),
                  access->text(QAccessible::Description),
                  {}};
        for (int index = 0; index < access->childCount(); ++index) {
            // Only static-text children are collected, to count how often the prompt appears.
            if (access->child(index)->role() == QAccessible::StaticText) {
                read.Texts << access->child(index)->text(QAccessible::Name);
            }
        }
        reads.push_back(read);
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(2);

    QtMessageBox messages(nullptr);
    const std::string prompt =
        "Oww. Those walls are hard. Maybe you shouldn't run into them anymore.";
    messages.ShowMessage(prompt, "Splat!");

    // Exactly one read shows that one box appeared and that the Ok click closed it.
    ASSERT_EQ(reads.size(), 1U);
    EXPECT_EQ(reads[0].Role, QAccessible::AlertMessage);
    EXPECT_EQ(reads[0].Name, "Splat!");
    // The label alone says the prompt: a description too would have it said twice.
    EXPECT_EQ(reads[0].Description, "");
    EXPECT_EQ(reads[0].Texts.count(QString::fromStdString(prompt)), 1);
}

// The thread that runs the timer, which here is not the test's own.
TEST(QtTimer, AsksForShortTimeSlicesOnTheThreadThatRunsIt) {
    // Without a kernel that grants time slices, the slice cannot change, so the test is skipped.
    if (!KernelGrantsTimeSlices()) {
        GTEST_SKIP() << "this kernel has no time slice to ask for (Linux 6.12 and later have)";
    }
    std::int64_t sliceBefore = -1;
    std::int64_t sliceRunning = -1;
    // QThread::create runs the lambda on a new thread. The timer is built, started and destroyed
    // there, with the slice read before and after the start.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        QtTimer timer;
        sliceBefore = ThreadTimeSliceNs();
        timer.SetTimerRunning(true);
        sliceRunning = ThreadTimeSliceNs();
    }));
    thread->start();
    ASSERT_TRUE(thread->wait(5000));
    // The slice is short only after the start, so starting, not building, makes the request.
    EXPECT_NE(sliceBefore, ShortTimeSliceNs);
    EXPECT_EQ(sliceRunning, ShortTimeSliceNs);
}

} // namespace
} // namespace quibbit
