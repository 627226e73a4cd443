/*
 * Matches a press of a non-Latin letter to a shortcut by the key's position: the native key code
 * picks the US letter, and that letter with the press's modifiers is looked for among the window's
 * actions.
 */
#include "platform/qt/LatinShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <array>
#include <string_view>

namespace quibbit {

namespace {

// The three letter rows of a US keyboard, each from its first key code (the kernel's key code
// plus 8, as X numbers keys).
struct LetterRow {
    quint32 FirstKeyCode;
    std::string_view Letters;
};
// Key code 38 is A and 39 is S; each row covers its first code through first code plus letter
// count minus one.
constexpr std::array<LetterRow, 3> UsLetterRows = {{
    {24, "QWERTYUIOP"},
    {38, "ASDFGHJKL"},
    {52, "ZXCVBNM"},
}};

bool IsNonLatinLetter(int key) {
    const auto code = static_cast<char32_t>(key);
    // The bound keeps keys such as Qt::Key_Left, whose values lie far above Unicode, out of
    // QChar's lookups.
    return code < 0x110000 && QChar::isLetter(code) && QChar::script(code) != QChar::Script_Latin;
}

} // namespace

LatinShortcuts::LatinShortcuts(QWidget& window) : QObject(&window), ShortcutWindow(window) {
    QApplication::instance()->installEventFilter(this);
}

int LatinShortcuts::LatinKeyAt(quint32 nativeScanCode) {
    for (const LetterRow& row : UsLetterRows) {
        if (nativeScanCode >= row.FirstKeyCode &&
            nativeScanCode < row.FirstKeyCode + row.Letters.size()) {
            // For key code 40: 40 - 38 = 2, Letters[2] is 'D', and Key_A + 3 gives Qt::Key_D.
            return Qt::Key_A + (row.Letters[nativeScanCode - row.FirstKeyCode] - 'A');
        }
    }
    return 0;
}

bool LatinShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        !ShortcutWindow.isActiveWindow() ||
        static_cast<QWidget*>(watched)->window() != &ShortcutWindow) {
        return false;
    }
    const auto* press = static_cast<QKeyEvent*>(event);
    const int latin = LatinKeyAt(press->nativeScanCode());
    if (latin == 0 || !IsNonLatinLetter(press->key())) {
        return false;
    }
    const QKeySequence shortcut(QKeyCombination(press->modifiers(), static_cast<Qt::Key>(latin)));
    // The first enabled action carrying the shortcut wins.
    for (QAction* action : ShortcutWindow.findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcuts().contains(shortcut)) {
            // A repeat is still taken, so the non-Latin letter never reaches the focused control
            // while the key is held.
            if (!press->isAutoRepeat()) {
                action->trigger();
            }
            return true;
        }
    }
    return false;
}

} // namespace quibbit
