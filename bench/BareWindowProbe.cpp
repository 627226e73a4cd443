// The baseline: a bare Qt 6 main window with a menu bar and a label, reporting its first paint
// (start-up time and peak memory), or its CPU time over a span doing nothing ("idle") or
// repainting a 10 x 10 corner of the label from a precise 50 ms timer ("tick").
#include "ProbeApplication.h"
#include "ProbeModes.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char* argv[]) {
    quibbit::bench::ProbeApplication application(argc, argv);
    const auto mode = quibbit::bench::ProbeMode::FromArguments(QCoreApplication::arguments());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Quit"));
    auto* label = new QLabel(QStringLiteral("A bare Qt 6 window"), &window);
    window.setCentralWidget(label);
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(50);
    QObject::connect(&ticker, &QTimer::timeout, label, [label] { label->update(0, 0, 10, 10); });
    window.show();

    application.WatchWindow(&window);
    application.WatchTimer(&ticker);
    return quibbit::bench::RunProbe(application, mode, [&] {
        if (mode.Name == QStringLiteral("tick")) {
            ticker.start();
        }
    });
}
