// The toolkit's floor: an empty QWidget and nothing else, reporting its first paint (start-up
// time and peak memory), or staying on screen doing nothing ("idle") to be watched from outside.
#include "ProbeApplication.h"
#include "ProbeModes.h"

#include <QWidget>

int main(int argc, char* argv[]) {
    quibbit::bench::ProbeApplication application(argc, argv);
    const auto mode = quibbit::bench::ProbeMode::FromArguments(QCoreApplication::arguments());

    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.show();

    application.WatchWindow(&window);
    return quibbit::bench::RunProbe(application, mode);
}
