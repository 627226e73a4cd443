#include "platform/qt/CloseOnlyFrame.h"

#ifdef QUIBBIT_X11
#include "platform/qt/X11Properties.h"

#include <algorithm>
#endif

namespace quibbit {

#ifdef QUIBBIT_X11

void OfferCloseOnly(QWidget& window) {
    xcb_connection_t* connection = RealX11Connection();
    // Qt's Motif hints already leave out minimize and maximize, and a fixed size rules out
    // maximize. Openbox keeps minimize whatever the Motif hints say and drops it only for
    // toolbar and menu windows; it takes the first type it knows, so a toolbar type ahead of
    // Qt's own changes nothing else under it, and other window managers never see it.
    if (connection == nullptr || WindowManagerName(connection) != "Openbox") {
        return;
    }
    const xcb_window_t native = NativeWindow(window);
    const xcb_atom_t property = InternAtom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t toolbar = InternAtom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR");
    std::vector<xcb_atom_t> types = ReadAtoms(connection, native, property);
    if (types.empty()) {
        // Qt writes no type for a plain normal window.
        types.push_back(InternAtom(connection, "_NET_WM_WINDOW_TYPE_NORMAL"));
    }
    if (std::find(types.begin(), types.end(), toolbar) == types.end()) {
        types.insert(types.begin(), toolbar);
    }
    WriteAtoms(connection, native, property, types);
}

#else

void OfferCloseOnly(QWidget&) {}

#endif

} // namespace quibbit
