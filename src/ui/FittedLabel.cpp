/*
 * Paints its plain text in whatever font FittedFont derives from the label's own, testing each
 * candidate against the contents rectangle. ShownText and ShownFlags feed both the fit test and
 * drawText, so what is measured is what is painted; a frame, if any, is drawn first as a sunken
 * edge.
 */
#include "ui/FittedLabel.h"

#include "platform/qt/SunkenEdge.h"
#include "ui/FittedFont.h"

#include <QPainter>

namespace quibbit {

FittedLabel::FittedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
}

QString FittedLabel::ShownText() const {
    return text();
}

int FittedLabel::ShownFlags() const {
    return static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
}

QFont FittedLabel::ShownFont() const {
    const QRect area = contentsRect();
    const QString shown = ShownText();
    const int flags = ShownFlags();
    return FittedFont(font(), [&](const QFontMetrics& metrics) {
        // Measured with the same flags as the drawing, so word-wrapped text is wrapped to the
        // area's width and must then fit its height as well.
        const QRect needed = metrics.boundingRect(area, flags, shown);
        return needed.width() <= area.width() && needed.height() <= area.height();
    });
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
