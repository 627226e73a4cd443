// What assistive technology reads of the windows, through the interfaces Qt hands to the
// platform bridge; the bridge itself is exercised end to end in tests/e2e.
#include "BoxCloser.h"
#include "ShownSnakeWindow.h"
#include "fakes/ScriptedRandom.h"
#include "platform/AppIdentity.h"
#include "platform/qt/QtTimer.h"
#include "support/AnnouncerPeer.h"
#include "support/QtTimerPeer.h"
#include "support/frmSnakePeer.h"
#include "ui/accessibility/AccessibleTexts.h"
#include "ui/accessibility/Announcer.h"
#include "ui/accessibility/PassageAccessible.h"
#include "ui/accessibility/PassageLabel.h"
#include "ui/windows/frmAbout.h"
#include "ui/windows/frmInstructions.h"
#include "ui/windows/frmSnake.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimerEvent>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace quibbit {
namespace {

QAccessibleInterface* Access(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(found, nullptr);
    return found;
}

// The whole text of an interface's text interface; empty when it has none.
QString WholeText(QAccessibleInterface* access) {
    QAccessibleTextInterface* text = access->textInterface();
    return text == nullptr ? QString() : text->text(0, text->characterCount());
}

// The texts of the static-text descendants of an interface, depth first.
QStringList StaticTexts(QAccessibleInterface* access) {
    QStringList texts;
    for (int index = 0; index < access->childCount(); ++index) {
        QAccessibleInterface* child = access->child(index);
        if (child->role() == QAccessible::StaticText) {
            texts << child->text(QAccessible::Name);
        }
        texts << StaticTexts(child);
    }
    return texts;
}

// The widgets Tab reaches, in the order it reaches them, from the window's first one.
std::vector<QWidget*> TabChain(QWidget* window) {
    std::vector<QWidget*> chain;
    for (QWidget* next = window->nextInFocusChain(); next != window;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) != 0 && next->isEnabled() &&
            next->isVisibleTo(window)) {
            chain.push_back(next);
        }
    }
    return chain;
}

// The same widgets as they are seen: top to bottom, then left to right.
std::vector<QWidget*> VisualOrder(QWidget* window, std::vector<QWidget*> widgets) {
    std::sort(widgets.begin(), widgets.end(), [window](QWidget* a, QWidget* b) {
        const QPoint at = a->mapTo(window, QPoint());
        const QPoint bt = b->mapTo(window, QPoint());
        return at.y() != bt.y() ? at.y() < bt.y() : at.x() < bt.x();
    });
    return widgets;
}

class AccessibilityTest : public ShownSnakeWindow {
protected:
    QAccessibleInterface* Control(const char* name) const { return Access(Find<QObject>(name)); }
    QtTimer& Timer() const { return frmSnakePeer::MoveTimer(*Window); }
    // The Speed menu's items as assistive technology sees them: Fast, Medium, Slow.
    std::vector<QAccessibleInterface*> SpeedItems() const {
        QAccessibleInterface* menu = Control("mnuSpeedHeader");
        std::vector<QAccessibleInterface*> items;
        for (int index = 0; index < menu->childCount(); ++index) {
            items.push_back(menu->child(index));
        }
        return items;
    }
};

// The texts an announcer held each time it appeared.
class ShownAnnouncements : public QObject {
public:
    explicit ShownAnnouncements(QWidget& announcer) { announcer.installEventFilter(this); }

    QStringList Texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            Texts << Access(watched)->child(0)->text(QAccessible::Name);
        }
        return false;
    }
};

