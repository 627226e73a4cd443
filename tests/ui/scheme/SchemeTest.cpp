// The windows under the designed light scheme and under a dark one: every text measured on
// screen against the face it is drawn on.
#include "SchemeFixture.h"
#include "platform/qt/QtBoardSurface.h"

#include <QSettings>
#include <QStyle>
#include <array>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>

namespace quibbit {
namespace {

// Where Debian's qt6ct keeps the colour schemes it ships (scripts/install-deps installs it).
const char* const Qt6ctSchemes = "/usr/share/qt6ct/colors";
// How many made-up schemes of a random face and text.
constexpr unsigned RandomPairs = 6;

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

// Every role of every group in one colour.
QPalette AllOneColour(const QColor& colour) {
    QPalette scheme;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            scheme.setColor(static_cast<QPalette::ColorGroup>(group),
                            static_cast<QPalette::ColorRole>(role), colour);
        }
    }
    return scheme;
}

// A palette a player could make: a face and a text colour, the rest as Qt derives them.
QPalette FaceAndText(const QColor& face, const QColor& text, const QColor& disabledText) {
    QPalette scheme(face, face);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        scheme.setColor(QPalette::Active, role, text);
        scheme.setColor(QPalette::Inactive, role, text);
        scheme.setColor(QPalette::Disabled, role, disabledText);
    }
    scheme.setColor(QPalette::Base, face);
    return scheme;
}

// A qt6ct colour scheme file: each group's colours, as #aarrggbb, in QPalette's role order.
QPalette FromSchemeFile(const QString& path) {
    QSettings file(path, QSettings::IniFormat);
    QPalette scheme;
    const std::array<std::pair<const char*, QPalette::ColorGroup>, 3> groups = {
        {{"ColorScheme/active_colors", QPalette::Active},
         {"ColorScheme/inactive_colors", QPalette::Inactive},
         {"ColorScheme/disabled_colors", QPalette::Disabled}}};
    for (const auto& [key, group] : groups) {
        const QStringList colours = file.value(QString::fromLatin1(key)).toStringList();
        EXPECT_GE(colours.size(), int(QPalette::PlaceholderText)) << path.toStdString();
        for (int role = 0; role < colours.size() && role < QPalette::NColorRoles; ++role) {
            scheme.setColor(group, static_cast<QPalette::ColorRole>(role),
                            QColor::fromString(colours[role].trimmed()));
        }
    }
    return scheme;
}

// A scheme of the sweep: a desktop's, a scheme file qt6ct ships, or one made up.
struct SweptScheme {
    std::string Name;
    std::function<QPalette()> Make;
};

// Named by its scheme in the test's listing, not dumped as bytes.
void PrintTo(const SweptScheme& scheme, std::ostream* out) {
    *out << scheme.Name;
}

std::vector<SweptScheme> SweptSchemes() {
    std::vector<SweptScheme> schemes;
    for (const DarkScheme& dark : DarkSchemes) {
        schemes.push_back({dark.Name, [&dark] { return ToPalette(dark); }});
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Qt6ctSchemes, error)) {
        const std::string path = entry.path().string();
        schemes.push_back({"shipped_" + entry.path().stem().string(),
                           [path] { return FromSchemeFile(QString::fromStdString(path)); }});
    }
    schemes.push_back({"mid_grey", [] {
                           return FaceAndText(QColor(0x6e6e6e), QColor(0xf0f0f0), QColor(0xf0f0f0));
                       }});
    schemes.push_back({"light_mid_grey", [] {
                           return FaceAndText(QColor(0xa0a0a0), QColor(0x101010), QColor(0x101010));
                       }});
    schemes.push_back({"all_one_grey", [] { return AllOneColour(QColor(0x808080)); }});
    schemes.push_back({"all_one_dark", [] { return AllOneColour(QColor(0x202020)); }});
    schemes.push_back({"all_transparent", [] { return AllOneColour(QColor(0, 0, 0, 0)); }});
    schemes.push_back({"half_transparent", [] {
                           QPalette scheme =
                               FaceAndText(QColor(255, 255, 255, 128), QColor(40, 40, 40, 96),
                                           QColor(0, 0, 0, 0));
                           return scheme;
                       }});
    // Random faces and texts, the same ones every run.
    for (unsigned seed = 1; seed <= RandomPairs; ++seed) {
        schemes.push_back({"random_pair_" + std::to_string(seed), [seed] {
                               std::mt19937 random(seed);
                               std::uniform_int_distribution<unsigned> rgb(0, 0xffffff);
                               return FaceAndText(QColor(rgb(random)), QColor(rgb(random)),
                                                  QColor(rgb(random)));
                           }});
    }
    return schemes;
}

// The counters and About's texts in the colours they were designed with.
void ExpectDesignedColours(QWidget& snake, QWidget& about) {
    const std::map<const char*, std::pair<QRgb, QRgb>> designed = {
        // name: text, face
        {"lblApples", {0x000000, 0xffffff}},
        {"lblLives", {0x000000, 0xffffff}},
        {"lblScore", {0x000000, 0xffffff}},
    };
    for (const auto& [name, colours] : designed) {
        auto* counter = snake.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_EQ(counter->palette().color(counter->foregroundRole()).rgb() & 0xFFFFFFU,
                  colours.first)
            << name;
        EXPECT_EQ(Look(*counter, counter->contentsRect()).Face, colours.second) << name;
    }
    for (const char* name : {"lblTitle", "lblDescription", "lblDisclaimer"}) {
        auto* label = about.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black)) << name;
    }
}

