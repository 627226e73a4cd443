#include "ui/scheme/ReadableScheme.h"

#include "ui/scheme/Contrast.h"
#include "ui/scheme/SchemeFollower.h"
#include "ui/scheme/TextColourKeeper.h"

#include <QApplication>
#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>
#include <QWidget>
#include <array>
#include <vector>

namespace quibbit {

namespace {

Colour ToColour(const QColor& colour) {
    return RgbColour(static_cast<std::uint8_t>(colour.red()),
                     static_cast<std::uint8_t>(colour.green()),
                     static_cast<std::uint8_t>(colour.blue()));
}

QColor ToQColor(Colour colour) {
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

// The scheme's colours a text may take instead, the usual text colours first.
std::vector<Colour> Candidates(const QPalette& scheme) {
    std::vector<Colour> colours;
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Window, QPalette::Text, QPalette::Base,
          QPalette::ButtonText, QPalette::Button, QPalette::BrightText, QPalette::Light,
          QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow, QPalette::Highlight,
          QPalette::HighlightedText}) {
        colours.push_back(ToColour(scheme.color(QPalette::Active, role)));
    }
    return colours;
}

// The faces a text of the scheme's own may lie on: the window and the base.
std::vector<Colour> Faces(const QPalette& scheme, QPalette::ColorGroup group) {
    return {ToColour(scheme.color(group, QPalette::Window)),
            ToColour(scheme.color(group, QPalette::Base))};
}

// A disabled label or menu item sits on the window or a menu's face of either group: a menu
// draws its disabled items on its own, enabled face.
std::vector<Colour> DisabledFaces(const QPalette& scheme) {
    return {ToColour(scheme.color(QPalette::Active, QPalette::Window)),
            ToColour(scheme.color(QPalette::Active, QPalette::Base)),
            ToColour(scheme.color(QPalette::Disabled, QPalette::Window)),
            ToColour(scheme.color(QPalette::Disabled, QPalette::Base))};
}

// A button's face as the style shades it from the button colour (Fusion's is lighter, by a
// different amount in each scheme), read down the middle of a button it draws.
std::vector<Colour> ButtonFaces(const QStyle& style, const QPalette& scheme,
                                QPalette::ColorGroup group) {
    constexpr int Width = 64;
    constexpr int Height = 24;
    constexpr int Bevel = 4;
    QImage drawn(Width, Height, QImage::Format_RGB32);
    drawn.fill(scheme.color(group, QPalette::Window));
    QStyleOptionButton option;
    option.rect = drawn.rect();
    option.palette = scheme;
    option.palette.setCurrentColorGroup(group);
    option.state = group == QPalette::Disabled ? QStyle::State_None : QStyle::State_Enabled;
    {
        QPainter painter(&drawn);
        style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
    }
    std::vector<Colour> faces;
    for (int y = Bevel; y < Height - Bevel; ++y) {
        faces.push_back(ToColour(drawn.pixel(Width / 2, y)));
    }
    return faces;
}

// A menu item's face as the style draws it (Fusion's a shade off the base colour), read down the
// middle of an item without a caption, drawn enabled or not.
std::vector<Colour> MenuFaces(const QStyle& style, const QPalette& scheme, bool enabled) {
    constexpr int Width = 64;
    constexpr int Height = 24;
    QImage drawn(Width, Height, QImage::Format_RGB32);
    drawn.fill(scheme.color(QPalette::Active, QPalette::Window));
    QStyleOptionMenuItem option;
    option.rect = drawn.rect();
    option.palette = scheme;
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
    {
        QPainter painter(&drawn);
        style.drawPrimitive(QStyle::PE_PanelMenu, &option, &painter);
        style.drawControl(QStyle::CE_MenuItem, &option, &painter);
    }
    std::vector<Colour> faces;
    for (int y = 1; y < Height - 1; ++y) {
        faces.push_back(ToColour(drawn.pixel(Width / 2, y)));
    }
    return faces;
}

std::vector<Colour> Joined(std::vector<Colour> first, const std::vector<Colour>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

constexpr std::array<QPalette::ColorRole, 3> TextRoles = {QPalette::WindowText, QPalette::Text,
                                                          QPalette::ButtonText};

// What each colour is drawn over: a window over nothing (black), a face over the window, a text
// over its face.
QPalette::ColorRole Underneath(QPalette::ColorRole role) {
    switch (role) {
    case QPalette::Window:
        return QPalette::NoRole;
    case QPalette::WindowText:
    case QPalette::Base:
    case QPalette::AlternateBase:
    case QPalette::Button:
    case QPalette::Highlight:
    case QPalette::ToolTipBase:
    case QPalette::Light:
    case QPalette::Midlight:
    case QPalette::Mid:
    case QPalette::Dark:
    case QPalette::Shadow:
        return QPalette::Window;
    case QPalette::Text:
    case QPalette::PlaceholderText:
        return QPalette::Base;
    case QPalette::ButtonText:
    case QPalette::BrightText:
        return QPalette::Button;
    case QPalette::HighlightedText:
        return QPalette::Highlight;
    case QPalette::ToolTipText:
        return QPalette::ToolTipBase;
    default:
        return QPalette::Window;
    }
}

// The scheme with every translucent colour drawn over what lies under it, judged and shown as
// the opaque colour a reader sees.
QPalette Opaque(const QPalette& scheme) {
    QPalette opaque = scheme;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto colorGroup = static_cast<QPalette::ColorGroup>(group);
        // Faces first, then what is drawn on them.
        for (const int pass : {0, 1, 2}) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto colorRole = static_cast<QPalette::ColorRole>(role);
                const QPalette::ColorRole under = Underneath(colorRole);
                const int depth = under == QPalette::NoRole               ? 0
                                  : Underneath(under) == QPalette::NoRole ? 1
                                                                          : 2;
                if (depth != pass || colorRole == QPalette::NoRole) {
                    continue;
                }
                const QColor colour = scheme.color(colorGroup, colorRole);
                const Colour below = under == QPalette::NoRole
                                         ? RgbColour(0, 0, 0)
                                         : ToColour(opaque.color(colorGroup, under));
                opaque.setColor(
                    colorGroup, colorRole,
                    ToQColor(Composite(ToColour(colour), static_cast<std::uint8_t>(colour.alpha()),
                                       below)));
            }
        }
    }
    return opaque;
}

} // namespace

