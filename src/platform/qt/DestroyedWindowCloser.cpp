#include "platform/qt/DestroyedWindowCloser.h"

#ifdef QUIBBIT_X11
#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <xcb/xcb.h>
#endif

namespace quibbit {

#ifdef QUIBBIT_X11

namespace {

constexpr int RetryMs = 100;

} // namespace

// Closes the window as a close request would, once that is safe. A message box runs an event loop
// of its own inside the code of the window that opened it (Qt holds back close requests to the
// windows it blocks); closing, and so deleting, that window from within the box's loop would pull
// the window from under its own code. Until the loop has ended only the box itself closes.
void CloseWhenSafe(const QPointer<QWidget>& window) {
    if (window.isNull()) {
        return;
    }
    const bool nestedLoop = QThread::currentThread()->loopLevel() > 1;
    if (nestedLoop && QApplication::activeModalWidget() != window) {
        QTimer::singleShot(RetryMs, window, [window] { CloseWhenSafe(window); });
        return;
    }
    window->close();
}

bool DestroyedWindowCloser::nativeEventFilter(const QByteArray& eventType, void* message,
                                              qintptr*) {
    if (eventType != QByteArrayLiteral("xcb_generic_event_t")) {
        return false;
    }
    // A DestroyNotify that another client sent (its top bit set) destroyed nothing.
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (event->response_type != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->internalWinId() == destroyed->window) {
            // Queued: Qt is still reading the window system's events.
            QMetaObject::invokeMethod(
                window, [watched = QPointer<QWidget>(window)] { CloseWhenSafe(watched); },
                Qt::QueuedConnection);
        }
    }
    return false;
}

#else

bool DestroyedWindowCloser::nativeEventFilter(const QByteArray&, void*, qintptr*) {
    return false;
}

#endif

} // namespace quibbit
