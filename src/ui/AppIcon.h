#pragma once

#include <QIcon>

namespace quibbit {

// The icons the windows show, each made once for the whole application. The window system makes
// pixmaps of a window's icon, and Qt's pixmap cache keeps them after the window has gone, one set
// per icon: an icon made afresh for every window would fill the cache (10 MB) with copies.

// The application's 80 x 80 icon, built into the program.
QIcon AppIcon();
// A blank icon, for a window that shows none (an empty icon would fall back to the
// application's).
QIcon BlankIcon();

} // namespace quibbit
