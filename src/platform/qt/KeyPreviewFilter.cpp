/*
 * Filters on the whole application and hands each press in the active previewed window to the
 * handler as a virtual-key code and a shift state, always returning false so delivery goes on.
 */
#include "platform/qt/KeyPreviewFilter.h"

#include "platform/qt/QtKeyCodes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace quibbit {

KeyPreviewFilter::KeyPreviewFilter(QWidget& window, KeyHandler handler)
    : QObject(&window), PreviewedWindow(window), Handler(std::move(handler)) {
    QApplication::instance()->installEventFilter(this);
}

bool KeyPreviewFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        !PreviewedWindow.isActiveWindow()) {
        return false;
    }
    // A press the focused control ignores is sent on to its parents; preview the first
    // delivery only.
    QWidget* firstReceiver = QApplication::focusWidget();
    // With no focused widget, the window itself counts as the first receiver.
    if (firstReceiver == nullptr) {
        firstReceiver = &PreviewedWindow;
    }
    // Deliveries to parents fail the first test; presses in other windows fail the second.
    if (watched != firstReceiver || firstReceiver->window() != &PreviewedWindow) {
        return false;
    }
    const auto* press = static_cast<QKeyEvent*>(event);
    Handler(VirtualKeyCode(press->key(), press->modifiers()), ShiftState(press->modifiers()));
    return false;
}

} // namespace quibbit
