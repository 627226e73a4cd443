/*
 * Sets up the Qt application and tracks its three windows. Start opens the game window. The game
 * window's signals open the instructions and about windows on demand, each built once and reused
 * while it lives. Every window is watched by a QPointer and its destroyed signal, and AllClosed is
 * emitted once none is left open. That signal is the only end-of-run notice, because quitting on
 * the last window closed is switched off.
 */
#include "ui/AppWindows.h"

#include "platform/AppIdentity.h"
#include "platform/qt/DeferredIconStyle.h"
#include "ui/AppIcon.h"
#include "ui/design/AboutTexts.h"
#include "ui/frmAbout.h"
#include "ui/frmInstructions.h"
#include "ui/frmSnake.h"

#include <QApplication>

namespace quibbit {

namespace {
// Raising and activating as well as showing brings an already open window to the front, not just a
// new one.
void ShowInFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}
} // namespace

void AppWindows::SetUpApplication(const AppIdentity& identity) {
    QApplication::setApplicationName(QString::fromStdString(identity.AppTitle()));
    QApplication::setApplicationVersion(QString::fromStdString(VersionText(identity.AppVersion())));
    // QApplication takes ownership of the style object.
    QApplication::setStyle(new DeferredIconStyle);
    QApplication::setWindowIcon(AppIcon());
    // Wayland compositors and docks pair the windows with the installed desktop entry by this.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUIBBIT_APP_ID));
    // The process ends when none of the three windows is open, tool window included; AllClosed
    // says when.
    QApplication::setQuitOnLastWindowClosed(false);
}

AppWindows::AppWindows(Random& randoms, const AppIdentity& identity, QObject* parent)
    : QObject(parent), Randoms(randoms), Identity(identity) {}

void AppWindows::Start() {
    // Each window deletes itself when closed; the pointers here only watch.
    auto* snake = new frmSnake(Randoms);
    Snake = snake;
    snake->setWindowIcon(AppIcon());
    connect(snake, &frmSnake::InstructionsRequested, this, &AppWindows::OpenInstructions);
    connect(snake, &frmSnake::AboutRequested, this, &AppWindows::OpenAbout);
    Track(*snake);
    snake->show();
}

void AppWindows::OpenInstructions() {
    // The pointer reads null once the window has been destroyed, so a closed window is built anew
    // on the next request.
    frmInstructions* window = Instructions();
    if (window == nullptr) {
        window = new frmInstructions();
        InstructionsWindow = window;
        Track(*window);
    }
    ShowInFront(*window);
}

void AppWindows::OpenAbout() {
    frmAbout* window = About();
    if (window == nullptr) {
        window = new frmAbout(Identity);
        AboutWindow = window;
        Track(*window);
    }
    ShowInFront(*window);
}

frmSnake* AppWindows::Main() const {
    // qobject_cast gives null for a null pointer, so callers only need the one check.
    return qobject_cast<frmSnake*>(Snake.data());
}

frmInstructions* AppWindows::Instructions() const {
    return qobject_cast<frmInstructions*>(InstructionsWindow.data());
}

frmAbout* AppWindows::About() const {
    return qobject_cast<frmAbout*>(AboutWindow.data());
}

void AppWindows::Track(QWidget& window) {
    // Every tracked window reports its destruction here, which is what lets AllClosed fire.
    connect(&window, &QObject::destroyed, this, &AppWindows::OnWindowGone);
}

void AppWindows::OnWindowGone(QObject* window) {
    // The dying window is excluded by address as well as by isNull, whether or not its pointer has
    // been cleared when the signal arrives.
    const auto stillOpen = [window](const QPointer<QObject>& watched) {
        return !watched.isNull() && watched.data() != window;
    };
    // Closing the about window while the game window is open emits nothing. Closing the last
    // remaining window emits AllClosed.
    if (!stillOpen(Snake) && !stillOpen(InstructionsWindow) && !stillOpen(AboutWindow)) {
        Q_EMIT AllClosed();
    }
}

} // namespace quibbit
