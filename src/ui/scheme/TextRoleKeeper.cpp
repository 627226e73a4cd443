/*
 * Copies each colour group's Chosen colour into the Drawn role of the widget's palette, at
 * construction and whenever the widget's or the application's palette changes.
 */
#include "ui/scheme/TextRoleKeeper.h"

#include <QEvent>
#include <QWidget>

namespace quibbit {

TextRoleKeeper::TextRoleKeeper(QWidget& widget, QPalette::ColorRole drawn,
                               QPalette::ColorRole chosen)
    : QObject(&widget), Kept(widget), Drawn(drawn), Chosen(chosen) {
    widget.installEventFilter(this);
    Keep();
}

bool TextRoleKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Kept && (event->type() == QEvent::PaletteChange ||
                             event->type() == QEvent::ApplicationPaletteChange)) {
        Keep();
    }
    return QObject::eventFilter(watched, event);
}

void TextRoleKeeper::Keep() {
    QPalette palette = Kept.palette();
    bool kept = true;
    // All three groups at once, since activating a window sends no palette change.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = palette.color(group, Chosen);
        if (palette.color(group, Drawn) != text) {
            palette.setColor(group, Drawn, text);
            kept = false;
        }
    }
    // Setting the palette tells the widget again; the colours it finds then are already kept.
    if (!kept) {
        // This sends another PaletteChange; Keep then finds the roles equal and stops.
        Kept.setPalette(palette);
    }
}

} // namespace quibbit
