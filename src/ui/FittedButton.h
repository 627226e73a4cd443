#pragma once

#include <QPushButton>

namespace quibbit {

// A push button whose caption keeps to the button's designed size: drawn in the button's font
// where it fits, in a size just small enough where it does not, never below a readable size.
class FittedButton : public QPushButton {
    Q_OBJECT

public:
    explicit FittedButton(const QString& text, QWidget* parent = nullptr);

    // The font the caption is drawn in.
    QFont ShownFont() const;
    // Where the style lays the caption out.
    QRect CaptionArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quibbit
