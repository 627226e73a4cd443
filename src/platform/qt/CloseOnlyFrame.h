#pragma once

class QWidget;

namespace quibbit {

// Asks the window manager for a frame whose one title-bar button is close, beyond what the
// window flags say to every window manager: some read only the window's type for that. Call
// after the window's flags are set and before it is first shown; elsewhere it does nothing.
void OfferCloseOnly(QWidget& window);

} // namespace quibbit
