/*
 * Draws a push button whose caption is shrunk until it fits. Fits checks a set of metrics against
 * both the style's content area and the space inside the focus frame. FittedSize searches for the
 * largest size that passes, across the whole group. paintEvent then draws the standard button
 * control in that font.
 */
#include "ui/fitting/FittedButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace quibbit {

FittedButton::FittedButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

QRect FittedButton::CaptionArea() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

QFont FittedButton::ShownFont() const {
    return FittedSize(font());
}

bool FittedButton::Fits(const QFontMetrics& metrics) const {
    const QRect area = CaptionArea();
    // The mnemonic flag lets the layout handle the '&' marker rather than measure it as a drawn
    // character.
    const QRect needed = metrics.boundingRect(area, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    // The glyphs' ink also clear of the focus frame, which the style draws one pixel wide just
    // inside its rectangle: a caption over it hides it.
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect insideFocus = style()
                                  ->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this)
                                  .adjusted(1, 1, -1, -1);
    // Ampersands are removed before measuring ink, since the marker itself is not drawn.
    const QRect ink = metrics.tightBoundingRect(QString(text()).remove(QLatin1Char('&')));
    return needed.width() <= area.width() && needed.height() <= area.height() &&
           ink.width() <= insideFocus.width() && ink.height() <= insideFocus.height();
}

void FittedButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QFont shown = ShownFont();
    painter.setFont(shown);
    // The option's metrics must match the painter's font, so the style lays the caption out at the
    // shown size and not the widget's own.
    option.fontMetrics = QFontMetrics(shown);
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace quibbit
