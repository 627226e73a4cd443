#pragma once

class QWidget;

namespace quibbit {

// Asks the window manager to leave a top-level window out of the taskbar and the pager. Call
// before every map of the window: window managers drop the states of a withdrawn window. Where
// the platform has no such hint it does nothing.
void KeepOffTaskbar(QWidget& window);

} // namespace quibbit
