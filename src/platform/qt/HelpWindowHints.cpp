#include "platform/qt/HelpWindowHints.h"

#ifdef QUIBBIT_X11
#include "platform/qt/X11Properties.h"
#endif

namespace quibbit {

#ifdef QUIBBIT_X11

void DescribeHelpWindow(QWidget& window, HelpWindowType type) {
    xcb_connection_t* connection = RealX11Connection();
    if (connection == nullptr) {
        return;
    }
    const xcb_window_t native = NativeWindow(window);
    const xcb_atom_t normal = InternAtom(connection, "_NET_WM_WINDOW_TYPE_NORMAL");
    // The normal type after the utility type, for window managers that do not know the first.
    WriteAtoms(
        connection, native, InternAtom(connection, "_NET_WM_WINDOW_TYPE"),
        type == HelpWindowType::Utility
            ? std::vector<xcb_atom_t>{InternAtom(connection, "_NET_WM_WINDOW_TYPE_UTILITY"), normal}
            : std::vector<xcb_atom_t>{normal});
    // Qt keeps the states already on a window it has not mapped yet and adds its own.
    WriteAtoms(connection, native, InternAtom(connection, "_NET_WM_STATE"),
               {InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                InternAtom(connection, "_NET_WM_STATE_SKIP_PAGER")});
}

#else

void DescribeHelpWindow(QWidget&, HelpWindowType) {}

#endif

} // namespace quibbit
