#include "ui/AppWindows.h"

#include "ui/AppIcon.h"
#include "ui/frmAbout.h"
#include "ui/frmInstructions.h"
#include "ui/frmSnake.h"

namespace quibbit {

namespace {
void ShowInFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}
} // namespace

AppWindows::AppWindows(Random& randoms, const AppIdentity& identity, QObject* parent)
    : QObject(parent), Randoms(randoms), Identity(identity) {}

void AppWindows::Start() {
    // Each window deletes itself when closed; the pointers here only watch.
    Snake = new frmSnake(Randoms);
    Snake->setWindowIcon(AppIcon());
    connect(Snake, &frmSnake::InstructionsRequested, this, &AppWindows::OpenInstructions);
    connect(Snake, &frmSnake::AboutRequested, this, &AppWindows::OpenAbout);
    Track(*Snake);
    Snake->show();
}

void AppWindows::OpenInstructions() {
    if (InstructionsWindow.isNull()) {
        InstructionsWindow = new frmInstructions();
        Track(*InstructionsWindow);
    }
    ShowInFront(*InstructionsWindow);
}

void AppWindows::OpenAbout() {
    if (AboutWindow.isNull()) {
        AboutWindow = new frmAbout(Identity);
        Track(*AboutWindow);
    }
    ShowInFront(*AboutWindow);
}

frmSnake* AppWindows::Main() const {
    return Snake;
}
frmInstructions* AppWindows::Instructions() const {
    return InstructionsWindow;
}
frmAbout* AppWindows::About() const {
    return AboutWindow;
}

void AppWindows::Track(QWidget& window) {
    connect(&window, &QObject::destroyed, this, &AppWindows::OnWindowGone);
}

void AppWindows::OnWindowGone(QObject* window) {
    const auto stillOpen = [window](QObject* watched) {
        return watched != nullptr && watched != window;
    };
    if (!stillOpen(Snake) && !stillOpen(InstructionsWindow) && !stillOpen(AboutWindow)) {
        Q_EMIT AllClosed();
    }
}

} // namespace quibbit
