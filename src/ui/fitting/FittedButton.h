#pragma once

#include "ui/fitting/FittedText.h"

#include <QPushButton>

namespace quibbit {

// A push button whose caption keeps to the button's designed size: drawn in the button's font
// where it fits (it and the buttons of its group), in a size just small enough where it does not,
// never below a readable size.
class FittedButton : public QPushButton, public FittedText {
    Q_OBJECT

public:
    explicit FittedButton(const QString& text, QWidget* parent = nullptr);

    // The font the caption is drawn in.
    QFont ShownFont() const;
    // Where the style lays the caption out.
    QRect CaptionArea() const;

    bool Fits(const QFontMetrics& metrics) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quibbit
