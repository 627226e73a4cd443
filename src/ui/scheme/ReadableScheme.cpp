#include "ui/scheme/ReadableScheme.h"

#include "ui/scheme/Contrast.h"
#include "ui/scheme/SchemeFollower.h"
#include "ui/scheme/TextColourKeeper.h"
#include "ui/scheme/TextRoleKeeper.h"

#include <QApplication>
#include <QDebug>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <utility>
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

// A disabled label or menu item sits on the window or a menu's face of either group: a menu
// draws its disabled items on its own, enabled face.
std::vector<Colour> DisabledFaces(const QPalette& scheme) {
    return {ToColour(scheme.color(QPalette::Active, QPalette::Window)),
            ToColour(scheme.color(QPalette::Active, QPalette::Base)),
            ToColour(scheme.color(QPalette::Disabled, QPalette::Window)),
            ToColour(scheme.color(QPalette::Disabled, QPalette::Base))};
}

// How far a button's face moves at a time when it must give way: eight levels of a channel.
constexpr int ButtonStep = 8;

// Each face once: a drawn face repeats down its column.
std::vector<Colour> Distinct(std::vector<Colour> faces) {
    std::sort(faces.begin(), faces.end());
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
    return faces;
}

// A button's faces as the style shades them from the button colour (Fusion's is lighter, by a
// different amount in each scheme, and tinted by the highlight on the default button), read down
// the middle of a button it draws in every state a caption is shown on: plain or default, and
// hovered, pressed or focused from the keyboard.
std::vector<Colour> ButtonFaces(const QStyle& style, const QPalette& scheme,
                                QPalette::ColorGroup group) {
    constexpr int Width = 64;
    constexpr int Height = 24;
    constexpr int Bevel = 4;
    const QStyle::State enabled =
        group == QPalette::Disabled ? QStyle::State_None : QStyle::State_Enabled;
    std::vector<Colour> faces;
    for (const QStyleOptionButton::ButtonFeatures features :
         {QStyleOptionButton::ButtonFeatures(QStyleOptionButton::None),
          QStyleOptionButton::ButtonFeatures(QStyleOptionButton::DefaultButton)}) {
        for (const QStyle::State state :
             {QStyle::State(QStyle::State_None), QStyle::State(QStyle::State_MouseOver),
              QStyle::State(QStyle::State_Sunken),
              QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange}) {
            QImage drawn(Width, Height, QImage::Format_RGB32);
            drawn.fill(scheme.color(group, QPalette::Window));
            QStyleOptionButton option;
            option.rect = drawn.rect();
            option.palette = scheme;
            option.palette.setCurrentColorGroup(group);
            option.features = features;
            option.state = enabled | state;
            {
                QPainter painter(&drawn);
                style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
            }
            for (int y = Bevel; y < Height - Bevel; ++y) {
                faces.push_back(ToColour(drawn.pixel(Width / 2, y)));
            }
        }
    }
    return Distinct(faces);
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
    return Distinct(faces);
}

// A button colour that gives way: moved toward black or white, 8 levels at a time, as little as
// it takes for `meets` to hold on the palette with it; nothing where neither way it does.
std::optional<Colour> GivingWay(const QPalette& palette, QPalette::ColorGroup group,
                                const std::function<bool(Colour, const QPalette&)>& meets) {
    const Colour button = ToColour(palette.color(group, QPalette::Button));
    std::optional<std::pair<int, Colour>> least;
    for (const Colour target : {RgbColour(0, 0, 0), RgbColour(255, 255, 255)}) {
        for (int step = ButtonStep; step <= MixSteps; step += ButtonStep) {
            const Colour moved = Mix(button, target, step, MixSteps);
            QPalette trial = palette;
            trial.setColor(group, QPalette::Button, ToQColor(moved));
            if (meets(target, trial)) {
                if (!least || step < least->first) {
                    least = {step, moved};
                }
                break;
            }
        }
    }
    return least ? std::optional<Colour>(least->second) : std::nullopt;
}

