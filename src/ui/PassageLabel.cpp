#include "ui/PassageLabel.h"

#include "ui/design/Passages.h"

#include <QPainter>

namespace quibbit {

PassageLabel::PassageLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString PassageLabel::ShownText() const {
    return QString::fromStdString(PassagesOnSeparateLines(text().toStdString()));
}

QFont PassageLabel::ShownFont() const {
    // The designed area was measured with a smaller default font than many desktops have;
    // rather than cut the last lines off, step the size down until the whole text fits.
    constexpr double SmallestPointSize = 6.0;
    constexpr double Step = 0.5;
    const QString shown = ShownText();
    const QRect area = contentsRect();
    QFont font = this->font();
    while (font.pointSizeF() > SmallestPointSize) {
        const QRect needed = QFontMetrics(font).boundingRect(
            area, static_cast<int>(alignment()) | Qt::TextWordWrap, shown);
        if (needed.height() <= area.height() && needed.width() <= area.width()) {
            break;
        }
        font.setPointSizeF(font.pointSizeF() - Step);
    }
    return font;
}

void PassageLabel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(ShownFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextWordWrap, ShownText());
}

} // namespace quibbit
