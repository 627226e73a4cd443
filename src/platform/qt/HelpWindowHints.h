#pragma once

class QWidget;

namespace quibbit {

// What a help window is, in the EWMH's words.
enum class HelpWindowType {
    // A small fixed window of reference text kept beside the main one.
    Utility,
    // A window of its own, with no owner. Not a dialog: mutter puts a dialog without an owner
    // in the taskbar, whatever its states say.
    Normal,
};

// Tells an X11 window manager what an unowned help window is (its EWMH type) and to leave it out
// of the taskbar and the pager. Qt writes such types only for its tool and dialog windows, and
// then makes them transient for the application's client leader, which window managers take for
// an owner that holds the window above every other of the application. A plain top-level window
// with these hints has no owner. Call before every map: window managers drop the states of a
// withdrawn window. Elsewhere it does nothing: Wayland has no such hints.
void DescribeHelpWindow(QWidget& window, HelpWindowType type);

} // namespace quibbit
