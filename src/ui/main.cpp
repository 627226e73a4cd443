/*
 * Starts the game. It applies start limits and keeps the font warm-up alive for the whole run,
 * then creates the application and loads the desktop's language. Next come the application
 * identity and two native event filters, then randomness, sound and the windows. The event loop
 * ends once every window has closed.
 */
#include "platform/ClockSeededRandom.h"
#include "platform/ProjectIdentity.h"
#include "platform/audio/SdlSoundOutput.h"
#include "platform/qt/BlockedWindowCloser.h"
#include "platform/qt/DestroyedWindowCloser.h"
#include "platform/qt/FontConfigWarmUp.h"
#include "platform/qt/StartApplication.h"
#include "sound/CueMixer.h"
#include "ui/languages/Translations.h"
#include "ui/windows/AppWindows.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[]) {
    quibbit::MeetStartLimits();
    quibbit::FontConfigWarmUp fonts;
    const auto application = quibbit::StartApplication(argc, argv);
    // Must follow StartApplication, because the translators are made as children of the
    // application instance.
    quibbit::Translations::LoadForDesktop();
    quibbit::ProjectIdentity identity;
    quibbit::AppWindows::SetUpApplication(identity);
    quibbit::DestroyedWindowCloser closer;
    application->installNativeEventFilter(&closer);
    quibbit::BlockedWindowCloser blockedCloser;
    application->installNativeEventFilter(&blockedCloser);

    quibbit::ClockSeededRandom randoms;
    quibbit::SdlSoundOutput sounds(std::make_unique<quibbit::CueMixer>());
    quibbit::AppWindows windows(randoms, sounds, identity);
    QObject::connect(&windows, &quibbit::AppWindows::AllClosed, application.get(),
                     &QApplication::quit);
    windows.Start();
    return QApplication::exec();
}
