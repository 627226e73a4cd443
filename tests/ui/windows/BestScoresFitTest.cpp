#include "ui/windows/frmBestScores.h"

#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace quibbit {
namespace {

// At every scale the suite runs at, the best scores fit the screen's free area whole, so that
// Close stays in sight however large the scale makes them.
TEST(BestScoresFit, TheWindowFitsTheScreen) {
    frmBestScores window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QSize room = window.screen()->availableGeometry().size();
    EXPECT_LE(window.width(), room.width());
    EXPECT_LE(window.height(), room.height());
}

} // namespace
} // namespace quibbit
