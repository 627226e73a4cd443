// The game's own start path, as in src/ui/main.cpp, reporting its first paint (start-up time and
// peak memory), or its CPU time and timer events over a span with no game running ("idle") or
// with a game at 50 ms steered round a square ("play").
#include "ProbeApplication.h"
#include "ProbeModes.h"
#include "SquareLoopPilot.h"
#include "fakes/ScriptedRandom.h"
#include "platform/ClockSeededRandom.h"
#include "platform/ProjectIdentity.h"
#include "platform/audio/SdlSoundOutput.h"
#include "platform/qt/FontConfigWarmUp.h"
#include "platform/qt/QtTimer.h"
#include "sound/CueMixer.h"
#include "support/QtTimerPeer.h"
#include "support/frmSnakePeer.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/frmSnake.h"

#include <QAction>
#include <memory>

int main(int argc, char* argv[]) {
    quibbit::FontConfigWarmUp fonts;
    quibbit::bench::ProbeApplication application(argc, argv);
    const auto mode = quibbit::bench::ProbeMode::FromArguments(QCoreApplication::arguments());
    const bool play = mode.Name == QStringLiteral("play");

    quibbit::ProjectIdentity identity;
    quibbit::AppWindows::SetUpApplication(identity);

    // Apples on (1, 1) keep the steered game clear of them; otherwise the game's own generator.
    quibbit::ClockSeededRandom clockRandoms;
    quibbit::fakes::ScriptedRandom zeroRandoms;
    zeroRandoms.WhenEmpty = [] { return 0.0F; };
    quibbit::Random& randoms = play ? static_cast<quibbit::Random&>(zeroRandoms) : clockRandoms;
    quibbit::SdlSoundOutput sounds(std::make_unique<quibbit::CueMixer>());
    quibbit::AppWindows windows(randoms, sounds, identity);
    QObject::connect(&windows, &quibbit::AppWindows::AllClosed, &application, &QApplication::quit);
    windows.Start();

    quibbit::frmSnake* window = windows.Main();
    application.WatchWindow(window);
    application.WatchTimer(
        &quibbit::QtTimerPeer::Source(quibbit::frmSnakePeer::MoveTimer(*window)));
    return quibbit::bench::RunProbe(application, mode, [&] {
        if (play) {
            auto* pilot = new quibbit::bench::SquareLoopPilot(*window);
            window->findChild<QAction*>(QStringLiteral("mnuNewGame"))->trigger();
            quibbit::frmSnakePeer::MoveTimer(*window).SetTimerInterval(50);
            pilot->Restart();
        }
    });
}
