#pragma once

#include <QObject>

class QWidget;

namespace quibbit {

// The window's letter shortcuts (P, Ctrl+N) by the key's place on a keyboard whose layouts have
// no Latin letters, where Qt finds no Latin letter to match them with: a press that gives a
// letter of another script, on the key where a US keyboard has a Latin one, triggers the
// window's enabled action with that letter's shortcut instead. A held key acts once. Presses
// that give a Latin letter are left to Qt.
class LatinShortcuts : public QObject {
    Q_OBJECT

public:
    explicit LatinShortcuts(QWidget& window);

    // The Latin letter's key (Qt::Key_A to Qt::Key_Z) at an X keyboard's key code, as xcb and
    // Wayland give it in QKeyEvent::nativeScanCode(); 0 for a key that is no letter's.
    static int LatinKeyAt(quint32 nativeScanCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& ShortcutWindow;
};

} // namespace quibbit
