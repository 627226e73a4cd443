#include "platform/ClockSeededRandom.h"
#include "platform/ProjectIdentity.h"
#include "ui/AppWindows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    quibbit::ProjectIdentity identity;
    quibbit::AppWindows::SetUpApplication(identity);

    quibbit::ClockSeededRandom randoms;
    quibbit::AppWindows windows(randoms, identity);
    QObject::connect(&windows, &quibbit::AppWindows::AllClosed, &application, &QApplication::quit);
    windows.Start();
    return QApplication::exec();
}
