// Runs GoogleTest inside a QApplication on the offscreen platform, so widget tests need no
// display.
#include "ui/languages/Translations.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The offscreen platform says so each time a test moves or raises a window; that is expected.
void QuietOffscreenNotices(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    qt_message_output(type, context, message);
}
} // namespace

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#ifdef QUIBBIT_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", QUIBBIT_TEST_SCALE_FACTOR);
#endif
    // Qt wants a private runtime folder; give it one that lasts as long as the run.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid()) {
        QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    }
    // A private home for the run: what the game keeps (the best scores) never reaches the real one.
    // Settings a caller chose for the run (a desktop's colour scheme) stay where it put them.
    QTemporaryDir homeDir;
    if (homeDir.isValid()) {
        qputenv("HOME", homeDir.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (homeDir.path() + QStringLiteral("/data")).toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
            qputenv("XDG_CONFIG_HOME", (homeDir.path() + QStringLiteral("/config")).toLocal8Bit());
        }
    }
    // No test reaches a sound server by chance: those that play sound set up their own.
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        qputenv("PULSE_SERVER", "unix:/nonexistent/quibbit-test-no-sound");
    }
    qInstallMessageHandler(QuietOffscreenNotices);
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // In the desktop's language, as the game itself starts.
    quibbit::Translations::LoadForDesktop();
    return RUN_ALL_TESTS();
}
