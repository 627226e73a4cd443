// Any palette a desktop could give: every role of every group drawn on its own, alpha included,
// and the families of schemes that went wrong before. Each case shows the real windows under it
// and reads every text from the pixels against the face it is drawn on.
#include "SchemeFixture.h"

#include <QPalette>
#include <array>
#include <gtest/gtest-spi.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>
#include <sstream>
#include <string>

namespace quibbit {
std::string Described(const QPalette& scheme);
} // namespace quibbit

// How RapidCheck shows a shrunk scheme: role by role, group by group.
inline std::ostream& operator<<(std::ostream& out, const QPalette& scheme) {
    return out << quibbit::Described(scheme);
}

namespace quibbit {
namespace {

constexpr std::array<QPalette::ColorGroup, 3> Groups = {QPalette::Active, QPalette::Inactive,
                                                        QPalette::Disabled};

rc::Gen<QRgb> GenRgb() {
    return rc::gen::map(rc::gen::inRange<QRgb>(0, 0x1000000), [](QRgb rgb) { return rgb; });
}

// Mostly opaque, as schemes are; now and then see-through to any degree.
rc::Gen<QColor> GenColour() {
    return rc::gen::apply(
        [](QRgb rgb, int alpha) {
            QColor colour = QColor::fromRgb(rgb);
            colour.setAlpha(alpha);
            return colour;
        },
        GenRgb(),
        rc::gen::weightedOneOf<int>({{8, rc::gen::just(255)}, {1, rc::gen::inRange(0, 256)}}));
}

QColor Grey(int level) {
    return {level, level, level};
}

// Every role of every group independently.
rc::Gen<QPalette> GenAnyPalette() {
    return rc::gen::map(
        rc::gen::container<std::vector<QColor>>(Groups.size() * QPalette::NColorRoles, GenColour()),
        [](const std::vector<QColor>& colours) {
            QPalette scheme;
            std::size_t next = 0;
            for (const QPalette::ColorGroup group : Groups) {
                for (int role = 0; role < QPalette::NColorRoles; ++role) {
                    scheme.setColor(group, static_cast<QPalette::ColorRole>(role), colours[next++]);
                }
            }
            return scheme;
        });
}

// A scheme a player makes of a few colours, the rest as Qt derives them from the button and the
// window, with the texts set apart.
QPalette Derived(const QColor& button, const QColor& window, const QColor& windowText,
                 const QColor& base, const QColor& text, const QColor& buttonText) {
    QPalette scheme(button, window);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        scheme.setColor(group, QPalette::WindowText, windowText);
        scheme.setColor(group, QPalette::Base, base);
        scheme.setColor(group, QPalette::Text, text);
        scheme.setColor(group, QPalette::ButtonText, buttonText);
    }
    return scheme;
}

rc::Gen<QPalette> GenDarkWindowLightButtons() {
    return rc::gen::apply(
        [](int window, int button, QRgb text) {
            return Derived(Grey(button), Grey(window), QColor(Qt::white), Grey(button),
                           QColor::fromRgb(text), QColor::fromRgb(text));
        },
        rc::gen::inRange(0, 0x60), rc::gen::inRange(0xa0, 0x100), GenRgb());
}

rc::Gen<QPalette> GenTextUnlikeWindowText() {
    return rc::gen::apply(
        [](QRgb window, QRgb windowText, QRgb base, QRgb text) {
            return Derived(QColor::fromRgb(window), QColor::fromRgb(window),
                           QColor::fromRgb(windowText), QColor::fromRgb(base),
                           QColor::fromRgb(text), QColor::fromRgb(windowText));
        },
        GenRgb(), GenRgb(), GenRgb(), GenRgb());
}

rc::Gen<QPalette> GenNearGreys() {
    return rc::gen::apply(
        [](int level, int a, int b, int c) {
            return Derived(Grey(level), Grey(std::clamp(level + a, 0, 255)),
                           Grey(std::clamp(level + b, 0, 255)), Grey(level),
                           Grey(std::clamp(level + c, 0, 255)),
                           Grey(std::clamp(level - b, 0, 255)));
        },
        rc::gen::inRange(0, 256), rc::gen::inRange(-12, 13), rc::gen::inRange(-12, 13),
        rc::gen::inRange(-12, 13));
}

rc::Gen<QPalette> GenBaseOppositeWindow() {
    return rc::gen::apply(
        [](int window, QRgb textTint) {
            const int base = 255 - window;
            const QColor tint = QColor::fromRgb(textTint);
            return Derived(Grey(window), Grey(window), tint, Grey(base), tint, tint);
        },
        rc::gen::inRange(0, 256), GenRgb());
}

rc::Gen<QPalette> GenScheme() {
    return rc::gen::weightedOneOf<QPalette>({{4, GenAnyPalette()},
                                             {1, GenDarkWindowLightButtons()},
                                             {1, GenTextUnlikeWindowText()},
                                             {1, GenNearGreys()},
                                             {1, GenBaseOppositeWindow()}});
}

} // namespace

std::string Described(const QPalette& scheme) {
    std::ostringstream out;
    for (const QPalette::ColorGroup group : Groups) {
        out << "group " << group << ":";
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            out << ' '
                << scheme.color(group, static_cast<QPalette::ColorRole>(role))
                       .name(QColor::HexArgb)
                       .toStdString();
        }
        out << '\n';
    }
    return out.str();
}

namespace {

// What the checks of the fixture found wrong, as one text; they report to this instead of
// failing the test, so that RapidCheck can shrink the scheme.
class FailuresCaught {
public:
    FailuresCaught()
        : Reporter(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                   &Results) {}

    std::string Text() const {
        std::string text;
        for (int index = 0; index < Results.size(); ++index) {
            if (Results.GetTestPartResult(index).failed()) {
                text += Results.GetTestPartResult(index).message();
                text += '\n';
            }
        }
        return text;
    }

private:
    testing::TestPartResultArray Results;
    testing::ScopedFakeTestPartResultReporter Reporter;
};

RC_GTEST_FIXTURE_PROP(SchemeTest, EveryTextReadsUnderAnyScheme, ()) {
    const QPalette scheme = *GenScheme().as("scheme");
    RC_TAG(scheme.color(QPalette::Window).lightness() < 128 ? "dark window" : "light window");
    std::string failures;
    {
        const FailuresCaught caught;
        UseScheme(scheme);
        ShowAll();
        ExpectEveryTextReads();
        // The File menu: its first item has no check box beside its text.
        ExpectMenuItemsRead(*Snake, *Snake->findChild<QMenu*>(QStringLiteral("mnuFile")));
        ExpectGameMessageReads(*Snake);
        failures = caught.Text();
    }
    Windows.clear();
    QApplication::setPalette(Original);
    RC_ASSERT(failures == std::string());
}

} // namespace
} // namespace quibbit
