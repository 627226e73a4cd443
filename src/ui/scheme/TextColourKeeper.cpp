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
    // Each group on its own face: a window active and inactive may have two faces no one colour
    // reads on. A window's activation sends no palette change, so all are set at once.
    bool kept = true;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor readable =
            SchemeTextColour(DesignedColour(), {palette.color(group, Kept.backgroundRole())});
        if (palette.color(group, Kept.foregroundRole()) != readable) {
            palette.setColor(group, Kept.foregroundRole(), readable);
            kept = false;
        }
    }
    // Setting the palette tells the widget again; the colours it finds then are already kept.
    if (!kept) {
        Kept.setPalette(palette);
    }
}

} // namespace quibbit
