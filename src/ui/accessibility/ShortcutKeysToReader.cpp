/*
 * Makes a window's enabled single-key shortcuts reach the screen reader before they act. While
 * assistive technology is active, an application-wide filter accepts the ShortcutOverride of a
 * matching press and stores the action as pending. The action fires when the same key comes back
 * as a non-spontaneous KeyPress, or when a single-shot timer of FallbackMillis runs out, whichever
 * happens first. Pending and PendingKey are set together and cleared together in TriggerPending,
 * so one press triggers its action at most once.
 */
#include "ui/accessibility/ShortcutKeysToReader.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace quibbit {

namespace {

// Longer than the bridge waits for the reader's answer before delivering the press anyway.
constexpr int FallbackMillis = 500;

} // namespace

ShortcutKeysToReader::ShortcutKeysToReader(QWidget& window, std::vector<QAction*> actions)
    : QObject(&window), Window(window), Actions(std::move(actions)) {
    Fallback.setSingleShot(true);
    Fallback.setInterval(FallbackMillis);
    connect(&Fallback, &QTimer::timeout, this, &ShortcutKeysToReader::TriggerPending);
    // The filter sits on the application, so it sees events for every widget; the window check in
    // eventFilter narrows it to this window.
    QApplication::instance()->installEventFilter(this);
}

// Returns the first enabled action, in the order given, that lists the key among its shortcuts, or
// nullptr when none does.
QAction* ShortcutKeysToReader::ActionFor(const QKeySequence& key) const {
    for (QAction* action : Actions) {
        if (action->isEnabled() && action->shortcuts().contains(key)) {
            return action;
        }
    }
    return nullptr;
}

// Clears the pending state before triggering, so whichever of the timer or the re-posted press
// arrives second finds nothing to do. The QPointer is null if the action was deleted meanwhile,
// and an action disabled in the meantime is not triggered.
void ShortcutKeysToReader::TriggerPending() {
    Fallback.stop();
    QPointer<QAction> action = std::exchange(Pending, nullptr);
    PendingKey = QKeySequence();
    if (action != nullptr && action->isEnabled()) {
        action->trigger();
    }
}

bool ShortcutKeysToReader::eventFilter(QObject* watched, QEvent* event) {
    // Only ShortcutOverride and KeyPress events are examined; every other event passes through
    // untouched.
    const bool override = event->type() == QEvent::ShortcutOverride;
    if (!override && event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* press = static_cast<QKeyEvent*>(event);
    const QKeySequence key(press->keyCombination());
    if (override) {
        // If any of these holds, the press is left to Qt's own shortcut handling.
        if (!QAccessible::isActive() || press->isAutoRepeat() ||
            press->modifiers() != Qt::NoModifier || !Window.isActiveWindow() ||
            QApplication::activePopupWidget() != nullptr ||
            QApplication::activeModalWidget() != nullptr || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != &Window) {
            return false;
        }
        if (QAction* action = ActionFor(key)) {
            Pending = action;
            PendingKey = key;
            // A new matching override replaces any action still pending and restarts the timer.
            Fallback.start();
            // Accepting the override has Qt deliver the press as a key event instead of running
            // the shortcut.
            event->accept();
            return true;
        }
        return false;
    }
    // The bridge takes the press as it arrives and posts it again once the reader has seen it.
    if (Pending != nullptr && key == PendingKey && !event->spontaneous()) {
        // Only the re-posted press with the pending key triggers the action; the original
        // spontaneous press falls through and returns false.
        TriggerPending();
        return true;
    }
    return false;
}

} // namespace quibbit
