#include "ui/scheme/TextColourKeeper.h"

#include "ui/scheme/ReadableScheme.h"

#include <QEvent>
#include <QStyle>
#include <QWidget>

namespace quibbit {

namespace {

// The colour the widget set for its text itself, not one it takes from its parent or the
// application: empty where it set none.
QColor OwnTextColour(const QWidget& widget) {
    QPalette unset;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            unset.setColor(static_cast<QPalette::ColorGroup>(group),
                           static_cast<QPalette::ColorRole>(role), QColor());
        }
    }
    return widget.palette().resolve(unset).color(widget.foregroundRole());
}

} // namespace

TextColourKeeper::TextColourKeeper(QWidget& widget)
    : QObject(&widget), Kept(widget), Designed(OwnTextColour(widget)) {
    widget.installEventFilter(this);
    Keep();
}

bool TextColourKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Kept && (event->type() == QEvent::PaletteChange ||
                             event->type() == QEvent::ApplicationPaletteChange)) {
        Keep();
    }
    return QObject::eventFilter(watched, event);
}

QColor TextColourKeeper::DesignedColour() const {
    return Designed.isValid() ? Designed
                              : Kept.style()->standardPalette().color(Kept.foregroundRole());
}

void TextColourKeeper::Keep() {
    QPalette palette = Kept.palette();
    const QColor readable =
        SchemeTextColour(DesignedColour(), palette.color(Kept.backgroundRole()));
    // Setting the palette tells the widget again; the colour it finds then is already kept.
    if (palette.color(Kept.foregroundRole()) != readable) {
        palette.setColor(Kept.foregroundRole(), readable);
        Kept.setPalette(palette);
    }
}

} // namespace quibbit
