#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <vector>

class QAction;
class QWidget;

namespace quibbit {

// Lets a screen reader see the press of a window's single-key shortcuts (P, Pause) before the
// window acts on it. Qt runs a shortcut before any key event exists, so the reader never hears
// of the press, does not stop speaking, and the answer to the key waits behind whatever it was
// saying. While assistive technology listens, such a press is taken as a plain key instead: the
// accessibility bridge hands it to the reader first, and the action is triggered when it comes
// back. Presses with modifiers, and auto-repeats, keep Qt's own way.
class ShortcutKeysToReader : public QObject {
    Q_OBJECT

public:
    ShortcutKeysToReader(QWidget& window, std::vector<QAction*> actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* ActionFor(const QKeySequence& key) const;
    void TriggerPending();

    QWidget& Window;
    std::vector<QAction*> Actions;
    QPointer<QAction> Pending;
    QKeySequence PendingKey;
    // Should the press never come back from the bridge, the action still happens.
    QTimer Fallback;
};

} // namespace quibbit
