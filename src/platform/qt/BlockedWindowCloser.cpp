/*
 * Turns a window-manager close request aimed at a top-level window that a modal box blocks into
 * closing the box and then, through CloseWhenSafe, the window. The filter looks only at X11 client
 * messages while a modal widget is active. It looks the two atoms up once, at the first such
 * message, and keeps them in the filter. On other platforms it passes every event on.
 */
#include "platform/qt/BlockedWindowCloser.h"

#ifdef QUIBBIT_X11
#include "platform/qt/DestroyedWindowCloser.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace quibbit {

#ifdef QUIBBIT_X11

namespace {

// only_if_exists is 1, so a name the server does not know gives XCB_ATOM_NONE instead of creating
// an atom; a failed reply gives XCB_ATOM_NONE too.
std::uint32_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    std::uint32_t atom = XCB_ATOM_NONE;
    if (reply != nullptr) {
        atom = reply->atom;
    }
    std::free(reply);
    return atom;
}

} // namespace

bool BlockedWindowCloser::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != QByteArrayLiteral("xcb_generic_event_t")) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The mask drops the bit that marks an event another client sent, and the window manager sends
    // close requests that way.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
        return false;
    }
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) {
        return false;
    }
    // Zero means not looked up yet; an atom that came back as XCB_ATOM_NONE, which is also zero,
    // is looked up again at the next message.
    if (Protocols == 0) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 == nullptr) {
            return false;
        }
        Protocols = Atom(x11->connection(), "WM_PROTOCOLS");
        DeleteWindow = Atom(x11->connection(), "WM_DELETE_WINDOW");
    }
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    if (request->type != Protocols || request->data.data32[0] != DeleteWindow) {
        return false;
    }
    // The box itself is left out, so a close request to the box goes on to Qt unchanged.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != box && window->internalWinId() == request->window) {
            // Queued: Qt is still reading the window system's events. The box goes first; the
            // window once the code that opened the box has gone on.
            QMetaObject::invokeMethod(
                window,
                [watchedBox = QPointer<QWidget>(box), watched = QPointer<QWidget>(window)] {
                    if (watchedBox != nullptr) {
                        watchedBox->close();
                    }
                    CloseWhenSafe(watched);
                },
                Qt::QueuedConnection);
            // True takes the event from Qt, which would only drop it.
            return true;
        }
    }
    return false;
}

#else

bool BlockedWindowCloser::nativeEventFilter(const QByteArray&, void*, qintptr*) {
    return false;
}

#endif

} // namespace quibbit
