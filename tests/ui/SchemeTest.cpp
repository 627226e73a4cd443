// The windows under the designed light scheme and under a dark one: every text measured on
// screen against the face it is drawn on.
#include "SchemeFixture.h"
#include "platform/qt/QtBoardSurface.h"

#include <QStyle>
#include <array>
#include <ostream>

namespace quibbit {
namespace {

// A dark scheme, role by role in QPalette's order, for the active and inactive group and for
// the disabled one.
struct DarkScheme {
    const char* Name;
    std::array<QRgb, 21> Active;
    std::array<QRgb, 21> Disabled;
};

// Named by its scheme in the test's listing, not dumped as bytes.
void PrintTo(const DarkScheme& scheme, std::ostream* out) {
    *out << scheme.Name;
}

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
    ExpectMenuItemsRead(*Snake, *Snake->findChild<QMenu*>(QStringLiteral("mnuSpeedHeader")));
    ExpectGameMessageReads(*Snake);
}

INSTANTIATE_TEST_SUITE_P(Schemes, DarkSchemeTest, testing::ValuesIn(DarkSchemes),
                         [](const testing::TestParamInfo<DarkScheme>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace quibbit
