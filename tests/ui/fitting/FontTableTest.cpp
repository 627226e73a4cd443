// The three windows at the desktop fonts players have: every text fits its designed box, drawn at
// the desktop's size where it can be, and no box moves or grows.
#include "fakes/RecordingSoundOutput.h"
#include "fakes/ScriptedRandom.h"
#include "platform/AppIdentity.h"
#include "ui/fitting/FittedButton.h"
#include "ui/fitting/FittedFont.h"
#include "ui/fitting/FittedLabel.h"
#include "ui/fitting/FontFit.h"
#include "ui/languages/Translations.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/frmAbout.h"
#include "ui/windows/frmInstructions.h"
#include "ui/windows/frmSnake.h"

#include <QApplication>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace quibbit {
namespace {

// A fixed title and version keep the about window's texts, and so their fitted sizes, the same on
// every run.
class FixedIdentity : public AppIdentity {
public:
    std::string AppTitle() const override { return "Quibbit"; }
    AppVersionNumber AppVersion() const override { return {1, 0, 1}; }
};

using Geometries = std::map<QString, QRect>;

// Every fitted text of the three windows, by window and object name.
class OpenWindows {
public:
    // Unscripted random draws return 0.5, so the main window starts the same way each time.
    // Waiting until each window is exposed lets layout and fitting finish before the labels and
    // buttons are gathered under "window.object" keys.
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
    // Closing every top-level window and flushing deferred deletes clears the windows away, so the
    // next OpenWindows, often at another font, starts from nothing.
    ~OpenWindows() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            window->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Labels and buttons share one map, keyed by window and object name, so the geometries can be
    // compared as a whole.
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
    fakes::RecordingSoundOutput Sounds;
    AppWindows Windows{Randoms, Sounds, Identity};
    std::map<QString, FittedLabel*> Labels;
    std::map<QString, FittedButton*> Buttons;
};

// The designed boxes are measured at the desktop font inside their own scope, so those windows are
// closed before the parameter's point size is made the application font.
class FontTableTest : public testing::TestWithParam<double> {
protected:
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

// Every label and button of the open windows holds its text at the desktop's size or below it;
// beyond the floor only where allowed. Returns the label drawn smallest against the desktop's
// size, and that size.
std::pair<QString, double> ExpectEveryTextFits(const OpenWindows& windows, double desktopSize,
                                               bool floorAllowed) {
    // The tightest entry starts at the desktop size with no name and is replaced only by a
    // strictly smaller label size, so the name stays empty when every label keeps the desktop
    // size.
    std::pair<QString, double> tightest{QString(), desktopSize};
    for (const auto& [name, label] : windows.Labels) {
        const QFont shown = label->ShownFont();
        const QRect area = label->contentsRect();
        const QRect needed =
            QFontMetrics(shown).boundingRect(area, label->ShownFlags(), label->ShownText());
        // A label whose text overflows passes only when the floor is allowed and it has already
        // shrunk to the floor.
        EXPECT_TRUE(area.contains(needed) ||
                    (floorAllowed && shown.pointSizeF() <= ReadableFloor()))
            << name.toStdString() << " needs " << needed.width() << "x" << needed.height() << " in "
            << area.width() << "x" << area.height();
        EXPECT_LE(shown.pointSizeF(), desktopSize) << name.toStdString();
        if (shown.pointSizeF() < tightest.second) {
            tightest = {name, shown.pointSizeF()};
        }
    }
    for (const auto& [name, button] : windows.Buttons) {
        // Buttons are checked in their caption area, with the caption centred as drawn.
        const QRect area = button->CaptionArea();
        const QFont shown = button->ShownFont();
        const QRect needed =
            QFontMetrics(shown).boundingRect(area, Qt::AlignCenter, button->text());
        EXPECT_TRUE(area.contains(needed)) << name.toStdString();
        // Clear of the focus frame, which the style draws one pixel wide inside its rectangle.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style paints the focus frame one pixel wide inside its rectangle, so the rectangle
        // is shrunk by a pixel on every side to get the room the glyphs must stay within.
        const QRect insideFocus =
            button->style()
                ->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button)
                .adjusted(1, 1, -1, -1);
        // The glyphs' own ink, mnemonic marker aside, centred as the style centres the caption.
        const QRect drawn =
            QFontMetrics(shown).tightBoundingRect(QString(button->text()).remove(QLatin1Char('&')));
        EXPECT_TRUE(drawn.width() <= insideFocus.width() && drawn.height() <= insideFocus.height())
            << name.toStdString() << " draws " << drawn.width() << "x" << drawn.height()
            << " inside a focus frame of " << insideFocus.width() << "x" << insideFocus.height();
        // Buttons must stay above the floor unless the caller allows it.
        EXPECT_TRUE(floorAllowed || shown.pointSizeF() > ReadableFloor()) << name.toStdString();
    }
    return tightest;
}

// Changing the desktop size must change only the fonts, never a window's geometry.
TEST_P(FontTableTest, EveryTextFitsItsBoxAndNoBoxMoves) {
    OpenWindows windows;
    EXPECT_EQ(windows.Boxes(), DesignedBoxes);
    // The counts guard against a renamed or missing widget silently leaving the fit checks with
    // less to check.
    ASSERT_EQ(windows.Labels.size(), 11U); // six in the main window, one and four in the others
    ASSERT_EQ(windows.Buttons.size(), 4U);
    ExpectEveryTextFits(windows, GetParam(), true);
}

// The texts of the main window that belong together.
const std::vector<std::vector<QString>> Groups = {
    {"frmSnake.Label2", "frmSnake.Label1", "frmSnake.lblScoreMark"},
    {"frmSnake.lblApples", "frmSnake.lblLives", "frmSnake.lblScore"},
    {"frmSnake.cmdLeft", "frmSnake.cmdRight"}};

// Each name is looked up among the labels first and otherwise taken as a button; at() throws if it
// is neither.
TEST_P(FontTableTest, TextsThatBelongTogetherShareOneSize) {
    OpenWindows windows;
    for (const std::vector<QString>& group : Groups) {
        std::set<double> sizes;
        for (const QString& name : group) {
            const auto label = windows.Labels.find(name);
            sizes.insert(label != windows.Labels.end()
                             ? label->second->ShownFont().pointSizeF()
                             : windows.Buttons.at(name)->ShownFont().pointSizeF());
        }
        EXPECT_EQ(sizes.size(), 1U) << group.front().toStdString() << " and its group";
    }
}

// Test names such as "10pt" come from the integer part of the size.
INSTANTIATE_TEST_SUITE_P(DesktopPointSizes, FontTableTest,
                         testing::Values(8.0, 9.0, 10.0, 11.0, 12.0),
                         [](const testing::TestParamInfo<double>& info) {
                             return std::to_string(static_cast<int>(info.param)) + "pt";
                         });

// Each translation at each desktop size: every text in its designed box, none at the floor.
class TranslatedFontTableTest : public testing::TestWithParam<std::tuple<const char*, double>> {
protected:
    // A translation that fails to load stops the test before any window opens, and TearDown
    // returns to the desktop's own language and font.
    void SetUp() override {
        DesktopFont = QApplication::font();
        ASSERT_TRUE(Translations::Load(QString::fromLatin1(std::get<0>(GetParam()))));
        QFont font = DesktopFont;
        font.setPointSizeF(std::get<1>(GetParam()));
        QApplication::setFont(font);
    }
    void TearDown() override {
        QApplication::setFont(DesktopFont);
        Translations::LoadForDesktop();
    }

