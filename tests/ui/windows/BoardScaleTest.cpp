// Run by CTest once per scale factor (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS or the X server's
// Xft.dpi), offscreen and on a real X server: the board's inner area shows the board and nothing
// else, at start and after a few ticks, and its dots stay on whole device pixels; its sunken
// edge is two logical pixels wide and every device pixel of frame and board is painted.
#include "fakes/RecordingSoundOutput.h"
#include "fakes/ScriptedRandom.h"
#include "platform/qt/QtBoardSurface.h"
#include "platform/qt/SunkenEdge.h"
#include "support/QtTimerPeer.h"
#include "support/frmSnakePeer.h"
#include "ui/windows/frmSnake.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace quibbit {
namespace {

class BoardScaleTest : public testing::Test {
protected:
    void SetUp() override {
        // Apples on (1, 1) and (49, 23), well inside the walls.
        Randoms.Push({0.0F, 0.0F, 0.97F, 0.95F});
        Randoms.WhenEmpty = [] { return 0.5F; };
        Window = std::make_unique<frmSnake>(Randoms, Sounds);
        Window->setAttribute(Qt::WA_DeleteOnClose, false);
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Board = Window->findChild<QtBoardSurface*>(QStringLiteral("picGame"));
        ASSERT_NE(Board, nullptr);
    }

    // The colour of each device pixel of the board's inner area, counted.
    std::map<QRgb, int> InnerColours() const {
        const QImage shown = Shown();
        const QRect inner =
            DevicePixels(Board->contentsRect().translated(Board->mapTo(Window.get(), QPoint())));
        std::map<QRgb, int> colours;
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x) {
                ++colours[shown.pixel(x, y) | 0xFF000000U];
            }
        }
        return colours;
    }

    // The window as the window system shows it, in device pixels: on a real X server that is
    // the server's copy, where a pixel nothing painted stays as the server left it.
    QImage Shown() const {
        QCoreApplication::processEvents();
        // The offscreen platform keeps no such copy; there the widgets draw themselves afresh.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            return Window->grab().toImage();
        }
        return Window->screen()->grabWindow(Window->winId()).toImage();
    }

    // A rectangle of the window in device pixels: each pixel whose centre lies in it, one whose
    // centre lies on its edge going as Qt rounds a widget's place.
    QRect DevicePixels(const QRect& logical) const {
        const double ratio = Window->devicePixelRatioF();
        const int left = FirstDevicePixel(logical.left() * ratio);
        const int top = FirstDevicePixel(logical.top() * ratio);
        return {left, top, FirstDevicePixel((logical.right() + 1) * ratio) - left,
                FirstDevicePixel((logical.bottom() + 1) * ratio) - top};
    }

    QRect FrameDevicePixels() const {
        return DevicePixels(Board->frameRect().translated(Board->mapTo(Window.get(), QPoint())));
    }

    // The colours anything in and around the board is meant to show.
    std::set<QRgb> PaintedColours() const {
        std::set<QRgb> colours = {qRgb(255, 255, 255), qRgb(0, 192, 0), qRgb(255, 0, 0)};
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Dark, QPalette::Shadow,
                                               QPalette::Light, QPalette::Midlight}) {
            colours.insert(Board->palette().color(role).rgb());
        }
        return colours;
    }

    void ExpectOnlyBoardColours(const char* when) const {
        const QRgb background = QColor(Qt::white).rgb();
        const QRgb snake = qRgb(0, 192, 0);
        const QRgb apple = qRgb(255, 0, 0);
        for (const auto& [colour, count] : InnerColours()) {
            EXPECT_TRUE(colour == background || colour == snake || colour == apple)
                << when << ": " << count << " pixels of " << QColor(colour).name().toStdString()
                << " inside the board at scale " << Window->devicePixelRatioF();
        }
    }

    fakes::ScriptedRandom Randoms;
    fakes::RecordingSoundOutput Sounds;
    std::unique_ptr<frmSnake> Window;
    QtBoardSurface* Board = nullptr;
};