TEST(AnnouncerTest, AppearsAsANotificationForEachTextAndTheKeptOnesEachInTurn) {
    QWidget window;
    // The game as it stands: the text each topic would be made of now.
    std::map<AnnouncementTopic, std::string> now;
    auto* announcer = new Announcer(
        &window, [&now](AnnouncementTopic topic, bool /*steering*/) { return now[topic]; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ShownAnnouncements shown(*announcer);
    EXPECT_EQ(Access(announcer)->role(), QAccessible::Notification);

    // With no one listening, nothing.
    now[AnnouncementTopic::Counters] = "unheard";
    announcer->Announce(AnnouncementTopic::Counters);
    EXPECT_TRUE(shown.Texts.isEmpty());

    for (const auto& [text, topic] :
         {std::pair{"a", AnnouncementTopic::Counters}, std::pair{"b", AnnouncementTopic::Counters},
          std::pair{"c", AnnouncementTopic::Pause}, std::pair{"d", AnnouncementTopic::Counters}}) {
        now[topic] = text;
        AnnouncerPeer::Offer(*announcer, topic);
    }
    // The state moves on while the news waits: what is said is what holds when it is said.
    now[AnnouncementTopic::Counters] = "e";

    // A confirmation at once; the latest news after it, once the confirmation is heard.
    EXPECT_EQ(shown.Texts, QStringList({"c"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.Texts.size() == 2; }, 10000));
    QTest::qWait(500);
    EXPECT_EQ(shown.Texts, QStringList({"c", "e"}));
    EXPECT_EQ(announcer->size(), QSize(0, 0));
    EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);

    // What readers show on a braille display and keep as the notification's history is the
    // label inside it; a name of its own would repeat the text, so it has none.
    QAccessibleInterface* notification = Access(announcer);
    EXPECT_EQ(notification->text(QAccessible::Name), QString());
    ASSERT_EQ(notification->childCount(), 1);
    EXPECT_EQ(notification->child(0)->role(), QAccessible::StaticText);
    EXPECT_EQ(notification->child(0)->text(QAccessible::Name), "e");
    EXPECT_FALSE(notification->child(0)->state().invisible);
}

// A box is spoken first: it waits until what may still be being said has been heard; nothing is
// said while it is up, and what it held back comes once after it, as the game then stands.
TEST(AnnouncerTest, NothingIsSaidOverABox) {
    QWidget window;
    std::map<AnnouncementTopic, std::string> now{{AnnouncementTopic::Pause, "Going on."}};
    auto* announcer = new Announcer(
        &window, [&now](AnnouncementTopic topic, bool /*steering*/) { return now[topic]; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ShownAnnouncements shown(*announcer);
    QLabel* message = announcer->findChild<QLabel*>(QStringLiteral("announcement"));
    ASSERT_NE(message, nullptr);

    AnnouncerPeer::Offer(*announcer, AnnouncementTopic::Pause);
    ASSERT_EQ(shown.Texts, QStringList({"Going on."}));
    QElapsedTimer boxWait;
    boxWait.start();
    announcer->BoxOpening();
    // No reader reads it here: the box waits the longest it waits for one to.
    EXPECT_GE(boxWait.elapsed(), 3900);
    EXPECT_LT(boxWait.elapsed(), 6000);
    EXPECT_FALSE(announcer->isVisible());
    EXPECT_EQ(message->text(), QString("Going on."));

    now[AnnouncementTopic::Counters] = "Apples 2, score 4.";
    AnnouncerPeer::Offer(*announcer, AnnouncementTopic::Counters);
    AnnouncerPeer::Offer(*announcer, AnnouncementTopic::Pause);
    QTest::qWait(2500);
    EXPECT_EQ(shown.Texts, QStringList({"Going on."}));

    now[AnnouncementTopic::Pause] = "Paused.";
    QElapsedTimer sinceClosed;
    sinceClosed.start();
    announcer->BoxClosed();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.Texts.size() == 2; }, 5000));
    // After the reader has spoken the focus the box gives back.
    EXPECT_GE(sinceClosed.elapsed(), 900);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.Texts.size() == 3; }, 10000));
    QTest::qWait(3000);
    EXPECT_EQ(shown.Texts, QStringList({"Going on.", "Paused.", "Apples 2, score 4."}));
}