// Until the application has dealt with a palette given while the windows are open.
void WaitForSchemeFollowed() {
    QTest::qWait(20);
}

TEST_F(SchemeTest, TheDesignedSchemeKeepsEveryColourAsDesigned) {
    UseScheme(QApplication::style()->standardPalette());
    EXPECT_EQ(QApplication::palette(), QApplication::style()->standardPalette());
    ShowAll();
    ExpectDesignedColours(*Snake, *About);
}

// With QUIBBIT_SCHEME_PICTURES naming a folder, the main window as it is at each step, for the
// documentation.
void KeepPicture(QWidget& window, const char* step) {
    const QString folder = qEnvironmentVariable("QUIBBIT_SCHEME_PICTURES");
    if (!folder.isEmpty()) {
        window.grab().save(folder + QStringLiteral("/live-switch-%1.png").arg(QLatin1String(step)));
    }
}

// Light, then dark while every window is open, then light again.
TEST_F(SchemeTest, ASchemeChangedWhileTheGameRunsIsFollowed) {
    const QPalette light = QApplication::style()->standardPalette();
    UseScheme(light);
    ShowAll();
    KeepPicture(*Snake, "1-light");
    QApplication::setPalette(ToPalette(DarkSchemes.front()));
    WaitForSchemeFollowed();
    KeepPicture(*Snake, "2-dark");
    ExpectEveryTextReads();
    ExpectMenuItemsRead(*Snake, *Snake->findChild<QMenu*>(QStringLiteral("mnuSpeedHeader")));
    QApplication::setPalette(light);
    WaitForSchemeFollowed();
    KeepPicture(*Snake, "3-light");
    EXPECT_EQ(QApplication::palette(), light);
    ExpectDesignedColours(*Snake, *About);
}

class DarkSchemeTest : public SchemeTest, public testing::WithParamInterface<SweptScheme> {};

TEST_P(DarkSchemeTest, EveryTextReadsOnItsOwnFace) {
    UseScheme(GetParam().Make());
    ShowAll();
    ExpectEveryTextReads();
}

TEST_P(DarkSchemeTest, TheBoardKeepsItsFaceAndTheCountersTheirs) {
    const QPalette scheme = GetParam().Make();
    UseScheme(scheme);
    ShowAll();
    auto* board = Snake->findChild<QtBoardSurface*>(QStringLiteral("picGame"));
    // As the scheme gives it, only drawn opaque where it is not.
    // The window's group: a scheme may give an inactive window another one.
    const QPalette::ColorGroup group =
        Snake->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    const QRgb highlightedText =
        QApplication::palette().color(group, QPalette::HighlightedText).rgb() & 0xFFFFFFU;
    if (scheme.color(group, QPalette::HighlightedText).alpha() == 255) {
        EXPECT_EQ(highlightedText,
                  scheme.color(group, QPalette::HighlightedText).rgb() & 0xFFFFFFU);
    }
    // The board is drawn in the active colours whichever window has the focus.
    EXPECT_EQ(Look(*board, board->contentsRect()).Face,
              QApplication::palette().color(QPalette::Active, QPalette::HighlightedText).rgb() &
                  0xFFFFFFU);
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
    UseScheme(GetParam().Make());
    const QPalette readable = QApplication::palette();
    const auto contrast = [&readable](QPalette::ColorGroup textGroup, QPalette::ColorRole text,
                                      QPalette::ColorGroup faceGroup, QPalette::ColorRole face) {
        return ContrastRatio(ToColour(readable.color(textGroup, text).rgb()),
                             ToColour(readable.color(faceGroup, face).rgb()));
    };
    // The window text as a box shows it; the menus' text is read from the menu as drawn below.
    for (const QPalette::ColorRole text : {QPalette::WindowText}) {
        for (const QPalette::ColorRole face : {QPalette::Window, QPalette::Base}) {
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                EXPECT_GE(contrast(group, text, group, face), ReadableContrast)
                    << "group " << group << ", text " << text << " on " << face;
            }
            // A disabled label on the enabled window.
            EXPECT_GE(contrast(QPalette::Disabled, text, QPalette::Active, face), DimmedContrast)
                << "disabled text " << text << " on " << face;
        }
        EXPECT_GE(contrast(QPalette::Disabled, text, QPalette::Active, text), DistinctContrast)
            << "disabled text " << text << " beside the enabled one";
    }
    EXPECT_GE(contrast(QPalette::Active, QPalette::HighlightedText, QPalette::Active,
                       QPalette::Highlight),
              ReadableContrast);
    // And as drawn: an open menu with a disabled item, and a message box.
    Snake = &Show(std::make_unique<frmSnake>(Randoms, Sounds));
    ExpectMenuItemsRead(*Snake, *Snake->findChild<QMenu*>(QStringLiteral("mnuSpeedHeader")));
    ExpectGameMessageReads(*Snake);
}

INSTANTIATE_TEST_SUITE_P(Schemes, DarkSchemeTest, testing::ValuesIn(SweptSchemes()),
                         [](const testing::TestParamInfo<SweptScheme>& info) {
                             return info.param.Name;
                         });

} // namespace
} // namespace quibbit
