// The three windows at the desktop fonts players have: every text fits its designed box, drawn at
// the desktop's size where it can be, and no box moves or grows.
#include "fakes/ScriptedRandom.h"
#include "platform/AppIdentity.h"
#include "ui/AppWindows.h"
#include "ui/FittedButton.h"
#include "ui/FittedLabel.h"
#include "ui/frmAbout.h"
#include "ui/frmInstructions.h"
#include "ui/frmSnake.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace quibbit {
namespace {

// Fixes the title and version at 1.0.1, so the windows' texts are the same whatever identity the
// build carries.
class FixedIdentity : public AppIdentity {
public:
    std::string AppTitle() const override { return "Quibbit"; }
    AppVersionNumber AppVersion() const override { return {1, 0, 1}; }
};

using Geometries = std::map<QString, QRect>;

// Every fitted text of the three windows, by window and object name.
class OpenWindows {
public:
    // Opens all three windows through AppWindows and waits for each to be exposed. Each text is
    // keyed as window name, a dot and object name, for example "frmInstructions.Label1". Random
    // numbers not scripted come back as 0.5.
    OpenWindows() {
        Randoms.WhenEmpty = [] { return 0.5F; };
        Windows.Start();
        Windows.OpenInstructions();
        Windows.OpenAbout();
        for (QWidget* window :
             {static_cast<QWidget*>(Windows.Main()), static_cast<QWidget*>(Windows.Instructions()),
              static_cast<QWidget*>(Windows.About())}) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
            for (auto* label : window->findChildren<FittedLabel*>()) {
                Labels[window->objectName() + "." + label->objectName()] = label;
            }
            for (auto* button : window->findChildren<FittedButton*>()) {
                Buttons[window->objectName() + "." + button->objectName()] = button;
            }
        }
    }
    // Closing every top-level window and then flushing deferred deletes leaves no window of this
    // set alive. The fixture relies on this before it changes the font, and the next set relies on
    // it to start clean.
    ~OpenWindows() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            window->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Labels and buttons share one map, so a name used by both would keep only the button's
    // geometry.
    Geometries Boxes() const {
        Geometries boxes;
        for (const auto& [name, label] : Labels) {
            boxes[name] = label->geometry();
        }
        for (const auto& [name, button] : Buttons) {
            boxes[name] = button->geometry();
        }
        return boxes;
    }

    fakes::ScriptedRandom Randoms;
    FixedIdentity Identity;
    AppWindows Windows{Randoms, Identity};
    std::map<QString, FittedLabel*> Labels;
    std::map<QString, FittedButton*> Buttons;
};

class FontTableTest : public testing::TestWithParam<double> {
protected:
    // The designed boxes are read at the desktop's own font first. The inner scope closes those
    // windows before the parameter's point size becomes the application font. TearDown puts the
    // desktop font back.
    void SetUp() override {
        DesktopFont = QApplication::font();
        {
            OpenWindows atDefault;
            DesignedBoxes = atDefault.Boxes();
        }
        QFont font = DesktopFont;
        font.setPointSizeF(GetParam());
        QApplication::setFont(font);
    }
    void TearDown() override { QApplication::setFont(DesktopFont); }

    QFont DesktopFont;
    Geometries DesignedBoxes;
};

TEST_P(FontTableTest, EveryTextFitsItsBoxAndNoBoxMoves) {
    OpenWindows windows;
    // Fitting may change the font a text is drawn in, but never the geometry of its box.
    EXPECT_EQ(windows.Boxes(), DesignedBoxes);
    ASSERT_EQ(windows.Labels.size(), 11U); // six in the main window, one and four in the others
    ASSERT_EQ(windows.Buttons.size(), 4U);
    for (const auto& [name, label] : windows.Labels) {
        const QFont shown = label->ShownFont();
        const QRect area = label->contentsRect();
        const QRect needed =
            QFontMetrics(shown).boundingRect(area, label->ShownFlags(), label->ShownText());
        // A label passes if the bounding rect of its shown text lies inside its contents rect.
        // Once the shown font is down to 6 pt or smaller, overflow is allowed.
        EXPECT_TRUE(area.contains(needed) || shown.pointSizeF() <= 6.0)
            << name.toStdString() << " needs " << needed.width() << "x" << needed.height() << " in "
            << area.width() << "x" << area.height();
        // Fitting only shrinks text. At 8 pt no label may be drawn larger than 8 pt, even when its
        // designed font is larger.
        EXPECT_LE(shown.pointSizeF(), GetParam()) << name.toStdString();
    }
    for (const auto& [name, button] : windows.Buttons) {
        // A button's caption is measured centred in its caption area, and unlike labels there is
        // no small-size allowance.
        const QRect area = button->CaptionArea();
        const QRect needed =
            QFontMetrics(button->ShownFont()).boundingRect(area, Qt::AlignCenter, button->text());
        EXPECT_TRUE(area.contains(needed)) << name.toStdString();
    }
}

// The names come from truncating the size, so 8.0 gives "8pt".
INSTANTIATE_TEST_SUITE_P(DesktopPointSizes, FontTableTest,
                         testing::Values(8.0, 9.0, 10.0, 11.0, 12.0),
                         [](const testing::TestParamInfo<double>& info) {
                             return std::to_string(static_cast<int>(info.param)) + "pt";
                         });

TEST(DesktopDefaultFont, EveryTextButTheInstructionsKeepsItsFullSize) {
    OpenWindows windows;
    for (const auto& [name, label] : windows.Labels) {
        // Label1 in the instructions window is left out, since its text is the one allowed to be
        // drawn smaller even at the desktop's own size.
        if (name == "frmInstructions.Label1") {
            continue;
        }
        EXPECT_EQ(label->ShownFont().pointSizeF(), label->font().pointSizeF())
            << name.toStdString();
    }
    for (const auto& [name, button] : windows.Buttons) {
        EXPECT_EQ(button->ShownFont().pointSizeF(), button->font().pointSizeF())
            << name.toStdString();
    }
}

} // namespace
} // namespace quibbit
