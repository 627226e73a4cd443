// A keyboard with only a Cyrillic (or Greek) layout: the window's letter shortcuts work by the
// key's place, as they would on a US keyboard, and presses Qt matches itself are left to it.
#include "platform/qt/LatinShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace quibbit {
namespace {

TEST(LatinShortcuts, KnowsTheLetterOfEachKeyOfAUsKeyboard) {
    const std::pair<quint32, int> cases[] = {
        {24, Qt::Key_Q}, {33, Qt::Key_P}, {38, Qt::Key_A}, {46, Qt::Key_L}, {52, Qt::Key_Z},
        {57, Qt::Key_N}, {58, Qt::Key_M}, {23, 0},         {34, 0},         {37, 0},
        {47, 0},         {51, 0},         {59, 0},         {0, 0},
    };
    for (const auto& [keyCode, key] : cases) {
        EXPECT_EQ(LatinShortcuts::LatinKeyAt(keyCode), key) << keyCode;
    }
}

// A window with a plain, a Ctrl and a disabled letter shortcut, and a text field in focus.
class LatinShortcutsTest : public testing::Test {
protected:
    void SetUp() override {
        Pause = Window.addAction(QStringLiteral("Pause"));
        Pause->setShortcut(QKeySequence(Qt::Key_P));
        NewGame = Window.addAction(QStringLiteral("New"));
        NewGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
        About = Window.addAction(QStringLiteral("About"));
        About->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
        About->setEnabled(false);
        for (QAction* action : {Pause, NewGame, About}) {
            QObject::connect(action, &QAction::triggered, [this, action] { Triggered << action; });
        }
        Window.setCentralWidget(Field);
        new LatinShortcuts(Window);
        Window.show();
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        Field->setFocus();
    }

    // Returns whether the press reached the focused field.
    bool Press(int key, quint32 keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               bool autoRepeat = false) {
        const QString before = Field->text();
        QKeyEvent press(QEvent::KeyPress, key, modifiers, keyCode, 0, 0,
                        QString(QChar(char16_t(key))).toLower(), autoRepeat);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        return Field->text() != before;
    }

    QMainWindow Window;
    QLineEdit* Field = new QLineEdit;
    QAction* Pause = nullptr;
    QAction* NewGame = nullptr;
    QAction* About = nullptr;
    QList<QAction*> Triggered;
};

TEST_F(LatinShortcutsTest, ALetterOfAnotherScriptTriggersTheShortcutOfItsKey) {
    EXPECT_FALSE(Press(0x0417, 33));                      // Cyrillic Ze, on the P key
    EXPECT_FALSE(Press(0x0422, 57, Qt::ControlModifier)); // Cyrillic Te, on the N key
    EXPECT_FALSE(Press(0x03A0, 33));                      // Greek Pi, on the P key
    EXPECT_EQ(Triggered, QList<QAction*>({Pause, NewGame, Pause}));
}

TEST_F(LatinShortcutsTest, HeldDisabledUnboundAndLatinKeysAreLeftAlone) {
    EXPECT_FALSE(Press(0x0417, 33, Qt::NoModifier, true)); // held: taken, not repeated
    Press(0x0424, 38, Qt::ControlModifier);                // About is disabled
    EXPECT_TRUE(Press(0x0425, 34));                        // Cyrillic Ha, on no letter's key
    EXPECT_TRUE(Press(0x0417, 33, Qt::ShiftModifier));     // no Shift+P shortcut
    EXPECT_TRUE(Press(Qt::Key_P, 33));                     // Qt's own shortcuts match Latin
    EXPECT_TRUE(Triggered.isEmpty());
}

} // namespace
} // namespace quibbit
