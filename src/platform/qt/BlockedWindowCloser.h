#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>

namespace quibbit {

// A close request (the window manager's close box, Alt+F4) to a window that a modal box blocks
// closes the box and then the window: the player wants out, and the box's choice is not needed
// for that. Qt itself drops such a request. Install it on the application; on platforms other
// than X11 it does nothing.
class BlockedWindowCloser : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // The X atoms of the close request, looked up at the first client message.
    std::uint32_t Protocols = 0;
    std::uint32_t DeleteWindow = 0;
};

} // namespace quibbit
