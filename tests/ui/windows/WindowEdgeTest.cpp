// Run with the board's scale tests, once per scale factor: every device pixel along the edges of
// each of the three windows is painted; none stays as the window system left it (black on X).
#include "fakes/RecordingSoundOutput.h"
#include "fakes/ScriptedRandom.h"
#include "platform/ProjectIdentity.h"
#include "ui/windows/frmAbout.h"
#include "ui/windows/frmInstructions.h"
#include "ui/windows/frmSnake.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace quibbit {
namespace {

struct EdgeWindow {
    const char* Name;
    std::function<std::unique_ptr<QWidget>()> Make;
};

// Named by its window in the test's listing, not dumped as bytes.
void PrintTo(const EdgeWindow& window, std::ostream* out) {
    *out << window.Name;
}

class WindowEdgeTest : public testing::TestWithParam<EdgeWindow> {};

// The window as the window system shows it: on a real X server the server's copy.
QImage Shown(QWidget& window) {
    QCoreApplication::processEvents();
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        return window.grab().toImage();
    }
    return window.screen()->grabWindow(window.winId()).toImage();
}

// Black pixels along the four edges of the window's client area, in device pixels.
int BlackEdgePixels(const QImage& shown) {
    int black = 0;
    const auto count = [&](int x, int y) {
        if ((shown.pixel(x, y) & 0xFFFFFFU) == 0) {
            ++black;
        }
    };
    for (int x = 0; x < shown.width(); ++x) {
        count(x, 0);
        count(x, shown.height() - 1);
    }
    for (int y = 0; y < shown.height(); ++y) {
        count(0, y);
        count(shown.width() - 1, y);
    }
    return black;
}

TEST_P(WindowEdgeTest, EveryDevicePixelAlongTheEdgesIsPainted) {
    std::unique_ptr<QWidget> window = GetParam().Make();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    int black = 0;
    QImage shown;
    // The server's copy catches up with the first paint.
    const bool clean = QTest::qWaitFor(
        [&] {
            shown = Shown(*window);
            black = BlackEdgePixels(shown);
            return black == 0;
        },
        1000);
    // Where a sweep keeps what it saw.
    if (!clean && qEnvironmentVariableIsSet("QUIBBIT_EDGE_PICTURE")) {
        shown.save(qEnvironmentVariable("QUIBBIT_EDGE_PICTURE"));
    }
    EXPECT_TRUE(clean) << black << " black device pixels along the edges of " << shown.width()
                       << " x " << shown.height() << " at scale " << window->devicePixelRatioF();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowEdgeTest,
    testing::Values(
        EdgeWindow{"main",
                   [] {
                       static fakes::ScriptedRandom randoms;
                       static fakes::RecordingSoundOutput sounds;
                       return std::unique_ptr<QWidget>(std::make_unique<frmSnake>(randoms, sounds));
                   }},
        EdgeWindow{"instructions",
                   [] { return std::unique_ptr<QWidget>(std::make_unique<frmInstructions>()); }},
        EdgeWindow{"about",
                   [] {
                       static ProjectIdentity identity;
                       return std::unique_ptr<QWidget>(std::make_unique<frmAbout>(identity));
                   }}),
    [](const testing::TestParamInfo<EdgeWindow>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace quibbit
