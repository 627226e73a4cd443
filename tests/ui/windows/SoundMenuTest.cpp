/*
 * Tests the File menu's Sound and Sound cues items on a shown snake window, checking the cues the
 * recording sound output receives. Tick delivers one timer event synchronously to the window's
 * move timer. Kinds reduces the recorded cues to their kinds so a whole sequence compares at once.
 * SetItems brings both checkable items to a wanted state before a test acts. The tests cover the
 * menu layout, a beacon per tick, a click per turn panned to its side, a crash sound heard before
 * its box, and stopping playback when Sound is unchecked.
 */
#include "ShownSnakeWindow.h"
#include "support/QtTimerPeer.h"
#include "support/frmSnakePeer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace quibbit {
namespace {

class SoundMenuTest : public ShownSnakeWindow {
protected:
    void Tick() {
        QTimer& timer = QtTimerPeer::Source(frmSnakePeer::MoveTimer(*Window));
        QTimerEvent tick(timer.timerId());
        QCoreApplication::sendEvent(&timer, &tick);
    }

    std::vector<CueKind> Kinds() const {
        std::vector<CueKind> kinds;
        for (const SoundCue& cue : Sounds.Played) {
            kinds.push_back(cue.Kind);
        }
        return kinds;
    }

    void SetItems(bool sound, bool cues) {
        // Each pair is an item's object name and the state it should end in.
        for (auto [name, on] : {std::pair{"mnuSound", sound}, std::pair{"mnuSoundCues", cues}}) {
            QAction* item = Find<QAction>(name);
            // Triggering a checkable action toggles it, so it is triggered only when it differs;
            // calling SetItems twice changes nothing the second time.
            if (item->isChecked() != on) {
                item->trigger();
            }
        }
    }
};

TEST_F(SoundMenuTest, FileHasSoundCheckedAndCuesCheckedWhenAScreenReaderListensThenQuit) {
    const QList<QAction*> items = Find<QMenu>("mnuFile")->actions();
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items[4], Find<QAction>("mnuBestScores"));
    EXPECT_TRUE(items[5]->isSeparator());
    EXPECT_EQ(items[6], Find<QAction>("mnuQuit"));
    EXPECT_EQ(items[6]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(items[2], Find<QAction>("mnuSound"));
    EXPECT_EQ(items[3], Find<QAction>("mnuSoundCues"));
    EXPECT_EQ(items[2]->text(), "&Sound");
    EXPECT_EQ(items[3]->text(), "Sound &cues");
    for (QAction* item : {items[2], items[3]}) {
        EXPECT_TRUE(item->isCheckable());
        EXPECT_TRUE(item->isEnabled());
    }
    EXPECT_TRUE(items[2]->isChecked());
    // Cues start checked exactly when an accessibility client is active.
    EXPECT_EQ(items[3]->isChecked(), QAccessible::isActive());
}

TEST_F(SoundMenuTest, EachTickSoundsTheBeaconAndEachTurnAClickOnItsSide) {
    SetItems(true, true);
    Find<QAction>("mnuSpeed2")->trigger();
    Find<QAction>("mnuNewGame")->trigger();
    Tick();
    // One tick with both items on yields a single beacon and nothing else.
    EXPECT_EQ(Kinds(), std::vector{CueKind::Beacon});
    Sounds.Played.clear();
    // Heading down, a press of the right arrow turns the snake to its right: the screen's left.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_EQ(Kinds(), std::vector{CueKind::Turn});
    EXPECT_EQ(Sounds.Played[0].Pan, 1);
    // A second key before the next tick is refused by the rules, and so makes no click.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(Sounds.Played.size(), 1U);
    QTest::mouseClick(Find<QPushButton>("cmdLeft"), Qt::LeftButton);
    ASSERT_EQ(Sounds.Played.size(), 2U);
    // The right-arrow turn was panned 1; the cmdLeft click is panned -1, the opposite side.
    EXPECT_EQ(Sounds.Played[1].Pan, -1);
}

TEST_F(SoundMenuTest, ACrashSoundsAsItsBoxOpensAndWithBothItemsOffNothingPlays) {
    struct Case {
        bool Sound;
        bool Cues;
        std::vector<CueKind> AtFirstBox;
    };
    // Sound on plays the crash, with the turn's click before it only when Cues is on too; with
    // Sound off nothing plays, whatever Cues says.
    for (const Case& c :
         {Case{true, true, {CueKind::Turn, CueKind::WallCrash}},
          Case{true, false, {CueKind::WallCrash}}, Case{false, true, {}}, Case{false, false, {}}}) {
        SetItems(c.Sound, c.Cues);
        Sounds.Played.clear();
        // What had been played when each box was seen open; each is closed then.
        std::vector<std::vector<CueKind>> heardAtBoxes;
        // The box runs its own modal loop and blocks this code, so a 1 ms timer polls for it,
        // records what has played so far and clicks OK.
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                heardAtBoxes.push_back(Kinds());
                box->button(QMessageBox::Ok)->click();
            }
        });
        watch.start();
        Find<QAction>("mnuNewGame")->trigger();
        // A turn before the first tick runs the head into the top wall.
        QTest::mouseClick(Find<QPushButton>("cmdLeft"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !heardAtBoxes.empty(); }, 5000));
        EXPECT_EQ(heardAtBoxes.front(), c.AtFirstBox) << c.Sound << c.Cues;
        // With Sound off the list stays empty even after the box has closed.
        if (!c.Sound) {
            EXPECT_TRUE(Sounds.Played.empty());
        }
    }
}

TEST_F(SoundMenuTest, UncheckingSoundCutsOffWhatIsSounding) {
    Find<QAction>("mnuSound")->trigger();
    EXPECT_EQ(Sounds.Stops, 1);
    Find<QAction>("mnuSound")->trigger();
    // Checking Sound again makes no further stop call.
    EXPECT_EQ(Sounds.Stops, 1);
}

} // namespace
} // namespace quibbit
