#pragma once

#include <QColor>
#include <QPalette>

class QMenuBar;
class QStyle;
class QTabBar;
class QWidget;

namespace quibbit {

// Whether the windows show in the colours they were drawn for: the style's own palette, and a
// light one (a style's own palette may be dark where the desktop asks for dark).
bool IsDesignedScheme(const QPalette& palette, const QPalette& standard);

// The scheme with every text reading on every face it is drawn on, in colours of the scheme's
// own. Faces stay, the highlighted text (the board's face) among them; only the highlight under
// it moves where the two do not read. Button captions read on the faces the style shades too.
QPalette ReadablePalette(const QPalette& scheme, const QStyle& style);

// Gives the application the readable form of its palette unless it is the designed one, and
// keeps it so as the desktop's scheme, theme or style changes. Call once the application has
// its style, before any window is made.
void UseReadableScheme();

// A text the design colours on a face of its own: as designed under the designed scheme,
// otherwise in the colour of the application's scheme that reads on that face.
QColor SchemeTextColour(const QColor& designed, const QColor& face);

// The widget's text, in its palette's text colour as designed, made to read on its own
// background as above, now and whenever its palette changes.
void KeepTextReadable(QWidget& widget);

// The menu bar's items in the window text, which reads on the window they are drawn on, rather
// than the button text the style gives them, chosen for the buttons' faces.
void KeepMenuBarReadable(QMenuBar& bar);

// A tab bar's captions in the button text, which reads on the faces the style makes its tabs of
// from the button colour, rather than the window text it gives them.
void KeepTabsReadable(QTabBar& tabs);

} // namespace quibbit
