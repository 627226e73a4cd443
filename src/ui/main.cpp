#include "platform/ClockSeededRandom.h"
#include "platform/ProjectIdentity.h"
#include "ui/AppIcon.h"
#include "ui/AppWindows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    quibbit::ProjectIdentity identity;
    QApplication::setApplicationName(QString::fromStdString(identity.AppTitle()));
    QApplication::setApplicationVersion(QStringLiteral(QUIBBIT_VERSION));
    QApplication::setWindowIcon(quibbit::AppIcon());
    // Wayland compositors and docks pair the windows with the installed desktop entry by this.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUIBBIT_APP_ID));
    // The process ends when none of its three windows is open, tool window included.
    QApplication::setQuitOnLastWindowClosed(false);

    quibbit::ClockSeededRandom randoms;
    quibbit::AppWindows windows(randoms, identity);
    QObject::connect(&windows, &quibbit::AppWindows::AllClosed, &application, &QApplication::quit);
    windows.Start();
    return QApplication::exec();
}