std::vector<Colour> Joined(std::vector<Colour> first, const std::vector<Colour>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return Distinct(first);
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
    // The highlighted text is the board's face and stays; the highlight gives way. It comes
    // first: the style tints the default button's face with it.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const std::vector<Colour> onHighlight = {
            ToColour(scheme.color(group, QPalette::HighlightedText))};
        const Colour highlight = ToColour(scheme.color(group, QPalette::Highlight));
        readable.setColor(
            group, QPalette::Highlight,
            ToQColor(ReadableMix(highlight, ReadableText(highlight, onHighlight, candidates),
                                 onHighlight)));
    }
    // A button whose face no one caption reads on in every state (the style lightens it when
    // hovered and darkens it when pressed) gives way: it moves toward black or white, as little
    // as it takes for white or black captions to read on each state.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const Colour own = ToColour(scheme.color(group, QPalette::ButtonText));
        const Colour chosen =
            ReadableText(own, ButtonFaces(style, readable, group), candidates, Twin::Dimmed);
        if (ReadsAsText(chosen, ButtonFaces(style, readable, group), Twin::Dimmed)) {
            continue;
        }
        const std::optional<Colour> moved =
            GivingWay(readable, group, [&style, group](Colour target, const QPalette& palette) {
                // White captions on a face moved toward black, black ones toward white.
                const Colour caption =
                    target == RgbColour(0, 0, 0) ? RgbColour(255, 255, 255) : RgbColour(0, 0, 0);
                return ReadsAsText(caption, ButtonFaces(style, palette, group), Twin::Dimmed);
            });
        if (moved) {
            readable.setColor(group, QPalette::Button, ToQColor(*moved));
        }
    }
    // Labels and boxes draw the window text on the window, as the menu bar its items (see
    // KeepMenuBarReadable); menus their items in the text colour on a face of their own; buttons
    // their captions on their faces, as tab bars theirs (see KeepTabsReadable). The faces are
    // drawn as they will be shown.
    const QPalette faced = readable;
    const auto facesOf = [&](QPalette::ColorGroup group, QPalette::ColorRole role) {
        switch (role) {
        case QPalette::ButtonText:
            return ButtonFaces(style, faced, group);
        case QPalette::Text:
            return MenuFaces(style, faced, true);
        default:
            return std::vector<Colour>{ToColour(scheme.color(group, QPalette::Window))};
        }
    };
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const Colour tipText = ToColour(scheme.color(group, QPalette::ToolTipText));
        readable.setColor(
            group, QPalette::ToolTipText,
            ToQColor(ReadableText(tipText, {ToColour(scheme.color(group, QPalette::ToolTipBase))},
                                  candidates)));
    }
    // A disabled label or button stays dimmer than the enabled text of a window active or not,
    // and stands apart from both. Where the two enabled texts leave no such shade, both windows
    // show one text that reads on the faces of either.
    const auto disabledFacesOf = [&](QPalette::ColorRole role) {
        switch (role) {
        case QPalette::ButtonText:
            return ButtonFaces(style, faced, QPalette::Disabled);
        case QPalette::Text:
            return MenuFaces(style, faced, false);
        default:
            return DisabledFaces(scheme);
        }
    };
    for (const QPalette::ColorRole role : TextRoles) {
        const std::vector<Colour> activeFaces = facesOf(QPalette::Active, role);
        const std::vector<Colour> inactiveFaces = facesOf(QPalette::Inactive, role);
        const std::vector<Colour> disabledFaces = disabledFacesOf(role);
        Colour active = ReadableText(ToColour(scheme.color(QPalette::Active, role)), activeFaces,
                                     candidates, Twin::Dimmed);
        Colour inactive = ReadableText(ToColour(scheme.color(QPalette::Inactive, role)),
                                       inactiveFaces, candidates, Twin::Dimmed);
        const Colour ownDisabled = ToColour(scheme.color(QPalette::Disabled, role));
        Colour disabled = DimmedText(ownDisabled, {active, inactive}, disabledFaces);
        if (active != inactive && !DimsBeside(disabled, {active, inactive}, disabledFaces)) {
            const std::vector<Colour> either = Joined(activeFaces, inactiveFaces);
            const Colour shared = ReadableText(active, either, candidates, Twin::Dimmed);
            if (ReadsAsText(shared, either, Twin::Dimmed)) {
                active = shared;
                inactive = shared;
                disabled = DimmedText(ownDisabled, {shared}, disabledFaces);
            }
        }
        if (role == QPalette::ButtonText &&
            !DimsBeside(disabled, {active, inactive}, disabledFaces)) {
            // A disabled button's face gives way as an enabled one's does, as little as it
            // takes for a dimmed caption to stand apart from both enabled ones.
            const std::optional<Colour> moved =
                GivingWay(faced, QPalette::Disabled, [&](Colour, const QPalette& palette) {
                    const std::vector<Colour> faces =
                        ButtonFaces(style, palette, QPalette::Disabled);
                    return DimsBeside(DimmedText(ownDisabled, {active, inactive}, faces),
                                      {active, inactive}, faces);
                });
            if (moved) {
                QPalette given = faced;
                given.setColor(QPalette::Disabled, QPalette::Button, ToQColor(*moved));
                disabled = DimmedText(ownDisabled, {active, inactive},
                                      ButtonFaces(style, given, QPalette::Disabled));
                readable.setColor(QPalette::Disabled, QPalette::Button, ToQColor(*moved));
            }
        }
        readable.setColor(QPalette::Active, role, ToQColor(active));
        readable.setColor(QPalette::Inactive, role, ToQColor(inactive));
        readable.setColor(QPalette::Disabled, role, ToQColor(disabled));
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

void KeepMenuBarReadable(QMenuBar& bar) {
    new TextRoleKeeper(bar, QPalette::ButtonText, QPalette::WindowText);
}

void KeepTabsReadable(QTabBar& tabs) {
    new TextRoleKeeper(tabs, QPalette::WindowText, QPalette::ButtonText);
}

} // namespace quibbit
