// Run by CTest once per scale factor (QT_SCALE_FACTOR): the board's inner area shows the board
// and nothing else, at start and after a few ticks, and its dots stay on whole device pixels.
#include "fakes/ScriptedRandom.h"
#include "platform/qt/QtBoardSurface.h"
#include "support/QtTimerPeer.h"
#include "support/frmSnakePeer.h"
#include "ui/frmSnake.h"

#include <QAction>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace quibbit {
namespace {

class BoardScaleTest : public testing::Test {
protected:
    void SetUp() override {
        // Apples on (1, 1) and (49, 23), well inside the walls.
        Randoms.Push({0.0F, 0.0F, 0.97F, 0.95F});
        Randoms.WhenEmpty = [] { return 0.5F; };
        Window = std::make_unique<frmSnake>(Randoms);
        Window->setAttribute(Qt::WA_DeleteOnClose, false);
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Board = Window->findChild<QtBoardSurface*>(QStringLiteral("picGame"));
        ASSERT_NE(Board, nullptr);
    }

    // The colour of each device pixel whose centre lies in the board's inner area, counted.
    std::map<QRgb, int> InnerColours() const {
        QCoreApplication::processEvents();
        const QImage shown = Window->grab().toImage();
        const double ratio = Window->devicePixelRatioF();
        const QRect inner = Board->contentsRect().translated(Board->mapTo(Window.get(), QPoint()));
        std::map<QRgb, int> colours;
        for (int y = static_cast<int>(std::floor(inner.top() * ratio));
             y < std::ceil((inner.bottom() + 1) * ratio); ++y) {
            for (int x = static_cast<int>(std::floor(inner.left() * ratio));
                 x < std::ceil((inner.right() + 1) * ratio); ++x) {
                const double centreX = (x + 0.5) / ratio;
                const double centreY = (y + 0.5) / ratio;
                if (centreX < inner.left() || centreX >= inner.right() + 1 ||
                    centreY < inner.top() || centreY >= inner.bottom() + 1) {
                    continue;
                }
                ++colours[shown.pixel(x, y) | 0xFF000000U];
            }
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
    std::unique_ptr<frmSnake> Window;
    QtBoardSurface* Board = nullptr;
};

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

} // namespace
} // namespace quibbit
