/*
 * Watches the whole application for palette, theme and style changes and, one turn of the event
 * loop later, makes the application's palette the readable form of the scheme. eventFilter sorts
 * the events into palette changes and desktop changes, ApplySoon folds any number of them into one
 * queued call, and Apply compares with the palette it last set, held in Applied, so that its own
 * setPalette ends the round.
 */
#include "ui/scheme/SchemeFollower.h"

#include "ui/scheme/ReadableScheme.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QTimer>

namespace quibbit {

namespace {

// The desktop's scheme as the platform theme and the style give it, whatever the application
// set: a palette that sets no role takes every one from them.
QPalette DesktopPalette() {
    // Sets the application's palette as a side effect; Apply sets it again straight after.
    QPalette none;
    none.setResolveMask(0);
    QApplication::setPalette(none);
    return QApplication::palette();
}

} // namespace

SchemeFollower::SchemeFollower(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

void SchemeFollower::Apply(bool fromDesktop) {
    QPalette scheme = QApplication::palette();
    // The palette is the one last applied: a plain palette change is then the echo of our own
    // setPalette, while a desktop change needs the desktop's scheme fetched afresh, since the
    // applied palette would hide it.
    if (Applied && scheme == *Applied) {
        if (!fromDesktop) {
            return;
        }
        scheme = DesktopPalette();
    }
    const QPalette readable = IsDesignedScheme(scheme, QApplication::style()->standardPalette())
                                  ? scheme
                                  : ReadablePalette(scheme, *QApplication::style());
    Applied = readable;
    if (!(QApplication::palette() == readable)) {
        QApplication::setPalette(readable);
    }
}

bool SchemeFollower::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
        // The change also reaches every widget; acting only on qApp's copy reacts once per change.
        if (watched == qApp) {
            ApplySoon(false);
        }
        break;
    case QEvent::ThemeChange:
    case QEvent::StyleChange:
        ApplySoon(true);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void SchemeFollower::ApplySoon(bool fromDesktop) {
    // ORed, so that a palette change and a theme change in the same turn give one Apply(true), not
    // a lost desktop request.
    PendingFromDesktop = PendingFromDesktop || fromDesktop;
    if (Pending) {
        return;
    }
    Pending = true;
    QTimer::singleShot(0, this, [this] {
        Pending = false;
        const bool fromDesktopNow = PendingFromDesktop;
        PendingFromDesktop = false;
        Apply(fromDesktopNow);
    });
}

} // namespace quibbit
