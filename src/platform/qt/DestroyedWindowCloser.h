#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

namespace quibbit {

// Closes a top-level window whose native window another client has destroyed, as if the user had
// closed it: Qt itself takes no notice (on X11, `xdotool windowclose` is an XDestroyWindow), and
// the widget would live on with nothing on screen. Install it on the application; on platforms
// other than X11 it does nothing.
class DestroyedWindowCloser : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

// Closes the window as a close request would, once no box's own event loop runs inside the code
// of the window that opened it; retries until then.
void CloseWhenSafe(const QPointer<QWidget>& window);

} // namespace quibbit