TEST_F(AccessibilityTest, CountersReadAsCaptionAndValueWithTheValueAsText) {
    struct Counter {
        const char* Name;
        const char* Caption;
        const char* Value;
    };
    auto expectCounters = [this](std::initializer_list<Counter> counters) {
        for (const Counter& counter : counters) {
            QAccessibleInterface* access = Control(counter.Name);
            EXPECT_EQ(access->role(), QAccessible::StaticText) << counter.Name;
            EXPECT_TRUE(access->state().readOnly) << counter.Name;
            EXPECT_EQ(access->text(QAccessible::Name),
                      QString::fromStdString(CounterName(counter.Caption, counter.Value)))
                << counter.Name;
            EXPECT_EQ(WholeText(access), counter.Value) << counter.Name;
            // The rules read the counter back from the label, which holds the value alone.
            EXPECT_EQ(Find<QLabel>(counter.Name)->text(), counter.Value) << counter.Name;
        }
    };
    expectCounters(
        {{"lblApples", "Apples", "0"}, {"lblLives", "Lives", "3"}, {"lblScore", "Score", "0"}});

    BoxCloser closer(Timer());
    Find<QAction>("mnuSpeed0")->trigger();
    Find<QAction>("mnuNewGame")->trigger();
    // Turned before the first tick, the head runs along the top wall and hits it.
    QTest::mouseClick(Find<QPushButton>("cmdLeft"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closer.Boxes.size() == 1; }, 5000));
    Timer().SetTimerRunning(false);

    expectCounters(
        {{"lblApples", "Apples", "0"}, {"lblLives", "Lives", "2"}, {"lblScore", "Score", "0"}});
    EXPECT_EQ(Access(Find<QObject>("lblLives"))->text(QAccessible::Name), "Lives: 2");
}

TEST_F(AccessibilityTest, CounterTextOffsetsAndRunsCoverTheValue) {
    QAccessibleTextInterface* text = Control("lblLives")->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 1);
    EXPECT_EQ(text->text(0, 1), "3");
    EXPECT_EQ(text->selectionCount(), 0);
    const QRect digit = text->characterRect(0);
    EXPECT_FALSE(digit.isEmpty());
    EXPECT_TRUE(Find<QLabel>("lblLives")
                    ->rect()
                    .contains(Find<QLabel>("lblLives")->mapFromGlobal(digit.center())));
    EXPECT_EQ(text->offsetAtPoint(digit.center()), 0);
    EXPECT_TRUE(text->characterRect(1).isNull());
    int start = -1;
    int end = -1;
    EXPECT_EQ(text->attributes(0, &start, &end), QString());
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 1);
}

TEST_F(AccessibilityTest, BoardIsACanvasDescribedFromTheGameWhenAsked) {
    QAccessibleInterface* board = Control("picGame");
    EXPECT_EQ(board->role(), QAccessible::Canvas);
    EXPECT_EQ(board->text(QAccessible::Name), "Board");
    EXPECT_EQ(board->text(QAccessible::Description),
              "No game yet. New Game in the File menu (Ctrl+N) starts one.");

    Find<QAction>("mnuNewGame")->trigger();
    // Ticks only when the test says.
    Timer().SetTimerInterval(3600000);
    EXPECT_EQ(board->text(QAccessible::Description),
              "Snake 1 cell long heading down, head at column 25 row 0; apple at column 1 row 1");

    // Each tick moves the head; the next question reads the new state.
    QTimer& clock = QtTimerPeer::Source(Timer());
    for (int tick = 0; tick < 3; ++tick) {
        QTimerEvent event(clock.timerId());
        QCoreApplication::sendEvent(&clock, &event);
    }
    EXPECT_EQ(board->text(QAccessible::Description),
              "Snake 4 cells long heading down, head at column 25 row 3; apple at column 1 row 1");
    EXPECT_EQ(board->text(QAccessible::Description),
              QString::fromStdString(DescribeBoard(frmSnakePeer::Game(*Window), 3)));
}

TEST_F(AccessibilityTest, StatesCarryCheckedDisabledAndFocused) {
    std::vector<QAccessibleInterface*> speeds = SpeedItems();
    ASSERT_EQ(speeds.size(), 3U);
    EXPECT_EQ(speeds[1]->text(QAccessible::Name), "Medium");
    for (std::size_t index = 0; index < speeds.size(); ++index) {
        EXPECT_EQ(speeds[index]->state().checked, index == 1) << index;
        EXPECT_FALSE(speeds[index]->state().disabled) << index;
    }
    EXPECT_TRUE(Control("cmdLeft")->state().disabled);
    EXPECT_TRUE(Control("cmdRight")->state().disabled);
    EXPECT_TRUE(Control("picGame")->state().focused);

    Find<QAction>("mnuNewGame")->trigger();
    Timer().SetTimerRunning(false);
    for (QAccessibleInterface* speed : speeds) {
        EXPECT_TRUE(speed->state().disabled) << speed->text(QAccessible::Name).toStdString();
    }
    EXPECT_FALSE(Control("cmdLeft")->state().disabled);
    EXPECT_FALSE(Control("cmdRight")->state().disabled);

    Find<QPushButton>("cmdRight")->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Find<QPushButton>("cmdRight")->hasFocus(); }, 1000));
    EXPECT_TRUE(Control("cmdRight")->state().focused);
    EXPECT_FALSE(Control("picGame")->state().focused);
}