bool IsDesignedScheme(const QPalette& palette, const QPalette& standard) {
    return palette == standard && IsLightScheme(ToColour(palette.color(QPalette::Window)),
                                                ToColour(palette.color(QPalette::WindowText)));
}

QPalette ReadablePalette(const QPalette& desktop, const QStyle& style) {
    const QPalette scheme = Opaque(desktop);
    QPalette readable = scheme;
    const std::vector<Colour> candidates = Candidates(scheme);
    // Labels and boxes draw the window text on the window; menus their items in the text colour
    // on a face of their own; the menu bar its items in the button text, on the window.
    const auto facesOf = [&](QPalette::ColorGroup group, QPalette::ColorRole role) {
        switch (role) {
        case QPalette::ButtonText:
            return Joined(ButtonFaces(style, scheme, group),
                          {ToColour(scheme.color(group, QPalette::Window))});
        case QPalette::Text:
            return MenuFaces(style, scheme, true);
        default:
            return Faces(scheme, group);
        }
    };
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : TextRoles) {
            readable.setColor(group, role,
                              ToQColor(ReadableText(ToColour(scheme.color(group, role)),
                                                    facesOf(group, role), candidates)));
        }
        const Colour tipText = ToColour(scheme.color(group, QPalette::ToolTipText));
        readable.setColor(
            group, QPalette::ToolTipText,
            ToQColor(ReadableText(tipText, {ToColour(scheme.color(group, QPalette::ToolTipBase))},
                                  candidates)));
        // The highlighted text is the board's face and stays; the highlight gives way.
        const std::vector<Colour> onHighlight = {
            ToColour(scheme.color(group, QPalette::HighlightedText))};
        const Colour highlight = ToColour(scheme.color(group, QPalette::Highlight));
        readable.setColor(
            group, QPalette::Highlight,
            ToQColor(ReadableMix(highlight, ReadableText(highlight, onHighlight, candidates),
                                 onHighlight)));
    }
    // A disabled text stays dimmer than an enabled one, only no fainter than still reads.
    for (const QPalette::ColorRole role : TextRoles) {
        std::vector<Colour> faces = DisabledFaces(scheme);
        if (role == QPalette::ButtonText) {
            faces = ButtonFaces(style, scheme, QPalette::Disabled);
        } else if (role == QPalette::Text) {
            faces = MenuFaces(style, scheme, false);
        }
        readable.setColor(
            QPalette::Disabled, role,
            ToQColor(DimmedText(ToColour(scheme.color(QPalette::Disabled, role)),
                                ToColour(readable.color(QPalette::Active, role)), faces)));
    }
    // A style may etch a disabled text in the light colour: an etching that stood out more than
    // the text would undo its dimming.
    readable.setColor(QPalette::Disabled, QPalette::Light,
                      readable.color(QPalette::Disabled, QPalette::Text));
    return readable;
}

void UseReadableScheme() {
    // One for the application, made with the first call and gone with the application.
    static QPointer<SchemeFollower> follower;
    if (follower.isNull()) {
        follower = new SchemeFollower(qApp);
    }
    follower->Apply(false);
}

QColor SchemeTextColour(const QColor& designed, const QColor& face) {
    const QPalette scheme = QApplication::palette();
    if (IsDesignedScheme(scheme, QApplication::style()->standardPalette())) {
        return designed;
    }
    return ToQColor(ReadableText(ToColour(designed), {ToColour(face)}, Candidates(scheme)));
}

void KeepTextReadable(QWidget& widget) {
    new TextColourKeeper(widget);
}

} // namespace quibbit
