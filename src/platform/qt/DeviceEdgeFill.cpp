#include "platform/qt/DeviceEdgeFill.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <cmath>

namespace quibbit {

DeviceEdgeFill::DeviceEdgeFill(QWidget& window) : QObject(&window), Filled(window) {
    window.installEventFilter(this);
}

bool DeviceEdgeFill::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Filled && event->type() == QEvent::Paint) {
        Fill();
    }
    return QObject::eventFilter(watched, event);
}

void DeviceEdgeFill::Fill() {
    QBackingStore* store = Filled.backingStore();
    if (store == nullptr) {
        return;
    }
    // The buffer in device pixels, past the reach of the widgets' clip: only while it is painted.
    QPaintDevice* device = store->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return;
    }
    auto& buffer = *static_cast<QImage*>(device);
    const double ratio = buffer.devicePixelRatio();
    if (ratio == std::floor(ratio)) {
        return;
    }
    // The last device column and row the widgets surely cover, and on to the buffer's edge. The
    // widgets are painted after this window, over what of the strip is theirs.
    const int left = std::max(0, static_cast<int>(std::floor(Filled.width() * ratio)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(Filled.height() * ratio)) - 1);
    // Written pixel by pixel: a painter would be held to the widgets' clip, short of the strip.
    const QRgb face = Filled.palette().color(Filled.backgroundRole()).rgba();
    for (int y = 0; y < buffer.height(); ++y) {
        for (int x = y < top ? left : 0; x < buffer.width(); ++x) {
            buffer.setPixel(x, y, face);
        }
    }
}

} // namespace quibbit
