#pragma once

#include "ui/fitting/FittedText.h"

#include <QLabel>

namespace quibbit {

// A label whose text keeps to the box it was designed with: drawn in the label's font where it
// fits (it and the labels of its group), in a size just small enough where it does not, never
// below a readable size. A framed label draws a sunken edge that shows on all four sides.
class FittedLabel : public QLabel, public FittedText {
    Q_OBJECT

public:
    explicit FittedLabel(const QString& text, QWidget* parent = nullptr);

    // The text as laid out on screen.
    virtual QString ShownText() const;
    // The font the text is drawn in.
    QFont ShownFont() const;
    // The alignment and wrapping the text is laid out with.
    int ShownFlags() const;

    bool Fits(const QFontMetrics& metrics) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quibbit