// The window has the scale asked for: QT_SCALE_FACTOR's, or where the desktop sets it some
// other way, the one the runner says that should give.
TEST_F(BoardScaleTest, RunsAtTheScaleTheDesktopAsks) {
    QByteArray expected = qgetenv("QUIBBIT_EXPECTED_RATIO");
    if (expected.isEmpty()) {
        expected = qgetenv("QT_SCALE_FACTOR");
    }
    if (expected.isEmpty()) {
        GTEST_SKIP() << "no scale named";
    }
    EXPECT_DOUBLE_EQ(Window->devicePixelRatioF(), expected.toDouble());
}

TEST_F(BoardScaleTest, TheInnerAreaShowsOnlyTheBoardAtStart) {
    ExpectOnlyBoardColours("at start");
    EXPECT_EQ(InnerColours().size(), 1U);
}

TEST_F(BoardScaleTest, TheInnerAreaShowsOnlyTheBoardAfterSomeTicks) {
    Window->findChild<QAction*>(QStringLiteral("mnuNewGame"))->trigger();
    QTimer& ticks = QtTimerPeer::Source(frmSnakePeer::MoveTimer(*Window));
    for (int tick = 0; tick < 8; ++tick) {
        Q_EMIT ticks.timeout({});
    }
    frmSnakePeer::MoveTimer(*Window).SetTimerRunning(false);
    ExpectOnlyBoardColours("after eight ticks");

    // A whole dot of snake and one of apple: as many pixels as a square of whole device pixels.
    const auto colours = InnerColours();
    const int dot =
        static_cast<int>(std::lround(QtBoardSurface::DotWidth * Window->devicePixelRatioF()));
    EXPECT_EQ(colours.at(qRgb(255, 0, 0)), dot * dot);
    EXPECT_GT(colours.at(qRgb(0, 192, 0)), 5 * dot * dot / 2);
}

TEST_F(BoardScaleTest, EveryDevicePixelInAndAroundTheFrameIsPainted) {
    const QRect frame = FrameDevicePixels();
    // Two device pixels of the window around the frame too.
    const QRect around = frame.adjusted(-2, -2, 2, 2);
    const std::set<QRgb> painted = PaintedColours();
    std::map<QRgb, int> strays;
    const bool settled = QTest::qWaitFor([&] {
        const QImage shown = Shown();
        strays.clear();
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                const QRgb pixel = shown.pixel(x, y) | 0xFF000000U;
                if (painted.count(pixel) == 0) {
                    ++strays[pixel];
                }
            }
        }
        return strays.empty();
    });
    EXPECT_TRUE(settled);
    for (const auto& [colour, count] : strays) {
        ADD_FAILURE() << count << " device pixels of " << QColor(colour).name().toStdString()
                      << " in or around the frame at scale " << Window->devicePixelRatioF();
    }
}

TEST_F(BoardScaleTest, TheSunkenEdgeIsTwoLogicalPixelsOnEverySide) {
    const QRect frame = FrameDevicePixels();
    const QImage shown = Shown();
    const double ratio = Window->devicePixelRatioF();
    const QPoint middle = frame.center();
    // Each of the edge's two lines, walking in from the outside: a run of one colour, then a run
    // of another (the outer light line may match the board's face; the inner lines never do).
    const auto lines = [&](QPoint at, QPoint step) {
        std::array<int, 2> widths{};
        for (int& width : widths) {
            const QRgb colour = shown.pixel(at);
            while (shown.pixel(at) == colour && width < 20) {
                ++width;
                at += step;
            }
        }
        return widths;
    };
    const std::map<const char*, std::array<int, 2>> sides = {
        {"left", lines({frame.left(), middle.y()}, {1, 0})},
        {"right", lines({frame.right(), middle.y()}, {-1, 0})},
        {"top", lines({middle.x(), frame.top()}, {0, 1})},
        {"bottom", lines({middle.x(), frame.bottom()}, {0, -1})}};
    for (const auto& [side, widths] : sides) {
        // Each line one logical pixel and both two, give or take the device pixel a fractional
        // scale splits between them.
        for (const int width : widths) {
            EXPECT_LT(std::abs(width - ratio), 1.0) << side << " at scale " << ratio;
        }
        EXPECT_LE(std::abs(widths[0] + widths[1] - QtBoardSurface::BorderWidth * ratio), 0.5)
            << side << " at scale " << ratio << ": " << widths[0] << " + " << widths[1];
    }
}

} // namespace
} // namespace quibbit
