#pragma once

#include <QProxyStyle>

namespace quibbit {

// The desktop's own style (or the one asked for with -style), except that the overflow arrows of
// menu bars and tool bars are fetched only when first drawn. Qt makes a menu bar's overflow
// button, with its arrow, with the menu bar itself, reading the arrow from its resources with the
// image format left to be guessed; guessing loads every image-format plugin installed, the SVG
// one with the SVG library, before the window's first paint, for a button a window whose menus
// fit never shows.
class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Over the given style, which it then owns; by default over the style the application would
    // have had.
    explicit DeferredIconStyle(QStyle* base = nullptr) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace quibbit