    QFont DesktopFont;
};

// Unlike the untranslated table, no text may reach the floor here, and the smallest label size is
// printed so the tightest fit can be followed across languages.
TEST_P(TranslatedFontTableTest, EveryTextFitsItsBoxAboveTheFloor) {
    OpenWindows windows;
    ASSERT_EQ(windows.Labels.size(), 11U);
    ASSERT_EQ(windows.Buttons.size(), 4U);
    const auto [name, size] = ExpectEveryTextFits(windows, std::get<1>(GetParam()), false);
    EXPECT_GT(size, ReadableFloor()) << name.toStdString();
    if (!name.isEmpty()) {
        std::cout << "tightest: " << name.toStdString() << " at " << size << " pt\n";
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, TranslatedFontTableTest,
                         testing::Combine(testing::Values("de", "es", "fr", "it", "pl", "pt_BR",
                                                          "ru"),
                                          testing::Values(8.0, 9.0, 10.0, 11.0, 12.0)),
                         [](const testing::TestParamInfo<std::tuple<const char*, double>>& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param))) +
                                    "pt";
                         });

// A font in which the captions would shrink each by its own amount, alone: "Apples:" has more
// to fit in its box than "Lives:" and "Score:" have in theirs.
TEST(WideDesktopFont, TheCaptionsShrinkAsOne) {
    const QFont desktop = QApplication::font();
    QFont wide = desktop;
    wide.setPointSizeF(12.0);
    wide.setStretch(QFont::Expanded);
    QApplication::setFont(wide);
    {
        OpenWindows windows;
        std::set<double> alone;
        std::set<double> shown;
        for (const QString& name : Groups.front()) {
            FittedLabel& caption = *windows.Labels.at(name);
            // FittedFont is called directly with the caption's own fit check, giving the size it
            // would take outside its group.
            alone.insert(FittedFont(caption.font(), [&caption](const QFontMetrics& metrics) {
                             return caption.Fits(metrics);
                         }).pointSizeF());
            shown.insert(caption.ShownFont().pointSizeF());
        }
        EXPECT_GT(alone.size(), 1U) << "expected captions that would shrink apart in this font";
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(*shown.begin(), *alone.begin()) << "the group takes the smallest size";
    }
    // The desktop font is restored by hand, since this test has no fixture to do it.
    QApplication::setFont(desktop);
}

// At the unchanged desktop font, every label but the instructions text and every button is shown
// at its own font size, with no shrinking at all.
TEST(DesktopDefaultFont, EveryTextButTheInstructionsKeepsItsFullSize) {
    OpenWindows windows;
    for (const auto& [name, label] : windows.Labels) {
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
