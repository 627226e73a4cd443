#pragma once

// Small reads and writes of X11 window properties for the window-manager hints. Only built with
// QUIBBIT_X11.

#include <cstdint>
#include <string>
#include <vector>
#include <xcb/xcb.h>

class QWidget;

namespace quibbit {

// The connection when the application runs on a real X server; null elsewhere, the offscreen
// platform included, which may still claim X11.
xcb_connection_t* RealX11Connection();

// The window the widget has on the X server; creates it if need be.
xcb_window_t NativeWindow(QWidget& window);

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);

// An ATOM-typed list property; empty when missing.
std::vector<xcb_atom_t> ReadAtoms(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t property);
void WriteAtoms(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                const std::vector<xcb_atom_t>& atoms);

// The running window manager's name as it gives it (_NET_WM_NAME on the window that
// _NET_SUPPORTING_WM_CHECK names); empty when there is none or it does not say.
std::string WindowManagerName(xcb_connection_t* connection);

} // namespace quibbit
