/*
 * Wraps the synchronous xcb requests that the window-manager hints use: interning atoms, reading
 * and replacing atom-list properties, and finding the window manager's name. Each request waits
 * for its reply at once. xcb allocates replies with malloc, and unique_ptrs with FreeReply release
 * them on every return. RealX11Connection decides whether the rest applies; the other functions
 * take the connection it returned and use it without checking it.
 */
#include "platform/qt/X11Properties.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace quibbit {

namespace {

// xcb replies come from malloc and must go back through free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, FreeReply>;

// The value is not deleted, and the read starts at offset 0. With a null error pointer a failed
// request gives a null reply. A property of another type comes back with its actual type, so
// callers check reply->type.
PropertyReply ReadProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                           xcb_atom_t type) {
    // 1024 32-bit units: far more than any of the properties read here.
    return PropertyReply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
}

xcb_window_t RootWindow(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // The first screen's root is where the window manager hangs its check property.
    return screen == nullptr ? xcb_window_t{XCB_WINDOW_NONE} : screen->root;
}

} // namespace

xcb_connection_t* RealX11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    return x11->connection();
}

xcb_window_t NativeWindow(QWidget& window) {
    // winId() creates the native window when the widget has none yet.
    return static_cast<xcb_window_t>(window.winId());
}

// With only_if_exists 0 the server creates the atom if it is new; a null reply gives
// XCB_ATOM_NONE.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
}

std::vector<xcb_atom_t> ReadAtoms(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t property) {
    const PropertyReply reply = ReadProperty(connection, window, property, XCB_ATOM_ATOM);
    if (reply == nullptr || reply->type != XCB_ATOM_ATOM || reply->format != 32) {
        return {};
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so it is divided by the 4-byte atom size to get the count.
    return {atoms, atoms + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t)};
}

void WriteAtoms(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                const std::vector<xcb_atom_t>& atoms) {
    // Replace mode overwrites the whole list. The count is in 32-bit items.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
    // Flushing sends the request now rather than leaving it in xcb's buffer.
    xcb_flush(connection);
}

std::string WindowManagerName(xcb_connection_t* connection) {
    const PropertyReply check =
        ReadProperty(connection, RootWindow(connection),
                     InternAtom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    // The length check makes sure a whole window id is there before it is read.
    if (check == nullptr || check->type != XCB_ATOM_WINDOW ||
        xcb_get_property_value_length(check.get()) < static_cast<int>(sizeof(xcb_window_t))) {
        return {};
    }
    const xcb_window_t manager =
        *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
    const PropertyReply name =
        ReadProperty(connection, manager, InternAtom(connection, "_NET_WM_NAME"),
                     InternAtom(connection, "UTF8_STRING"));
    if (name == nullptr || name->format != 8) {
        return {};
    }
    const auto* text = static_cast<const char*>(xcb_get_property_value(name.get()));
    // The bytes are copied as they are, with no terminating NUL needed.
    return {text, text + xcb_get_property_value_length(name.get())};
}

} // namespace quibbit