TEST_F(AccessibilityTest, TabFollowsTheVisualOrderOfTheMainWindow) {
    Find<QAction>("mnuNewGame")->trigger();
    Timer().SetTimerRunning(false);
    const std::vector<QWidget*> chain = TabChain(Window);
    EXPECT_EQ(chain, VisualOrder(Window, chain));
    EXPECT_EQ(chain, (std::vector<QWidget*>{Find<QWidget>("picGame"), Find<QWidget>("cmdLeft"),
                                            Find<QWidget>("cmdRight")}));

    // Tab and Shift+Tab walk it round from the board, which has the focus at the start.
    ASSERT_TRUE(Find<QWidget>("picGame")->hasFocus());
    for (const char* next : {"cmdLeft", "cmdRight", "picGame"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(Find<QWidget>(next)->hasFocus()) << next;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(Find<QWidget>("cmdRight")->hasFocus());
}

// The help windows, each opened on its own.
class HelpWindowAccessibilityTest : public testing::Test {
protected:
    void TearDown() override {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            window->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    class FixedIdentity : public AppIdentity {
    public:
        std::string AppTitle() const override { return "Quibbit"; }
        AppVersionNumber AppVersion() const override { return {1, 0, 1}; }
    };
};

TEST_F(HelpWindowAccessibilityTest, HelpWindowsReadAsDialogsWithTheirTextsAndTabInOrder) {
    FixedIdentity identity;
    auto* instructions = new frmInstructions();
    auto* about = new frmAbout(identity);
    struct Expected {
        QWidget* Window;
        const char* Title;
        const char* FirstText;
        int TextCount;
    };
    for (const Expected& expected :
         {Expected{instructions, "Instructions", "You are a snake (green line)", 1},
          Expected{about, "About Quibbit", "Quibbit", 4}}) {
        expected.Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(expected.Window));
        QAccessibleInterface* window = Access(expected.Window);
        EXPECT_EQ(window->role(), QAccessible::Dialog) << expected.Title;
        EXPECT_EQ(window->text(QAccessible::Name), expected.Title);
        const QStringList texts = StaticTexts(window);
        ASSERT_EQ(texts.size(), expected.TextCount) << expected.Title;
        EXPECT_TRUE(texts.front().startsWith(expected.FirstText)) << texts.front().toStdString();
        const std::vector<QWidget*> chain = TabChain(expected.Window);
        EXPECT_EQ(chain, VisualOrder(expected.Window, chain)) << expected.Title;
        ASSERT_FALSE(chain.empty());
        EXPECT_EQ(chain.back()->objectName(), "cmdOK");
    }
    // Readers pass over a dialog's lines of a word or two: the about window's description says
    // every line, in order, and each line labels the window, so that a reader says the
    // description rather than the lines it picks itself.
    QAccessibleInterface* aboutAccess = Access(about);
    const QString disclaimer =
        "Written by the Quibbit developers. Quibbit is free: you may copy it "
        "and give it away to anyone, as long as you charge nothing for it.";
    EXPECT_EQ(aboutAccess->text(QAccessible::Description),
              "Quibbit, Version 1.0.1. Amusing Code Toy. " + disclaimer);
    EXPECT_EQ(StaticTexts(aboutAccess),
              (QStringList{"Quibbit", "Version 1.0.1", "Amusing Code Toy", disclaimer}));
    for (int index = 0; index < aboutAccess->childCount(); ++index) {
        QAccessibleInterface* line = aboutAccess->child(index);
        if (line->role() != QAccessible::StaticText) {
            continue;
        }
        const auto labelled = line->relations(QAccessible::Labelled);
        EXPECT_TRUE(std::any_of(labelled.begin(), labelled.end(), [&](const auto& relation) {
            return relation.first == aboutAccess;
        })) << line->text(QAccessible::Name).toStdString();
    }
    // The instructions read a passage a line, with no runs of spaces between them, then the
    // passage for a listening player, which is not shown.
    const QString instructionsText = StaticTexts(Access(instructions)).front();
    EXPECT_TRUE(instructionsText.contains("at a higher speed.\nPress P to pause"));
    EXPECT_TRUE(instructionsText.endsWith("A click sounds on each turn."));
    EXPECT_FALSE(instructionsText.contains(QStringLiteral("  ")));
    EXPECT_EQ(instructionsText.count(QLatin1Char('\n')), 5); // six passages
}

// The bands are worked out once and kept: whatever changes in the label, its reader's text and
// bands stay those an interface made afresh would give.
TEST(PassageAccessibleTest, KeptBandsFollowTheLabelsTextFontAndSize) {
    QWidget window;
    window.resize(400, 400);
    const QString gap(8, QLatin1Char(' '));
    auto* label = new PassageLabel("First passage, long enough to wrap in a narrow label." + gap +
                                       "Second." + gap + "Third passage.",
                                   &window, "Read after.");
    label->setGeometry(10, 10, 200, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* kept = Access(label);
    ASSERT_NE(dynamic_cast<PassageAccessible*>(kept), nullptr);
    struct Change {
        const char* What;
        std::function<void()> Make;
    };
    const std::vector<Change> changes = {
        {"nothing", [] {}},
        {"the text", [&] { label->setText("One." + gap + "Two, now the longer passage."); }},
        {"the font",
         [&] {
             QFont larger = label->font();
             larger.setPointSizeF(larger.pointSizeF() * 1.5);
             label->setFont(larger);
         }},
        {"the size", [&] { label->resize(120, 300); }},
        {"the place", [&] { label->move(40, 60); }},
    };
    for (const Change& change : changes) {
        // Worked out and kept before the change.
        const QRect before = kept->textInterface()->characterRect(0);
        change.Make();
        PassageAccessible fresh(label);
        QAccessibleTextInterface* text = kept->textInterface();
        ASSERT_EQ(text->characterCount(), fresh.characterCount()) << change.What;
        EXPECT_EQ(text->text(0, text->characterCount()), fresh.text(0, fresh.characterCount()))
            << change.What;
        for (int offset = 0; offset < fresh.characterCount(); ++offset) {
            ASSERT_EQ(text->characterRect(offset), fresh.characterRect(offset))
                << change.What << " at " << offset;
        }
        EXPECT_TRUE(before.isValid()) << change.What;
    }
}

TEST(PassageAccessibleTest, InstructionsReadAPassageALineEachBelowTheOneBefore) {
    frmInstructions instructions;
    instructions.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&instructions));
    QAccessibleInterface* label = Access(instructions.findChild<QLabel*>("Label1"));
    QAccessibleTextInterface* text = label->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(WholeText(label), label->text(QAccessible::Name));

    QStringList lines;
    int previousBottom = -1;
    for (int offset = 0; offset < text->characterCount();) {
        int start = 0;
        int end = 0;
        lines << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).trimmed();
        const QRect first = text->characterRect(start);
        EXPECT_GE(first.top(), previousBottom) << lines.back().toStdString();
        EXPECT_EQ(first, text->characterRect(end - 2)) << "one band a passage";
        previousBottom = first.bottom();
        offset = std::max(end, offset + 1);
    }
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "You are a snake (green line) trying to eat the apples (red dots).");
    EXPECT_EQ(lines[3], "You have three lives.");
    EXPECT_TRUE(lines[5].startsWith("Press P to pause")) << lines[5].toStdString();
    // The label shows the text as designed, without the passage read after it.
    const QLabel* shown = instructions.findChild<QLabel*>("Label1");
    EXPECT_TRUE(shown->text().contains(QString(40, ' ')));
    EXPECT_FALSE(shown->text().contains("Press P"));
}

} // namespace
} // namespace quibbit
