#include "platform/ClockSeededRandom.h"
#include "ui/frmSnake.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quibbit"));

    quibbit::ClockSeededRandom randoms;
    // Deletes itself when closed; the process ends when no window is left.
    auto* window = new quibbit::frmSnake(randoms);
    window->show();
    return QApplication::exec();
}
