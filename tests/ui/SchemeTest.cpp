// The windows under the designed light scheme and under a dark one: every text measured on
// screen against the face it is drawn on.
#include "fakes/ScriptedRandom.h"
#include "platform/ProjectIdentity.h"
#include "platform/qt/QtBoardSurface.h"
#include "ui/ReadableScheme.h"
#include "ui/design/Contrast.h"
#include "ui/frmAbout.h"
#include "ui/frmInstructions.h"
#include "ui/frmSnake.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace quibbit {
namespace {

// A dark scheme, role by role in QPalette's order, for the active and inactive group and for
// the disabled one.
struct DarkScheme {
    const char* Name;
    std::array<QRgb, 21> Active;
    std::array<QRgb, 21> Disabled;
};

const std::array<DarkScheme, 2> DarkSchemes = {{
    {"qt6ct_darker",
     {0xffffff, 0x424245, 0x979797, 0x5e5c5b, 0x302f2e, 0x4a4947, 0xffffff,
      0xffffff, 0xffffff, 0x3d3d3d, 0x222020, 0xe7e4e0, 0x12608a, 0xf9f9f9,
      0x0986d3, 0xa70b06, 0x5c5b5a, 0xffffff, 0x3f3f36, 0xffffff, 0xffffff},
     {0x808080, 0x424245, 0x979797, 0x5e5c5b, 0x302f2e, 0x4a4947, 0x808080,
      0xffffff, 0x808080, 0x3d3d3d, 0x222020, 0xe7e4e0, 0x12608a, 0x808080,
      0x0986d3, 0xa70b06, 0x5c5b5a, 0xffffff, 0x3f3f36, 0xffffff, 0xffffff}},
    // Fusion's own palette when GTK's platform theme asks for Adwaita:dark.
    {"fusion_under_adwaita_dark",
     {0xf0f0f0, 0x323232, 0x4b4b4b, 0x2a2a2a, 0x212121, 0x262626, 0xf0f0f0,
      0x4b4b4b, 0xf0f0f0, 0x242424, 0x323232, 0x191919, 0x308cc6, 0xf0f0f0,
      0x308cc6, 0xff00ff, 0x2b2b2b, 0x000000, 0xffffdc, 0x000000, 0xf0f0f0},
     {0x828282, 0x323232, 0x4b4b4b, 0x2a2a2a, 0xbebebe, 0x262626, 0x828282,
      0x4b4b4b, 0x828282, 0x323232, 0x323232, 0x252525, 0x919191, 0xf0f0f0,
      0x308cc6, 0xff00ff, 0x2b2b2b, 0x000000, 0xffffdc, 0x000000, 0xf0f0f0}},
}};

QPalette ToPalette(const DarkScheme& dark) {
    QPalette scheme;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            scheme.setColor(group, colorRole, QColor::fromRgb(dark.Active[role]));
        }
        scheme.setColor(QPalette::Disabled, colorRole, QColor::fromRgb(dark.Disabled[role]));
    }
    return scheme;
}

Colour ToColour(QRgb pixel) {
    return RgbColour(static_cast<std::uint8_t>(qRed(pixel)),
                     static_cast<std::uint8_t>(qGreen(pixel)),
                     static_cast<std::uint8_t>(qBlue(pixel)));
}

// What a reader sees of a text: its face, the colour most of the area shows, and the contrast
// of the text's strongest pixel against it.
struct Seen {
    QRgb Face = 0;
    double Contrast = 1.0;
};

Seen Look(QWidget& widget, const QRect& area) {
    const QImage shown = widget.grab(area).toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            ++counts[shown.pixel(x, y) & 0xFFFFFFU];
        }
    }
    Seen seen;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            seen.Face = colour;
        }
    }
    for (const auto& [colour, count] : counts) {
        seen.Contrast =
            std::max(seen.Contrast, ContrastRatio(ToColour(colour), ToColour(seen.Face)));
    }
    return seen;
}

// Inside the frame and the button's bevel, where only the face and the text are.
QRect TextArea(QWidget& widget) {
    if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        return button->rect().adjusted(6, 6, -6, -6);
    }
    return qobject_cast<QLabel*>(&widget)->contentsRect();
}

class SchemeTest : public testing::Test {
protected:
    void TearDown() override {
        Windows.clear();
        QApplication::setPalette(Original);
    }

    void UseScheme(const QPalette& scheme) {
        QApplication::setPalette(scheme);
        UseReadableScheme();
    }

