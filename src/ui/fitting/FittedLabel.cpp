/*
 * Paints a plain-text label itself: a sunken edge when framed, then the text in a font fitted to
 * the contents rectangle. Fits and paintEvent share ShownText and ShownFlags, so the text is
 * measured and drawn with one layout.
 */
#include "ui/fitting/FittedLabel.h"

#include "platform/qt/SunkenEdge.h"

#include <QPainter>

namespace quibbit {

FittedLabel::FittedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // Plain text keeps what is measured and what is drawn the same string.
    setTextFormat(Qt::PlainText);
}

QString FittedLabel::ShownText() const {
    return text();
}

int FittedLabel::ShownFlags() const {
    // Word wrap adds its flag, so boundingRect grows in height with each wrapped line instead of
    // in width.
    return static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
}

QFont FittedLabel::ShownFont() const {
    return FittedSize(font());
}

bool FittedLabel::Fits(const QFontMetrics& metrics) const {
    const QRect area = contentsRect();
    const QRect needed = metrics.boundingRect(area, ShownFlags(), ShownText());
    return needed.width() <= area.width() && needed.height() <= area.height();
}

void FittedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (frameShape() != QFrame::NoFrame) {
        DrawSunkenEdge(painter, frameRect(), lineWidth(), palette());
    }
    painter.setFont(ShownFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), ShownFlags(), ShownText());
}

} // namespace quibbit
