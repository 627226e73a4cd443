#include "fakes/RecordingSoundOutput.h"
#include "fakes/ScriptedRandom.h"
#include "platform/ProjectIdentity.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/frmSnake.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace quibbit {
namespace {

// The image-format plugins mapped into this process so far, one line of /proc/self/maps each.
QStringList MappedImageFormatPlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList plugins;
    if (maps.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const QString text = QString::fromLocal8Bit(line);
            const QString path = text.mid(text.indexOf(QLatin1Char('/')));
            if (path.contains(QStringLiteral("/imageformats/")) && !plugins.contains(path)) {
                plugins.append(path);
            }
        }
    }
    return plugins;
}

// The window's icon is a PNG and its menu bar's overflow arrow is never shown: reading neither
// should load the plugins for other image formats.
TEST(StartPathTest, PaintsTheMainWindowWithoutLoadingAnImageFormatPlugin) {
    if (!QFile::exists(QStringLiteral("/proc/self/maps"))) {
        GTEST_SKIP() << "no /proc/self/maps to read the loaded libraries from";
    }
    if (!MappedImageFormatPlugins().isEmpty()) {
        GTEST_SKIP() << "an earlier test in this process loaded them; run this one alone";
    }
    ProjectIdentity identity;
    AppWindows::SetUpApplication(identity);
    fakes::ScriptedRandom randoms;
    randoms.WhenEmpty = [] { return 0.5F; };
    fakes::RecordingSoundOutput sounds;
    AppWindows windows(randoms, sounds, identity);
    windows.Start();
    frmSnake* window = windows.Main();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QImage painted = window->grab().toImage();

    EXPECT_EQ(MappedImageFormatPlugins(), QStringList());
    EXPECT_FALSE(painted.isNull());
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(80, 80)});
    EXPECT_EQ(window->windowIcon().availableSizes(), QList<QSize>{QSize(80, 80)});
    window->close();
}

} // namespace
} // namespace quibbit
