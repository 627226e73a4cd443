#pragma once

#include <QObject>

class QWidget;

namespace quibbit {

// Paints a top-level window's face out to its last device pixel. At some fractional scales the
// buffer Qt draws a window into is a device column or row wider than its widgets cover, the
// window's size in logical pixels times a scale Qt holds to single precision (1.0999908 for
// 1.1) falling just short of the rounded size; that column or row would show the buffer's
// unpainted black. Owned by the window.
class DeviceEdgeFill : public QObject {
    Q_OBJECT

public:
    explicit DeviceEdgeFill(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();

    QWidget& Filled;
};

} // namespace quibbit
