#include "platform/qt/DestroyedWindowCloser.h"

#ifdef QUIBBIT_X11
#include <QApplication>
#include <QWidget>
#include <xcb/xcb.h>
#endif

namespace quibbit {

#ifdef QUIBBIT_X11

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
            // Queued: the close may delete the window, and Qt is still reading its events.
            QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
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
