#pragma once

#include <QIcon>

namespace quibbit {

// The icon the windows show, made once for the whole application. The window system makes
// pixmaps of a window's icon, and Qt's pixmap cache keeps them after the window has gone, one set
// per icon: an icon made afresh for every window would fill the cache (10 MB) with copies.

// The application's 80 x 80 icon, built into the program.
QIcon AppIcon();

} // namespace quibbit
