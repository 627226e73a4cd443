#include "platform/qt/TaskbarHint.h"

#ifdef QUIBBIT_X11
#include "platform/qt/X11Properties.h"
#endif

namespace quibbit {

#ifdef QUIBBIT_X11

void KeepOffTaskbar(QWidget& window) {
    xcb_connection_t* connection = RealX11Connection();
    if (connection == nullptr) {
        return;
    }
    // Qt keeps states already on a window it has not mapped yet and adds its own.
    WriteAtoms(connection, NativeWindow(window), InternAtom(connection, "_NET_WM_STATE"),
               {InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                InternAtom(connection, "_NET_WM_STATE_SKIP_PAGER")});
}

#else

// Other platforms keep a tool window off the taskbar by themselves, or have no taskbar.
void KeepOffTaskbar(QWidget&) {}

#endif

} // namespace quibbit
