#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

class QWidget;

namespace quibbit {

// Shows a window every key press made while it is active, before the focused control sees it,
// and lets the press go on unchanged.
class KeyPreviewFilter : public QObject {
    Q_OBJECT

public:
    using KeyHandler = std::function<void(std::int16_t keyCode, std::int16_t shift)>;

    KeyPreviewFilter(QWidget& window, KeyHandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& PreviewedWindow;
    KeyHandler Handler;
};

} // namespace quibbit
