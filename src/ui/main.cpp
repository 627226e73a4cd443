#include "platform/ClockSeededRandom.h"
#include "platform/ProjectIdentity.h"
#include "platform/qt/FontConfigWarmUp.h"
#include "ui/AppWindows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    quibbit::FontConfigWarmUp fonts;
    QApplication application(argc, argv);
    quibbit::ProjectIdentity identity;
    quibbit::AppWindows::SetUpApplication(identity);

    quibbit::ClockSeededRandom randoms;
    quibbit::AppWindows windows(randoms, identity);
    QObject::connect(&windows, &quibbit::AppWindows::AllClosed, &application, &QApplication::quit);
    windows.Start();
    return QApplication::exec();
}
