#include "ui/windows/AppWindows.h"

#include "platform/AppIdentity.h"
#include "platform/qt/DeferredIconStyle.h"
#include "ui/design/AboutTexts.h"
#include "ui/scheme/ReadableScheme.h"
#include "ui/windows/AppIcon.h"
#include "ui/windows/frmAbout.h"
#include "ui/windows/frmInstructions.h"
#include "ui/windows/frmSnake.h"

#include <QApplication>

namespace quibbit {

namespace {
void ShowInFront(QWidget& window) {
    // Wayland lets a client neither raise nor focus a window of its own, nor bring one back from
    // minimized; the compositor shows a window mapped afresh in front, with the focus.
    if (window.isVisible() && !window.isActiveWindow() &&
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window.hide();
    }
    // A minimized help window has no taskbar entry to bring it back: opening it again must.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

// A closed window lives on, hidden, until its deferred deletion; it is no longer open, and
// showing it again would only have it deleted a moment later.
template <typename Window> Window* IfOpen(const QPointer<QObject>& watched) {
    auto* window = qobject_cast<Window*>(watched.data());
    return window != nullptr && window->isVisible() ? window : nullptr;
}
} // namespace

void AppWindows::SetUpApplication(const AppIdentity& identity) {
    QApplication::setApplicationName(QString::fromStdString(identity.AppTitle()));
    QApplication::setApplicationVersion(QString::fromStdString(VersionText(identity.AppVersion())));
    QApplication::setStyle(new DeferredIconStyle);
    UseReadableScheme();
    QApplication::setWindowIcon(AppIcon());
    // Wayland compositors and docks pair the windows with the installed desktop entry by this.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUIBBIT_APP_ID));
    // The process ends when none of the three windows is open, tool window included; AllClosed
    // says when.
    QApplication::setQuitOnLastWindowClosed(false);
}

AppWindows::AppWindows(Random& randoms, SoundOutput& sounds, const AppIdentity& identity,
                       QObject* parent)
    : QObject(parent), Randoms(randoms), Sounds(sounds), Identity(identity) {}

void AppWindows::Start() {
    // Each window deletes itself when closed; the pointers here only watch.
    auto* snake = new frmSnake(Randoms, Sounds);
    Snake = snake;
    snake->setWindowIcon(AppIcon());
    connect(snake, &frmSnake::InstructionsRequested, this, &AppWindows::OpenInstructions);
    connect(snake, &frmSnake::AboutRequested, this, &AppWindows::OpenAbout);
    connect(snake, &frmSnake::QuitRequested, this, &AppWindows::CloseAll);
    Track(*snake);
    snake->show();
}

void AppWindows::OpenInstructions() {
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

void AppWindows::CloseAll() {
    for (const QPointer<QObject>& watched : {Snake, InstructionsWindow, AboutWindow}) {
        if (auto* window = qobject_cast<QWidget*>(watched.data())) {
            window->close();
        }
    }
}

frmSnake* AppWindows::Main() const {
    return IfOpen<frmSnake>(Snake);
}

frmInstructions* AppWindows::Instructions() const {
    return IfOpen<frmInstructions>(InstructionsWindow);
}

frmAbout* AppWindows::About() const {
    return IfOpen<frmAbout>(AboutWindow);
}

void AppWindows::Track(QWidget& window) {
    connect(&window, &QObject::destroyed, this, &AppWindows::OnWindowGone);
}

void AppWindows::OnWindowGone(QObject* window) {
    const auto stillOpen = [window](const QPointer<QObject>& watched) {
        return !watched.isNull() && watched.data() != window;
    };
    if (!stillOpen(Snake) && !stillOpen(InstructionsWindow) && !stillOpen(AboutWindow)) {
        Q_EMIT AllClosed();
    }
}

} // namespace quibbit
