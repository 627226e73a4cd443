#pragma once

#include "ui/design/Twips.h"

#include <QWidget>

namespace quibbit {

// Puts a control where its window's designed table says, converted from twips.
inline void Place(QWidget& widget, TwipRect designed) {
    const PixelRect pixels = ToPixels(designed);
    widget.setGeometry(pixels.Left, pixels.Top, pixels.Width, pixels.Height);
}

} // namespace quibbit
