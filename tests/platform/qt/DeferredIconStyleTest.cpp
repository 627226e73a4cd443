/*
 * Checks DeferredIconStyle, a proxy around a QStyle. Its standard icons must draw the same pixels
 * as the wrapped style's icons at several sizes and in both layout directions. An icon that
 * outlives its proxy must fall back to the application's style. Icons are compared by rendering
 * them to images.
 */
#include "platform/qt/DeferredIconStyle.h"

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace quibbit {
namespace {

QImage Drawn(const QIcon& icon, int size) {
    // Rendering to an image lets two icons be compared pixel by pixel, whatever object makes them.
    return icon.pixmap(QSize(size, size)).toImage();
}

struct IconCase {
    const char* Name;
    QStyle::StandardPixmap Which;
    Qt::LayoutDirection Direction;
};

std::ostream& operator<<(std::ostream& out, const IconCase& iconCase) {
    return out << iconCase.Name;
}

class DeferredIconStyleTest : public testing::TestWithParam<IconCase> {
protected:
    // The same style twice: bare, and inside the proxy.
    std::unique_ptr<QStyle> Bare{QStyleFactory::create(QStringLiteral("fusion"))};
    // A separate fusion instance, so the bare style and the proxy share no state.
    DeferredIconStyle Deferring{QStyleFactory::create(QStringLiteral("fusion"))};
};

TEST_P(DeferredIconStyleTest, GivesTheStylesOwnIconWhenDrawn) {
    QStyleOption option;
    option.direction = GetParam().Direction;
    const QIcon expected = Bare->standardIcon(GetParam().Which, &option);
    const QIcon deferred = Deferring.standardIcon(GetParam().Which, &option);
    // With no icon from fusion, the comparison below would prove nothing, so the test stops here.
    ASSERT_FALSE(expected.isNull());
    EXPECT_FALSE(deferred.isNull());
    // The deferred icon must report the same sizes before it is drawn.
    EXPECT_EQ(deferred.availableSizes(), expected.availableSizes());
    for (const int size : {8, 16, 32}) {
        EXPECT_EQ(Drawn(deferred, size), Drawn(expected, size)) << size << " px";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeferredIconStyleTest,
    testing::Values(
        IconCase{"MenuBarOverflow", QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight},
        IconCase{"MenuBarOverflowRightToLeft", QStyle::SP_ToolBarHorizontalExtensionButton,
                 Qt::RightToLeft},
        IconCase{"ToolBarOverflow", QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight},
        IconCase{"OtherIconsPassStraightThrough", QStyle::SP_MessageBoxWarning, Qt::LeftToRight}),
    [](const testing::TestParamInfo<IconCase>& info) { return std::string(info.param.Name); });

TEST(DeferredIconStyle, AnIconOutlivingItsStyleComesFromTheApplicationsStyle) {
    auto style =
        std::make_unique<DeferredIconStyle>(QStyleFactory::create(QStringLiteral("fusion")));
    const QIcon deferred = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    // The style is destroyed before the icon is drawn, so drawing must not depend on it.
    style.reset();
    const QIcon expected =
        QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_EQ(Drawn(deferred, 16), Drawn(expected, 16));
}

} // namespace
} // namespace quibbit