    template <typename Window> Window& Show(std::unique_ptr<Window> window) {
        Window& shown = *window;
        shown.setAttribute(Qt::WA_DeleteOnClose, false);
        shown.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&shown));
        Windows.push_back(std::move(window));
        return shown;
    }

    void ShowAll() {
        Snake = &Show(std::make_unique<frmSnake>(Randoms));
        About = &Show(std::make_unique<frmAbout>(Identity));
        Instructions = &Show(std::make_unique<frmInstructions>());
    }

    // Every label and button of the three windows, buttons enabled and disabled.
    void ExpectEveryTextReads() {
        for (QWidget* window : std::initializer_list<QWidget*>{Snake, About, Instructions}) {
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                if (qobject_cast<QLabel*>(widget) == nullptr &&
                    qobject_cast<QPushButton*>(widget) == nullptr) {
                    continue;
                }
                for (const bool enabled : {true, false}) {
                    if (qobject_cast<QLabel*>(widget) != nullptr && !enabled) {
                        continue;
                    }
                    const bool was = widget->isEnabled();
                    widget->setEnabled(enabled);
                    const Seen seen = Look(*widget, TextArea(*widget));
                    EXPECT_GE(seen.Contrast, ReadableContrast)
                        << widget->objectName().toStdString() << (enabled ? "" : " (disabled)")
                        << " on " << QColor(seen.Face).name().toStdString();
                    widget->setEnabled(was);
                }
            }
        }
    }

    const QPalette Original = QApplication::palette();
    fakes::ScriptedRandom Randoms;
    ProjectIdentity Identity;
    std::vector<std::unique_ptr<QWidget>> Windows;
    frmSnake* Snake = nullptr;
    frmAbout* About = nullptr;
    frmInstructions* Instructions = nullptr;
};

TEST_F(SchemeTest, TheDesignedSchemeKeepsEveryColourAsDesigned) {
    UseScheme(QApplication::style()->standardPalette());
    EXPECT_EQ(QApplication::palette(), QApplication::style()->standardPalette());
    ShowAll();
    const std::map<const char*, std::pair<QRgb, QRgb>> designed = {
        // name: text, face
        {"lblApples", {0x000000, 0xffffff}},
        {"lblLives", {0x000000, 0xffffff}},
        {"lblScore", {0x000000, 0xffffff}},
    };
    for (const auto& [name, colours] : designed) {
        auto* counter = Snake->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_EQ(counter->palette().color(counter->foregroundRole()).rgb() & 0xFFFFFFU,
                  colours.first)
            << name;
        EXPECT_EQ(Look(*counter, counter->contentsRect()).Face, colours.second) << name;
    }
    for (const char* name : {"lblTitle", "lblDescription", "lblDisclaimer"}) {
        auto* label = About->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black)) << name;
    }
}

class DarkSchemeTest : public SchemeTest, public testing::WithParamInterface<DarkScheme> {};

TEST_P(DarkSchemeTest, EveryTextReadsOnItsOwnFace) {
    UseScheme(ToPalette(GetParam()));
    ShowAll();
    ExpectEveryTextReads();
}

TEST_P(DarkSchemeTest, TheBoardKeepsItsFaceAndTheCountersTheirs) {
    const QPalette scheme = ToPalette(GetParam());
    UseScheme(scheme);
    ShowAll();
    auto* board = Snake->findChild<QtBoardSurface*>(QStringLiteral("picGame"));
    const QRgb highlightedText = scheme.color(QPalette::HighlightedText).rgb() & 0xFFFFFFU;
    EXPECT_EQ(Look(*board, board->contentsRect()).Face, highlightedText);
    for (const char* name : {"lblApples", "lblLives"}) {
        auto* counter = Snake->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_EQ(Look(*counter, counter->contentsRect()).Face, highlightedText) << name;
    }
    auto* score = Snake->findChild<QLabel*>(QStringLiteral("lblScore"));
    EXPECT_EQ(Look(*score, score->contentsRect()).Face, 0xffffffU);
}

// The menus and message boxes take their colours from the application's palette: each text role
// against each face a style draws it on, enabled and disabled, and the highlighted item.
TEST_P(DarkSchemeTest, MenusAndBoxesRead) {
    UseScheme(ToPalette(GetParam()));
    const QPalette readable = QApplication::palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole text :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            for (const QPalette::ColorRole face :
                 {QPalette::Window, QPalette::Base, QPalette::Button}) {
                EXPECT_GE(ContrastRatio(ToColour(readable.color(group, text).rgb()),
                                        ToColour(readable.color(group, face).rgb())),
                          ReadableContrast)
                    << "group " << group << ", text " << text << " on " << face;
            }
        }
    }
    EXPECT_GE(ContrastRatio(ToColour(readable.color(QPalette::HighlightedText).rgb()),
                            ToColour(readable.color(QPalette::Highlight).rgb())),
              ReadableContrast);
    // And as drawn: an open menu with a disabled item, and a message box.
    Snake = &Show(std::make_unique<frmSnake>(Randoms));
    auto* speed = Snake->findChild<QMenu*>(QStringLiteral("mnuSpeedHeader"));
    speed->actions().front()->setEnabled(false);
    speed->popup(Snake->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(speed));
    for (QAction* item : speed->actions()) {
        const Seen seen = Look(*speed, speed->actionGeometry(item).adjusted(2, 2, -2, -2));
        EXPECT_GE(seen.Contrast, ReadableContrast) << item->text().toStdString();
    }
    speed->hide();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Splat!"), QStringLiteral("You crashed!"),
                    QMessageBox::Ok, Snake);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            EXPECT_GE(Look(*label, label->contentsRect()).Contrast, ReadableContrast);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, DarkSchemeTest, testing::ValuesIn(DarkSchemes),
                         [](const testing::TestParamInfo<DarkScheme>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace quibbit
