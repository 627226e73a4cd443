// Built to run at a scale factor of 2: two device pixels to a logical one.
#include "game/GameConstants.h"
#include "platform/qt/QtBoardSurface.h"
#include "support/QtBoardSurfacePeer.h"

#include <QTest>
#include <gtest/gtest.h>

namespace quibbit {
namespace {

TEST(HighDensityBoard, KeepsItsDrawingAtFullDeviceResolution) {
    QtBoardSurface board(BoardColumns, BoardRows);
    board.resize(465, 249);
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    ASSERT_EQ(board.devicePixelRatioF(), 2.0);
    board.ClearSurface();
    board.PlotDot(25, 12, 255);

    EXPECT_EQ(QtBoardSurfacePeer::Pixels(board).size(), QSize(922, 490));
    const QRect dot = QtBoardSurfacePeer::DotRect(board, 25, 12);
    EXPECT_EQ(dot.size(), QSize(20, 20));

    // What reaches the screen is the image pixel for pixel: a sharp edge, no scaled blur.
    QImage shown = board.grab().toImage();
    ASSERT_EQ(shown.devicePixelRatio(), 2.0);
    const QPoint border(2 * QtBoardSurface::BorderWidth, 2 * QtBoardSurface::BorderWidth);
    EXPECT_EQ(shown.pixelColor(border + dot.topLeft()), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(border + dot.bottomRight()), QColor(255, 0, 0));
    EXPECT_NE(shown.pixelColor(border + dot.topLeft() - QPoint(1, 0)), QColor(255, 0, 0));
    EXPECT_NE(shown.pixelColor(border + dot.bottomRight() + QPoint(1, 0)), QColor(255, 0, 0));
}

} // namespace
} // namespace quibbit
