/*
 * Keeps each group's button text in a menu bar's palette equal to its window text. It does this
 * once when built and again whenever the bar's own or the application's palette changes.
 */
#include "ui/scheme/MenuBarTextKeeper.h"

#include <QEvent>
#include <QMenuBar>

namespace quibbit {

MenuBarTextKeeper::MenuBarTextKeeper(QMenuBar& bar) : QObject(&bar), Kept(bar) {
    bar.installEventFilter(this);
    Keep();
}

bool MenuBarTextKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Kept && (event->type() == QEvent::PaletteChange ||
                             event->type() == QEvent::ApplicationPaletteChange)) {
        Keep();
    }
    // The event is only observed here, never swallowed.
    return QObject::eventFilter(watched, event);
}

void MenuBarTextKeeper::Keep() {
    QPalette palette = Kept.palette();
    bool kept = true;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = palette.color(group, QPalette::WindowText);
        if (palette.color(group, QPalette::ButtonText) != text) {
            palette.setColor(group, QPalette::ButtonText, text);
            kept = false;
        }
    }
    // Setting the palette tells the bar again; the colours it finds then are already kept.
    if (!kept) {
        Kept.setPalette(palette);
    }
}

} // namespace quibbit
